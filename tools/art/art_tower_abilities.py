"""Art of the tower abilities' icons and the ability row.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Ability icons ("icon_ability_<k>_<tower>"): a rounded tile in the tower's
colour (the colours of its build icon) with a sign of what the ability does
in the middle, the tower's own mark in a corner and k gold pips along the
bottom, so each icon tells its tower and its place in the row at a glance.
The row's furniture: its plate and detail plate, the cell frame, the
selection ring, the shade and lock of a cell not yet for sale, the marker of
the one for sale, and the green buy button with the badge it is paid in.
"""
import math

import art_panel
import art_rewards

ICON = 96
WHITE = (255, 255, 255, 255)
GOLD = (248, 208, 48, 255)
GOLD_DARK = (168, 128, 30, 255)

# The sign of each ability, in ability order.
SIGNS = {
    "trooper": ("soldier_plus", "heart", "revive", "squad"),
    "archer": ("arrow", "range", "speed", "crit"),
    "wizard": ("flame", "chicken", "spiral", "ghost"),
    "turret": ("bomb", "blast", "stun", "rocket"),
    "golem": ("boulder", "range", "sword", "quake"),
    "electric": ("bolt", "hourglass", "bolts", "range"),
    "ice": ("snowflake", "icecube", "shatter", "blizzard"),
    "alien": ("ray", "tractor", "heart", "sword"),
}


def clear_rounded(c, x0, y0, x1, y1, r):
    """Makes the pixels inside a round-cornered box transparent again."""
    for y in range(max(0, int(y0)), min(c.h, int(math.ceil(y1)) + 1)):
        for x in range(max(0, int(x0)), min(c.w, int(math.ceil(x1)) + 1)):
            px, py = x + 0.5, y + 0.5
            dx = max(x0 + r - px, 0, px - (x1 - r))
            dy = max(y0 + r - py, 0, py - (y1 - r))
            if x0 <= px <= x1 and y0 <= py <= y1 and dx * dx + dy * dy <= r * r:
                i = (y * c.w + x) * 4
                c.px[i:i + 4] = b"\x00\x00\x00\x00"


def star_points(cx, cy, r_out, r_in, n, turn=-math.pi / 2):
    pts = []
    for i in range(n * 2):
        r = r_out if i % 2 == 0 else r_in
        a = turn + i * math.pi / n
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def arc(c, cx, cy, r, a0, a1, width, col, steps=18):
    for i in range(steps):
        t0 = math.radians(a0 + (a1 - a0) * i / steps)
        t1 = math.radians(a0 + (a1 - a0) * (i + 1) / steps)
        c.line(cx + math.cos(t0) * r, cy + math.sin(t0) * r, cx + math.cos(t1) * r, cy + math.sin(t1) * r, width, col)


def bolt_shape(c, art, cx, cy, s, col):
    pts = [(cx + s * 0.25, cy - s), (cx - s * 0.55, cy + s * 0.1), (cx - s * 0.02, cy + s * 0.1),
           (cx - s * 0.3, cy + s), (cx + s * 0.6, cy - s * 0.2), (cx + s * 0.05, cy - s * 0.2)]
    c.poly([(x + (1.5 if x > cx else -1.5), y + (1.5 if y > cy else -1.5)) for x, y in pts], art.INK)
    c.poly(pts, col)


def snowflake(c, art, cx, cy, s, col, width=None):
    w = width or max(2, s * 0.16)
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = math.cos(a) * s, math.sin(a) * s
        c.line(cx - dx, cy - dy, cx + dx, cy + dy, w + 2.5, art.INK)
    for k in range(3):
        a = math.radians(90 + k * 60)
        dx, dy = math.cos(a) * s, math.sin(a) * s
        c.line(cx - dx, cy - dy, cx + dx, cy + dy, w, col)
        for sign in (1, -1):
            bx, by = cx + sign * dx * 0.6, cy + sign * dy * 0.6
            for turn in (35, -35):
                b = a + math.radians(turn) + (math.pi if sign < 0 else 0)
                c.line(bx, by, bx + math.cos(b) * s * 0.35, by + math.sin(b) * s * 0.35, w * 0.8, col)


def helmet(c, art, cx, cy, s, col):
    c.ellipse(cx, cy + s * 0.75, s * 0.75, s * 0.45, art.INK)
    c.ellipse(cx, cy + s * 0.75, s * 0.6, s * 0.33, col)
    c.circle(cx, cy, s * 0.48, art.INK)
    c.circle(cx, cy, s * 0.38, (240, 200, 160, 255))
    c.ellipse(cx, cy - s * 0.3, s * 0.55, s * 0.32, art.INK)
    c.ellipse(cx, cy - s * 0.32, s * 0.46, s * 0.24, (200, 206, 222, 255))
    c.rect(cx - s * 0.56, cy - s * 0.2, cx + s * 0.56, cy - s * 0.08, art.INK)


def heart(c, art, cx, cy, s, col):
    for (ox, oy, r, k) in ((0, 0, s * 0.55, art.INK), (0, 0, s * 0.45, col)):
        c.circle(cx - s * 0.42, cy - s * 0.25, r, k)
        c.circle(cx + s * 0.42, cy - s * 0.25, r, k)
        w = r * 1.7
        c.poly([(cx - w, cy - s * 0.05), (cx + w, cy - s * 0.05), (cx, cy + r * 1.75)], k)
    c.circle(cx - s * 0.5, cy - s * 0.38, s * 0.14, (255, 255, 255, 170))


def sword(c, art, cx, cy, s):
    c.line(cx - s * 0.75, cy + s * 0.75, cx + s * 0.8, cy - s * 0.8, s * 0.36, art.INK)
    c.line(cx - s * 0.6, cy + s * 0.6, cx + s * 0.75, cy - s * 0.75, s * 0.2, (228, 232, 244, 255))
    c.poly([(cx + s * 0.62, cy - s * 0.9), (cx + s * 0.95, cy - s * 0.95), (cx + s * 0.9, cy - s * 0.62)],
           (228, 232, 244, 255))
    c.line(cx - s * 0.55, cy + s * 0.05, cx - s * 0.05, cy + s * 0.55, s * 0.24, art.INK)
    c.line(cx - s * 0.5, cy + s * 0.1, cx - s * 0.1, cy + s * 0.5, s * 0.12, GOLD)
    c.line(cx - s * 0.62, cy + s * 0.62, cx - s * 0.9, cy + s * 0.9, s * 0.22, (120, 72, 40, 255))


def draw_sign(art, c, sign, cx, cy, s):
    ink = art.INK
    if sign == "soldier_plus":
        helmet(c, art, cx - s * 0.2, cy - s * 0.1, s * 0.9, (58, 111, 216, 255))
        c.rect(cx + s * 0.45, cy - s * 0.95, cx + s * 0.75, cy - s * 0.05, ink)
        c.rect(cx + s * 0.15, cy - s * 0.65, cx + s * 1.05, cy - s * 0.35, ink)
        c.rect(cx + s * 0.5, cy - s * 0.9, cx + s * 0.7, cy - s * 0.1, (110, 230, 110, 255))
        c.rect(cx + s * 0.2, cy - s * 0.6, cx + s * 1.0, cy - s * 0.4, (110, 230, 110, 255))
    elif sign == "heart":
        heart(c, art, cx, cy, s, (226, 60, 76, 255))
    elif sign == "revive":
        arc(c, cx, cy, s * 0.75, -60, 220, s * 0.34, ink)
        arc(c, cx, cy, s * 0.75, -60, 220, s * 0.2, (110, 230, 110, 255))
        ex, ey = cx + math.cos(math.radians(-60)) * s * 0.75, cy + math.sin(math.radians(-60)) * s * 0.75
        c.poly([(ex - s * 0.4, ey - s * 0.1), (ex + s * 0.3, ey - s * 0.35), (ex + s * 0.15, ey + s * 0.4)], ink)
        c.poly([(ex - s * 0.25, ey - s * 0.05), (ex + s * 0.2, ey - s * 0.22), (ex + s * 0.1, ey + s * 0.25)],
               (110, 230, 110, 255))
        c.circle(cx, cy, s * 0.22, WHITE)
    elif sign == "squad":
        helmet(c, art, cx - s * 0.48, cy, s * 0.75, (58, 111, 216, 255))
        helmet(c, art, cx + s * 0.48, cy, s * 0.75, (58, 111, 216, 255))
        helmet(c, art, cx, cy - s * 0.25, s * 0.8, (80, 140, 240, 255))
    elif sign == "arrow":
        c.line(cx - s * 0.8, cy + s * 0.8, cx + s * 0.55, cy - s * 0.55, s * 0.24, ink)
        c.line(cx - s * 0.8, cy + s * 0.8, cx + s * 0.55, cy - s * 0.55, s * 0.12, (200, 150, 90, 255))
        c.poly([(cx + s * 0.95, cy - s * 0.95), (cx + s * 0.2, cy - s * 0.6), (cx + s * 0.6, cy - s * 0.2)], ink)
        c.poly([(cx + s * 0.85, cy - s * 0.85), (cx + s * 0.3, cy - s * 0.58), (cx + s * 0.58, cy - s * 0.3)],
               (230, 234, 244, 255))
        for d in (0.0, 0.22):
            c.line(cx - s * (0.75 - d), cy + s * (0.75 - d), cx - s * (0.95 - d), cy + s * (0.45 - d), s * 0.14,
                   (226, 60, 76, 255))
            c.line(cx - s * (0.75 - d), cy + s * (0.75 - d), cx - s * (0.45 - d), cy + s * (0.95 - d), s * 0.14,
                   (226, 60, 76, 255))
        c.poly(star_points(cx + s * 0.85, cy - s * 0.85, s * 0.35, s * 0.14, 6), (255, 220, 120, 200))
    elif sign == "range":
        c.ring(cx, cy, s * 0.62, s * 0.62, s * 0.2, ink)
        c.ring(cx, cy, s * 0.58, s * 0.58, s * 0.12, WHITE)
        c.circle(cx, cy, s * 0.16, (226, 60, 76, 255))
        for k in range(4):
            a = math.radians(45 + k * 90)
            tx, ty = cx + math.cos(a) * s * 1.0, cy + math.sin(a) * s * 1.0
            nx, ny = math.cos(a + math.pi / 2) * s * 0.22, math.sin(a + math.pi / 2) * s * 0.22
            bx, by = cx + math.cos(a) * s * 0.7, cy + math.sin(a) * s * 0.7
            c.poly([(tx, ty), (bx + nx, by + ny), (bx - nx, by - ny)], ink)
            c.poly([(tx - math.cos(a) * 3, ty - math.sin(a) * 3), (bx + nx * 0.6, by + ny * 0.6),
                    (bx - nx * 0.6, by - ny * 0.6)], GOLD)
    elif sign == "speed":
        for dx in (-0.45, 0.2):
            pts = [(cx + s * (dx - 0.25), cy - s * 0.8), (cx + s * (dx + 0.5), cy), (cx + s * (dx - 0.25), cy + s * 0.8),
                   (cx + s * (dx - 0.55), cy + s * 0.8), (cx + s * (dx + 0.2), cy), (cx + s * (dx - 0.55), cy - s * 0.8)]
            c.poly([(x + 1.5, y) for x, y in pts], ink)
            c.poly(pts, (255, 226, 90, 255))
    elif sign == "crit":
        c.poly(star_points(cx, cy, s * 1.0, s * 0.45, 8), ink)
        c.poly(star_points(cx, cy, s * 0.86, s * 0.38, 8), (255, 170, 60, 255))
        c.poly(star_points(cx, cy, s * 0.5, s * 0.22, 8), (255, 236, 140, 255))
        c.line(cx - s * 0.22, cy - s * 0.05, cx + s * 0.22, cy - s * 0.05, s * 0.12, ink)
        c.line(cx, cy - s * 0.27, cx, cy + s * 0.17, s * 0.12, ink)
    elif sign == "flame":
        for (k, col) in ((1.0, ink), (0.86, (240, 110, 40, 255)), (0.55, (255, 214, 90, 255))):
            c.circle(cx, cy + s * 0.35, s * 0.55 * k, col)
            c.poly([(cx - s * 0.55 * k, cy + s * 0.3), (cx + s * 0.1, cy - s * 1.0 * k),
                    (cx + s * 0.55 * k, cy + s * 0.3)], col)
    elif sign == "chicken":
        c.ellipse(cx, cy + s * 0.2, s * 0.75, s * 0.6, ink)
        c.ellipse(cx, cy + s * 0.2, s * 0.65, s * 0.5, WHITE)
        c.circle(cx + s * 0.45, cy - s * 0.4, s * 0.38, ink)
        c.circle(cx + s * 0.45, cy - s * 0.4, s * 0.3, WHITE)
        c.poly([(cx + s * 0.3, cy - s * 0.7), (cx + s * 0.45, cy - s * 0.95), (cx + s * 0.6, cy - s * 0.7)],
               (226, 50, 60, 255))
        c.poly([(cx + s * 0.72, cy - s * 0.45), (cx + s * 1.0, cy - s * 0.35), (cx + s * 0.72, cy - s * 0.28)],
               (250, 190, 40, 255))
        c.circle(cx + s * 0.5, cy - s * 0.45, s * 0.07, ink)
        c.ellipse(cx - s * 0.15, cy + s * 0.15, s * 0.3, s * 0.18, (220, 220, 228, 255))
        for dx in (-0.2, 0.15):
            c.line(cx + s * dx, cy + s * 0.7, cx + s * dx, cy + s * 0.95, s * 0.1, (250, 190, 40, 255))
    elif sign == "spiral":
        pts = []
        for i in range(60):
            t = i / 59.0
            a = t * math.pi * 4.2
            r = s * (0.08 + 0.85 * t)
            pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
        for (w, col) in ((s * 0.26, ink), (s * 0.14, (236, 150, 255, 255))):
            for p0, p1 in zip(pts, pts[1:]):
                c.line(p0[0], p0[1], p1[0], p1[1], w, col)
    elif sign == "ghost":
        body = (236, 240, 250, 255)
        c.circle(cx, cy - s * 0.25, s * 0.7, ink)
        c.rect(cx - s * 0.7, cy - s * 0.25, cx + s * 0.7, cy + s * 0.7, ink)
        c.circle(cx, cy - s * 0.25, s * 0.6, body)
        c.rect(cx - s * 0.6, cy - s * 0.25, cx + s * 0.6, cy + s * 0.62, body)
        for k in range(3):
            c.circle(cx - s * 0.4 + k * s * 0.4, cy + s * 0.68, s * 0.2, body)
        c.ellipse(cx - s * 0.22, cy - s * 0.25, s * 0.12, s * 0.18, ink)
        c.ellipse(cx + s * 0.22, cy - s * 0.25, s * 0.12, s * 0.18, ink)
        c.ellipse(cx, cy + s * 0.15, s * 0.15, s * 0.1, ink)
    elif sign == "bomb":
        c.circle(cx - s * 0.1, cy + s * 0.15, s * 0.72, ink)
        c.circle(cx - s * 0.1, cy + s * 0.15, s * 0.6, (70, 70, 80, 255))
        c.circle(cx - s * 0.3, cy - s * 0.05, s * 0.16, (150, 150, 164, 255))
        c.rect(cx + s * 0.2, cy - s * 0.6, cx + s * 0.5, cy - s * 0.3, ink)
        c.line(cx + s * 0.38, cy - s * 0.55, cx + s * 0.7, cy - s * 0.85, s * 0.1, (200, 160, 110, 255))
        c.poly(star_points(cx + s * 0.75, cy - s * 0.9, s * 0.3, s * 0.12, 5), (255, 210, 80, 255))
    elif sign == "blast":
        c.poly(star_points(cx, cy, s * 1.0, s * 0.6, 10), ink)
        c.poly(star_points(cx, cy, s * 0.88, s * 0.52, 10), (240, 110, 40, 255))
        c.poly(star_points(cx, cy, s * 0.6, s * 0.36, 10, 0.3), (255, 214, 90, 255))
        c.circle(cx, cy, s * 0.25, WHITE)
    elif sign == "stun":
        c.ellipse(cx, cy + s * 0.3, s * 0.8, s * 0.35, ink)
        c.ellipse(cx, cy + s * 0.3, s * 0.7, s * 0.26, (250, 230, 150, 110))
        for k in range(3):
            a = math.radians(200 + k * 70)
            px, py = cx + math.cos(a) * s * 0.75, cy + s * 0.3 + math.sin(a) * s * 0.32 - s * 0.35
            c.poly(star_points(px, py, s * 0.34, s * 0.14, 5), ink)
            c.poly(star_points(px, py, s * 0.26, s * 0.1, 5), (255, 226, 90, 255))
    elif sign == "rocket":
        ax, ay, bx, by = cx - s * 0.6, cy + s * 0.6, cx + s * 0.55, cy - s * 0.55
        c.poly([(ax - s * 0.35, ay - s * 0.05), (ax + s * 0.05, ay + s * 0.35), (ax - s * 0.55, ay + s * 0.55)],
               (255, 170, 60, 255))
        c.line(ax, ay, bx, by, s * 0.5, ink)
        c.line(ax, ay, bx, by, s * 0.36, (226, 230, 240, 255))
        c.poly([(bx + s * 0.42, by - s * 0.42), (bx - s * 0.12, by - s * 0.22), (bx + s * 0.22, by + s * 0.12)],
               (226, 60, 76, 255))
        c.poly([(ax + s * 0.1, ay - s * 0.45), (ax - s * 0.25, ay - s * 0.3), (ax + s * 0.05, ay - s * 0.1)],
               (226, 60, 76, 255))
        c.poly([(ax + s * 0.45, ay - s * 0.1), (ax + s * 0.3, ay + s * 0.25), (ax + s * 0.1, ay - s * 0.05)],
               (226, 60, 76, 255))
        c.circle(cx, cy, s * 0.13, (88, 160, 230, 255))
    elif sign == "boulder":
        pts = [(cx - s * 0.8, cy + s * 0.1), (cx - s * 0.5, cy - s * 0.65), (cx + s * 0.2, cy - s * 0.8),
               (cx + s * 0.8, cy - s * 0.3), (cx + s * 0.75, cy + s * 0.5), (cx + s * 0.1, cy + s * 0.85),
               (cx - s * 0.6, cy + s * 0.65)]
        c.poly(pts, ink)
        c.poly([(x * 0.86 + cx * 0.14, y * 0.86 + cy * 0.14) for x, y in pts], (150, 138, 124, 255))
        c.ellipse(cx - s * 0.2, cy - s * 0.3, s * 0.3, s * 0.18, (190, 180, 166, 255))
        c.line(cx + s * 0.1, cy + s * 0.1, cx + s * 0.45, cy + s * 0.4, s * 0.1, (90, 80, 72, 255))
        for k in range(3):
            c.line(cx - s * (1.0 + k * 0.12), cy + s * (0.5 - k * 0.35), cx - s * (0.75 + k * 0.12),
                   cy + s * (0.5 - k * 0.35), s * 0.1, WHITE)
    elif sign == "sword":
        sword(c, art, cx, cy, s)
    elif sign == "quake":
        c.rect(cx - s, cy + s * 0.2, cx + s, cy + s * 0.9, ink)
        c.rect(cx - s * 0.92, cy + s * 0.28, cx + s * 0.92, cy + s * 0.82, (150, 110, 70, 255))
        zig = [(cx - s * 0.1, cy + s * 0.2), (cx + s * 0.15, cy + s * 0.45), (cx - s * 0.15, cy + s * 0.6),
               (cx + s * 0.1, cy + s * 0.9)]
        for p0, p1 in zip(zig, zig[1:]):
            c.line(p0[0], p0[1], p1[0], p1[1], s * 0.14, ink)
        for dx in (-0.6, 0.6):
            arc(c, cx + s * dx, cy - s * 0.05, s * 0.3, 200, 340, s * 0.1, WHITE, 8)
            arc(c, cx + s * dx, cy - s * 0.05, s * 0.55, 210, 330, s * 0.1, WHITE, 8)
    elif sign == "bolt":
        bolt_shape(c, art, cx, cy, s, (255, 226, 60, 255))
    elif sign == "hourglass":
        glass = (200, 230, 250, 255)
        c.rect(cx - s * 0.7, cy - s * 0.95, cx + s * 0.7, cy - s * 0.72, ink)
        c.rect(cx - s * 0.7, cy + s * 0.72, cx + s * 0.7, cy + s * 0.95, ink)
        c.poly([(cx - s * 0.55, cy - s * 0.72), (cx + s * 0.55, cy - s * 0.72), (cx, cy)], ink)
        c.poly([(cx - s * 0.55, cy + s * 0.72), (cx + s * 0.55, cy + s * 0.72), (cx, cy)], ink)
        c.poly([(cx - s * 0.42, cy - s * 0.66), (cx + s * 0.42, cy - s * 0.66), (cx, cy - s * 0.08)], glass)
        c.poly([(cx - s * 0.42, cy + s * 0.66), (cx + s * 0.42, cy + s * 0.66), (cx, cy + s * 0.08)], glass)
        c.poly([(cx - s * 0.36, cy + s * 0.66), (cx + s * 0.36, cy + s * 0.66), (cx, cy + s * 0.3)],
               (255, 226, 60, 255))
        bolt_shape(c, art, cx + s * 0.65, cy - s * 0.2, s * 0.4, (255, 226, 60, 255))
    elif sign == "bolts":
        bolt_shape(c, art, cx - s * 0.35, cy + s * 0.05, s * 0.8, (255, 226, 60, 255))
        bolt_shape(c, art, cx + s * 0.45, cy - s * 0.1, s * 0.8, (255, 246, 170, 255))
    elif sign == "snowflake":
        snowflake(c, art, cx, cy, s * 0.95, WHITE)
    elif sign == "icecube":
        c.rounded(cx - s * 0.8, cy - s * 0.8, cx + s * 0.8, cy + s * 0.8, s * 0.2, ink)
        c.rounded(cx - s * 0.68, cy - s * 0.68, cx + s * 0.68, cy + s * 0.68, s * 0.16, (180, 228, 250, 255))
        c.poly([(cx - s * 0.68, cy - s * 0.4), (cx - s * 0.4, cy - s * 0.68), (cx + s * 0.1, cy - s * 0.68),
                (cx - s * 0.68, cy + s * 0.1)], (236, 250, 255, 255))
        snowflake(c, art, cx + s * 0.15, cy + s * 0.15, s * 0.35, (88, 160, 230, 255), s * 0.08)
    elif sign == "shatter":
        for (dx, dy, rot) in ((-0.35, -0.3, 0), (0.4, -0.1, 1), (-0.1, 0.45, 2)):
            x0, y0 = cx + s * dx, cy + s * dy
            pts = [(x0 - s * 0.38, y0 - s * 0.3), (x0 + s * 0.3, y0 - s * 0.4), (x0 + s * 0.4, y0 + s * 0.25),
                   (x0 - s * 0.25, y0 + s * 0.38)]
            pts = pts[rot:] + pts[:rot]
            c.poly(pts, ink)
            c.poly([(x * 0.8 + x0 * 0.2, y * 0.8 + y0 * 0.2) for x, y in pts], (180, 228, 250, 255))
        c.poly(star_points(cx + s * 0.05, cy, s * 0.35, s * 0.12, 4), WHITE)
    elif sign == "blizzard":
        for (dx, dy, k) in ((-0.45, -0.4, 0.5), (0.45, -0.25, 0.42), (-0.05, 0.45, 0.45)):
            snowflake(c, art, cx + s * dx, cy + s * dy, s * k, WHITE, s * 0.09)
        for k in range(2):
            y = cy + s * (0.05 + k * 0.3)
            c.line(cx + s * 0.35, y, cx + s * 0.95, y, s * 0.08, (220, 240, 255, 200))
    elif sign == "ray":
        c.line(cx - s * 0.9, cy - s * 0.9, cx + s * 0.5, cy + s * 0.5, s * 0.5, (120, 255, 120, 110))
        c.line(cx - s * 0.9, cy - s * 0.9, cx + s * 0.5, cy + s * 0.5, s * 0.22, (200, 255, 200, 255))
        c.poly(star_points(cx + s * 0.55, cy + s * 0.55, s * 0.5, s * 0.2, 7), ink)
        c.poly(star_points(cx + s * 0.55, cy + s * 0.55, s * 0.4, s * 0.16, 7), (140, 240, 80, 255))
        c.circle(cx + s * 0.55, cy + s * 0.55, s * 0.14, WHITE)
    elif sign == "tractor":
        c.poly([(cx - s * 0.25, cy - s * 0.35), (cx + s * 0.25, cy - s * 0.35), (cx + s * 0.75, cy + s * 0.95),
                (cx - s * 0.75, cy + s * 0.95)], (140, 255, 140, 100))
        c.ellipse(cx, cy - s * 0.45, s * 0.95, s * 0.33, ink)
        c.ellipse(cx, cy - s * 0.45, s * 0.82, s * 0.22, (190, 200, 210, 255))
        c.circle(cx, cy - s * 0.68, s * 0.38, ink)
        c.circle(cx, cy - s * 0.68, s * 0.28, (140, 240, 80, 255))
        c.circle(cx, cy + s * 0.55, s * 0.22, ink)
        c.circle(cx, cy + s * 0.55, s * 0.15, (226, 60, 76, 255))


def ability_icon(art, kind, k):
    col = art.rgb(art_panel.KIND_COLOURS[kind])
    n = ICON
    c = art.Canvas(n, n)
    c.rounded(1, 1, n - 2, n - 2, 18, art.INK)
    c.rounded(4, 4, n - 5, n - 5, 15, art.shade(col, 1.25))
    for i in range(9):
        d = 8 + i * 2.5
        c.rounded(d, d, n - 1 - d, n - 1 - d, max(4, 12 - i), art.shade(col, 0.45 + 0.05 * i))
    c.ellipse(n / 2, 22, 30, 10, (255, 255, 255, 40))
    draw_sign(art, c, SIGNS[kind][k - 1], n / 2, n / 2 - 4, 27)
    # The tower's mark in its corner.
    c.circle(n - 19, 19, 13, art.INK)
    c.circle(n - 19, 19, 11, art.shade(col, 0.7))
    art_panel.symbol(art, c, kind, n - 19, 19, 6.5, col)
    # One pip per place in the row.
    x0 = n / 2 - (k - 1) * 7
    for i in range(k):
        c.circle(x0 + i * 14, n - 12, 5, art.INK)
        c.circle(x0 + i * 14, n - 12, 3.5, GOLD)
    return c


# ---------------------------------------------------------------- the row


def plate(art, w, h, r, face, edge):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, r, art.INK)
    c.rounded(2, 2, w - 3, h - 3, r - 1, edge)
    c.rounded(5, 5, w - 6, h - 6, max(2, r - 3), face)
    return c


def cell_frame(art, n=120):
    c = plate(art, n, n, 20, (40, 44, 68, 255), (96, 104, 140, 255))
    c.rounded(8, 8, n - 9, 8 + n // 3, 14, (255, 255, 255, 16))
    return c


def ring(art, n=134):
    c = art.Canvas(n, n)
    c.rounded(0, 0, n - 1, n - 1, 26, (255, 236, 140, 90))
    c.rounded(3, 3, n - 4, n - 4, 24, art.INK)
    c.rounded(5, 5, n - 6, n - 6, 22, GOLD)
    c.rounded(8, 8, n - 9, n - 9, 20, GOLD_DARK)
    clear_rounded(c, 11, 11, n - 12, n - 12, 17)
    return c


def shade(art, n=120):
    c = art.Canvas(n, n)
    c.rounded(0, 0, n - 1, n - 1, 20, (10, 10, 20, 150))
    return c


def lock(art, n=56):
    c = art.Canvas(n, n)
    k = n / 48.0
    c.ring(24 * k, 19 * k, 12 * k, 13 * k, 5 * k, art.INK)
    c.ring(24 * k, 19 * k, 10 * k, 11 * k, 2.5 * k, (190, 190, 204, 255))
    c.rounded(7 * k, 19 * k, 41 * k, 45 * k, 5 * k, art.INK)
    c.rounded(10 * k, 22 * k, 38 * k, 42 * k, 4 * k, (214, 170, 56, 255))
    c.rounded(12 * k, 24 * k, 36 * k, 29 * k, 2 * k, (240, 206, 100, 255))
    c.circle(24 * k, 31 * k, 3.5 * k, art.INK)
    c.rect(22.5 * k, 31 * k, 25.5 * k, 38 * k, art.INK)
    return c


def available_marker(art, n=48):
    """A green round badge with a white arrow up: this one can be bought."""
    c = art.Canvas(n, n)
    m = n / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (60, 180, 70, 255))
    c.circle(m, m - 2, m - 8, (96, 214, 96, 255))
    c.poly([(m, 9), (m + 13, m + 1), (m - 13, m + 1)], WHITE)
    c.rect(m - 5, m, m + 5, n - 11, WHITE)
    return c


def buy_button(art, w=300, h=88):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 22, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 20, (38, 120, 50, 255))
    c.rounded(6, 6, w - 7, h - 9, 17, (62, 168, 72, 255))
    c.rounded(10, 9, w - 11, 9 + (h - 20) // 2, 13, (104, 204, 104, 255))
    return c


def add_sprites(sheet, art):
    for kind in SIGNS:
        for k in (1, 2, 3, 4):
            sheet.add(f"icon_ability_{k}_{kind}", ability_icon(art, kind, k))
    sheet.add("tower_abilities_back", plate(art, 270, 360, 22, (30, 34, 54, 255), (88, 76, 56, 255)))
    sheet.add("tower_abilities_detail", plate(art, 256, 220, 18, (22, 25, 40, 255), (60, 66, 96, 255)))
    sheet.add("tower_abilities_cell", cell_frame(art))
    sheet.add("tower_abilities_ring", ring(art))
    sheet.add("tower_abilities_shade", shade(art))
    sheet.add("tower_abilities_lock", lock(art))
    sheet.add("tower_abilities_available", available_marker(art))
    sheet.add("tower_abilities_buy", buy_button(art))
    sheet.add("tower_abilities_badge", art_rewards.badge(art, 64))
