"""Sprites of the enemies' own attacks: the frost cone's snow flakes and cold
puff, the frames of the chain lightning's bolt, and the burst where it lands.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math
import random

ICE = (214, 238, 255)
BOLT = (190, 225, 255)
CORE = (255, 255, 255)


def snowflake(art):
    c = art.Canvas(16, 16)
    for k in range(3):
        a = math.pi / 3 * k
        dx, dy = math.cos(a) * 6.5, math.sin(a) * 6.5
        c.line(8 - dx, 8 - dy, 8 + dx, 8 + dy, 1.6, ICE + (255,))
    c.circle(8, 8, 1.8, CORE + (255,))
    return c


def frost_puff(art):
    c = art.Canvas(32, 32)
    for cx, cy, r in ((12, 16, 9), (20, 14, 8), (17, 20, 8)):
        for step in range(int(r), 0, -1):
            c.circle(cx, cy, step, ICE + (int(70 * (1 - step / (r + 1.0))),))
    return c


def bolt_frame(art, seed, w=128, h=32):
    """A jagged bolt along the sprite's length (the line runs along x)."""
    c = art.Canvas(w, h)
    rnd = random.Random(seed)
    pts = [(0, h / 2)]
    x = 0
    while x < w:
        x = min(w, x + rnd.randint(8, 16))
        y = h / 2 + (rnd.uniform(-9, 9) if x < w else 0)
        pts.append((x, y))
    for width, col in ((9, BOLT + (60,)), (5, BOLT + (150,)), (2, CORE + (255,))):
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.line(x0, y0, x1, y1, width, col)
    # a short fork off the main bolt
    fx, fy = pts[len(pts) // 2]
    c.line(fx, fy, fx + 10, fy + rnd.choice((-1, 1)) * 10, 1.5, BOLT + (200,))
    return c


def blast(art):
    c = art.Canvas(48, 48)
    for r in range(23, 0, -1):
        k = 1 - r / 24.0
        c.circle(24, 24, r, (200 + int(55 * k), 230 + int(25 * k), 255, int(255 * k ** 1.5)))
    for k in range(8):
        a = math.pi / 4 * k
        c.line(24, 24, 24 + math.cos(a) * 20, 24 + math.sin(a) * 20, 1.5, CORE + (160,))
    return c


def spark(art):
    c = art.Canvas(16, 16)
    c.poly([(8, 0), (10, 6), (16, 8), (10, 10), (8, 16), (6, 10), (0, 8), (6, 6)], BOLT + (255,))
    c.circle(8, 8, 2.2, CORE + (255,))
    return c


def add_sprites(sheet, art):
    sheet.add("bolt_snowflake", snowflake(art))
    sheet.add("bolt_frost_puff", frost_puff(art))
    for i in range(4):
        sheet.add(f"bolt_line_{i}", bolt_frame(art, 1701 + i))
    sheet.add("bolt_blast", blast(art))
    sheet.add("bolt_spark", spark(art))
