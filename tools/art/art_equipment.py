"""Art of hero equipment: piece icons, card backgrounds by rank, stars and the forge.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Ranks run grey, green, blue, purple, orange, as cards and stars both show
them, so a piece's rank reads at a glance even where the stars are small.
Icons are flat shapes with the ink outline of the rest of the menu art.
"""
import math

WHITE = (255, 255, 255, 255)
GOLD = (240, 200, 56, 255)
GOLD_DARK = (168, 128, 30, 255)
PLATE = (30, 35, 58, 255)
SLOT = (20, 24, 40, 255)
RED = (214, 52, 44, 255)
GREEN = (84, 196, 72, 255)
RANKS = [(150, 156, 170, 255), (84, 186, 92, 255), (70, 140, 230, 255), (170, 90, 220, 255), (240, 150, 40, 255)]


def star_points(cx, cy, r_out, r_in, n=5):
    pts = []
    for i in range(n * 2):
        a = -math.pi / 2 + i * math.pi / n
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def card(art, rank, d=112):
    """A piece's card: ink rim, the rank's colour, a darker well for the icon."""
    col = RANKS[rank - 1]
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 16, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 14, col)
    c.rounded(10, 10, d - 11, d - 11, 10, art.shade(col, 0.55))
    c.rounded(10, 10, d - 11, d * 0.42, 10, art.shade(col, 0.7))
    return c


def star(art, rank, d=24):
    c = art.Canvas(d, d)
    c.poly(star_points(d / 2, d / 2 + 1, d / 2, d / 4.6), art.INK)
    c.poly(star_points(d / 2, d / 2 + 1, d / 2 - 2.5, d / 4.6 - 1.2), RANKS[rank - 1])
    return c


def outlined_circle(c, art, cx, cy, r, col):
    c.circle(cx, cy, r + 3, art.INK)
    c.circle(cx, cy, r, col)


def icon(art, kind, d=96):
    c = art.Canvas(d, d)
    ink = art.INK
    if kind == "armor":
        body = [(20, 18), (76, 18), (84, 34), (72, 40), (72, 82), (24, 82), (24, 40), (12, 34)]
        c.poly([(x + (-3 if x < 48 else 3), y + (-3 if y < 48 else 3)) for x, y in body], ink)
        c.poly(body, (150, 160, 180, 255))
        c.rect(44, 22, 52, 80, (110, 118, 140, 255))
        c.poly([(36, 18), (60, 18), (48, 32)], ink)
    elif kind == "shoes":
        for ox in (0, 34):
            c.poly([(10 + ox, 24), (30 + ox, 24), (32 + ox, 62), (48 + ox, 70), (48 + ox, 82), (8 + ox, 82)], ink)
            c.poly([(13 + ox, 27), (27 + ox, 27), (29 + ox, 64), (45 + ox, 72), (45 + ox, 79), (11 + ox, 79)],
                   (160, 96, 52, 255))
            c.rect(11 + ox, 72, 45 + ox, 79, (90, 54, 30, 255))
    elif kind == "energyDrink":
        c.rounded(28, 12, 68, 86, 8, ink)
        c.rounded(31, 15, 65, 83, 6, (60, 200, 240, 255))
        c.rect(31, 36, 65, 60, (240, 240, 80, 255))
        c.poly([(52, 38), (40, 50), (48, 50), (44, 60), (58, 46), (50, 46)], ink)
        c.rect(36, 8, 60, 14, ink)
    elif kind == "chickenThighs":
        c.ellipse(40, 42, 28, 24, ink)
        c.ellipse(40, 42, 25, 21, (200, 120, 60, 255))
        c.line(56, 58, 80, 82, 12, ink)
        c.line(56, 58, 80, 82, 7, (245, 235, 215, 255))
        c.circle(82, 84, 7, ink)
        c.circle(82, 84, 4.5, (245, 235, 215, 255))
        c.ellipse(32, 34, 9, 6, (235, 170, 100, 255))
    elif kind == "greenVegetables":
        for cx, cy, r in ((34, 44, 20), (60, 40, 20), (48, 26, 18)):
            outlined_circle(c, art, cx, cy, r, (70, 170, 70, 255))
        c.poly([(40, 58), (56, 58), (52, 88), (44, 88)], ink)
        c.poly([(43, 58), (53, 58), (50, 85), (46, 85)], (180, 220, 120, 255))
    elif kind == "clock":
        outlined_circle(c, art, 48, 50, 34, (240, 236, 220, 255))
        c.ring(48, 50, 34, 34, 5, GOLD)
        c.line(48, 50, 48, 28, 5, ink)
        c.line(48, 50, 64, 58, 5, ink)
        c.rect(42, 8, 54, 16, ink)
    elif kind == "ring":
        c.ring(48, 56, 30, 26, 11, ink)
        c.ring(48, 56, 27, 23, 6, GOLD)
        c.poly([(48, 8), (64, 24), (48, 40), (32, 24)], ink)
        c.poly([(48, 13), (59, 24), (48, 35), (37, 24)], (110, 220, 255, 255))
    elif kind == "skull":
        c.ellipse(48, 42, 32, 30, ink)
        c.ellipse(48, 42, 29, 27, (236, 232, 220, 255))
        c.rounded(30, 56, 66, 84, 6, ink)
        c.rounded(33, 58, 63, 81, 5, (236, 232, 220, 255))
        c.circle(37, 44, 8, ink)
        c.circle(59, 44, 8, ink)
        for x in (40, 48, 56):
            c.rect(x - 1, 70, x + 1, 81, ink)
    elif kind == "gold":
        c.ellipse(48, 60, 34, 26, ink)
        c.ellipse(48, 60, 31, 23, (170, 110, 50, 255))
        c.poly([(34, 30), (62, 30), (56, 40), (40, 40)], ink)
        c.rect(38, 36, 58, 42, GOLD_DARK)
        outlined_circle(c, art, 48, 62, 12, GOLD)
        c.rect(46, 55, 50, 69, GOLD_DARK)
    elif kind == "stun":
        c.line(30, 80, 60, 36, 10, ink)
        c.line(30, 80, 60, 36, 5, (150, 100, 60, 255))
        c.rounded(38, 12, 86, 40, 6, ink)
        c.rounded(41, 15, 83, 37, 5, (150, 160, 180, 255))
        for sx, sy in ((16, 24), (22, 50)):
            c.poly(star_points(sx, sy, 9, 4), (250, 230, 80, 255))
    return c


def worn(art, d=34):
    c = art.Canvas(d, d)
    outlined_circle(c, art, d / 2, d / 2, d / 2 - 3, GREEN)
    c.line(9, 17, 15, 24, 4, WHITE)
    c.line(15, 24, 25, 10, 4, WHITE)
    return c


def lock(art, d=100):
    """The cover of a cell that cannot join what is chosen: dimmed, with a padlock."""
    c = art.Canvas(d, d)
    c.rounded(0, 0, d - 1, d - 1, 14, (8, 10, 18, 160))
    c.ring(d / 2, d * 0.42, 14, 16, 5, art.INK)
    c.ring(d / 2, d * 0.42, 11, 13, 3, (200, 200, 210, 255))
    c.rounded(d / 2 - 20, d * 0.45, d / 2 + 20, d * 0.75, 4, art.INK)
    c.rounded(d / 2 - 17, d * 0.45 + 3, d / 2 + 17, d * 0.75 - 3, 3, (200, 200, 210, 255))
    c.circle(d / 2, d * 0.59, 4, art.INK)
    return c


def chosen(art, d=100):
    """The mark of a cell chosen for the forge: a gold frame and a check."""
    c = art.Canvas(d, d)
    def frame(x, y):
        return (x < 6 or y < 6 or x > d - 7 or y > d - 7)
    c.fill(frame, 0, 0, d - 1, d - 1, GOLD)
    outlined_circle(c, art, d - 20, 20, 12, GOLD)
    c.line(d - 27, 20, d - 22, 26, 4, art.INK)
    c.line(d - 22, 26, d - 13, 13, 4, art.INK)
    return c


def slot(art, d=100):
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 14, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 12, SLOT)
    return c


def forge_slot(art, d=110):
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 16, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 14, GOLD)
    c.rounded(9, 9, d - 10, d - 10, 10, SLOT)
    return c


def forge_arrow(art, w=64, h=48):
    c = art.Canvas(w, h)
    c.poly([(w / 2 - 12, 0), (w / 2 + 12, 0), (w / 2 + 12, h * 0.45), (w - 4, h * 0.45), (w / 2, h - 1),
            (4, h * 0.45), (w / 2 - 12, h * 0.45)], art.INK)
    c.poly([(w / 2 - 8, 3), (w / 2 + 8, 3), (w / 2 + 8, h * 0.5), (w - 14, h * 0.5), (w / 2, h - 7),
            (14, h * 0.5), (w / 2 - 8, h * 0.5)], GOLD)
    return c


def result_board(art, w=500, h=420):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 28, art.INK)
    c.rounded(6, 6, w - 7, h - 7, 24, GOLD)
    c.rounded(12, 12, w - 13, h - 13, 20, PLATE)
    c.rounded(12, 12, w - 13, 90, 20, (50, 60, 98, 255))
    for i in range(12):
        a = i * math.pi / 6
        c.line(w / 2, 170, w / 2 + 150 * math.cos(a), 170 + 150 * math.sin(a), 14, (70, 80, 120, 120))
    return c


def open_tab(art, d=96):
    """The worn row's way to the equipment tab: a gold plate with an arrow."""
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 16, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 14, GOLD_DARK)
    c.poly([(30, 24), (70, 48), (30, 72)], art.INK)
    c.poly([(35, 32), (62, 48), (35, 64)], WHITE)
    return c


def notice(art, d=34):
    c = art.Canvas(d, d)
    outlined_circle(c, art, d / 2, d / 2, d / 2 - 3, RED)
    c.rect(d / 2 - 2, 8, d / 2 + 2, 19, WHITE)
    c.rect(d / 2 - 2, 22, d / 2 + 2, 26, WHITE)
    return c


KINDS = ["armor", "shoes", "energyDrink", "chickenThighs", "greenVegetables", "clock", "ring", "skull", "gold",
         "stun"]


def add_sprites(sheet, art):
    for kind in KINDS:
        sheet.add("icon_equipment_" + kind, icon(art, kind))
    for rank in range(1, 6):
        sheet.add("equipment_card_%d" % rank, card(art, rank))
        sheet.add("equipment_star_%d" % rank, star(art, rank))
    sheet.add("equipment_worn", worn(art))
    sheet.add("equipment_lock", lock(art))
    sheet.add("equipment_chosen", chosen(art))
    sheet.add("equipment_slot_empty", slot(art))
    sheet.add("equipment_forge_slot", forge_slot(art))
    sheet.add("equipment_forge_arrow", forge_arrow(art))
    sheet.add("equipment_result_board", result_board(art))
    sheet.add("equipment_open", open_tab(art))
    sheet.add("equipment_notice", notice(art))
