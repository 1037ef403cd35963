"""Sprites and skeletons of the heroes' active skills.

Each hero's skill has its own look, placed on the point the player aimed at:
- timed particle visuals (sprites thrown by particle systems): Arden's golden
  strike ("SkillDrop"), Farios' arrow rain, Ah Shi's arcane nova, Nonja's
  shuriken storm, Pitcher's fire pot, Newturn's falling apple and its
  gravity wave, Rich Man's rain of gold;
- skeleton visuals (frames of an "activateSkill" animation whose "hit" event
  lands the blow): Red Death's blood scythe, Moon Fang's frost moon, Crogi's
  ground slam, the Dark Knight's shadow spikes, Gregron's boulder, Tech Man's
  tesla field and Stickman's ink slash.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. skeletons(art) gives the
skeleton visuals' animation data.

Skeleton frames are FRAME_W x FRAME_H; the aimed point (the ground under the
blow) is FRAME_GROUND px from their bottom. The skill's area is about
2.4 units across, which the templates cover by drawing these frames 1.5x.
"""
import math
import random

GOLD = (255, 214, 110)
EMBER = (255, 150, 50)
CORE = (255, 252, 235)

FRAME_W, FRAME_H = 160, 144
FRAME_GROUND = 44
GROUND_Y = FRAME_H - FRAME_GROUND  # the aimed point, in canvas rows
CX = FRAME_W / 2


def rgba(col, a):
    return (col[0], col[1], col[2], max(0, min(255, int(a))))


def glow(c, cx, cy, r, col, peak=255, steps=8):
    """A soft round glow, brightest in its middle."""
    for k in range(steps, 0, -1):
        f = k / steps
        c.circle(cx, cy, r * f, rgba(col, peak * (1 - f) ** 1.3 * 0.6 + 12))


def ground_ellipse(c, rx, col, squash=0.45):
    c.ellipse(CX, GROUND_Y, rx, rx * squash, col)

# ---------------------------------------------------------------- Arden: the golden strike


def strike(art):
    """A falling beam of light, brightest at its foot (the sprite's bottom)."""
    c = art.Canvas(32, 96)
    for y in range(96):
        k = y / 95.0
        half = 3 + 9 * k
        for w, a in ((half, 60), (half * 0.6, 140), (half * 0.25, 255)):
            c.line(16 - w, y, 16 + w, y, 1.2, GOLD + (int(a * (0.3 + 0.7 * k)),))
    c.circle(16, 90, 5, CORE + (255,))
    return c


def ground_ring(art):
    c = art.Canvas(64, 64)
    for r in range(30, 0, -1):
        k = r / 30.0
        alpha = int(220 * math.exp(-((k - 0.85) ** 2) / 0.01)) + int(60 * (1 - k))
        c.circle(32, 32, r, GOLD + (min(255, alpha),))
    for k in range(12):
        a = math.pi / 6 * k
        c.line(32 + math.cos(a) * 10, 32 + math.sin(a) * 10, 32 + math.cos(a) * 26, 32 + math.sin(a) * 26, 1.5,
               CORE + (170,))
    return c


def ember(art, col=EMBER, core=CORE):
    c = art.Canvas(16, 16)
    for r in range(7, 0, -1):
        k = 1 - r / 8.0
        c.circle(8, 8, r, col + (int(255 * k ** 1.2),))
    c.circle(8, 8, 2, core + (255,))
    return c

# ---------------------------------------------------------------- particle sprites of the other heroes


def arrow_down(art):
    """Farios' arrow, point down, with a faint streak behind it."""
    c = art.Canvas(16, 56)
    for y in range(0, 22):
        c.line(8, y, 8, y + 1, 1.5, (255, 255, 255, int(10 + 5 * y)))
    c.line(8, 14, 8, 48, 2.4, art.rgb("6a4420"))
    c.poly([(3, 44), (13, 44), (8, 55)], art.rgb("d8dce8"))
    c.poly([(3, 44), (8, 44), (8, 55)], art.rgb("9aa0b0"))
    for dx in (-1, 1):
        c.poly([(8, 12), (8 + 5 * dx, 8), (8 + 5 * dx, 16), (8, 20)], art.rgb("3a9a4a"))
    return c


def dust(art, col=(196, 170, 130)):
    c = art.Canvas(32, 32)
    rng = random.Random(5)
    for _ in range(7):
        x, y, r = 16 + rng.uniform(-7, 7), 16 + rng.uniform(-5, 5), rng.uniform(5, 9)
        c.circle(x, y, r, rgba(col, 90))
    c.circle(16, 16, 6, rgba(col, 120))
    return c


def arcane_circle(art):
    """Ah Shi's magic circle: two rings, runes between them and a star."""
    c = art.Canvas(128, 128)
    violet, light = (160, 90, 230), (225, 190, 255)
    c.circle(64, 64, 60, rgba(violet, 40))
    c.ring(64, 64, 60, 60, 4, rgba(light, 230))
    c.ring(64, 64, 46, 46, 3, rgba(violet, 230))
    for k in range(8):
        a = math.pi / 4 * k
        x, y = 64 + math.cos(a) * 53, 64 + math.sin(a) * 53
        c.rect(x - 3, y - 3, x + 3, y + 3, rgba(light, 255))
    pts = [(64 + math.cos(math.pi / 2 + 4 * math.pi / 5 * k) * 44, 64 - math.sin(math.pi / 2 + 4 * math.pi / 5 * k) * 44)
           for k in range(5)]
    for i in range(5):
        c.line(pts[i][0], pts[i][1], pts[(i + 1) % 5][0], pts[(i + 1) % 5][1], 2.5, rgba(light, 220))
    return c


def arcane_orb(art):
    c = art.Canvas(48, 48)
    glow(c, 24, 24, 23, (190, 120, 255))
    c.circle(24, 24, 10, (230, 200, 255, 255))
    c.circle(21, 21, 4, (255, 255, 255, 255))
    return c


def shuriken(art):
    """Nonja's four-pointed throwing star."""
    c = art.Canvas(32, 32)
    steel, edge = art.rgb("b8c0cc"), art.INK
    for k in range(4):
        a = math.pi / 2 * k + 0.35
        tip = (16 + math.cos(a) * 15, 16 + math.sin(a) * 15)
        l = (16 + math.cos(a + 1.1) * 5, 16 + math.sin(a + 1.1) * 5)
        r = (16 + math.cos(a - 0.5) * 5, 16 + math.sin(a - 0.5) * 5)
        c.poly([l, tip, r], edge)
        c.poly([(16, 16), tip, r], steel)
    c.circle(16, 16, 5, edge)
    c.circle(16, 16, 3, art.rgb("505868"))
    c.circle(16, 16, 1.5, art.rgb("1e1a24"))
    return c


def smoke(art):
    c = art.Canvas(48, 48)
    rng = random.Random(11)
    for _ in range(9):
        x, y, r = 24 + rng.uniform(-10, 10), 24 + rng.uniform(-8, 8), rng.uniform(7, 12)
        c.circle(x, y, r, (90, 90, 100, 70))
    c.circle(24, 24, 10, (120, 120, 130, 90))
    return c


def fire_pot(art):
    """Pitcher's clay pot with a burning rag."""
    c = art.Canvas(32, 40)
    clay = art.rgb("b8682a")
    c.ellipse(16, 26, 12, 12, art.INK)
    c.ellipse(16, 26, 10.5, 10.5, clay)
    c.ellipse(12, 22, 3, 4, art.rgb("e09a58"))
    c.rect(11, 10, 21, 16, art.INK)
    c.rect(12, 11, 20, 16, clay)
    c.poly([(16, 0), (11, 9), (21, 9)], art.rgb("ff9a30"))
    c.poly([(16, 3), (13, 9), (19, 9)], art.rgb("ffe070"))
    return c


def flame(art):
    """One tongue of fire, its base at the bottom."""
    c = art.Canvas(32, 48)
    for col, k in (((230, 70, 20, 200), 1.0), ((255, 150, 40, 230), 0.72), ((255, 235, 140, 255), 0.42)):
        hw, hh = 13 * k, 40 * k
        c.poly([(16 - hw, 46 - hh * 0.3), (16 - hw * 0.4, 46 - hh * 0.75), (16, 46 - hh * 1.1),
                (16 + hw * 0.4, 46 - hh * 0.75), (16 + hw, 46 - hh * 0.3)], col)
        c.ellipse(16, 46 - hh * 0.3, hw, hh * 0.3, col)
    return c


def apple(art):
    """Newturn's apple."""
    c = art.Canvas(32, 36)
    red = art.rgb("d8342c")
    c.circle(11, 21, 11, art.INK)
    c.circle(21, 21, 11, art.INK)
    c.circle(11, 21, 9.5, red)
    c.circle(21, 21, 9.5, red)
    c.ellipse(10, 17, 3, 4, art.rgb("f08a80"))
    c.line(16, 11, 18, 3, 2.5, art.rgb("5a3a1a"))
    c.poly([(18, 6), (27, 2), (24, 9)], art.rgb("3a9a4a"))
    return c


def gravity_ring(art):
    c = art.Canvas(96, 96)
    teal, light = (40, 190, 170), (170, 250, 235)
    for r in range(46, 0, -1):
        k = r / 46.0
        alpha = int(200 * math.exp(-((k - 0.88) ** 2) / 0.006)) + int(40 * (1 - k))
        c.circle(48, 48, r, rgba(teal, min(255, alpha)))
    # Lines curling inwards: the pull of the wave.
    for k in range(6):
        a0 = math.pi / 3 * k
        pts = [(48 + math.cos(a0 + t * 0.9) * (40 - 26 * t), 48 + math.sin(a0 + t * 0.9) * (40 - 26 * t))
               for t in (0, 0.25, 0.5, 0.75, 1.0)]
        for i in range(4):
            c.line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], 2, rgba(light, 200))
    return c


def coin(art):
    """Rich Man's gold coin, seen a little edge-on."""
    c = art.Canvas(24, 24)
    c.ellipse(12, 12, 11, 9, art.rgb("8a6a10"))
    c.ellipse(12, 11.5, 9.5, 7.5, art.rgb("f0c838"))
    c.ellipse(12, 11.5, 5.5, 4, art.rgb("d8a820"))
    c.line(12, 8, 12, 15, 1.6, art.rgb("fff0a0"))
    c.circle(8, 9, 1.5, (255, 255, 255, 220))
    return c


def glint(art, col=(255, 240, 160)):
    """A four-pointed sparkle."""
    c = art.Canvas(24, 24)
    c.poly([(12, 0), (14, 10), (24, 12), (14, 14), (12, 24), (10, 14), (0, 12), (10, 10)], rgba(col, 230))
    c.circle(12, 12, 3, (255, 255, 255, 255))
    return c

# ---------------------------------------------------------------- skeleton visuals: frame drawings


def frame_canvas(art):
    return art.Canvas(FRAME_W, FRAME_H)


def blood_scythe(art, i):
    """Red Death: a crimson crescent sweeping across the point, then a burst of blood light."""
    c = frame_canvas(art)
    crimson, dark, light = (190, 20, 40), (90, 5, 20), (255, 120, 120)
    sweep = (0.25, 0.55, 0.85, 1.0, 1.0, 1.0)[i]
    fade = (1.0, 1.0, 1.0, 0.9, 0.55, 0.25)[i]
    ground_ellipse(c, 52 + 6 * i, rgba(dark, 70 * fade))
    # The arc: from the upper left round the front of the point to the right.
    a0, a1 = math.radians(200), math.radians(200 + 160 * sweep)
    steps = 64
    for s in range(steps):
        t0 = a0 + (a1 - a0) * s / steps
        t1 = a0 + (a1 - a0) * (s + 1) / steps
        k = s / steps  # thicker towards the leading edge
        for rx, ry, w, col, a in ((62, 40, 12 * (0.4 + k), dark, 200), (62, 40, 7 * (0.4 + k), crimson, 240),
                                  (62, 40, 2.5 * (0.4 + k), light, 255)):
            c.line(CX + math.cos(t0) * rx, GROUND_Y - 22 + math.sin(t0) * ry, CX + math.cos(t1) * rx,
                   GROUND_Y - 22 + math.sin(t1) * ry, w, rgba(col, a * fade))
    if i >= 2:
        rng = random.Random(40 + i)
        for _ in range(10):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(10, 30 + 12 * (i - 2))
            c.circle(CX + math.cos(a) * d, GROUND_Y - 18 + math.sin(a) * d * 0.6, rng.uniform(2, 4),
                     rgba(crimson, 230 * fade))
    return c


def frost_moon(art, i):
    """Moon Fang: a pale crescent moon falls on the point and bursts into ice shards."""
    c = frame_canvas(art)
    ice, deep, white = (150, 215, 255), (60, 140, 230), (240, 250, 255)
    drop = (0.0, 0.45, 0.85, 1.0, 1.0, 1.0)[i]
    if i <= 2:
        y = 18 + (GROUND_Y - 40 - 18) * drop
        glow(c, CX, y, 34, ice, 200)
        moon = art.Canvas(FRAME_W, FRAME_H)
        moon.circle(CX, y, 22, rgba(white, 255))
        # The bite that makes it a crescent.
        for py in range(max(0, int(y - 26)), min(FRAME_H, int(y + 14))):
            for px in range(int(CX - 10), min(FRAME_W, int(CX + 30))):
                if (px + 0.5 - CX - 10) ** 2 + (py + 0.5 - y + 6) ** 2 <= 19 ** 2:
                    j = (py * FRAME_W + px) * 4
                    moon.px[j:j + 4] = bytes((0, 0, 0, 0))
        c.blit(moon, 0, 0)
        for k in range(3):
            c.line(CX - 6 + 6 * k, y - 40 - 14 * k, CX - 6 + 6 * k, y - 16, 1.5, rgba(ice, 120))
        return c
    fade = (1.0, 0.7, 0.35)[i - 3]
    spread = (0.6, 1.0, 1.25)[i - 3]
    ground_ellipse(c, 60 * spread, rgba(deep, 90 * fade))
    ground_ellipse(c, 40 * spread, rgba(ice, 120 * fade))
    rng = random.Random(7)
    for k in range(9):
        a = math.pi * (0.1 + 0.8 * k / 8)
        h = rng.uniform(22, 40) * (0.6 + 0.4 * spread)
        x = CX + math.cos(a) * 44 * spread
        y = GROUND_Y + math.sin(a) * 10 * spread - 4
        c.poly([(x - 6, y), (x + 1, y - h), (x + 6, y)], rgba(ice, 230 * fade))
        c.poly([(x - 1, y), (x + 1, y - h), (x + 5, y)], rgba(white, 200 * fade))
    glow(c, CX, GROUND_Y - 14, 30 * spread, white, 230 * fade)
    return c


def ground_slam(art, i):
    """Crogi: his club hits the ground: cracks run out, rocks and dust fly."""
    c = frame_canvas(art)
    crack, rock, dirt = (60, 40, 25), (130, 110, 90), (196, 170, 130)
    grow = (0.35, 0.7, 1.0, 1.0, 1.0)[i]
    fade = (1.0, 1.0, 1.0, 0.65, 0.3)[i]
    ground_ellipse(c, 62 * grow, rgba(crack, 70 * fade), 0.42)
    rng = random.Random(3)
    for k in range(7):
        a = 2 * math.pi * k / 7 + rng.uniform(-0.2, 0.2)
        x, y = CX, GROUND_Y
        length = rng.uniform(48, 66) * grow
        for seg in range(4):
            a2 = a + rng.uniform(-0.35, 0.35)
            nx, ny = x + math.cos(a2) * length / 4, y + math.sin(a2) * length / 4 * 0.45
            c.line(x, y, nx, ny, 4.5 - seg, rgba(crack, 240 * fade))
            x, y = nx, ny
    # Rocks thrown up, falling back as the frames go on.
    for k in range(6):
        a = math.pi * (0.15 + 0.7 * k / 5)
        t = (i + 1) / 5
        d = 20 + 44 * t
        x = CX + math.cos(a) * d * (1 if k % 2 else -1)
        y = GROUND_Y - 30 * math.sin(math.pi * min(1.0, t * 1.1)) - 6 - 4 * (k % 3)
        r = 3 + k % 3
        c.circle(x, y, r + 1, rgba(art.INK, 220 * fade))
        c.circle(x, y, r, rgba(rock, 255 * fade))
    for k in range(5):
        x = CX + (k - 2) * 22 * grow
        c.circle(x, GROUND_Y - 8 - 4 * (k % 2), 10 + 6 * grow, rgba(dirt, 80 * fade))
    return c


def shadow_spikes(art, i):
    """The Dark Knight: spikes of shadow break out of the ground round the point and sink again."""
    c = frame_canvas(art)
    shadow, edge, glowc = (40, 20, 60), (110, 50, 160), (200, 140, 255)
    rise = (0.2, 0.6, 1.0, 1.0, 0.6, 0.25)[i]
    fade = (1.0, 1.0, 1.0, 0.9, 0.65, 0.35)[i]
    ground_ellipse(c, 58, rgba(shadow, 140 * fade), 0.42)
    ground_ellipse(c, 40, rgba(edge, 90 * fade), 0.42)
    spikes = [(-44, 2, 36), (-28, -8, 52), (-12, 6, 64), (6, -10, 58), (22, 8, 70), (38, -4, 46), (50, 6, 30),
              (-36, 12, 30), (14, 14, 40)]
    spikes.sort(key=lambda s: s[1])  # far ones first
    for dx, dy, h in spikes:
        x, y = CX + dx, GROUND_Y + dy * 0.8
        hh = h * rise
        c.poly([(x - 8, y), (x - 1, y - hh), (x + 8, y)], rgba(shadow, 250 * fade))
        c.poly([(x - 2, y), (x - 1, y - hh), (x + 7, y)], rgba(edge, 240 * fade))
        c.line(x - 1, y - hh, x - 1, y - hh * 0.6, 1.5, rgba(glowc, 230 * fade))
    return c


def boulder(art, i):
    """Gregron: a boulder falls on the point and breaks, throwing dust."""
    c = frame_canvas(art)
    stone, dark, dirt = (140, 125, 110), (80, 70, 60), (196, 170, 130)
    if i <= 2:
        y = (30, 56, 82)[i]
        c.ellipse(CX, GROUND_Y, 18 + 10 * i, 6 + 3 * i, (0, 0, 0, 50 + 30 * i))
        c.circle(CX, y, 25, art.INK)
        c.circle(CX, y, 23, rgba(stone, 255))
        c.circle(CX - 8, y - 8, 7, art.rgb("b8a898"))
        c.line(CX + 4, y - 10, CX + 12, y + 4, 3, rgba(dark, 255))
        c.line(CX - 12, y + 8, CX - 2, y + 12, 3, rgba(dark, 255))
        for k in range(3):
            c.line(CX - 12 + 12 * k, y - 30 - 10 * k, CX - 12 + 12 * k, y - 52 - 10 * k, 2, (255, 255, 255, 70))
        return c
    fade = (1.0, 0.7, 0.35)[i - 3]
    spread = (0.7, 1.0, 1.2)[i - 3]
    ground_ellipse(c, 60 * spread, rgba(dirt, 110 * fade), 0.42)
    rng = random.Random(9)
    for k in range(7):
        a = math.pi * (1.05 + 0.9 * k / 6)
        d = 30 * spread + rng.uniform(0, 10)
        x, y = CX + math.cos(a) * d, GROUND_Y - 10 + math.sin(a) * d * 0.5
        r = rng.uniform(6, 11)
        c.circle(x, y, r + 1.5, rgba(art.INK, 230 * fade))
        c.circle(x, y, r, rgba(stone, 255 * fade))
    for k in range(6):
        x = CX + (k - 2.5) * 20 * spread
        c.circle(x, GROUND_Y - 14 - 6 * (k % 2), 12 + 8 * spread, rgba(dirt, 90 * fade))
    return c


def bolt_path(rng, x0, y0, x1, y1, segments=6, jitter=10):
    pts = [(x0, y0)]
    for s in range(1, segments):
        t = s / segments
        pts.append((x0 + (x1 - x0) * t + rng.uniform(-jitter, jitter), y0 + (y1 - y0) * t))
    pts.append((x1, y1))
    return pts


def tesla_field(art, i):
    """Tech Man: bolts strike the point from the sky and an electric ring spreads."""
    c = frame_canvas(art)
    blue, light, white = (60, 140, 255), (150, 210, 255), (240, 250, 255)
    fade = (1.0, 1.0, 1.0, 0.85, 0.6, 0.3)[i]
    ring = (0.3, 0.6, 0.85, 1.0, 1.1, 1.2)[i]
    c.ring(CX, GROUND_Y, 62 * ring, 26 * ring, 4, rgba(blue, 220 * fade))
    c.ring(CX, GROUND_Y, 50 * ring, 21 * ring, 2, rgba(light, 200 * fade))
    rng = random.Random(20 + i)
    strikes = ((0, 1), (-34, 0.7), (30, 0.8)) if i < 4 else ((0, 0.6),)
    for dx, k in strikes:
        if i == 0 and dx:
            continue
        pts = bolt_path(rng, CX + dx * 0.4, 2, CX + dx, GROUND_Y - 2, 7, 9)
        for w, col, a in ((7, blue, 150), (3.5, light, 230), (1.5, white, 255)):
            for j in range(len(pts) - 1):
                c.line(pts[j][0], pts[j][1], pts[j + 1][0], pts[j + 1][1], w * k, rgba(col, a * fade))
        glow(c, CX + dx, GROUND_Y - 4, 16 * k, light, 220 * fade)
    # Sparks jumping on the ring.
    for k in range(6):
        a = 2 * math.pi * k / 6 + i * 0.5
        x, y = CX + math.cos(a) * 56 * ring, GROUND_Y + math.sin(a) * 23 * ring
        c.line(x - 4, y - 6, x + 3, y + 2, 1.5, rgba(white, 230 * fade))
    return c


def ink_slash(art, i):
    """Stickman: two strokes of a brush cross over the point, then the ink splashes and dries away."""
    c = frame_canvas(art)
    ink, wet = (20, 20, 24), (70, 70, 80)
    fade = (1.0, 1.0, 1.0, 0.7, 0.35)[i]
    ground_ellipse(c, 46, rgba(ink, 50 * fade), 0.42)

    def stroke(x0, y0, x1, y1, t):
        steps = 20
        for s in range(int(steps * t)):
            k0, k1 = s / steps, (s + 1) / steps
            w = 3 + 9 * math.sin(math.pi * (k0 + 0.5 / steps))
            c.line(x0 + (x1 - x0) * k0, y0 + (y1 - y0) * k0, x0 + (x1 - x0) * k1, y0 + (y1 - y0) * k1, w,
                   rgba(ink, 250 * fade))
            c.line(x0 + (x1 - x0) * k0 - 2, y0 + (y1 - y0) * k0 - 2, x0 + (x1 - x0) * k1 - 2,
                   y0 + (y1 - y0) * k1 - 2, w * 0.25, rgba(wet, 200 * fade))

    top, bottom = GROUND_Y - 78, GROUND_Y + 6
    stroke(CX - 46, top, CX + 40, bottom, (0.6, 1.0, 1.0, 1.0, 1.0)[i])
    if i >= 1:
        stroke(CX + 46, top + 4, CX - 42, bottom, (0.5, 1.0, 1.0, 1.0)[i - 1])
    if i >= 2:
        rng = random.Random(12)
        for _ in range(14):
            a = rng.uniform(0, 2 * math.pi)
            d = rng.uniform(18, 40 + 10 * (i - 2))
            c.circle(CX + math.cos(a) * d, GROUND_Y - 36 + math.sin(a) * d * 0.8, rng.uniform(1.5, 4.5),
                     rgba(ink, 240 * fade))
    return c


# name: (draw, frames, duration, hit time)
SKELETON_VISUALS = {
    "skill_blood_scythe": (blood_scythe, 6, 0.6, 0.25),
    "skill_frost_moon": (frost_moon, 6, 0.8, 0.4),
    "skill_ground_slam": (ground_slam, 5, 0.6, 0.12),
    "skill_shadow_spikes": (shadow_spikes, 6, 0.7, 0.3),
    "skill_boulder": (boulder, 6, 0.8, 0.4),
    "skill_tesla_field": (tesla_field, 6, 0.8, 0.2),
    "skill_ink_slash": (ink_slash, 5, 0.6, 0.3),
}


def add_sprites(sheet, art):
    sheet.width = 1024
    sheet.add("skill_drop_strike", strike(art))
    sheet.add("skill_drop_ring", ground_ring(art))
    sheet.add("skill_drop_ember", ember(art))
    sheet.add("skill_arrow_down", arrow_down(art))
    sheet.add("skill_dust", dust(art))
    sheet.add("skill_arcane_circle", arcane_circle(art))
    sheet.add("skill_arcane_orb", arcane_orb(art))
    sheet.add("skill_arcane_spark", ember(art, (170, 100, 255), (240, 220, 255)))
    sheet.add("skill_shuriken", shuriken(art))
    sheet.add("skill_smoke", smoke(art))
    sheet.add("skill_fire_pot", fire_pot(art))
    sheet.add("skill_flame", flame(art), (0.5, 0.05))
    sheet.add("skill_apple", apple(art))
    sheet.add("skill_gravity_ring", gravity_ring(art))
    sheet.add("skill_gravity_mote", ember(art, (60, 210, 190), (220, 255, 250)))
    sheet.add("skill_coin", coin(art))
    sheet.add("skill_gold_glint", glint(art))
    pivot = (0.5, FRAME_GROUND / FRAME_H)
    for name, (draw, frames, _, _) in SKELETON_VISUALS.items():
        for i in range(frames):
            sheet.add(f"{name}_{i}", draw(art, i), pivot)


def skeletons(art):
    """One skeleton per skeleton visual: "activateSkill" once, the blow on its "hit" event."""
    out = {}
    for name, (_, frames, duration, hit) in SKELETON_VISUALS.items():
        out[name] = {"animations": {"activateSkill": {
            "duration": duration, "loop": False, "frames": [f"{name}_{i}" for i in range(frames)],
            "events": [{"name": "hit", "time": hit}]}}}
    return out
