"""Art of the perks' battle pieces: drumsticks, lava pools, strikes and the titan.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Sizes are for 100 px a map unit, beside units about 80 px tall: the
drumstick is a bite-sized 44 px, the lava pool covers its burning reach (a
radius of 0.8 units), the storm's bolt comes down from over 3 units up onto
an enemy's feet, the frost wave is drawn small and shown three times larger.
"""
import math


def drumstick(art):
    c = art.Canvas(48, 32)
    meat = art.rgb("c8642a")
    crust = art.rgb("8a3a14")
    bone = art.rgb("f4ecd8")
    # The bone sticking out to the left, its knob in two lobes.
    c.line(6, 18, 22, 17, 5, art.INK)
    c.line(6, 18, 22, 17, 3, bone)
    c.circle(5, 14, 4, art.INK)
    c.circle(5, 22, 4, art.INK)
    c.circle(5, 14, 3, bone)
    c.circle(5, 22, 3, bone)
    # The meat: a roasted drop.
    c.ellipse(32, 16, 15, 12, art.INK)
    c.ellipse(32, 16, 13.5, 10.5, crust)
    c.ellipse(33, 14, 11, 8, meat)
    c.ellipse(36, 10, 5, 3, art.rgb("f0a060", 220))
    return c


def lava_pool(art):
    c = art.Canvas(172, 120)
    # A molten pool on the ground (seen at a slant), crusted at its rim.
    c.ellipse(86, 62, 84, 56, art.rgb("3a140c", 230))
    c.ellipse(86, 62, 76, 50, art.rgb("b8280c", 235))
    c.ellipse(84, 60, 60, 38, art.rgb("f05a14", 235))
    c.ellipse(82, 58, 38, 22, art.rgb("ffb02a", 235))
    # Cracks of dark crust across it, and bubbles.
    for (x0, y0, x1, y1) in ((30, 50, 70, 62), (96, 40, 140, 58), (60, 86, 110, 78)):
        c.line(x0, y0, x1, y1, 3, art.rgb("5a1a0c", 220))
    for (bx, by, r) in ((70, 52, 5), (102, 66, 4), (56, 72, 3), (120, 50, 3)):
        c.ring(bx, by, r, r, 1.5, art.rgb("fff0a0", 230))
    return c


def storm_strike(art):
    c = art.Canvas(72, 320)
    glow = art.rgb("a8d0ff", 90)
    # A jagged bolt from the top down to a flash at the bottom.
    pts = [(40, 0), (28, 60), (44, 96), (24, 160), (42, 196), (30, 250), (36, 300)]
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 12, glow)
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 5, art.rgb("e8f4ff"))
    c.line(44, 96, 60, 120, 3, art.rgb("d8ecff", 220))
    c.line(42, 196, 58, 214, 3, art.rgb("d8ecff", 220))
    c.ellipse(36, 304, 30, 12, art.rgb("a8d0ff", 150))
    c.ellipse(36, 304, 14, 6, art.rgb("ffffff", 240))
    return c


def frozen_wave(art):
    c = art.Canvas(200, 120)
    # A ring of frost spreading over the ground, shards along it.
    c.ellipse(100, 60, 96, 56, art.rgb("9ad8ff", 60))
    c.ring(100, 60, 96, 56, 6, art.rgb("d8f2ff", 200))
    c.ring(100, 60, 70, 40, 3, art.rgb("bfe8ff", 150))
    for i in range(12):
        a = i * math.pi / 6
        x, y = 100 + math.cos(a) * 92, 60 + math.sin(a) * 52
        tip = (100 + math.cos(a) * 80, 60 + math.sin(a) * 44 - 14)
        c.poly([(x - 5, y), tip, (x + 5, y)], art.rgb("f4fbff", 230))
    return c


def titan_flames(art):
    c = art.Canvas(96, 112)
    # Flames licking up round the titan's body (drawn behind it).
    for cx, h, w, col in ((26, 80, 18, "e8401c"), (70, 86, 18, "e8401c"), (48, 104, 24, "ff7a1a"),
                          (36, 70, 12, "ffb02a"), (60, 74, 12, "ffb02a")):
        base = 108
        tip = base - h
        c.poly([(cx - w, base), (cx - w * 0.5, base - h * 0.6), (cx, tip), (cx + w * 0.5, base - h * 0.6),
                (cx + w, base)], art.rgb(col, 200))
    return c


def titan_bar(art):
    return art.bar(art.rgb("ff8a1a"))


def drop_dust(art):
    c = art.Canvas(80, 40)
    for (x, y, r, a) in ((20, 26, 12, 150), (40, 22, 15, 170), (60, 26, 12, 150), (32, 14, 8, 120), (50, 14, 8, 120)):
        c.ellipse(x, y, r, r * 0.7, art.rgb("d8c8a8", a))
    return c


def restore_hp(art):
    c = art.Canvas(72, 72)
    c.circle(36, 36, 30, art.rgb("7af07a", 70))
    # A green cross with sparkles.
    c.rect(28, 14, 44, 58, art.rgb("2aa83a"))
    c.rect(14, 28, 58, 44, art.rgb("2aa83a"))
    c.rect(31, 17, 41, 55, art.rgb("8cff8c"))
    c.rect(17, 31, 55, 41, art.rgb("8cff8c"))
    for (x, y) in ((10, 12), (60, 10), (62, 60)):
        c.circle(x, y, 3, art.rgb("ffffff", 230))
    return c


def add_sprites(sheet, art):
    sheet.add("perk_drumstick", drumstick(art), (0.5, 0.5))
    sheet.add("perk_lava_pool", lava_pool(art), (0.5, 0.5))
    sheet.add("perk_storm_strike", storm_strike(art), (0.5, 0.5))
    sheet.add("perk_frozen_wave", frozen_wave(art), (0.5, 0.5))
    sheet.add("perk_titan_flames", titan_flames(art), (0.5, 0.2))
    sheet.add("perk_titan_bar", titan_bar(art), (0.5, 0.5))
    sheet.add("perk_drop_dust", drop_dust(art), (0.5, 0.5))
    sheet.add("perk_restore_hp", restore_hp(art), (0.5, 0.5))
