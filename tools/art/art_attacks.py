"""Sprites of the battle's projectiles, muzzles, bolts and hit bursts.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Projectiles point along +x (the mover turns their right axis along the
flight); a dark outline keeps them readable over grass and road alike.
"""
import math


def arrow(art):
    """An arrow in flight: wooden shaft, steel head, white fletching."""
    c = art.Canvas(44, 12)
    wood, steel, feather = art.rgb("8a5a2a"), art.rgb("d8dce6"), art.rgb("f2f2f6")
    c.line(5, 6, 34, 6, 4, art.INK)
    c.line(5, 6, 34, 6, 2, wood)
    c.poly([(31, 1), (43, 6), (31, 11)], art.INK)
    c.poly([(33, 3), (41, 6), (33, 9)], steel)
    for dy in (-1, 1):
        c.poly([(1, 6 + dy * 5), (10, 6 + dy * 1), (7, 6), (1, 6 + dy * 2)], art.INK)
        c.poly([(2, 6 + dy * 4), (9, 6 + dy * 1), (6, 6), (2, 6 + dy * 1.5)], feather)
    return c


def arrow_broken(art):
    """A missed arrow: its back half stuck slantwise in a little heap of dirt."""
    c = art.Canvas(32, 32)
    dirt = art.rgb("7a5a34")
    c.ellipse(16, 26, 10, 4, (0, 0, 0, 70))
    c.ellipse(15, 25, 8, 3, art.shade(dirt, 0.8))
    # The shaft leaves the ground at the heap and leans back up to the left.
    c.line(16, 24, 7, 8, 4, art.INK)
    c.line(16, 24, 7, 8, 2, art.rgb("8a5a2a"))
    # A splinter where it snapped against the ground.
    c.line(17, 23, 21, 20, 2, art.rgb("b0884e"))
    c.poly([(2, 4), (9, 9), (7, 11), (3, 8)], art.INK)
    c.poly([(3, 5), (8, 9), (7, 10), (4, 8)], art.rgb("f2f2f6"))
    c.poly([(10, 2), (9, 9), (6, 9), (8, 3)], art.INK)
    c.poly([(9, 3), (8, 9), (7, 8), (8, 4)], art.rgb("e4e4ec"))
    c.ellipse(16, 24, 4, 1.6, art.shade(dirt, 1.15))
    return c


def cannonball(art):
    """A shell: dark iron, a cold highlight and a lit fuse."""
    c = art.Canvas(24, 24)
    iron = art.rgb("3a3a44")
    c.circle(11, 13, 9.5, art.INK)
    c.circle(11, 13, 8, iron)
    c.circle(8, 10, 3, art.shade(iron, 1.9))
    c.circle(7.5, 9.5, 1.2, (230, 232, 240, 255))
    c.line(16, 7, 19, 4, 2, art.rgb("6a4a2a"))
    c.circle(20, 3, 2.6, art.rgb("ff9a2a", 230))
    c.circle(20, 3, 1.3, art.rgb("fff0a0"))
    return c


def magic_bolt(art):
    """A homing bolt: a violet glow round a white-hot core, trailing to the left."""
    c = art.Canvas(40, 28)
    for i in range(6):
        # The trail: fading, shrinking blobs behind the core.
        c.circle(20 - i * 3.2, 14, 7 - i, art.rgb("9a50e0", int(120 - i * 18)))
    for r in range(13, 6, -1):
        c.circle(26, 14, r, art.rgb("b070f0", int(160 * (1 - (r - 6) / 8.0) ** 1.3)))
    c.circle(26, 14, 6, art.rgb("d4a8ff"))
    c.circle(26, 14, 3.5, art.rgb("fbf4ff"))
    return c


def burst(art, size, rays, ray_col, core_col, ring_col=None, ray_len=0.46, seed=0):
    c = art.Canvas(size, size)
    m = size / 2.0
    if ring_col:
        c.ring(m, m, m * 0.8, m * 0.8, max(2, size * 0.06), ring_col)
    for i in range(rays):
        a = 2 * math.pi * (i + 0.5 * (seed % 2)) / rays
        long = ray_len if i % 2 == 0 else ray_len * 0.6
        x1, y1 = m + math.cos(a) * size * long, m + math.sin(a) * size * long
        c.line(m + math.cos(a) * size * 0.12, m + math.sin(a) * size * 0.12, x1, y1, max(2, size * 0.06), ray_col)
    for r in range(int(size * 0.22), 0, -1):
        c.circle(m, m, r, (core_col[0], core_col[1], core_col[2], int(255 * (1 - r / (size * 0.24)) ** 0.6)))
    return c


def hit_arrow(art):
    """A small white-gold spark where an arrow struck."""
    return burst(art, 40, 8, art.rgb("fff2b0", 230), art.rgb("ffffff"))


def hit_magic(art):
    """A violet ring bursting outward with sparks."""
    c = burst(art, 60, 10, art.rgb("d8b0ff", 220), art.rgb("fbf4ff"), ring_col=art.rgb("a060f0", 200), seed=1)
    for i in range(6):
        a = i * math.pi / 3 + 0.3
        c.circle(30 + math.cos(a) * 24, 30 + math.sin(a) * 24, 2.2, art.rgb("ffffff", 230))
    return c


def hit_bomb(art):
    """A shell's explosion: fireball, flame tongues, smoke rim and flying grit."""
    size = 100
    c = art.Canvas(size, size)
    m = size / 2.0
    c.ellipse(m, m + 14, 44, 18, (30, 24, 20, 110))  # scorch and smoke on the ground
    for i in range(9):
        a = 2 * math.pi * i / 9 + 0.2
        c.circle(m + math.cos(a) * 30, m + math.sin(a) * 26, 13, art.rgb("5a5050", 200))
    for i in range(12):
        a = 2 * math.pi * i / 12
        tip = 46 if i % 2 == 0 else 36
        base = 0.32
        pts = [(m + math.cos(a - base) * 20, m + math.sin(a - base) * 20), (m + math.cos(a) * tip, m + math.sin(a) * tip),
               (m + math.cos(a + base) * 20, m + math.sin(a + base) * 20)]
        c.poly(pts, art.rgb("ff7a1a", 240))
    c.circle(m, m, 28, art.rgb("ff9a2a"))
    c.circle(m, m, 20, art.rgb("ffd04a"))
    c.circle(m, m, 11, art.rgb("fff6c8"))
    for i in range(7):
        a = 2 * math.pi * i / 7 + 0.5
        c.circle(m + math.cos(a) * 44, m + math.sin(a) * 40, 2.5, art.INK)
    return c


def add_sprites(sheet, art):
    sheet.add("attack_arrow", arrow(art))
    sheet.add("attack_arrow_broken", arrow_broken(art), (0.5, 0.22))
    sheet.add("attack_cannonball", cannonball(art))
    sheet.add("attack_magic_bolt", magic_bolt(art), (0.65, 0.5))
    sheet.add("attack_hit_arrow", hit_arrow(art))
    sheet.add("attack_hit_magic", hit_magic(art))
    sheet.add("attack_hit_bomb", hit_bomb(art))
