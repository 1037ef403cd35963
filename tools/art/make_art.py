#!/usr/bin/env python3
"""Draws the game's own sprite art and skeleton data.

Writes sprite sheets and their index to assets/sprites/ and the skeleton data
(animations, durations, events, frames) to assets/skeletons/. Standard library
only; PNGs are written with zlib. Run from anywhere:

    python3 tools/art/make_art.py [--out ASSETS_DIR]

Everything is drawn from simple shapes so that roads, build slots, towers,
enemies, soldiers, heroes and UI read apart at a glance: enemies stand on a red
ring, our soldiers on a blue one, heroes on a gold one.
"""
import argparse
import importlib
import json
import math
import os
import struct
import sys
import zlib

# ---------------------------------------------------------------- raster


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(w * h * 4)

    def blend(self, x, y, c):
        if x < 0 or y < 0 or x >= self.w or y >= self.h:
            return
        r, g, b, a = c
        if a <= 0:
            return
        i = (y * self.w + x) * 4
        if a >= 255:
            self.px[i:i + 4] = bytes((r, g, b, 255))
            return
        da = self.px[i + 3]
        fa = a / 255.0
        oa = fa + da / 255.0 * (1 - fa)
        if oa <= 0:
            return
        for k, v in enumerate((r, g, b)):
            d = self.px[i + k]
            self.px[i + k] = int((v * fa + d * (da / 255.0) * (1 - fa)) / oa + 0.5)
        self.px[i + 3] = int(oa * 255 + 0.5)

    def fill(self, inside, x0, y0, x1, y1, c):
        for y in range(max(0, int(y0)), min(self.h, int(math.ceil(y1)) + 1)):
            for x in range(max(0, int(x0)), min(self.w, int(math.ceil(x1)) + 1)):
                if inside(x + 0.5, y + 0.5):
                    self.blend(x, y, c)

    def rounded(self, x0, y0, x1, y1, r, c):
        """A filled rectangle with round corners of radius r, each pixel blended once."""
        def inside(x, y):
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= r * r
        self.fill(inside, x0, y0, x1, y1, c)

    def rect(self, x0, y0, x1, y1, c):
        self.fill(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, x0, y0, x1, y1, c)

    def ellipse(self, cx, cy, rx, ry, c):
        if rx <= 0 or ry <= 0:
            return
        self.fill(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, cx - rx, cy - ry, cx + rx, cy + ry, c)

    def circle(self, cx, cy, r, c):
        self.ellipse(cx, cy, r, r, c)

    def ring(self, cx, cy, rx, ry, t, c):
        def inside(x, y):
            d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
            di = ((x - cx) / max(rx - t, 0.1)) ** 2 + ((y - cy) / max(ry - t, 0.1)) ** 2
            return d <= 1 and di > 1
        self.fill(inside, cx - rx, cy - ry, cx + rx, cy + ry, c)

    def line(self, x0, y0, x1, y1, width, c):
        dx, dy = x1 - x0, y1 - y0
        ll = dx * dx + dy * dy
        r = width / 2.0

        def inside(x, y):
            t = 0 if ll == 0 else max(0, min(1, ((x - x0) * dx + (y - y0) * dy) / ll))
            px, py = x0 + t * dx, y0 + t * dy
            return (x - px) ** 2 + (y - py) ** 2 <= r * r
        self.fill(inside, min(x0, x1) - r, min(y0, y1) - r, max(x0, x1) + r, max(y0, y1) + r, c)

    def poly(self, pts, c):
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]

        def inside(x, y):
            n, j, res = len(pts), len(pts) - 1, False
            for i in range(n):
                xi, yi = pts[i]
                xj, yj = pts[j]
                if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                    res = not res
                j = i
            return res
        self.fill(inside, min(xs), min(ys), max(xs), max(ys), c)

    def blit(self, other, ox, oy):
        for y in range(other.h):
            for x in range(other.w):
                i = (y * other.w + x) * 4
                a = other.px[i + 3]
                if a:
                    self.blend(ox + x, oy + y, tuple(other.px[i:i + 4]))

    def transformed(self, angle=0.0, scale=1.0, alpha=1.0, pivot=None, shift=(0, 0)):
        """A copy rotated (degrees, clockwise on screen) and scaled about a pivot."""
        out = Canvas(self.w, self.h)
        px, py = pivot if pivot else (self.w / 2, self.h / 2)
        ca, sa = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        for y in range(self.h):
            for x in range(self.w):
                dx, dy = (x + 0.5 - px - shift[0]) / scale, (y + 0.5 - py - shift[1]) / scale
                sx, sy = ca * dx + sa * dy + px, -sa * dx + ca * dy + py
                ix, iy = int(sx), int(sy)
                if 0 <= ix < self.w and 0 <= iy < self.h:
                    i = (iy * self.w + ix) * 4
                    a = int(self.px[i + 3] * alpha)
                    if a:
                        j = (y * self.w + x) * 4
                        out.px[j:j + 4] = bytes((self.px[i], self.px[i + 1], self.px[i + 2], a))
        return out


def write_png(path, canvas):
    raw = bytearray()
    stride = canvas.w * 4
    for y in range(canvas.h):
        raw.append(0)
        raw.extend(canvas.px[y * stride:(y + 1) * stride])

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", canvas.w, canvas.h, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def shade(c, k):
    return (max(0, min(255, int(c[0] * k))), max(0, min(255, int(c[1] * k))), max(0, min(255, int(c[2] * k))),
            c[3] if len(c) > 3 else 255)


def rgb(h, a=255):
    return (int(h[0:2], 16), int(h[2:4], 16), int(h[4:6], 16), a)


INK = rgb("1e1a24")
WHITE = (255, 255, 255, 255)


def glossy_button(col, w, h, radius=18, dark=0.65, light=1.2):
    """A raised button face: dark outline, a shaded lip below, the face and a
    light glint along its top."""
    c = Canvas(w, h)
    c.rounded(1, 4, w - 2, h - 2, radius, INK)
    c.rounded(4, 8, w - 5, h - 5, radius - 3, shade(col, dark))
    c.rounded(4, 4, w - 5, h - 14, radius - 3, col)
    c.rounded(14, 10, w - 15, 22, 6, shade(col, light))
    return c


def film_mark(d, play):
    """A film frame with a play triangle in `play`: a video plays first."""
    c = Canvas(d, d)
    c.rounded(3, 10, d - 4, d - 8, 8, INK)
    c.rounded(7, 14, d - 8, d - 12, 5, WHITE)
    for x in range(12, d - 10, 10):
        c.rect(x, 16, x + 4, 19, INK)
        c.rect(x, d - 17, x + 4, d - 14, INK)
    m = d / 2
    c.poly([(m - 8, m - 10), (m - 8, m + 9), (m + 11, m)], INK)
    c.poly([(m - 5, m - 5), (m - 5, m + 4), (m + 5, m)], play)
    return c

# ---------------------------------------------------------------- sheet packing


class Sheet:
    def __init__(self, name, width, ppu=100):
        self.name, self.width, self.ppu = name, width, ppu
        self.items = []  # (name, canvas, pivot)

    def add(self, name, canvas, pivot=None):
        self.items.append((name, canvas, pivot))

    def write(self, folder):
        x = y = row_h = 0
        places = []
        for name, c, pivot in self.items:
            if x + c.w > self.width:
                x, y, row_h = 0, y + row_h + 1, 0
            places.append((name, c, pivot, x, y))
            x += c.w + 1
            row_h = max(row_h, c.h)
        h = y + row_h
        sheet = Canvas(self.width, h)
        sprites = {}
        for name, c, pivot, px, py in places:
            sheet.blit(c, px, py)
            entry = {"x": px, "y": py, "w": c.w, "h": c.h}
            if pivot:
                entry["pivot"] = [round(pivot[0], 3), round(pivot[1], 3)]
            sprites[name] = entry
        write_png(os.path.join(folder, self.name + ".png"), sheet)
        return {"image": self.name + ".png", "pixelsPerUnit": self.ppu, "sprites": sprites}

# ---------------------------------------------------------------- ground


def road_tile():
    c = Canvas(128, 128)
    c.rect(0, 0, 127, 127, rgb("c9a26b"))
    for i in range(26):
        x, y = (i * 37) % 120 + 4, (i * 53) % 120 + 4
        c.ellipse(x, y, 3 + i % 3, 2 + i % 2, rgb("a88453"))
    for i in range(10):
        x, y = (i * 71) % 118 + 5, (i * 29) % 118 + 5
        c.circle(x, y, 1.5, rgb("e6c99a"))
    return c


def grass_tile():
    c = Canvas(128, 128)
    c.rect(0, 0, 127, 127, rgb("5f9a45"))
    for i in range(40):
        x, y = (i * 41) % 124 + 2, (i * 67) % 124 + 2
        c.line(x, y, x + 2, y - 5, 1.5, rgb("4e8538"))
    for i in range(6):
        x, y = (i * 47) % 110 + 9, (i * 83) % 110 + 9
        c.circle(x, y, 2, rgb("f2e26b"))
    return c


def build_slot():
    c = Canvas(128, 96)
    c.ellipse(64, 56, 58, 34, rgb("3d3529"))
    c.ellipse(64, 52, 54, 30, rgb("8c8277"))
    c.ellipse(64, 52, 42, 21, rgb("6b6258"))
    for i in range(8):
        a = i * math.pi / 4
        c.ellipse(64 + math.cos(a) * 48, 52 + math.sin(a) * 26, 6, 4, rgb("a79d91"))
    c.line(92, 48, 92, 10, 3, rgb("5a3d22"))
    c.poly([(93, 10), (116, 17), (93, 25)], rgb("f0c838"))
    return c


def tree():
    c = Canvas(96, 128)
    c.ellipse(48, 118, 30, 8, (0, 0, 0, 70))
    c.rect(42, 80, 54, 118, rgb("6b4526"))
    c.circle(48, 56, 34, INK)
    c.circle(48, 56, 31, rgb("2f6d35"))
    c.circle(38, 46, 14, rgb("3f8a42"))
    return c


def rock():
    c = Canvas(64, 48)
    c.ellipse(32, 30, 28, 16, INK)
    c.ellipse(32, 28, 26, 14, rgb("8d8c91"))
    c.ellipse(26, 24, 10, 6, rgb("b3b2b8"))
    return c


def exit_flag():
    c = Canvas(64, 96)
    c.line(20, 90, 20, 10, 4, rgb("5a3d22"))
    c.poly([(22, 10), (58, 22), (22, 36)], rgb("d8342c"))
    c.ellipse(20, 90, 14, 5, (0, 0, 0, 80))
    return c


# ---------------------------------------------------------------- battle maps

# Ground colours of the map themes: base, darker speckle, lighter speckle.
MAP_THEMES = {
    "grass": (rgb("5f9a45"), rgb("4e8538"), rgb("7fb85a")),
    "desert": (rgb("d9b574"), rgb("c49a58"), rgb("ecd39a")),
    "deathArea": (rgb("4a4450"), rgb("3a3440"), rgb("6a5f6e")),
    "winter": (rgb("dfe9f0"), rgb("c3d3df"), rgb("f7fbff")),
}
MAP_W, MAP_H = 420, 280  # 21 x 14 world units at 20 pixels per unit


def map_background(theme):
    base, dark, light = MAP_THEMES[theme]
    c = Canvas(MAP_W, MAP_H)
    c.rect(0, 0, MAP_W - 1, MAP_H - 1, base)
    for i in range(260):
        x, y = (i * 97) % MAP_W, (i * 61 + i * i) % MAP_H
        c.ellipse(x, y, 2 + i % 4, 1 + i % 2, dark if i % 3 else light)
    for i in range(18):
        x, y = (i * 131 + 17) % (MAP_W - 20) + 10, (i * 83 + 29) % (MAP_H - 20) + 10
        if theme == "grass":
            c.circle(x, y, 5, rgb("2f6d35"))
            c.circle(x - 1, y - 2, 2.5, rgb("3f8a42"))
        elif theme == "desert":
            c.rect(x - 1, y - 6, x + 1, y + 4, rgb("4f8a3a"))
            c.rect(x - 4, y - 3, x - 2, y, rgb("4f8a3a"))
        elif theme == "deathArea":
            c.line(x, y + 5, x, y - 4, 1.2, rgb("2a2228"))
            c.line(x, y - 1, x + 4, y - 5, 1.0, rgb("2a2228"))
        else:
            c.poly([(x, y - 7), (x - 5, y + 4), (x + 5, y + 4)], rgb("2f5d4a"))
            c.poly([(x, y - 7), (x - 2, y - 3), (x + 2, y - 3)], rgb("f7fbff"))
    # A darker rim frames the playing field.
    for k in range(6):
        a = 60 - k * 10
        c.rect(k, k, MAP_W - 1 - k, k, (0, 0, 0, a))
        c.rect(k, MAP_H - 1 - k, MAP_W - 1 - k, MAP_H - 1 - k, (0, 0, 0, a))
        c.rect(k, k, k, MAP_H - 1 - k, (0, 0, 0, a))
        c.rect(MAP_W - 1 - k, k, MAP_W - 1 - k, MAP_H - 1 - k, (0, 0, 0, a))
    return c


def map_slot(theme):
    base, dark, light = MAP_THEMES[theme]
    c = Canvas(128, 96)
    c.ellipse(64, 52, 58, 34, INK)
    c.ellipse(64, 50, 55, 31, shade(dark, 0.8))
    c.ellipse(64, 48, 44, 23, shade(base, 0.7))
    for i in range(10):
        a = i * math.pi / 5
        c.ellipse(64 + math.cos(a) * 49, 50 + math.sin(a) * 27, 6, 4, light)
    return c


def exit_marker():
    c = Canvas(96, 96)
    c.ellipse(48, 48, 44, 44, (0, 0, 0, 60))
    c.ellipse(48, 48, 34, 34, (216, 52, 44, 150))
    c.ellipse(48, 48, 20, 20, (240, 200, 56, 200))
    return c

# ---------------------------------------------------------------- towers


TOWERS = {
    "archer": (rgb("9a6a3a"), rgb("3f8a42")),
    "mage": (rgb("6d5a9e"), rgb("b070e0")),
    "cannon": (rgb("7c7c84"), rgb("3a3a40")),
    "barracks": (rgb("b08a5a"), rgb("c0392b")),
}


def tower(kind, level):
    body, accent = TOWERS[kind]
    c = Canvas(128, 160)
    c.ellipse(64, 146, 54, 12, (0, 0, 0, 90))
    c.ellipse(64, 140, 50, 16, shade(body, 0.6))
    grow = (level - 1) * 8
    top = 70 - grow
    if kind == "barracks":
        c.rect(18, top + 20, 110, 140, INK)
        c.rect(21, top + 23, 107, 138, body)
        c.poly([(10, top + 24), (64, top - 22), (118, top + 24)], INK)
        c.poly([(16, top + 21), (64, top - 16), (112, top + 21)], accent)
        c.rect(52, 104, 76, 138, rgb("4a3018"))
        for i in range(level):
            c.rect(28 + i * 18, top + 34, 38 + i * 18, top + 44, rgb("f4d27a"))
    else:
        c.rect(30, top, 98, 140, INK)
        c.rect(33, top + 3, 95, 138, body)
        for yy in range(top + 14, 136, 16):
            c.line(34, yy, 94, yy, 2, shade(body, 0.75))
        c.rect(24, top - 12, 104, top + 6, INK)
        c.rect(27, top - 9, 101, top + 3, shade(body, 1.2))
        for i in range(5):
            c.rect(27 + i * 16, top - 20, 35 + i * 16, top - 9, shade(body, 1.2))
        if kind == "archer":
            c.poly([(34, top - 20), (64, top - 50 - grow // 2), (94, top - 20)], INK)
            c.poly([(38, top - 22), (64, top - 44 - grow // 2), (90, top - 22)], accent)
            c.line(64, top + 30, 64, top + 60, 4, INK)
        elif kind == "mage":
            c.circle(64, top - 34, 16 + level * 2, INK)
            c.circle(64, top - 34, 13 + level * 2, accent)
            c.circle(58, top - 40, 5, rgb("f4e8ff"))
        elif kind == "cannon":
            c.line(50, top - 14, 104, top - 30 - grow // 2, 20, INK)
            c.line(50, top - 14, 102, top - 29 - grow // 2, 14, accent)
            c.circle(52, top - 12, 12, INK)
        for i in range(level):
            c.circle(48 + i * 16, 124, 5, rgb("f4d27a"))
    return c

# ---------------------------------------------------------------- units


UNITS = {
    # name: (skin, body, ring, size, kind)
    "enemy_goblin": (rgb("7fbf4f"), rgb("6b4a2a"), rgb("d8342c"), 0.8, "biped"),
    "enemy_orc": (rgb("4f7f3a"), rgb("5a5a66"), rgb("d8342c"), 1.1, "biped"),
    "enemy_wolf": (rgb("8a8a94"), rgb("6a6a74"), rgb("d8342c"), 0.9, "beast"),
    "soldier": (rgb("f0c8a0"), rgb("3a6fd8"), rgb("3a8fe8"), 0.9, "biped"),
    "hero_knight": (rgb("f0c8a0"), rgb("c8ccd8"), rgb("f0c838"), 1.05, "biped"),
    "hero_ranger": (rgb("e8b890"), rgb("2f8a4a"), rgb("f0c838"), 1.0, "biped"),
}

ANIM_FRAMES = {"idle": 2, "run": 4, "attack": 3, "die": 4, "build": 3}
UNIT_SIZE = 80


def draw_biped(c, skin, body, size, leg_phase, arm, bob, hero, weapon):
    cx, ground = 40, 70
    s = size
    hip = ground - 18 * s - bob
    # legs
    for side, ph in ((-1, leg_phase), (1, -leg_phase)):
        lx = cx + side * 5 * s
        c.line(lx, hip, lx + ph * 7 * s, ground - 2, 6 * s, INK)
        c.line(lx, hip, lx + ph * 7 * s, ground - 2, 4 * s, shade(body, 0.6))
    # cape for heroes
    if hero:
        c.poly([(cx - 10 * s, hip - 22 * s), (cx + 10 * s, hip - 22 * s), (cx + 14 * s, hip + 2), (cx - 14 * s, hip + 2)],
               rgb("b02a2a"))
    # body
    c.ellipse(cx, hip - 10 * s, 12 * s, 15 * s, INK)
    c.ellipse(cx, hip - 10 * s, 10 * s, 13 * s, body)
    # head
    hy = hip - 30 * s
    c.circle(cx, hy, 10 * s, INK)
    c.circle(cx, hy, 8.5 * s, skin)
    c.circle(cx + 4 * s, hy - 1 * s, 1.6 * s, INK)
    if hero:
        c.poly([(cx - 8 * s, hy - 7 * s), (cx - 5 * s, hy - 16 * s), (cx, hy - 9 * s), (cx + 5 * s, hy - 16 * s),
                (cx + 8 * s, hy - 7 * s)], rgb("f0c838"))
    # arm and weapon: arm 0 rest, 1 raised, 2 struck forward
    sx, sy = cx + 6 * s, hip - 18 * s
    ang = (-30, -120, 10)[arm]
    ex, ey = sx + math.cos(math.radians(ang)) * 12 * s, sy + math.sin(math.radians(ang)) * 12 * s
    c.line(sx, sy, ex, ey, 5 * s, INK)
    c.line(sx, sy, ex, ey, 3 * s, skin)
    if weapon == "bow":
        c.ring(ex + 2 * s, ey, 6 * s, 13 * s, 2 * s, rgb("7a4a20"))
    else:
        wx, wy = ex + math.cos(math.radians(ang)) * 16 * s, ey + math.sin(math.radians(ang)) * 16 * s
        c.line(ex, ey, wx, wy, 3 * s, rgb("e8e8f0") if weapon == "sword" else rgb("7a4a20"))


def draw_beast(c, skin, body, size, leg_phase, arm, bob):
    s = size
    cx, ground = 40, 70
    by = ground - 16 * s - bob
    for i, ph in enumerate((leg_phase, -leg_phase, -leg_phase, leg_phase)):
        lx = cx - 14 * s + i * 9 * s
        c.line(lx, by, lx + ph * 5 * s, ground - 2, 5 * s, INK)
        c.line(lx, by, lx + ph * 5 * s, ground - 2, 3 * s, shade(body, 0.7))
    c.ellipse(cx, by, 20 * s, 10 * s, INK)
    c.ellipse(cx, by, 18 * s, 8.5 * s, skin)
    hx = cx + 18 * s + (6 * s if arm == 2 else 0)
    hy = by - 8 * s - (4 * s if arm == 1 else 0)
    c.circle(hx, hy, 8 * s, INK)
    c.circle(hx, hy, 6.5 * s, skin)
    c.poly([(hx - 4 * s, hy - 5 * s), (hx - 1 * s, hy - 13 * s), (hx + 2 * s, hy - 5 * s)], INK)
    c.circle(hx + 3 * s, hy - 1 * s, 1.5 * s, rgb("f0c838"))
    c.line(cx - 18 * s, by - 2 * s, cx - 28 * s, by - 8 * s, 3 * s, INK)


def pose(anim, i):
    """Leg swing, arm phase and bob of a walker's frame i of `anim`."""
    leg, arm, bob = 0.0, 0, 0.0
    if anim == "idle":
        bob = (0, 1.5)[i]
    elif anim == "run":
        leg = (1, 0, -1, 0)[i]
        bob = (0, 2, 0, 2)[i]
    elif anim == "attack":
        arm = (1, 2, 0)[i]
    return leg, arm, bob


def fall_or_rise(fig, anim, i):
    """A walker's figure tipping over as it dies, or growing in as it arrives."""
    if anim == "die":
        return fig.transformed(angle=-25 * (i + 1), alpha=1.0 - 0.22 * i, pivot=(40, 70))
    if anim == "build":
        k = (i + 1) / ANIM_FRAMES[anim]
        return fig.transformed(scale=0.4 + 0.6 * k, alpha=0.4 + 0.6 * k, pivot=(40, 70))
    return fig


def unit_frame(name, anim, i):
    skin, body, ring, size, kind = UNITS[name]
    leg, arm, bob = pose(anim, i)
    base = Canvas(UNIT_SIZE, UNIT_SIZE)
    base.ring(40, 70, 20 * size, 7 * size, 3, ring)
    fig = Canvas(UNIT_SIZE, UNIT_SIZE)
    weapon = "bow" if name == "hero_ranger" else ("sword" if name in ("soldier", "hero_knight", "enemy_orc") else "club")
    if kind == "beast":
        draw_beast(fig, skin, body, size, leg, arm, bob)
    else:
        draw_biped(fig, skin, body, size, leg, arm, bob, name.startswith("hero"), weapon)
    fig = fall_or_rise(fig, anim, i)
    if anim == "die":
        base = base.transformed(alpha=1.0 - 0.22 * i)
    base.ellipse(40, 70, 14 * size, 4 * size, (0, 0, 0, 60))
    base.blit(fig, 0, 0)
    return base

# ---------------------------------------------------------------- UI


def panel():
    c = Canvas(128, 128)
    c.rect(0, 0, 127, 127, INK)
    c.rect(4, 4, 123, 123, rgb("7a5230"))
    c.rect(10, 10, 117, 117, rgb("e9d7ae"))
    for (x, y) in ((6, 6), (121, 6), (6, 121), (121, 121)):
        c.circle(x, y, 3, rgb("f0c838"))
    return c


def button(col):
    c = Canvas(192, 72)
    c.rect(0, 4, 191, 71, INK)
    c.rect(3, 8, 188, 68, shade(col, 0.7))
    c.rect(3, 4, 188, 60, col)
    c.rect(10, 10, 181, 22, shade(col, 1.25))
    return c


def icon(kind):
    c = Canvas(48, 48)
    if kind == "heart":
        c.circle(16, 18, 11, INK); c.circle(32, 18, 11, INK); c.poly([(6, 22), (42, 22), (24, 44)], INK)
        c.circle(16, 18, 9, rgb("e0303a")); c.circle(32, 18, 9, rgb("e0303a")); c.poly([(8, 22), (40, 22), (24, 41)], rgb("e0303a"))
    elif kind == "coin":
        c.circle(24, 24, 20, INK); c.circle(24, 24, 17, rgb("f0c838")); c.circle(24, 24, 11, rgb("d8a820"))
        c.rect(22, 16, 26, 32, rgb("fff0a0"))
    elif kind == "gem":
        pts = [(24, 4), (42, 18), (24, 44), (6, 18)]
        c.poly(pts, INK)
        c.poly([(24, 8), (38, 18), (24, 39), (10, 18)], rgb("38c8e8"))
        c.poly([(24, 8), (30, 18), (18, 18)], rgb("b8f4ff"))
    elif kind in ("star", "star_empty"):
        pts, pts2 = [], []
        for k in range(10):
            a = -math.pi / 2 + k * math.pi / 5
            r = 21 if k % 2 == 0 else 9
            pts.append((24 + math.cos(a) * r, 25 + math.sin(a) * r))
            pts2.append((24 + math.cos(a) * (r - 3), 25 + math.sin(a) * (r - 3)))
        c.poly(pts, INK)
        c.poly(pts2, rgb("f8d030") if kind == "star" else rgb("6a6a74"))
    elif kind == "skull":
        c.circle(24, 20, 16, INK); c.circle(24, 20, 14, rgb("eeeae0")); c.rect(16, 30, 32, 42, INK); c.rect(18, 30, 30, 40, rgb("eeeae0"))
        c.circle(18, 20, 4, INK); c.circle(30, 20, 4, INK)
    elif kind == "pause":
        c.circle(24, 24, 21, INK); c.circle(24, 24, 18, rgb("3a6fd8")); c.rect(16, 14, 21, 34, "w" and rgb("ffffff")); c.rect(27, 14, 32, 34, rgb("ffffff"))
    elif kind == "play":
        c.circle(24, 24, 21, INK); c.circle(24, 24, 18, rgb("3a9a4a")); c.poly([(18, 13), (35, 24), (18, 35)], rgb("ffffff"))
    elif kind == "speed":
        c.circle(24, 24, 21, INK); c.circle(24, 24, 18, rgb("e08a20"))
        c.poly([(11, 14), (24, 24), (11, 34)], rgb("ffffff")); c.poly([(24, 14), (37, 24), (24, 34)], rgb("ffffff"))
    elif kind == "close":
        c.circle(24, 24, 21, INK); c.circle(24, 24, 18, rgb("c0392b"))
        c.line(16, 16, 32, 32, 5, rgb("ffffff")); c.line(32, 16, 16, 32, 5, rgb("ffffff"))
    elif kind == "lock":
        c.ring(24, 18, 11, 12, 4, INK); c.rect(10, 20, 38, 42, INK); c.rect(13, 23, 35, 39, rgb("c8a030")); c.circle(24, 30, 3, INK)
    elif kind == "sword":
        c.line(12, 36, 38, 10, 7, INK); c.line(12, 36, 38, 10, 4, rgb("e8e8f0")); c.line(10, 28, 20, 38, 5, rgb("7a4a20"))
    elif kind == "shield":
        c.poly([(8, 8), (40, 8), (40, 24), (24, 44), (8, 24)], INK); c.poly([(11, 11), (37, 11), (37, 23), (24, 40), (11, 23)], rgb("3a6fd8"))
        c.line(24, 12, 24, 38, 3, rgb("f0c838"))
    elif kind == "settings":
        for k in range(8):
            a = k * math.pi / 4
            c.line(24, 24, 24 + math.cos(a) * 20, 24 + math.sin(a) * 20, 8, INK)
        c.circle(24, 24, 15, INK); c.circle(24, 24, 13, rgb("9a9aa4")); c.circle(24, 24, 5, INK)
    return c


def bar(col, w=128, h=20):
    c = Canvas(w, h)
    c.rect(0, 0, w - 1, h - 1, INK)
    c.rect(2, 2, w - 3, h - 3, col)
    c.rect(2, 2, w - 3, h // 3, shade(col, 1.3))
    return c


def chest_frame(anim, i):
    c = Canvas(96, 96)
    c.ellipse(48, 86, 34, 7, (0, 0, 0, 70))
    bob = (0, 2)[i] if anim == "idle" else 0
    c.rect(14, 44 - bob, 82, 84 - bob, INK)
    c.rect(17, 47 - bob, 79, 81 - bob, rgb("9a5a2a"))
    c.rect(17, 60 - bob, 79, 64 - bob, rgb("f0c838"))
    lift = (0, 14, 26)[i] if anim == "open" else 0
    c.rect(12, 30 - bob - lift, 84, 48 - bob - lift, INK)
    c.rect(15, 33 - bob - lift, 81, 45 - bob - lift, rgb("b06a32"))
    c.rect(44, 40 - bob - lift, 52, 52 - bob - lift, rgb("f0c838"))
    if anim == "open" and i > 0:
        for k in range(3 + i * 2):
            c.circle(28 + (k * 13) % 44, 44 - (k * 7) % 16, 5, rgb("fff080"))
    return c

# ---------------------------------------------------------------- popups
# Dialog art drawn at the size the popups use (reference pixels of a
# 1920x1080 screen), so frames keep their thickness. The insides are dark so
# that white and gold texts read clearly on them.

POPUP_INSIDE = rgb("262d48")
POPUP_BAND = rgb("323c62")
POPUP_GOLD = rgb("e8c050")


def solid(c, x0, y0, x1, y1, col):
    """An opaque rectangle, inclusive, filled row by row (fast for big panels)."""
    x0, y0 = max(0, int(x0)), max(0, int(y0))
    x1, y1 = min(c.w - 1, int(x1)), min(c.h - 1, int(y1))
    if x1 < x0 or y1 < y0:
        return
    row = bytes((col[0], col[1], col[2], 255)) * (x1 - x0 + 1)
    for y in range(y0, y1 + 1):
        i = (y * c.w + x0) * 4
        c.px[i:i + len(row)] = row


def popup_panel(w, h, band=96):
    c = Canvas(w, h)
    solid(c, 0, 0, w - 1, h - 1, INK)
    solid(c, 4, 4, w - 5, h - 5, rgb("6e4a2c"))
    solid(c, 12, 12, w - 13, h - 13, POPUP_GOLD)
    solid(c, 15, 15, w - 16, h - 16, POPUP_INSIDE)
    if band:
        solid(c, 15, 15, w - 16, 15 + band, POPUP_BAND)
        solid(c, 15, 16 + band, w - 16, 18 + band, POPUP_GOLD)
    for (x, y) in ((8, 8), (w - 9, 8), (8, h - 9), (w - 9, h - 9)):
        c.circle(x, y, 6, INK)
        c.circle(x, y, 4, POPUP_GOLD)
    return c


def popup_button(col, w=260, h=88):
    c = Canvas(w, h)
    solid(c, 0, 4, w - 1, h - 1, INK)
    solid(c, 3, 8, w - 4, h - 4, shade(col, 0.65))
    solid(c, 3, 4, w - 4, h - 12, col)
    solid(c, 10, 10, w - 11, 20, shade(col, 1.2))
    return c


def language_button(selected, w=520, h=96):
    c = Canvas(w, h)
    edge = POPUP_GOLD if selected else rgb("7c86aa")
    solid(c, 0, 0, w - 1, h - 1, INK)
    solid(c, 3, 3, w - 4, h - 4, edge)
    solid(c, 8 if selected else 6, 8 if selected else 6, w - (9 if selected else 7), h - (9 if selected else 7),
          rgb("3e4a2a") if selected else rgb("3a4466"))
    if selected:
        # a check mark on the left
        c.line(34, 50, 48, 64, 8, POPUP_GOLD)
        c.line(48, 64, 74, 32, 8, POPUP_GOLD)
    return c


def slider_track(col, w=560, h=28):
    c = Canvas(w, h)
    solid(c, 0, 0, w - 1, h - 1, INK)
    solid(c, 3, 3, w - 4, h - 4, col)
    solid(c, 3, 3, w - 4, 3 + h // 4, shade(col, 1.3))
    return c


def slider_knob(d=56):
    c = Canvas(d, d)
    r = d / 2
    c.circle(r, r, r - 1, INK)
    c.circle(r, r, r - 4, POPUP_GOLD)
    c.circle(r - 4, r - 5, r / 3, rgb("fff0b0"))
    return c


# ---------------------------------------------------------------- effects


def soft_dot():
    c = Canvas(16, 16)
    for r in range(8, 0, -1):
        c.circle(8, 8, r, (255, 255, 255, int(255 * (1 - r / 9.0) ** 0.7)))
    return c


def spark():
    c = Canvas(16, 16)
    c.line(8, 1, 8, 15, 2, (255, 255, 255, 255))
    c.line(1, 8, 15, 8, 2, (255, 255, 255, 255))
    c.circle(8, 8, 3, (255, 255, 255, 255))
    return c


def dash():
    c = Canvas(64, 16)
    c.poly([(8, 3), (44, 3), (56, 8), (44, 13), (8, 13)], (255, 255, 255, 255))
    return c


def arrow():
    c = Canvas(32, 8)
    c.line(2, 4, 26, 4, 2, rgb("7a4a20"))
    c.poly([(24, 0), (31, 4), (24, 8)], rgb("c8ccd8"))
    c.poly([(0, 1), (6, 4), (0, 7)], rgb("e8e8f0"))
    return c


def ball(col):
    c = Canvas(16, 16)
    c.circle(8, 8, 7, INK)
    c.circle(8, 8, 5.5, col)
    c.circle(6, 6, 2, shade(col, 1.6))
    return c


def range_ring():
    c = Canvas(256, 128)
    c.ellipse(128, 64, 126, 62, (255, 255, 255, 40))
    c.ring(128, 64, 126, 62, 4, (255, 255, 255, 200))
    return c

# ---------------------------------------------------------------- main


def unit_skeleton(name):
    anims = {}
    timing = {"idle": (1.0, True), "run": (0.6, True), "attack": (0.6, False), "die": (0.8, False),
              "build": (0.45, False)}
    for anim, n in ANIM_FRAMES.items():
        dur, loop = timing[anim]
        entry = {"duration": dur, "loop": loop, "frames": [f"{name}_{anim}_{i}" for i in range(n)], "events": []}
        if anim == "attack":
            entry["events"] = [{"name": "hit", "time": 0.3}]
        if anim == "run":
            entry["events"] = [{"name": "step", "time": 0.15}, {"name": "step", "time": 0.45}]
        anims[anim] = entry
    # The skill attack reuses the attack frames, a little longer.
    anims["attack_skill"] = {"duration": 0.9, "loop": False, "frames": anims["attack"]["frames"],
                             "events": [{"name": "hit", "time": 0.5}]}
    return {"animations": anims}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    out = ap.parse_args().out
    sprite_dir = os.path.join(out, "sprites")
    skel_dir = os.path.join(out, "skeletons")
    os.makedirs(sprite_dir, exist_ok=True)
    os.makedirs(skel_dir, exist_ok=True)

    ground = Sheet("ground", 512)
    ground.add("road", road_tile())
    ground.add("grass", grass_tile())
    ground.add("build_slot", build_slot(), (0.5, 0.45))
    ground.add("tree", tree(), (0.5, 0.08))
    ground.add("rock", rock(), (0.5, 0.3))
    ground.add("exit_flag", exit_flag(), (0.32, 0.06))

    towers = Sheet("towers", 1024)
    for kind in TOWERS:
        for level in (1, 2, 3):
            towers.add(f"tower_{kind}_{level}", tower(kind, level), (0.5, 0.1))

    units = Sheet("units", 1024)
    for name in UNITS:
        for anim, n in ANIM_FRAMES.items():
            for i in range(n):
                units.add(f"{name}_{anim}_{i}", unit_frame(name, anim, i), (0.5, 10 / UNIT_SIZE))

    ui = Sheet("ui", 512)
    ui.add("ui_panel", panel())
    ui.add("ui_button", button(rgb("3a9a4a")))
    ui.add("ui_button_pressed", button(rgb("2a7a3a")))
    ui.add("ui_button_blue", button(rgb("3a6fd8")))
    ui.add("ui_button_red", button(rgb("c0392b")))
    for kind in ("heart", "coin", "gem", "star", "star_empty", "skull", "pause", "play", "speed", "close", "lock",
                 "sword", "shield", "settings"):
        ui.add(f"icon_{kind}", icon(kind))
    ui.add("bar_back", bar(rgb("3a3440")))
    ui.add("bar_health", bar(rgb("d8342c")))
    ui.add("bar_green", bar(rgb("4ac050")))
    for anim, n in (("idle", 2), ("open", 3)):
        for i in range(n):
            ui.add(f"chest_{anim}_{i}", chest_frame(anim, i), (0.5, 0.12))

    popups = Sheet("popups", 1024)
    popups.add("popup_panel_settings", popup_panel(900, 640))
    popups.add("popup_panel_confirm", popup_panel(900, 520))
    popups.add("popup_panel_languages", popup_panel(700, 560))
    popups.add("popup_panel_notice", popup_panel(820, 200, band=0))
    popups.add("popup_button_green", popup_button(rgb("2c7a38")))
    popups.add("popup_button_red", popup_button(rgb("a8322a")))
    popups.add("popup_button_blue", popup_button(rgb("2f5bb7")))
    popups.add("popup_language", language_button(False))
    popups.add("popup_language_selected", language_button(True))
    popups.add("popup_slider_back", slider_track(rgb("15192a")))
    popups.add("popup_slider_fill", slider_track(rgb("d0a838")))
    popups.add("popup_slider_knob", slider_knob())

    fx = Sheet("fx", 512)
    fx.add("particle_dot", soft_dot())
    fx.add("particle_spark", spark())
    fx.add("line_dash", dash())
    fx.add("projectile_arrow", arrow())
    fx.add("projectile_ball", ball(rgb("3a3a40")))
    fx.add("projectile_magic", ball(rgb("b070e0")))
    fx.add("range_ring", range_ring())

    maps = Sheet("maps", 848, 20)
    for theme in MAP_THEMES:
        maps.add("bg_" + theme, map_background(theme))
    map_slots = Sheet("map_slots", 512)
    for theme in MAP_THEMES:
        map_slots.add("slot_" + theme, map_slot(theme), (0.5, 0.45))
    map_slots.add("exit_marker", exit_marker())

    # Battle effect art lives in its own modules, one sheet each.
    extra = []
    for module_name, sheet_name in (("art_effects", "effects"), ("art_attacks", "attacks"), ("art_bolts", "bolts"),
                                    ("art_hud", "hud"), ("art_panel", "panel"), ("art_towers", "tower_fx"),
                                    ("art_touch", "touch"), ("art_skills", "skills"),
                                    ("art_heroes", "heroes"), ("art_hero_ui", "hero_ui"), ("art_boards", "boards"),
                                    ("art_menu", "menu"), ("art_worldmap", "worldmap"), ("art_stage", "stage"),
                                    ("art_talent", "talent"), ("art_perks", "perks"), ("art_rewards", "rewards"),
                                    ("art_widgets", "widgets"), ("art_tutorial", "tutorial"), ("art_lessons", "lessons"),
                                    ("art_hero_board", "hero_board"), ("art_pets", "pets"),
                                    ("art_equipment", "equipment"), ("art_ads", "ads"),
                                    ("art_tower_board", "tower_board"), ("art_tower_abilities", "tower_abilities"),
                                    ("art_quests", "quests"), ("art_milestones", "milestones"),
                                    ("art_shop", "shop"), ("art_shop_items", "shop_items"), ("art_gifts", "gifts"),
                                    ("art_menu_popups", "menu_popups"), ("art_activation", "activation"),
                                    ("art_pvp_map", "pvp_map"), ("art_lobby", "lobby")):
        module = importlib.import_module(module_name)
        sheet = Sheet(sheet_name, 512)
        module.add_sprites(sheet, sys.modules[__name__])
        if sheet.items:
            extra.append(sheet)
        # A module may bring skeletons of its own.
        for skel_name, skel in (module.skeletons(sys.modules[__name__]) if hasattr(module, "skeletons") else {}).items():
            with open(os.path.join(skel_dir, skel_name + ".json"), "w") as f:
                json.dump(skel, f, indent=1)
                f.write("\n")

    index = {"sheets": [s.write(sprite_dir) for s in (ground, towers, units, ui, fx, maps, map_slots, popups, *extra)],
             "aliases": {"coin": "icon_coin", "gem": "icon_gem", "star": "icon_star",
                         "crystal": "rewards_icon_crystal"}}
    with open(os.path.join(sprite_dir, "index.json"), "w") as f:
        json.dump(index, f, indent=1, sort_keys=False)
        f.write("\n")

    for name in UNITS:
        with open(os.path.join(skel_dir, name + ".json"), "w") as f:
            json.dump(unit_skeleton(name), f, indent=1)
            f.write("\n")
    chest = {"animations": {
        "idle": {"duration": 1.2, "loop": True, "frames": ["chest_idle_0", "chest_idle_1"], "events": []},
        "open": {"duration": 0.6, "loop": False, "frames": ["chest_open_0", "chest_open_1", "chest_open_2"],
                 "events": [{"name": "burst", "time": 0.4}]}}}
    with open(os.path.join(skel_dir, "ui_chest.json"), "w") as f:
        json.dump(chest, f, indent=1)
        f.write("\n")
    flag = {"animations": {"idle": {"duration": 1.0, "loop": True, "frames": ["exit_flag"], "events": []}}}
    with open(os.path.join(skel_dir, "map_flag.json"), "w") as f:
        json.dump(flag, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
