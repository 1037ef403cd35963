"""Art of the two-team battle (pvp_map).

The map is split in two halves: the player's team plays the bottom half
under a warm wash, the bot team the top half under a cool one, with a stone
wall between them. The slots of the player's own team are warm and bright
with a bobbing gold arrow over them; the other team's slots are cool and dim,
so a glance tells which can be built on.

The washes and the wall are small pictures stretched by the map (their
objects are scaled to the map's width), so they are drawn as plain bands.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

CLEAR = (0, 0, 0, 0)


def slot(art, rim, base, inner, studs, glow=None):
    """A round build plot like the stage maps' ones, in the given colours."""
    c = art.Canvas(128, 96)
    if glow:
        for k in range(6):
            c.ellipse(64, 50, 62 - k, 40 - k, (glow[0], glow[1], glow[2], 18 + k * 6))
    c.ellipse(64, 52, 58, 34, art.INK)
    c.ellipse(64, 50, 55, 31, rim)
    c.ellipse(64, 48, 44, 23, base)
    c.ellipse(64, 45, 34, 15, inner)
    for i in range(10):
        a = i * math.pi / 5
        c.ellipse(64 + math.cos(a) * 49, 50 + math.sin(a) * 27, 6, 4, studs)
    return c


def arrow(art):
    """A gold arrow pointing down at the slot."""
    c = art.Canvas(56, 64)
    gold = art.rgb("ffc83a")
    light = art.rgb("fff0a8")
    outline = [(16, 4), (40, 4), (40, 28), (52, 28), (28, 60), (4, 28), (16, 28)]
    c.poly([(x, y + 2) for x, y in outline], (0, 0, 0, 90))  # its shadow
    c.poly(outline, art.INK)
    c.poly([(20, 8), (36, 8), (36, 32), (44, 32), (28, 53), (12, 32), (20, 32)], gold)
    c.poly([(20, 8), (26, 8), (26, 32), (20, 40), (14, 33), (20, 32)], light)
    return c


def wash(art, colour, alpha, towards_top):
    """A team's half: an even tint, a little stronger at the map's outer edge."""
    c = art.Canvas(32, 64)
    r, g, b = colour[:3]
    for y in range(64):
        t = (63 - y) / 63.0 if towards_top else y / 63.0
        a = int(alpha * (0.7 + 0.3 * t))
        c.rect(0, y, 32, y + 1, (r, g, b, a))
    return c


def wall(art):
    """The low stone wall between the halves: a dark core with lit edges."""
    c = art.Canvas(32, 40)
    stone = art.rgb("6b6660")
    dark = art.rgb("45413c")
    c.rect(0, 6, 31, 33, art.INK)
    c.rect(0, 8, 31, 31, stone)
    c.rect(0, 19, 31, 21, dark)
    c.rect(0, 8, 31, 10, art.rgb("a59f96"))  # the lit top edge
    c.rect(0, 34, 31, 39, (0, 0, 0, 70))  # its shadow on the player's side
    return c


def add_sprites(sheet, art):
    sheet.add("pvp_slot_own", slot(art, art.rgb("b8742a"), art.rgb("e6a042"), art.rgb("f4c46a"),
                                   art.rgb("fff1b8"), glow=art.rgb("ffd060")))
    sheet.add("pvp_slot_other", slot(art, art.rgb("3e4c66"), art.rgb("55667f"), art.rgb("66788f"),
                                     art.rgb("8d9bb0")))
    sheet.add("pvp_slot_arrow", arrow(art))
    sheet.add("pvp_half_team0", wash(art, art.rgb("ff9a3c"), 60, towards_top=False))
    sheet.add("pvp_half_team1", wash(art, art.rgb("3c78ff"), 66, towards_top=True))
    sheet.add("pvp_divider", wall(art))
