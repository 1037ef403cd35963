"""Sprites of the battle's status effects (burn, freeze, slow, stun, chaos, buffs, heal, shield, crits).

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Every effect sprite is drawn to sit on a unit's body (the unit is about
80 px tall): flames and ice cover the body, stars and the chaos swirl
circle over the head, auras and the wind shield ring it, the slow puddle
lies under the feet.
"""
import math


def flames(art, size, outer, mid, core):
    c = art.Canvas(size, size)
    s = size / 96.0
    # Three tongues of fire, the middle one tallest, each a drop shape.
    for cx, h, w in ((30, 58, 16), (48, 78, 20), (66, 52, 15)):
        for layer, col, k in ((0, outer, 1.0), (1, mid, 0.7), (2, core, 0.42)):
            hw, hh = w * k * s, h * k * s
            base = 88 * s
            x = cx * s
            tip = base - hh * 1.15
            c.poly([(x - hw, base - hh * 0.35), (x - hw * 0.45, base - hh * 0.8), (x, tip),
                    (x + hw * 0.45, base - hh * 0.8), (x + hw, base - hh * 0.35)], col)
            c.ellipse(x, base - hh * 0.35, hw, hh * 0.35, col)
    # Embers above the flames.
    for i, (ex, ey) in enumerate(((22, 18), (70, 12), (54, 6), (38, 24))):
        c.circle(ex * s, ey * s, (2.2 - 0.3 * i) * s, mid)
    return c


def ice_block(art):
    c = art.Canvas(96, 96)
    edge = art.rgb("e8f8ff", 230)
    face = art.rgb("8fd3ff", 120)
    deep = art.rgb("4aa8f0", 150)
    # A faceted crystal block that encases the body.
    c.poly([(18, 88), (10, 40), (28, 10), (66, 6), (86, 30), (82, 88)], face)
    c.poly([(28, 10), (48, 30), (86, 30), (66, 6)], art.rgb("c8ecff", 150))
    c.poly([(10, 40), (28, 10), (48, 30), (40, 88), (18, 88)], deep)
    for a, b in (((18, 88), (10, 40)), ((10, 40), (28, 10)), ((28, 10), (66, 6)), ((66, 6), (86, 30)),
                 ((86, 30), (82, 88)), ((28, 10), (48, 30)), ((48, 30), (86, 30)), ((48, 30), (40, 88))):
        c.line(a[0], a[1], b[0], b[1], 2, edge)
    c.line(60, 40, 70, 64, 3, art.rgb("ffffff", 200))
    c.circle(24, 30, 3, art.rgb("ffffff", 220))
    return c


def slow_puddle(art):
    c = art.Canvas(96, 48)
    c.ellipse(48, 28, 44, 16, art.rgb("3a78d8", 110))
    c.ring(48, 28, 44, 16, 3, art.rgb("9cc8ff", 200))
    # A slow spiral drawn over the puddle.
    pts = []
    for i in range(60):
        t = i / 59.0
        a = t * math.pi * 3.5
        r = 4 + 30 * t
        pts.append((48 + math.cos(a) * r, 28 + math.sin(a) * r * 0.38))
    for a, b in zip(pts, pts[1:]):
        c.line(a[0], a[1], b[0], b[1], 2.2, art.rgb("d8ecff", 210))
    return c


def star(c, cx, cy, r, col, ink):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + math.cos(a) * rr, cy + math.sin(a) * rr))
    c.poly([(x + 1, y + 1) for x, y in pts], ink)
    c.poly(pts, col)


def stun_stars(art):
    c = art.Canvas(96, 48)
    c.ring(48, 26, 40, 12, 2.5, art.rgb("fff3a0", 160))
    for cx, cy, r in ((14, 26, 9), (48, 36, 10), (82, 26, 9), (34, 14, 7), (64, 14, 7)):
        star(c, cx, cy, r, art.rgb("ffd83a"), art.INK)
    return c


def chaos_swirl(art):
    c = art.Canvas(64, 64)
    c.circle(32, 32, 28, art.rgb("5a1a8a", 90))
    # Two interleaved arms turning round the centre.
    for arm, col in ((0, art.rgb("c070ff", 230)), (math.pi, art.rgb("ff6ad8", 230))):
        prev = None
        for i in range(50):
            t = i / 49.0
            a = arm + t * math.pi * 2.6
            r = 3 + 24 * t
            p = (32 + math.cos(a) * r, 32 + math.sin(a) * r)
            if prev:
                c.line(prev[0], prev[1], p[0], p[1], 1.5 + 3 * t, col)
            prev = p
    c.circle(32, 32, 4, art.rgb("ffffff", 230))
    return c


def aura(art, col, sign):
    """A ring round the feet with a sign of the buff floating above it."""
    c = art.Canvas(96, 96)
    glow = (col[0], col[1], col[2], 60)
    c.ellipse(48, 78, 44, 14, glow)
    c.ring(48, 78, 44, 14, 3, (col[0], col[1], col[2], 220))
    for x, h in ((14, 30), (30, 46), (66, 42), (82, 26)):
        c.line(x, 76, x, 76 - h, 3, (col[0], col[1], col[2], 120))
    sign(c, col)
    return c


def sign_shield(c, col):
    c.poly([(34, 14), (62, 14), (62, 34), (48, 50), (34, 34)], (30, 26, 36, 255))
    c.poly([(37, 17), (59, 17), (59, 33), (48, 46), (37, 33)], col)
    c.line(48, 18, 48, 44, 2, (255, 255, 255, 200))


def sign_sword(c, col):
    c.line(36, 46, 60, 14, 5, (30, 26, 36, 255))
    c.line(36, 46, 60, 14, 3, (235, 235, 245, 255))
    c.line(34, 36, 46, 48, 4, col)
    c.circle(34, 48, 3, col)


def sign_speed(c, col):
    for dy in (0, 14):
        c.poly([(32, 16 + dy), (48, 8 + dy), (64, 16 + dy), (64, 24 + dy), (48, 16 + dy), (32, 24 + dy)], col)


def heal_aura(art):
    c = art.Canvas(96, 96)
    green = art.rgb("5ae06a")
    c.ellipse(48, 80, 40, 12, art.rgb("5ae06a", 70))
    for x, y, s in ((26, 50, 9), (70, 38, 11), (48, 22, 8), (60, 66, 6), (32, 74, 5)):
        c.rect(x - s, y - s * 0.32, x + s, y + s * 0.32, art.INK)
        c.rect(x - s * 0.32, y - s, x + s * 0.32, y + s, art.INK)
        c.rect(x - s + 1, y - s * 0.32 + 1, x + s - 1, y + s * 0.32 - 1, green)
        c.rect(x - s * 0.32 + 1, y - s + 1, x + s * 0.32 - 1, y + s - 1, green)
    return c


def heal_sparkle(art):
    c = art.Canvas(64, 64)
    for r in range(28, 0, -2):
        c.circle(32, 32, r, (150, 255, 160, int(90 * (1 - r / 30.0))))
    for i in range(8):
        a = i * math.pi / 4
        r0, r1 = (8, 28) if i % 2 == 0 else (8, 18)
        c.line(32 + math.cos(a) * r0, 32 + math.sin(a) * r0, 32 + math.cos(a) * r1, 32 + math.sin(a) * r1, 3,
               art.rgb("e8ffe8", 230))
    c.circle(32, 32, 6, art.rgb("ffffff"))
    return c


def wind_shield(art):
    c = art.Canvas(112, 112)
    c.circle(56, 56, 52, art.rgb("a8f0ff", 45))
    c.ring(56, 56, 52, 52, 3, art.rgb("d8faff", 200))
    # Gusts sweeping round the bubble.
    for k in range(3):
        prev = None
        for i in range(24):
            t = i / 23.0
            a = k * 2 * math.pi / 3 + t * 1.6
            r = 40 + 6 * math.sin(t * math.pi)
            p = (56 + math.cos(a) * r, 56 + math.sin(a) * r)
            if prev:
                c.line(prev[0], prev[1], p[0], p[1], 1 + 3 * math.sin(t * math.pi), art.rgb("ffffff", 210))
            prev = p
    return c


def crit_burst(art):
    c = art.Canvas(80, 80)
    pts = []
    for i in range(16):
        a = i * math.pi / 8
        r = 38 if i % 2 == 0 else 16
        pts.append((40 + math.cos(a) * r, 40 + math.sin(a) * r))
    c.poly(pts, art.rgb("ff3a2a"))
    inner = [((x - 40) * 0.62 + 40, (y - 40) * 0.62 + 40) for x, y in pts]
    c.poly(inner, art.rgb("ffd23a"))
    c.circle(40, 40, 8, art.rgb("fff8e0"))
    return c


def chains(art):
    c = art.Canvas(96, 48)
    metal = art.rgb("a8acb8")
    for i in range(7):
        x = 8 + i * 13.5
        y = 24 + (5 if i % 2 else -5)
        if i % 2:
            c.ring(x, y, 9, 5, 2.5, metal)
        else:
            c.ring(x, y, 5, 9, 2.5, metal)
    return c


def add_sprites(sheet, art):
    sheet.add("effect_burn", flames(art, 96, art.rgb("e8401c", 170), art.rgb("ff9a1a", 190), art.rgb("ffe46a", 220)),
              (0.5, 0.2))
    sheet.add("effect_burn_super", flames(art, 96, art.rgb("2a60ff", 180), art.rgb("7ad0ff", 200),
                                          art.rgb("ffffff", 230)), (0.5, 0.2))
    sheet.add("effect_ice", ice_block(art), (0.5, 0.15))
    sheet.add("effect_slow", slow_puddle(art), (0.5, 0.5))
    sheet.add("effect_stun", stun_stars(art), (0.5, 0.5))
    sheet.add("effect_chaos", chaos_swirl(art), (0.5, 0.5))
    sheet.add("effect_buff_armor", aura(art, art.rgb("5aa0ff"), sign_shield), (0.5, 0.2))
    sheet.add("effect_buff_atk", aura(art, art.rgb("ff5a3a"), sign_sword), (0.5, 0.2))
    sheet.add("effect_buff_speed", aura(art, art.rgb("ffd23a"), sign_speed), (0.5, 0.2))
    sheet.add("effect_heal", heal_aura(art), (0.5, 0.2))
    sheet.add("effect_heal_sparkle", heal_sparkle(art), (0.5, 0.5))
    sheet.add("effect_wind_shield", wind_shield(art), (0.5, 0.45))
    sheet.add("effect_crit", crit_burst(art), (0.5, 0.5))
    sheet.add("effect_bind", chains(art), (0.5, 0.5))
