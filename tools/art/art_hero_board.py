"""Art of the hero board: large hero pictures, intrinsic icons, property bars, tabs and the tooltip.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

The large pictures ("hero_large_<id>") are the hero's own battle figure
(its idle frame, from art_heroes) drawn again at three times its size on a
round stage in its cape colour, so the board shows the hero the player
fields. Intrinsic icons ("icon_intrinsic_<id>_<i>"): 0 is the hero's active
skill badge, 1 and 2 its passive perks (a sign for each perk the hero has,
a shield and a chevron for heroes whose perks are still to come), 3 the
legendary crown every hero earns at level 20. The rest is the board's own
furniture in the menu's dark plates and gold rims.
"""
import math
import types

import art_heroes

GOLD = (240, 200, 56, 255)
GOLD_DARK = (168, 128, 30, 255)
PLATE = (44, 38, 60, 255)
PLATE_TOP = (70, 60, 92, 255)
WHITE = (255, 255, 255, 255)

LARGE = 254
ICON = 96

# The sign of each intrinsic perk: (sign, colour).
PERK_SIGNS = {
    "ArdenRegen": ("heart", "c83a4a"), "ArdenShield": ("shield", "5a7ab8"),
    "RedDeath_BuffSpeedAtkAoe": ("chevrons", "b8482a"), "RedDeathBlow": ("burst", "8a1e1e"),
    "MoonFangEat": ("drumstick", "8a5a2a"), "MoonFang_SteelBeastFur": ("claw", "4a5a7a"),
    "Stickman_ShadowArmy": ("shadows", "404048"), "Stickman_HeavySmash": ("hammer", "6a6a72"),
}
# The perks each hero's record lists (as in assets/ResourcesData.json).
HERO_PERKS = {
    "Arden": ("ArdenRegen", "ArdenShield"), "Arden_Tut": (), "RedDeath": ("RedDeath_BuffSpeedAtkAoe", "RedDeathBlow"),
    "MoonFang": ("MoonFangEat", "MoonFang_SteelBeastFur"), "MoonFangAds": ("MoonFangEat", "MoonFang_SteelBeastFur"),
    "Stickman": ("Stickman_ShadowArmy", "Stickman_HeavySmash"),
}


def scaled_art(art, k):
    """make_art with a Canvas that draws every shape k times larger, so a
    figure drawn for the battle comes out crisp at board size."""
    class ScaledCanvas(art.Canvas):
        def __init__(self, w, h):
            super().__init__(int(w * k), int(h * k))

        def rect(self, x0, y0, x1, y1, c):
            super().rect(x0 * k, y0 * k, x1 * k, y1 * k, c)

        def ellipse(self, cx, cy, rx, ry, c):
            super().ellipse(cx * k, cy * k, rx * k, ry * k, c)

        def ring(self, cx, cy, rx, ry, t, c):
            super().ring(cx * k, cy * k, rx * k, ry * k, t * k, c)

        def line(self, x0, y0, x1, y1, width, c):
            super().line(x0 * k, y0 * k, x1 * k, y1 * k, width * k, c)

        def poly(self, pts, c):
            super().poly([(x * k, y * k) for x, y in pts], c)

    proxy = types.SimpleNamespace(**{n: getattr(art, n) for n in dir(art) if not n.startswith("__")})
    proxy.Canvas = ScaledCanvas
    return proxy


# ---------------------------------------------------------------- heroes


def large_picture(art, hero, look):
    """The hero's idle figure, three times its battle size, on a lit round stage."""
    cape = art.rgb(look[2])
    n = LARGE
    c = art.Canvas(n, n)
    m = n / 2
    c.circle(m, m, m - 1, art.INK)
    for k in range(14, 0, -1):
        c.circle(m, m, (m - 7) * k / 14, art.shade(cape, 0.45 + 0.75 * (1 - k / 14)))
    c.ring(m, m, m - 7, m - 7, 5, GOLD)
    c.ellipse(m, 206, 80, 18, (0, 0, 0, 70))
    big = art_heroes.hero_frame(scaled_art(art, 3.0), look, "idle", 0)
    # The figure's feet (40, 70 in battle units) stand on the stage's floor.
    c.blit(big, int(m - 40 * 3.0), int(212 - 70 * 3.0))
    return c


def badge(art, col):
    n, m = ICON, ICON / 2
    c = art.Canvas(n, n)
    c.circle(m, m, 46, art.INK)
    for k in range(10, 0, -1):
        c.circle(m, m, 42 * k / 10, art.shade(col, 0.6 + 0.7 * (1 - k / 10)))
    c.ring(m, m, 42, 42, 3, (240, 208, 112, 255))
    return c


def draw_sign(art, c, sign, col):
    m = ICON / 2
    ink = art.INK
    if sign == "heart":
        c.circle(m - 12, m - 6, 15, WHITE)
        c.circle(m + 12, m - 6, 15, WHITE)
        c.poly([(m - 26, m), (m + 26, m), (m, m + 28)], WHITE)
        c.rect(m - 3, m - 16, m + 3, m + 6, col)
        c.rect(m - 11, m - 8, m + 11, m - 2, col)
    elif sign == "shield":
        pts = [(m - 24, m - 26), (m + 24, m - 26), (m + 22, m + 6), (m, m + 30), (m - 22, m + 6)]
        c.poly([(x + (2 if x > m else -2), y + (2 if y > m else -2)) for x, y in pts], ink)
        c.poly(pts, (228, 232, 244, 255))
        c.poly([(m - 16, m - 19), (m + 16, m - 19), (m + 14, m + 4), (m, m + 21), (m - 14, m + 4)], col)
        c.line(m, m - 16, m, m + 16, 3, (228, 232, 244, 255))
    elif sign == "chevrons":
        for dy in (-14, 6):
            c.poly([(m - 24, m + dy + 10), (m, m + dy - 12), (m + 24, m + dy + 10), (m + 24, m + dy + 20),
                    (m, m + dy - 2), (m - 24, m + dy + 20)], WHITE)
    elif sign == "burst":
        pts = []
        for i in range(16):
            a = math.pi * 2 * i / 16
            r = 30 if i % 2 == 0 else 13
            pts.append((m + math.cos(a) * r, m + math.sin(a) * r))
        c.poly(pts, (255, 220, 120, 255))
        c.circle(m, m, 9, WHITE)
    elif sign == "drumstick":
        c.line(m + 4, m + 4, m + 24, m + 24, 7, (240, 232, 216, 255))
        c.circle(m + 25, m + 22, 5, (240, 232, 216, 255))
        c.circle(m + 22, m + 25, 5, (240, 232, 216, 255))
        c.ellipse(m - 6, m - 6, 20, 17, ink)
        c.ellipse(m - 6, m - 6, 18, 15, (200, 120, 60, 255))
        c.ellipse(m - 11, m - 11, 6, 4, (236, 170, 110, 255))
    elif sign == "claw":
        pts = [(m - 24, m - 26), (m + 24, m - 26), (m + 22, m + 6), (m, m + 30), (m - 22, m + 6)]
        c.poly(pts, (200, 206, 222, 255))
        for dx in (-10, 0, 10):
            c.line(m + dx - 6, m - 16, m + dx + 6, m + 14, 4, art.shade(col, 0.6))
    elif sign == "shadows":
        for dx, s in ((-20, 0.8), (20, 0.8), (0, 1.0)):
            x = m + dx
            c.circle(x, m - 12 * s, 9 * s, (20, 20, 26, 255))
            c.ellipse(x, m + 14 * s, 12 * s, 17 * s, (20, 20, 26, 255))
            c.circle(x + 3 * s, m - 13 * s, 2 * s, (240, 240, 255, 255))
    elif sign == "hammer":
        c.line(m - 18, m + 26, m + 8, m - 6, 7, (122, 74, 32, 255))
        c.poly([(m - 6, m - 24), (m + 20, m - 2), (m + 30, m - 14), (m + 4, m - 36)], ink)
        c.poly([(m - 2, m - 23), (m + 19, m - 5), (m + 26, m - 14), (m + 5, m - 32)], (210, 214, 226, 255))
    elif sign == "crown":
        c.poly([(m - 28, m + 16), (m - 30, m - 14), (m - 14, m), (m, m - 24), (m + 14, m), (m + 30, m - 14),
                (m + 28, m + 16)], ink)
        c.poly([(m - 25, m + 13), (m - 26, m - 8), (m - 13, m + 4), (m, m - 18), (m + 13, m + 4), (m + 26, m - 8),
                (m + 25, m + 13)], (248, 212, 72, 255))
        for dx in (-14, 0, 14):
            c.circle(m + dx, m + 8, 3.5, (200, 40, 60, 255))
        c.rect(m - 25, m + 16, m + 25, m + 22, (248, 212, 72, 255))


def intrinsic_icon(art, hero, look, index):
    if index == 0:
        return art_heroes.skill_icon(art, hero)
    if index >= 3:
        c = badge(art, art.rgb("b07a10"))
        draw_sign(art, c, "crown", None)
        return c
    perks = HERO_PERKS.get(hero, ())
    if index - 1 < len(perks):
        sign, colour = PERK_SIGNS[perks[index - 1]]
    else:
        sign, colour = ("shield", look[2]) if index == 1 else ("chevrons", look[2])
    col = art.rgb(colour)
    c = badge(art, col)
    draw_sign(art, c, sign, col)
    return c


# ---------------------------------------------------------------- furniture


def cell(art, selected=False):
    n = 128
    c = art.Canvas(n, n)
    if selected:
        # A gold frame with a clear inside, laid over the cell.
        c.rounded(0, 0, n - 1, n - 1, 20, (255, 236, 140, 255))
        for y in range(7, n - 7):
            for x in range(7, n - 7):
                i = (y * n + x) * 4
                c.px[i:i + 4] = bytes((0, 0, 0, 0))
        return c
    c.rounded(0, 0, n - 1, n - 1, 18, art.INK)
    c.rounded(3, 3, n - 4, n - 4, 16, GOLD_DARK)
    c.rounded(6, 6, n - 7, n - 7, 14, PLATE)
    c.rounded(6, 6, n - 7, 40, 14, PLATE_TOP)
    return c


def coming_soon(art):
    n = 104
    c = art.Canvas(n, n)
    c.circle(n / 2, n * 0.36, n * 0.2, (96, 88, 120, 255))
    c.ellipse(n / 2, n * 0.96, n * 0.36, n * 0.32, (96, 88, 120, 255))
    # A question mark over the shadow.
    c.ring(n / 2, n * 0.32, 14, 14, 6, (230, 226, 240, 255))
    c.rect(n / 2 - 16, n * 0.32, n / 2 - 2, n * 0.32 + 16, (96, 88, 120, 255))
    c.line(n / 2 + 4, n * 0.42, n / 2, n * 0.55, 6, (230, 226, 240, 255))
    c.circle(n / 2, n * 0.66, 4.5, (230, 226, 240, 255))
    return c


def lock(art):
    n = 64
    c = art.Canvas(n, n)
    c.ring(32, 26, 15, 17, 6, art.INK)
    c.ring(32, 26, 13, 15, 3, (200, 204, 216, 255))
    c.rounded(10, 26, 54, 60, 7, art.INK)
    c.rounded(13, 29, 51, 57, 5, GOLD)
    c.circle(32, 40, 5, art.INK)
    c.rect(30, 40, 34, 50, art.INK)
    return c


def level_badge(art, w=96, h=48):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2 - 1, art.INK)
    c.rounded(3, 3, w - 4, h - 4, h // 2 - 4, art.rgb("3a6ac8"))
    c.rounded(3, 3, w - 4, h // 2, h // 2 - 4, art.rgb("5a8ae0"))
    return c


def bar_back(art, w=280, h=30):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2 - 1, art.INK)
    c.rounded(3, 3, w - 4, h - 4, h // 2 - 4, art.rgb("141826"))
    return c


def bar_fill(art, col, w=272, h=22):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2 - 1, col)
    c.rounded(2, 2, w - 3, h // 2 - 1, h // 2 - 3, art.shade(col, 1.3))
    return c


def tab(art, selected):
    w, h = 240, 80
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 18, art.INK)
    if selected:
        c.rounded(3, 3, w - 4, h - 4, 16, GOLD)
        c.rounded(7, 7, w - 8, h - 8, 13, art.rgb("c8503c"))
        c.rounded(7, 7, w - 8, h // 2, 13, art.rgb("e0705a"))
    else:
        c.rounded(3, 3, w - 4, h - 4, 16, GOLD_DARK)
        c.rounded(7, 7, w - 8, h - 8, 13, PLATE)
        c.rounded(7, 7, w - 8, h // 2, 13, PLATE_TOP)
    return c


def tip_box(art):
    w, h = 280, 120
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 16, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 14, GOLD)
    c.rounded(6, 6, w - 7, h - 7, 12, art.rgb("262d48"))
    return c


def tip_arrow(art, direction):
    n = 48
    c = art.Canvas(n, n)
    # Drawn pointing down, then turned.
    pts = {"down": [(6, 4), (42, 4), (24, 44)], "up": [(6, 44), (42, 44), (24, 4)],
           "left": [(44, 6), (44, 42), (4, 24)], "right": [(4, 6), (4, 42), (44, 24)]}[direction]
    c.poly(pts, art.INK)
    cx, cy = sum(p[0] for p in pts) / 3, sum(p[1] for p in pts) / 3
    inner = [(cx + (x - cx) * 0.72, cy + (y - cy) * 0.72) for x, y in pts]
    c.poly(inner, GOLD)
    return c


def max_plate(art):
    w, h = 300, 96
    c = art.Canvas(w, h)
    c.poly([(0, 20), (30, 48), (0, 76), (40, 76), (40, 20)], GOLD_DARK)
    c.poly([(w - 1, 20), (w - 31, 48), (w - 1, 76), (w - 41, 76), (w - 41, 20)], GOLD_DARK)
    c.rounded(24, 6, w - 25, h - 7, 14, art.INK)
    c.rounded(27, 9, w - 28, h - 10, 12, GOLD)
    c.rounded(31, 13, w - 32, h - 14, 10, art.rgb("c8901c"))
    return c


def unlock_burst(art):
    n = 256
    m = n / 2
    c = art.Canvas(n, n)
    for i in range(12):
        a0 = math.pi * 2 * i / 12
        a1 = a0 + math.pi / 14
        c.poly([(m, m), (m + math.cos(a0) * 126, m + math.sin(a0) * 126), (m + math.cos(a1) * 126, m + math.sin(a1) * 126)],
               (255, 236, 150, 120))
    for k in range(8, 0, -1):
        c.circle(m, m, 60 * k / 8, (255, 246, 200, int(40 + 20 * (1 - k / 8))))
    return c


def pet_slot(art):
    n = 128
    c = art.Canvas(n, n)
    c.circle(64, 64, 62, art.INK)
    c.circle(64, 64, 58, GOLD_DARK)
    c.circle(64, 64, 54, PLATE)
    # A faint paw for the empty slot.
    col = (86, 78, 112, 255)
    c.ellipse(64, 74, 18, 15, col)
    for dx, dy in ((-20, 50), (-7, 42), (7, 42), (20, 50)):
        c.ellipse(64 + dx, dy, 6, 8, col)
    return c


def add_sprites(sheet, art):
    for hero, look in art_heroes.HEROES.items():
        sheet.add(f"hero_large_{hero}", large_picture(art, hero, look))
    for hero, look in art_heroes.HEROES.items():
        for i in range(4):
            sheet.add(f"icon_intrinsic_{hero}_{i}", intrinsic_icon(art, hero, look, i))
    sheet.add("hero_board_cell", cell(art))
    sheet.add("hero_board_cell_selected", cell(art, True))
    sheet.add("hero_board_coming_soon", coming_soon(art))
    sheet.add("hero_board_lock", lock(art))
    sheet.add("hero_board_level_badge", level_badge(art))
    sheet.add("hero_board_bar_back", bar_back(art))
    sheet.add("hero_board_bar_fill", bar_fill(art, art.rgb("e8b030")))
    sheet.add("hero_board_exp_fill", bar_fill(art, art.rgb("54c448")))
    sheet.add("hero_board_tab", tab(art, False))
    sheet.add("hero_board_tab_selected", tab(art, True))
    sheet.add("hero_board_tip_box", tip_box(art))
    for d in ("down", "up", "left", "right"):
        sheet.add(f"hero_board_tip_arrow_{d}", tip_arrow(art, d))
    sheet.add("hero_board_max", max_plate(art))
    sheet.add("hero_board_unlock_burst", unlock_burst(art))
    sheet.add("hero_board_pet_slot", pet_slot(art))
