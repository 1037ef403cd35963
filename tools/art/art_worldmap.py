"""World map art: the six world cards, the path through their stages, the
stage markers with their badges, stars and locks, the current-stage arrow,
the boss keep of each world's last stage, a waving banner, the plaques and
the arrows that step through the worlds.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. skeletons(art) gives the
lock (idle, lock, unlock), the current-stage arrow (idle, appear) and the
banner (idle, action).

The cards are drawn at 504 x 280 and shown at 1440 x 800; the path is drawn
through the marker spots the map's layout places its markers at (fractions of
the card from its bottom left, kept equal to kMarkerSpots in
src/menu/worldmap/WorldMapLayout.h).
"""
import math
import random

CARD_W, CARD_H = 504, 280
SPOTS = [(0.10, 0.36), (0.29, 0.64), (0.50, 0.40), (0.70, 0.66), (0.89, 0.42)]
PATH_START, PATH_END = (0.02, 0.26), (0.985, 0.50)

GOLD = (246, 200, 70, 255)
GOLD_DARK = (170, 120, 30, 255)
STONE = (92, 98, 118, 255)
STONE_LIGHT = (150, 158, 180, 255)
WHITE = (255, 255, 255, 255)


def lerp(a, b, t):
    return a + (b - a) * t


def mixc(c0, c1, t):
    return tuple(int(lerp(c0[k], c1[k], t) + 0.5) for k in range(4))


def to_px(spot):
    return spot[0] * CARD_W, (1 - spot[1]) * CARD_H


# ---------------------------------------------------------------- cards


def gradient(art, c, top, bottom):
    for y in range(c.h):
        col = mixc(top, bottom, y / (c.h - 1))
        for x in range(c.w):
            c.blend(x, y, col)


def frame(art, c, col):
    """A dark rim with a light inner edge frames every card."""
    w, h = c.w, c.h
    for k in range(5):
        a = (20, 16, 24, 200 - k * 35)
        for x in range(k, w - k):
            c.blend(x, k, a)
            c.blend(x, h - 1 - k, a)
        for y in range(k + 1, h - 1 - k):
            c.blend(k, y, a)
            c.blend(w - 1 - k, y, a)
    light = art.shade(col, 1.3)
    for x in range(5, w - 5):
        c.blend(x, 5, light)


def keep_clear(x, y, margin=34):
    """Scenery stays off the markers and the path's neighbourhood."""
    for sx, sy in [to_px(s) for s in SPOTS]:
        if (x - sx) ** 2 + (y - sy) ** 2 < margin * margin:
            return False
    return True


def scatter(seed, n, margin=26):
    rng = random.Random(seed)
    out = []
    while len(out) < n:
        x, y = rng.uniform(12, CARD_W - 12), rng.uniform(14, CARD_H - 12)
        if keep_clear(x, y, margin):
            out.append((x, y, rng.random()))
    return out


def tree_round(art, c, x, y, s, dark, light):
    c.ellipse(x, y + s * 0.9, s * 0.9, s * 0.35, (0, 0, 0, 60))
    c.rect(x - s * 0.12, y, x + s * 0.12, y + s * 0.8, (96, 64, 40, 255))
    c.circle(x, y - s * 0.2, s * 0.75, art.INK)
    c.circle(x, y - s * 0.2, s * 0.65, dark)
    c.circle(x - s * 0.2, y - s * 0.42, s * 0.3, light)


def pine(art, c, x, y, s, body, cap):
    c.ellipse(x, y + s * 0.5, s * 0.6, s * 0.22, (0, 0, 0, 60))
    c.poly([(x, y - s * 1.3), (x - s * 0.62, y + s * 0.45), (x + s * 0.62, y + s * 0.45)], art.INK)
    c.poly([(x, y - s * 1.2), (x - s * 0.52, y + s * 0.38), (x + s * 0.52, y + s * 0.38)], body)
    if cap:
        c.poly([(x, y - s * 1.2), (x - s * 0.26, y - s * 0.45), (x + s * 0.26, y - s * 0.45)], cap)


def river(art, c, pts, width, col, core):
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, width + 4, art.shade(col, 0.6))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, width, col)
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, max(1.5, width * 0.3), core)


def card_meadow(art):
    c = art.Canvas(CARD_W, CARD_H)
    gradient(art, c, art.rgb("7cc25a"), art.rgb("4f9a3c"))
    for x, y, r in scatter(11, 140, 0):
        c.ellipse(x, y, 3 + r * 4, 1.5 + r, art.rgb("93d46a") if r > 0.5 else art.rgb("468a34"))
    river(art, c, [(350, -5), (330, 60), (372, 120), (350, 190), (392, 285)], 12, art.rgb("4aa8e8"), art.rgb("bfe6ff"))
    for x, y, r in scatter(12, 16, 36):
        tree_round(art, c, x, y, 9 + r * 5, art.rgb("2f7a34"), art.rgb("5cae4a"))
    for x, y in ((440, 40), (462, 58), (426, 66)):
        c.rect(x - 9, y - 6, x + 9, y + 8, art.INK)
        c.rect(x - 7, y - 4, x + 7, y + 6, art.rgb("e8d6b0"))
        c.poly([(x - 12, y - 5), (x + 12, y - 5), (x, y - 17)], art.rgb("b8483a"))
    for x, y, r in scatter(13, 40, 20):
        c.circle(x, y, 1.6, art.rgb("f8e86a") if r > 0.5 else art.rgb("f8a0c8"))
    frame(art, c, art.rgb("4f9a3c"))
    return c


def card_desert(art):
    c = art.Canvas(CARD_W, CARD_H)
    gradient(art, c, art.rgb("f1d393"), art.rgb("d6a960"))
    for i in range(9):
        y = 20 + i * 32
        for k in range(6):
            x = (k * 97 + i * 53) % CARD_W
            c.ellipse(x, y, 60, 9, art.rgb("e6bf78", 160))
            c.ellipse(x + 6, y + 4, 50, 5, art.rgb("c8964e", 120))
    # The pyramid and the oasis.
    c.poly([(420, 20), (368, 92), (472, 92)], art.INK)
    c.poly([(420, 25), (374, 89), (466, 89)], art.rgb("e0b868"))
    c.poly([(420, 25), (420, 89), (466, 89)], art.rgb("b88a44"))
    c.ellipse(70, 230, 40, 18, art.rgb("2c7aa8"))
    c.ellipse(70, 228, 32, 12, art.rgb("58b0e0"))
    for x, y in ((40, 214), (102, 218), (60, 250)):
        c.line(x, y, x + 3, y - 22, 3, art.rgb("7a5430"))
        for a in range(5):
            ang = math.pi * (0.9 + a * 0.3)
            c.line(x + 3, y - 22, x + 3 + math.cos(ang) * 13, y - 22 + math.sin(ang) * 6 + 4, 3, art.rgb("3f8a3a"))
    for x, y, r in scatter(21, 14, 34):
        h = 10 + r * 8
        c.rect(x - 2.5, y - h, x + 2.5, y + 3, art.rgb("3c7a36"))
        c.rect(x - 7, y - h * 0.6, x - 4, y - h * 0.2, art.rgb("3c7a36"))
        c.rect(x + 4, y - h * 0.75, x + 7, y - h * 0.35, art.rgb("3c7a36"))
    for x, y, r in scatter(22, 12, 30):
        c.ellipse(x, y, 7 + r * 4, 4 + r * 2, art.rgb("a47c4a"))
        c.ellipse(x - 2, y - 2, 4, 2, art.rgb("c89c66"))
    frame(art, c, art.rgb("d6a960"))
    return c


def card_winter(art):
    c = art.Canvas(CARD_W, CARD_H)
    gradient(art, c, art.rgb("f4faff"), art.rgb("c8dbea"))
    # Mountains along the top edge.
    for x, h in ((40, 70), (110, 90), (190, 64), (300, 84), (400, 100), (470, 72)):
        c.poly([(x, 0 - 10 + 90 - h), (x - 56, 92), (x + 56, 92)], art.rgb("7a8ca4"))
        c.poly([(x, 80 - h), (x - 20, 80 - h + 28), (x + 20, 80 - h + 28)], WHITE)
    c.rect(0, 88, CARD_W - 1, 96, art.rgb("e8f2fa"))
    c.ellipse(250, 200, 70, 28, art.rgb("7cbde8"))
    c.ellipse(250, 198, 62, 22, art.rgb("b0dcf6"))
    for k in range(5):
        c.line(200 + k * 22, 186 + k % 2 * 8, 214 + k * 22, 206 - k % 3 * 6, 1.2, WHITE)
    for x, y, r in scatter(31, 22, 34):
        if y > 96:
            pine(art, c, x, y, 10 + r * 6, art.rgb("2f5d4a"), WHITE)
    for x, y, r in scatter(32, 60, 0):
        c.circle(x, y, 1.2 + r, (255, 255, 255, 200))
    frame(art, c, art.rgb("9fb8cc"))
    return c


def card_swamp(art):
    c = art.Canvas(CARD_W, CARD_H)
    gradient(art, c, art.rgb("4f6a3a"), art.rgb("34482c"))
    for x, y, r in scatter(41, 10, 40):
        c.ellipse(x, y, 26 + r * 18, 10 + r * 6, art.rgb("1f3a36"))
        c.ellipse(x - 4, y - 2, 20 + r * 12, 6 + r * 3, art.rgb("2f5a50"))
        c.ellipse(x + 6, y - 1, 4, 1.5, art.rgb("7ab890", 180))
    for x, y, r in scatter(42, 9, 34):
        c.line(x, y + 6, x, y - 20, 3, art.rgb("4a3626"))
        c.line(x, y - 10, x + 9, y - 20, 2, art.rgb("4a3626"))
        c.line(x, y - 14, x - 8, y - 22, 2, art.rgb("4a3626"))
    for x, y, r in scatter(43, 20, 26):
        c.rect(x - 1, y - 2, x + 1, y + 4, art.rgb("e8dcc0"))
        c.ellipse(x, y - 3, 5, 3, art.rgb("c83a4a") if r > 0.4 else art.rgb("d8a03a"))
    for x, y, r in scatter(44, 50, 12):
        c.line(x, y, x + (r - 0.5) * 4, y - 7 - r * 4, 1.2, art.rgb("7a9a4a"))
    for x, y, r in scatter(45, 24, 0):
        c.circle(x, y, 1.4, (200, 255, 140, 150))
    frame(art, c, art.rgb("34482c"))
    return c


def card_volcano(art):
    c = art.Canvas(CARD_W, CARD_H)
    gradient(art, c, art.rgb("4a3430"), art.rgb("2a1e1e"))
    c.poly([(250, 8), (150, 110), (350, 110)], art.INK)
    c.poly([(250, 14), (158, 106), (342, 106)], art.rgb("5a4038"))
    c.poly([(250, 14), (250, 106), (342, 106)], art.rgb("3e2c28"))
    c.ellipse(250, 18, 16, 6, art.rgb("ff9a3a"))
    c.ellipse(250, 17, 9, 3, art.rgb("ffe07a"))
    river(art, c, [(250, 20), (238, 60), (262, 104), (230, 150), (196, 200), (150, 285)], 8,
          art.rgb("ff7a2a"), art.rgb("ffd65a"))
    river(art, c, [(420, -5), (440, 70), (404, 140), (452, 210), (430, 285)], 7, art.rgb("ff6a2a"), art.rgb("ffc84a"))
    for x, y, r in scatter(51, 16, 30):
        c.ellipse(x, y, 9 + r * 6, 6 + r * 3, art.rgb("1e1616"))
        c.ellipse(x - 2, y - 2, 5 + r * 3, 2.5, art.rgb("5a4a48"))
    for x, y, r in scatter(52, 26, 14):
        c.line(x, y, x + 8 * (r - 0.5) + 4, y + 5, 1.4, art.rgb("ff8a3a", 200))
    for x, y, r in scatter(53, 30, 0):
        c.circle(x, y, 1.0 + r, (255, 190, 90, 140))
    frame(art, c, art.rgb("4a3430"))
    return c


def card_shadow(art):
    c = art.Canvas(CARD_W, CARD_H)
    gradient(art, c, art.rgb("3a2a62"), art.rgb("1e1638"))
    for x, y, r in scatter(61, 70, 0):
        c.circle(x, y, 0.8 + r * 0.9, (230, 220, 255, int(90 + r * 120)))
    for x, y, r in scatter(62, 12, 34):
        h = 16 + r * 14
        col = art.rgb("b07aff") if r > 0.5 else art.rgb("6ad0ff")
        c.poly([(x, y - h), (x - 7, y - h * 0.4), (x - 4, y + 4), (x + 4, y + 4), (x + 7, y - h * 0.4)], art.INK)
        c.poly([(x, y - h + 3), (x - 5, y - h * 0.4), (x - 2.5, y + 2), (x + 2.5, y + 2), (x + 5, y - h * 0.4)], col)
        c.poly([(x, y - h + 3), (x - 5, y - h * 0.4), (x, y)], art.shade(col, 1.3))
    for x, y in ((90, 60), (118, 54), (402, 226), (430, 232)):
        c.rect(x - 7, y - 26, x + 7, y + 6, art.INK)
        c.rect(x - 5, y - 24, x + 5, y + 4, art.rgb("7a7490"))
        c.rect(x - 8, y - 30, x + 8, y - 25, art.rgb("9a94b0"))
    for x, y, r in scatter(63, 8, 30):
        c.ring(x, y, 9, 5, 1.5, (170, 120, 255, 200))
    frame(art, c, art.rgb("3a2a62"))
    return c


CARDS = [("meadow", card_meadow), ("desert", card_desert), ("winter", card_winter), ("swamp", card_swamp),
         ("volcano", card_volcano), ("shadow", card_shadow)]

# ---------------------------------------------------------------- path


def path_points(steps=24):
    """A smooth trail from the card's left edge through every marker spot to
    its right edge (Catmull-Rom), in card pixels; x only grows along it, so a
    fill from the left lights it stage by stage."""
    pts = [to_px(PATH_START)] + [to_px(s) for s in SPOTS] + [to_px(PATH_END)]
    ext = [pts[0]] + pts + [pts[-1]]
    out = []
    for i in range(1, len(ext) - 2):
        p0, p1, p2, p3 = ext[i - 1], ext[i], ext[i + 1], ext[i + 2]
        for k in range(steps):
            t = k / steps
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t2 +
                                    (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t3) for j in range(2)))
    out.append(pts[-1])
    return out


def path(art, lit):
    c = art.Canvas(CARD_W, CARD_H)
    pts = path_points()
    if lit:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.line(x0, y0, x1, y1, 9, art.rgb("8a5a12"))
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.line(x0, y0, x1, y1, 6, GOLD)
        # Bright dashes along the lit trail.
        for i in range(0, len(pts) - 1, 3):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            c.line(x0, y0, x1, y1, 2.2, (255, 246, 200, 255))
    else:
        for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
            c.line(x0, y0, x1, y1, 10, (20, 14, 10, 150))
        for i in range(0, len(pts) - 1, 2):
            (x0, y0), (x1, y1) = pts[i], pts[i + 1]
            c.line(x0, y0, x1, y1, 4, (235, 225, 200, 150))
    return c


# ---------------------------------------------------------------- markers


def marker(art):
    d = 96
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m + 3, 44, (0, 0, 0, 90))
    c.circle(m, m, 44, art.INK)
    c.circle(m, m, 40, art.shade(STONE, 0.7))
    c.circle(m, m - 2, 38, STONE)
    c.circle(m, m - 2, 29, art.shade(STONE, 0.82))
    c.ring(m, m - 2, 38, 38, 3, STONE_LIGHT)
    c.ellipse(m - 10, m - 24, 14, 5, (255, 255, 255, 70))
    return c


def marker_locked(art):
    d = 96
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, 42, art.INK)
    c.circle(m, m, 39, (40, 40, 52, 255))
    padlock(art, c, m, m + 4, 0.72, (150, 150, 160, 255))
    return c


def badge(art, kind):
    d = 128
    c = art.Canvas(d, d)
    m = d / 2
    if kind == "normal":
        col, dark = art.rgb("8fd0ff"), art.rgb("2a5a8a")
        c.ring(m, m, 60, 60, 10, art.INK)
        c.ring(m, m, 58, 58, 7, col)
        for i in range(14):
            a = math.pi * 2 * i / 14
            x, y = m + math.cos(a) * 56, m + math.sin(a) * 56
            c.ellipse(x, y, 5, 3, dark)
    elif kind == "hell":
        col, dark = art.rgb("ff5a2a"), art.rgb("8a1a10")
        for i in range(12):
            a = math.pi * 2 * i / 12
            c.poly([(m + math.cos(a - 0.2) * 52, m + math.sin(a - 0.2) * 52),
                    (m + math.cos(a) * 64, m + math.sin(a) * 64),
                    (m + math.cos(a + 0.2) * 52, m + math.sin(a + 0.2) * 52)], art.rgb("ffb03a"))
        c.ring(m, m, 58, 58, 10, art.INK)
        c.ring(m, m, 56, 56, 7, col)
        c.ring(m, m, 52, 52, 2, dark)
    else:
        col, dark = art.rgb("a45cff"), art.rgb("2a0a4a")
        for s in (-1, 1):
            c.poly([(m + s * 30, m - 46), (m + s * 58, m - 66), (m + s * 46, m - 34)], art.INK)
            c.poly([(m + s * 33, m - 45), (m + s * 55, m - 61), (m + s * 45, m - 37)], art.rgb("e8e0f0"))
        c.ring(m, m, 60, 60, 11, art.INK)
        c.ring(m, m, 58, 58, 8, col)
        c.ring(m, m, 52, 52, 2, dark)
        for i in range(8):
            a = math.pi * 2 * i / 8 + 0.4
            c.circle(m + math.cos(a) * 54, m + math.sin(a) * 54, 3, art.rgb("ff4a6a"))
    return c


def star_shape(cx, cy, r0, r1):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = r0 if i % 2 == 0 else r1
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def star(art, lit):
    d = 48
    c = art.Canvas(d, d)
    m = d / 2
    c.poly(star_shape(m, m + 1, 23, 10.5), art.INK)
    if lit:
        c.poly(star_shape(m, m + 1, 19, 8.5), GOLD)
        c.poly(star_shape(m - 2, m - 1, 9, 4), (255, 244, 170, 255))
    else:
        c.poly(star_shape(m, m + 1, 19, 8.5), (60, 56, 70, 220))
    return c


# ---------------------------------------------------------------- lock


def padlock(art, c, cx, cy, k, body, shackle_up=0.0, tilt_body=None):
    sh = (210, 210, 220, 255)
    c.ring(cx, cy - 14 * k - shackle_up, 16 * k, 18 * k, 6 * k + 1, art.INK)
    c.ring(cx, cy - 14 * k - shackle_up, 14 * k, 16 * k, 4.5 * k, sh)
    c.rect(cx - 24 * k, cy - 8 * k, cx + 24 * k, cy + 22 * k, art.INK)
    c.rect(cx - 21 * k, cy - 5 * k, cx + 21 * k, cy + 19 * k, body)
    c.rect(cx - 21 * k, cy - 5 * k, cx + 21 * k, cy - 1 * k, art.shade(body, 1.25))
    c.circle(cx, cy + 5 * k, 4.5 * k, art.INK)
    c.rect(cx - 1.8 * k, cy + 5 * k, cx + 1.8 * k, cy + 13 * k, art.INK)


def lock_frame(art, kind, i=0):
    w, h = 96, 108
    c = art.Canvas(w, h)
    cx, cy = w / 2, h / 2 + 10
    if kind == "closed":
        padlock(art, c, cx, cy, 1.3, GOLD)
        return c
    if kind == "tilt":
        base = lock_frame(art, "closed")
        return base.transformed(angle=-10 if i == 0 else 10, pivot=(cx, 20))
    # Breaking open: the shackle springs up, the body splits and fades.
    t = (i + 1) / 4.0
    alpha = 1.0 - max(0.0, t - 0.25) / 0.75
    piece = art.Canvas(w, h)
    padlock(art, piece, cx, cy, 1.3, GOLD, shackle_up=10 * t)
    left = art.Canvas(w, h)
    right = art.Canvas(w, h)
    for y in range(h):
        for x in range(w):
            k = (y * w + x) * 4
            dst = left if x < cx + (y % 7 - 3) else right
            dst.px[k:k + 4] = piece.px[k:k + 4]
    c.blit(left.transformed(angle=-25 * t, alpha=alpha, shift=(-14 * t, 10 * t)), 0, 0)
    c.blit(right.transformed(angle=25 * t, alpha=alpha, shift=(14 * t, 10 * t)), 0, 0)
    for s in range(8):
        a = s * math.pi / 4
        r = 18 + 30 * t
        c.circle(cx + math.cos(a) * r, cy - 6 + math.sin(a) * r, 3.5 * (1 - t) + 1, (255, 236, 150, int(255 * alpha)))
    return c


# ---------------------------------------------------------------- current arrow, banner, boss


def current_frame(art, lift=0.0, scale=1.0):
    w, h = 84, 96
    base = art.Canvas(w, h)
    cx = w / 2
    y0 = 12 - lift
    base.ellipse(cx, 90, 18, 5, (0, 0, 0, 80))
    base.poly([(cx - 22, y0), (cx + 22, y0), (cx + 22, y0 + 30), (cx + 36, y0 + 30), (cx, y0 + 70),
               (cx - 36, y0 + 30), (cx - 22, y0 + 30)], art.INK)
    base.poly([(cx - 17, y0 + 4), (cx + 17, y0 + 4), (cx + 17, y0 + 34), (cx + 27, y0 + 34), (cx, y0 + 63),
               (cx - 27, y0 + 34), (cx - 17, y0 + 34)], GOLD)
    base.poly([(cx - 17, y0 + 4), (cx - 6, y0 + 4), (cx - 6, y0 + 38), (cx - 20, y0 + 38)], (255, 240, 170, 255))
    if scale != 1.0:
        return base.transformed(scale=scale, pivot=(cx, h - 10))
    return base


def banner_frame(art, wave, strong=False):
    w, h = 88, 112
    c = art.Canvas(w, h)
    c.ellipse(20, 106, 14, 4, (0, 0, 0, 80))
    c.rect(17, 10, 23, 106, art.INK)
    c.rect(18, 10, 22, 105, art.rgb("8a6038"))
    c.circle(20, 9, 5, GOLD)
    amp = 9 if strong else 4
    top, bottom = [], []
    for k in range(11):
        x = 23 + k * 5.8
        off = math.sin(k * 0.7 + wave) * amp * (k / 10)
        top.append((x, 16 + off + k * 0.8))
        bottom.append((x, 52 + off - k * 0.8))
    outline = top + list(reversed(bottom))
    c.poly([(p[0], p[1] - 2) for p in top] + [(p[0], p[1] + 2) for p in reversed(bottom)], art.INK)
    c.poly(outline, art.rgb("d8342c"))
    c.poly(top[:6] + [(p[0], p[1] - 18) for p in reversed(bottom[:6])], art.rgb("f05a48"))
    c.circle(top[4][0], 34 + math.sin(4 * 0.7 + wave) * amp * 0.4, 6, GOLD)
    return c


def boss(art, beaten):
    w, h = 160, 144
    c = art.Canvas(w, h)
    cx = w / 2
    stone = (88, 80, 96, 255) if not beaten else (120, 118, 126, 255)
    c.ellipse(cx, 132, 70, 10, (0, 0, 0, 90))
    for x in (cx - 52, cx + 52):
        c.rect(x - 18, 30, x + 18, 130, art.INK)
        c.rect(x - 15, 33, x + 15, 128, stone)
        for k in range(3):
            c.rect(x - 18 + k * 13, 22, x - 10 + k * 13, 34, art.INK)
            c.rect(x - 16 + k * 13, 24, x - 12 + k * 13, 33, stone)
    c.rect(cx - 40, 56, cx + 40, 130, art.INK)
    c.rect(cx - 37, 59, cx + 37, 128, art.shade(stone, 0.85))
    c.circle(cx, 60, 40, art.INK)
    c.circle(cx, 60, 37, art.shade(stone, 0.85))
    # The skull over the gate: red-eyed while the boss waits, dark once beaten.
    eye = (255, 60, 40, 255) if not beaten else (40, 36, 44, 255)
    c.circle(cx, 64, 22, art.INK)
    c.circle(cx, 64, 19, (226, 220, 204, 255))
    c.rect(cx - 12, 76, cx + 12, 90, (226, 220, 204, 255))
    c.circle(cx - 8, 62, 5.5, eye)
    c.circle(cx + 8, 62, 5.5, eye)
    for k in range(4):
        c.rect(cx - 10 + k * 6, 84, cx - 8 + k * 6, 90, art.INK)
    for s in (-1, 1):
        c.poly([(cx + s * 16, 50), (cx + s * 34, 26), (cx + s * 22, 54)], art.INK)
        c.poly([(cx + s * 17, 50), (cx + s * 31, 30), (cx + s * 22, 52)], (236, 228, 210, 255))
    c.rect(cx - 30, 100, cx + 30, 128, art.INK)
    c.rect(cx - 27, 103, cx + 27, 128, (40, 26, 22, 255) if not beaten else (70, 56, 46, 255))
    if beaten:
        # Our flag flies on the beaten keep, and its skull is cracked.
        c.line(cx + 4, 46, cx - 6, 70, 2, art.INK)
        c.line(cx - 6, 70, cx + 2, 82, 2, art.INK)
        c.rect(cx + 50, 2, cx + 54, 30, art.INK)
        c.poly([(cx + 54, 3), (cx + 80, 10), (cx + 54, 18)], art.rgb("3a7ae8"))
    else:
        for x in (cx - 52, cx + 52):
            c.circle(x, 60, 5, (255, 140, 40, 220))
    return c


# ---------------------------------------------------------------- plaque, glow, arrows


def plaque(art):
    w, h = 400, 76
    c = art.Canvas(w, h)
    # Ribbon tails behind the board.
    for s in (-1, 1):
        x0 = w / 2 + s * 170
        c.poly([(x0, 22), (x0 + s * 28, 22), (x0 + s * 18, 40), (x0 + s * 28, 58), (x0, 58)], art.INK)
        c.poly([(x0, 25), (x0 + s * 23, 25), (x0 + s * 14, 40), (x0 + s * 23, 55), (x0, 55)], art.rgb("b8483a"))
    r = 24
    for inset, col in ((0, art.INK), (4, GOLD_DARK), (7, art.rgb("f4e2b4"))):
        c.rect(26 + r, 6 + inset, w - 27 - r, h - 7 - inset, col)
        c.rect(26 + inset, 6 + r, w - 27 - inset, h - 7 - r, col)
        for x, y in ((26 + r, 6 + r), (w - 27 - r, 6 + r), (26 + r, h - 7 - r), (w - 27 - r, h - 7 - r)):
            c.circle(x, y, r - inset, col)
    c.rect(40, 14, w - 41, 18, (255, 250, 228, 255))
    return c


def glow(art):
    w, h = 256, 144
    c = art.Canvas(w, h)
    for y in range(h):
        for x in range(w):
            d = math.sqrt(((x + 0.5 - w / 2) / (w / 2)) ** 2 + ((y + 0.5 - h / 2) / (h / 2)) ** 2)
            a = max(0.0, 1 - d) ** 1.6
            c.blend(x, y, (255, 255, 255, int(210 * a)))
    return c


def arrow_button(art, right):
    d = 96
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m + 3, 44, (0, 0, 0, 90))
    c.circle(m, m, 44, art.INK)
    c.circle(m, m, 40, GOLD_DARK)
    c.circle(m, m - 2, 37, GOLD)
    c.ellipse(m, m - 22, 22, 7, (255, 244, 190, 255))
    s = 1 if right else -1
    c.poly([(m - s * 10, m - 22), (m + s * 18, m), (m - s * 10, m + 22), (m - s * 10, m + 10), (m + s * 2, m),
            (m - s * 10, m - 10)], art.INK)
    return c


def add_sprites(sheet, art):
    for name, draw in CARDS:
        sheet.add("worldmap_world_" + name, draw(art))
    sheet.add("worldmap_path_back", path(art, False))
    sheet.add("worldmap_path_fill", path(art, True))
    sheet.add("worldmap_marker", marker(art))
    sheet.add("worldmap_marker_locked", marker_locked(art))
    for kind in ("normal", "hell", "nightmare"):
        sheet.add("worldmap_badge_" + kind, badge(art, kind))
    sheet.add("worldmap_star", star(art, True))
    sheet.add("worldmap_star_empty", star(art, False))
    sheet.add("worldmap_lock_0", lock_frame(art, "closed"))
    sheet.add("worldmap_lock_left", lock_frame(art, "tilt", 0))
    sheet.add("worldmap_lock_right", lock_frame(art, "tilt", 1))
    for i in range(4):
        sheet.add(f"worldmap_lock_break_{i}", lock_frame(art, "break", i))
    for i, lift in enumerate((0, 5, 9)):
        sheet.add(f"worldmap_current_{i}", current_frame(art, lift))
    for i, scale in enumerate((0.4, 1.25, 0.9)):
        sheet.add(f"worldmap_current_pop_{i}", current_frame(art, 0, scale))
    for i in range(2):
        sheet.add(f"worldmap_banner_{i}", banner_frame(art, i * 1.6))
    for i in range(4):
        sheet.add(f"worldmap_banner_act_{i}", banner_frame(art, i * 1.4, True))
    sheet.add("worldmap_boss", boss(art, False))
    sheet.add("worldmap_boss_beaten", boss(art, True))
    sheet.add("worldmap_plaque", plaque(art))
    sheet.add("worldmap_glow", glow(art))
    sheet.add("worldmap_arrow_left", arrow_button(art, False))
    sheet.add("worldmap_arrow_right", arrow_button(art, True))


def anim(duration, loop, frames):
    return {"duration": duration, "loop": loop, "frames": frames, "events": []}


def skeletons(art):
    lock = {"animations": {
        "idle": anim(1.0, True, ["worldmap_lock_0"]),
        "lock": anim(0.8, True, ["worldmap_lock_0", "worldmap_lock_left", "worldmap_lock_0", "worldmap_lock_right"]),
        # Shorter than the 1.1 s the map waits before it hides the lock.
        "unlock": anim(0.9, False, [f"worldmap_lock_break_{i}" for i in range(4)]),
    }}
    current = {"animations": {
        "idle": anim(0.9, True, ["worldmap_current_0", "worldmap_current_1", "worldmap_current_2",
                                  "worldmap_current_1"]),
        "appear": anim(0.35, False, [f"worldmap_current_pop_{i}" for i in range(3)] + ["worldmap_current_0"]),
    }}
    banner = {"animations": {
        "idle": anim(1.2, True, ["worldmap_banner_0", "worldmap_banner_1"]),
        "action": anim(1.0, False, [f"worldmap_banner_act_{i}" for i in range(4)] * 2),
    }}
    return {"worldmap_lock": lock, "worldmap_current": current, "worldmap_element": banner}
