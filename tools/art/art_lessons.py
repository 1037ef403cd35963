"""Art of the stage-2 hero lesson: the horse guide, the hero's appearances, the highlight.

The cut-out is a dark square with a clear round hole and a bright rim; the
lesson stretches it and lays dark bands around it, so the whole screen is
dimmed but the enemy under the hole. The hand's fingertip sits at its
pivot, so the lesson can put the pivot on what it points at.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

CLEAR = (0, 0, 0, 0)
DARK = (12, 10, 18, 190)
INK = (34, 26, 40, 255)


def cutout(art, size=160):
    c = art.Canvas(size, size)
    r = size * 0.44
    cx = cy = size / 2
    c.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 > r * r, 0, 0, size, size, DARK)
    c.ring(cx, cy, r + 2, r + 2, 7, (255, 236, 150, 235))
    c.ring(cx, cy, r - 5, r - 5, 2, (255, 255, 255, 120))
    return c


def dim(art, size=8):
    """The overlay's dark, laid around the cut-out."""
    c = art.Canvas(size, size)
    c.rect(0, 0, size, size, DARK)
    return c


def horse(art):
    c = art.Canvas(200, 200)
    body, mane, hoof = (196, 132, 78, 255), (92, 54, 34, 255), (60, 40, 30, 255)
    for lx in (58, 78, 128, 148):
        c.line(lx, 112, lx - 2, 172, 15, body)
        c.rect(lx - 10, 166, lx + 6, 176, hoof)
    c.ellipse(102, 104, 62, 32, body)
    c.poly([(138, 96), (156, 40), (180, 44), (168, 104)], body)   # neck
    c.ellipse(176, 52, 20, 15, body)                               # head
    c.ellipse(190, 58, 8, 7, (226, 170, 120, 255))                 # muzzle
    c.poly([(140, 90), (150, 34), (162, 30), (152, 92)], mane)
    c.poly([(42, 98), (12, 118), (20, 150), (46, 112)], mane)      # tail
    c.circle(176, 46, 3.5, INK)
    c.poly([(166, 34), (170, 20), (176, 34)], body)                # ear
    c.ellipse(100, 96, 30, 9, (230, 196, 96, 255))                 # saddle
    return c


def moonfang(art):
    c = art.Canvas(220, 250)
    cloak, trim, skin, fur = (58, 66, 120, 255), (196, 206, 240, 255), (236, 204, 170, 255), (210, 214, 226, 255)
    c.poly([(50, 240), (110, 96), (170, 240)], cloak)
    c.poly([(60, 240), (110, 120), (160, 240)], (76, 86, 150, 255))
    c.line(62, 238, 158, 238, 6, trim)
    c.ellipse(110, 84, 44, 46, fur)                                 # wolf hood
    c.poly([(74, 60), (80, 14), (100, 46)], fur)
    c.poly([(146, 60), (140, 14), (120, 46)], fur)
    c.ellipse(110, 96, 30, 30, skin)
    c.circle(99, 92, 4, INK)
    c.circle(121, 92, 4, INK)
    c.line(102, 110, 118, 110, 3, (170, 90, 80, 255))
    # the crescent moon on the chest
    c.fill(lambda x, y: (x - 110) ** 2 + (y - 168) ** 2 <= 400 and (x - 118) ** 2 + (y - 162) ** 2 > 300,
           86, 144, 134, 192, (250, 232, 140, 255))
    return c


def bubble(art, w=280, h=120):
    c = art.Canvas(w, h)
    r = 28

    def inside(x, y):
        cx = min(max(x, 4 + r), w - 4 - r)
        cy = min(max(y, 4 + r), h - 26 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    c.fill(inside, 0, 0, w, h, (60, 44, 70, 255))
    c.poly([(w * 0.72, h - 30), (w * 0.86, h - 2), (w * 0.84, h - 30)], (60, 44, 70, 255))

    def inner(x, y):
        cx = min(max(x, 9 + r), w - 9 - r)
        cy = min(max(y, 9 + r), h - 31 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= (r - 1) ** 2
    c.fill(inner, 0, 0, w, h, (255, 250, 236, 255))
    c.poly([(w * 0.735, h - 34), (w * 0.85, h - 9), (w * 0.83, h - 34)], (255, 250, 236, 255))
    return c


def next_button(art, d=96):
    c = art.Canvas(d, d)
    c.circle(d / 2, d / 2 + 3, d / 2 - 3, (30, 90, 40, 255))
    c.circle(d / 2, d / 2, d / 2 - 4, (84, 196, 92, 255))
    c.circle(d / 2, d / 2 - 6, d / 2 - 16, (124, 224, 128, 255))
    c.poly([(d * 0.38, d * 0.26), (d * 0.70, d * 0.5), (d * 0.38, d * 0.74)], (255, 255, 255, 255))
    return c


def hand(art):
    """A pointing hand, its index finger up and to the left; the tip near (0.13, 0.04) from the top left."""
    c = art.Canvas(150, 170)
    skin, edge, cuff = (252, 224, 196, 255), (120, 80, 60, 255), (90, 140, 230, 255)

    def shape(col, grow):
        c.line(30, 10, 70, 84, 26 + grow, col)                      # index finger
        c.ellipse(92, 108, 42 + grow / 2, 38 + grow / 2, col)      # palm
        for k, (fx, fy) in enumerate(((104, 74), (122, 84), (132, 100))):
            c.line(fx - 10, fy + 8, fx + 4, fy - 4 + k * 2, 20 + grow, col)
        c.line(56, 112, 74, 98, 20 + grow, col)                     # thumb
    shape(edge, 6)
    shape(skin, 0)
    c.poly([(88, 140), (138, 118), (150, 160), (104, 170)], cuff)
    return c


def add_sprites(sheet, art):
    sheet.add("lesson_cutout", cutout(art))
    sheet.add("lesson_dim", dim(art))
    sheet.add("lesson_horse", horse(art))
    sheet.add("lesson_moonfang", moonfang(art))
    sheet.add("lesson_bubble", bubble(art))
    sheet.add("lesson_next", next_button(art))
    sheet.add("lesson_hand", hand(art))
