"""Sprites around towers and barracks: the range circle of a slot, the rally
flag of a barracks' soldiers, the four merge-buff popups that rise over a
tower (range, damage, speed, crit), the dust puff where a soldier appears and
the enlarged sword of a soldier under a weapon perk.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. The sheet is drawn at 400
pixels a unit so that the range circle, scaled up to a tower's reach, stays
sharp at 1920x1080.
"""
import math

PPU = 400
WHITE = (255, 255, 255)
OUR_BLUE = (58, 143, 232)


def range_circle(art):
    """One unit across and 0.85 high: the slot scales it to twice the reach."""
    w, h = PPU, int(PPU * 0.85)
    c = art.Canvas(w, h)
    cx, cy = w / 2, h / 2
    c.ellipse(cx, cy, cx - 2, cy - 2, WHITE + (38,))
    c.ring(cx, cy, cx - 2, cy - 2, 5, WHITE + (250,))
    c.ring(cx, cy, cx - 9, cy - 9, 2, WHITE + (70,))
    return c


def rally_flag(art):
    c = art.Canvas(120, 200)
    c.ellipse(34, 190, 26, 8, (0, 0, 0, 90))
    c.line(34, 190, 34, 14, 8, art.INK)
    c.line(34, 188, 34, 16, 4, art.rgb("c8a070"))
    wave = [(36, 18)] + [(36 + k * 8, 22 + 6 * math.sin(k * 0.9)) for k in range(1, 11)]
    back = [(36 + k * 8, 82 + 6 * math.sin(k * 0.9 + 0.6)) for k in range(10, 0, -1)] + [(36, 78)]
    c.poly(wave + back, art.INK)
    inner = [(x, y + 5) for x, y in wave[:-1]] + [(wave[-1][0] - 5, wave[-1][1] + 5)]
    inner += [(back[0][0] - 5, back[0][1] - 5)] + [(x, y - 5) for x, y in back[1:]]
    c.poly(inner, OUR_BLUE + (255,))
    c.circle(72, 50, 11, WHITE + (230,))
    c.circle(72, 50, 6, OUR_BLUE + (255,))
    c.circle(34, 12, 9, art.rgb("f4d27a"))
    return c


def _badge(art, col):
    c = art.Canvas(180, 180)
    c.circle(90, 92, 84, (0, 0, 0, 70))
    c.circle(90, 88, 82, art.INK)
    c.circle(90, 88, 74, art.shade(col, 0.7))
    c.circle(90, 84, 68, col)
    c.ellipse(72, 56, 34, 18, WHITE + (70,))
    return c


def _up_arrow(art, c):
    # the small arrow at the badge's corner: this buff went up
    c.circle(146, 38, 30, art.INK)
    c.circle(146, 38, 25, art.rgb("4ac050"))
    c.poly([(146, 18), (164, 40), (152, 40), (152, 56), (140, 56), (140, 40), (128, 40)], WHITE + (255,))


def popup_range(art):
    c = _badge(art, art.rgb("3fa24a"))
    c.ring(90, 92, 46, 36, 7, WHITE + (255,))
    for a in (0, 90, 180, 270):
        r = math.radians(a)
        x, y = 90 + math.cos(r) * 46, 92 + math.sin(r) * 36
        dx, dy = math.cos(r) * 16, math.sin(r) * 16
        c.line(x, y, x + dx, y + dy, 7, WHITE + (255,))
    c.circle(90, 92, 9, WHITE + (255,))
    _up_arrow(art, c)
    return c


def popup_damage(art):
    c = _badge(art, art.rgb("d8442c"))
    c.line(56, 126, 122, 52, 18, art.INK)
    c.line(58, 124, 120, 54, 11, art.rgb("e8ecf4"))
    c.line(52, 104, 78, 130, 12, art.INK)
    c.line(54, 106, 76, 128, 7, art.rgb("f4d27a"))
    c.line(44, 136, 58, 122, 10, art.rgb("7a4a22"))
    _up_arrow(art, c)
    return c


def popup_speed(art):
    c = _badge(art, art.rgb("e8a21c"))
    c.poly([(100, 30), (56, 100), (86, 100), (74, 150), (124, 74), (94, 74), (110, 30)], art.INK)
    c.poly([(100, 38), (64, 96), (92, 96), (82, 138), (116, 78), (88, 78), (104, 38)], WHITE + (255,))
    _up_arrow(art, c)
    return c


def popup_crit(art):
    c = _badge(art, art.rgb("8a4ad8"))
    pts = []
    for k in range(16):
        r = 56 if k % 2 == 0 else 24
        a = math.pi * 2 * k / 16 - math.pi / 2
        pts.append((90 + math.cos(a) * r, 88 + math.sin(a) * r))
    c.poly(pts, WHITE + (255,))
    c.circle(90, 88, 14, art.rgb("ffe46a"))
    _up_arrow(art, c)
    return c


def spawn_puff(art):
    c = art.Canvas(200, 120)
    for cx, cy, r in ((60, 74, 38), (100, 64, 44), (142, 76, 36), (100, 86, 40)):
        for step in range(r, 0, -2):
            c.circle(cx, cy, step, art.rgb("e8dcc4", int(60 * (1 - step / (r + 1.0)))))
    for k in range(7):
        a = math.pi * (0.1 + 0.8 * k / 6)
        c.circle(100 - math.cos(a) * 84, 96 - math.sin(a) * 52, 5, art.rgb("f4ecd8", 200))
    return c


def big_sword(art):
    """Held upright at the soldier's hand (pivot at the grip)."""
    c = art.Canvas(80, 240)
    for r in range(34, 0, -2):
        c.ellipse(40, 90, r, r * 2.6, art.rgb("ffe46a", int(40 * (1 - r / 35.0))))
    c.poly([(40, 6), (56, 30), (54, 170), (26, 170), (24, 30)], art.INK)
    c.poly([(40, 14), (50, 32), (48, 166), (32, 166), (30, 32)], art.rgb("e8ecf4"))
    c.line(40, 24, 40, 160, 3, art.rgb("ffffff"))
    c.rect(10, 168, 70, 182, art.INK)
    c.rect(14, 171, 66, 179, art.rgb("f4d27a"))
    c.rect(33, 180, 47, 222, art.INK)
    c.rect(36, 182, 44, 220, art.rgb("7a4a22"))
    c.circle(40, 226, 9, art.rgb("f4d27a"))
    return c


def add_sprites(sheet, art):
    sheet.ppu = PPU
    sheet.width = 1024
    sheet.add("tower_range_circle", range_circle(art))
    sheet.add("rally_flag", rally_flag(art), (34 / 120, 10 / 200))
    sheet.add("buff_popup_range", popup_range(art))
    sheet.add("buff_popup_dmg", popup_damage(art))
    sheet.add("buff_popup_speed", popup_speed(art))
    sheet.add("buff_popup_crit", popup_crit(art))
    sheet.add("soldier_spawn_puff", spawn_puff(art), (0.5, 0.3))
    sheet.add("soldier_sword_big", big_sword(art), (0.5, 0.1))
