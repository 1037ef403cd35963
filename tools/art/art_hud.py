"""Sprites of the battle HUD: the lives, gold and wave plates with their
icons, the speed toggle (1x and 2.5x), the pause and call-wave buttons, the
wave and new-enemy banners, the end-of-path warning, the talent key and soul
meters, the coin-gain sparkle, the pickups that fly to them, the warning
popup and the rows of the next-wave preview.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. The new-enemy banner's
skeleton ("hud_enemy_banner") is written beside the sheet's other skeletons.
"""
import json
import math
import os

GOLD = (240, 200, 56, 255)
DARK = (28, 24, 38, 255)
PLATE = (44, 38, 60, 255)
PLATE_TOP = (70, 60, 92, 255)
WHITE = (255, 255, 255, 255)
RED = (214, 52, 44, 255)
SOUL = (150, 110, 240, 255)
KEY = (246, 196, 60, 255)


def plate(art, w=200, h=64):
    """A dark rounded plate with a gold rim: the counters sit on it."""
    c = art.Canvas(w, h)
    r = h // 2 - 2
    for inset, col in ((0, art.INK), (3, GOLD), (6, PLATE)):
        c.rect(r, inset, w - 1 - r, h - 1 - inset, col)
        c.circle(r, h / 2 - 0.5, r - inset + 2, col)
        c.circle(w - 1 - r, h / 2 - 0.5, r - inset + 2, col)
    c.rect(r, 9, w - 1 - r, 16, PLATE_TOP)
    return c


def round_button(art, col, d=96):
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m + 2, m - 1, art.INK)
    c.circle(m, m + 2, m - 5, art.shade(col, 0.65))
    c.circle(m, m - 1, m - 5, col)
    c.ellipse(m, m - m * 0.45, m * 0.55, m * 0.22, art.shade(col, 1.3))
    return c


def heart(art, d=64):
    c = art.Canvas(d, d)
    k = d / 48.0
    c.circle(16 * k, 18 * k, 12 * k, art.INK); c.circle(32 * k, 18 * k, 12 * k, art.INK)
    c.poly([(4 * k, 22 * k), (44 * k, 22 * k), (24 * k, 46 * k)], art.INK)
    c.circle(16 * k, 18 * k, 9 * k, RED); c.circle(32 * k, 18 * k, 9 * k, RED)
    c.poly([(7.5 * k, 22 * k), (40.5 * k, 22 * k), (24 * k, 42 * k)], RED)
    c.circle(14 * k, 15 * k, 3 * k, (255, 170, 170, 255))
    return c


def coin(art, d=64):
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 2, art.INK)
    c.circle(m, m, m - 5, GOLD)
    c.circle(m, m, m - 11, (214, 164, 30, 255))
    c.rect(m - 3, m - 11, m + 3, m + 11, (255, 240, 160, 255))
    return c


def wave_flag(art, d=64):
    """Crossed swords on a shield: the wave counter's icon."""
    c = art.Canvas(d, d)
    k = d / 48.0
    c.poly([(8 * k, 6 * k), (40 * k, 6 * k), (40 * k, 24 * k), (24 * k, 45 * k), (8 * k, 24 * k)], art.INK)
    c.poly([(11 * k, 9 * k), (37 * k, 9 * k), (37 * k, 23 * k), (24 * k, 41 * k), (11 * k, 23 * k)], (176, 48, 48, 255))
    for (x0, y0, x1, y1) in ((14, 12, 34, 34), (34, 12, 14, 34)):
        c.line(x0 * k, y0 * k, x1 * k, y1 * k, 4.5 * k, art.INK)
        c.line(x0 * k, y0 * k, x1 * k, y1 * k, 2.2 * k, (232, 232, 240, 255))
    return c


def speed_icon(art, fast, d=96):
    c = round_button(art, (224, 138, 32, 255) if fast else (80, 110, 170, 255), d)
    m = d / 2
    n = 2 if fast else 1
    w = d * 0.22
    x0 = m - w * n / 2
    for i in range(n):
        x = x0 + i * w
        c.poly([(x, m - d * 0.18), (x + w, m), (x, m + d * 0.18)], WHITE)
    return c


def pause_icon(art, d=96):
    c = round_button(art, (58, 111, 216, 255), d)
    m = d / 2
    c.rect(m - d * 0.17, m - d * 0.2, m - d * 0.06, m + d * 0.2, WHITE)
    c.rect(m + d * 0.06, m - d * 0.2, m + d * 0.17, m + d * 0.2, WHITE)
    return c


def call_wave(art, d=128):
    """The call-next-wave button: a red horn over a skull, and an arrow."""
    c = round_button(art, (176, 40, 40, 255), d)
    m = d / 2
    c.circle(m, m - 6, d * 0.2, art.INK)
    c.circle(m, m - 6, d * 0.17, (238, 234, 224, 255))
    c.rect(m - d * 0.1, m + d * 0.05, m + d * 0.1, m + d * 0.17, (238, 234, 224, 255))
    c.circle(m - d * 0.07, m - 6, d * 0.045, art.INK)
    c.circle(m + d * 0.07, m - 6, d * 0.045, art.INK)
    c.poly([(m + d * 0.2, m + d * 0.1), (m + d * 0.38, m + d * 0.22), (m + d * 0.2, m + d * 0.34)], GOLD)
    return c


def banner(art, w=256, h=72, col=(120, 30, 30, 255)):
    """A ribbon: the next-wave and new-enemy banners."""
    c = art.Canvas(w, h)
    c.poly([(0, 10), (30, 10), (30, h - 4), (14, h - 14), (0, h - 4)], art.shade(col, 0.6))
    c.poly([(w - 1, 10), (w - 31, 10), (w - 31, h - 4), (w - 15, h - 14), (w - 1, h - 4)], art.shade(col, 0.6))
    c.rect(18, 2, w - 19, h - 12, art.INK)
    c.rect(21, 5, w - 22, h - 15, GOLD)
    c.rect(24, 8, w - 25, h - 18, col)
    c.rect(24, 8, w - 25, 14, art.shade(col, 1.3))
    return c


def banner_frame(art, k):
    """One frame of the new-enemy banner unrolling (k in 0..1)."""
    full = banner(art, 256, 96, (40, 60, 120, 255))
    if k >= 1:
        return full
    out = art.Canvas(256, 96)
    half = int(128 * k)
    for y in range(96):
        for x in range(128 - half, 128 + half):
            i = (y * 256 + x) * 4
            if full.px[i + 3]:
                out.px[i:i + 4] = full.px[i:i + 4]
    return out


def warning_edge(art, w=64, h=64):
    """A red glow that fades towards the middle of the screen (left edge)."""
    c = art.Canvas(w, h)
    for x in range(w):
        a = int(200 * (1 - x / float(w)) ** 1.6)
        for y in range(h):
            c.blend(x, y, (230, 30, 20, a))
    return c


def warning_sign(art, d=96):
    c = art.Canvas(d, d)
    c.poly([(d / 2, 3), (d - 3, d - 6), (3, d - 6)], art.INK)
    c.poly([(d / 2, 12), (d - 12, d - 11), (12, d - 11)], (250, 200, 40, 255))
    c.rect(d / 2 - 5, d * 0.32, d / 2 + 5, d * 0.65, art.INK)
    c.circle(d / 2, d * 0.76, 6, art.INK)
    return c


def key_icon(art, d=64):
    c = art.Canvas(d, d)
    k = d / 48.0
    c.ring(16 * k, 16 * k, 11 * k, 11 * k, 6 * k, art.INK)
    c.ring(16 * k, 16 * k, 9 * k, 9 * k, 3.5 * k, KEY)
    c.line(22 * k, 22 * k, 42 * k, 42 * k, 7 * k, art.INK)
    c.line(22 * k, 22 * k, 42 * k, 42 * k, 3.5 * k, KEY)
    for t in (33, 39):
        c.line(t * k, t * k, (t + 6) * k, (t - 6) * k, 4.5 * k, art.INK)
        c.line(t * k, t * k, (t + 5) * k, (t - 5) * k, 2 * k, KEY)
    return c


def soul_icon(art, d=64):
    c = art.Canvas(d, d)
    m = d / 2
    for r in range(int(m) - 2, 0, -1):
        a = int(255 * (1 - r / m) ** 0.7)
        c.circle(m, m + 4, r, (170, 130, 255, a))
    c.poly([(m - d * 0.22, m + 4), (m, d * 0.08), (m + d * 0.22, m + 4)], (200, 170, 255, 220))
    c.circle(m, m + 4, d * 0.2, (235, 225, 255, 255))
    c.circle(m - d * 0.07, m + 2, d * 0.04, DARK)
    c.circle(m + d * 0.07, m + 2, d * 0.04, DARK)
    return c


def meter(art, col, w=256, h=32):
    c = art.Canvas(w, h)
    c.rect(0, 0, w - 1, h - 1, col)
    c.rect(0, 3, w - 1, 9, art.shade(col, 1.3))
    c.rect(0, h - 7, w - 1, h - 1, art.shade(col, 0.7))
    return c


def meter_back(art, w=272, h=44):
    c = art.Canvas(w, h)
    c.rect(0, 0, w - 1, h - 1, art.INK)
    c.rect(3, 3, w - 4, h - 4, GOLD)
    c.rect(6, 6, w - 7, h - 7, (22, 18, 30, 255))
    return c


def sparkle(art, d=128):
    """The coin-gain effect: a gold burst behind the gold counter's coin."""
    c = art.Canvas(d, d)
    m = d / 2
    for r in range(int(m) - 2, 0, -2):
        a = int(170 * (1 - r / m) ** 1.2)
        c.circle(m, m, r, (255, 230, 120, a))
    for i in range(8):
        a = i * math.pi / 4
        ln = m - 4 if i % 2 == 0 else m * 0.6
        c.line(m, m, m + math.cos(a) * ln, m + math.sin(a) * ln, 4, (255, 246, 200, 230))
    return c


def panel(art, w=360, h=240):
    c = art.Canvas(w, h)
    c.rect(0, 0, w - 1, h - 1, art.INK)
    c.rect(4, 4, w - 5, h - 5, GOLD)
    c.rect(8, 8, w - 9, h - 9, (30, 26, 44, 255))
    c.rect(8, 8, w - 9, 46, (70, 40, 40, 255))
    return c


def button(art, col, w=200, h=72):
    c = art.Canvas(w, h)
    c.rect(0, 4, w - 1, h - 1, art.INK)
    c.rect(3, 8, w - 4, h - 4, art.shade(col, 0.65))
    c.rect(3, 4, w - 4, h - 12, col)
    c.rect(10, 10, w - 11, 18, art.shade(col, 1.25))
    return c


def row_back(art, w=256, h=64):
    c = art.Canvas(w, h)
    c.rect(0, 0, w - 1, h - 1, (20, 18, 28, 255))
    c.rect(2, 2, w - 3, h - 3, (52, 46, 70, 255))
    c.rect(2, 2, h - 3, h - 3, (30, 26, 40, 255))
    return c


def enemy_face(art, green=(96, 150, 70, 255), d=64):
    """A goblin's face; untinted, the stand-in for an enemy with no icon."""
    c = art.Canvas(d, d)
    m = d / 2
    c.poly([(m - 26, m - 14), (m - 12, m - 6), (m - 16, m + 4)], art.INK)
    c.poly([(m + 26, m - 14), (m + 12, m - 6), (m + 16, m + 4)], art.INK)
    c.circle(m, m + 2, m - 8, art.INK)
    c.circle(m, m + 2, m - 11, green)
    c.poly([(m - 24, m - 12), (m - 12, m - 5), (m - 15, m + 2)], green)
    c.poly([(m + 24, m - 12), (m + 12, m - 5), (m + 15, m + 2)], green)
    c.circle(m - 8, m - 1, 5, (250, 220, 60, 255))
    c.circle(m + 8, m - 1, 5, (250, 220, 60, 255))
    c.circle(m - 8, m - 1, 2, art.INK)
    c.circle(m + 8, m - 1, 2, art.INK)
    c.rect(m - 9, m + 11, m + 9, m + 14, art.INK)
    c.poly([(m - 6, m + 11), (m - 3, m + 6), (m, m + 11)], WHITE)
    c.poly([(m + 6, m + 11), (m + 3, m + 6), (m, m + 11)], WHITE)
    return c


def wolf_face(art, fur, d=64):
    c = art.Canvas(d, d)
    m = d / 2
    for dx in (-1, 1):
        c.poly([(m + dx * 6, m - 10), (m + dx * 22, m - 27), (m + dx * 20, m - 4)], art.INK)
        c.poly([(m + dx * 8, m - 10), (m + dx * 20, m - 23), (m + dx * 18, m - 6)], fur)
    c.circle(m, m, m - 10, art.INK)
    c.circle(m, m, m - 13, fur)
    c.ellipse(m, m + 11, 11, 8, art.INK)
    c.ellipse(m, m + 11, 9, 6, art.shade(fur, 1.35))
    c.circle(m, m + 7, 3.5, art.INK)
    c.circle(m - 8, m - 3, 4, (255, 214, 60, 255))
    c.circle(m + 8, m - 3, 4, (255, 214, 60, 255))
    c.circle(m - 8, m - 3, 1.6, art.INK)
    c.circle(m + 8, m - 3, 1.6, art.INK)
    return c


def orc_face(art, skin, d=64):
    c = art.Canvas(d, d)
    m = d / 2
    c.rect(m - 22, m - 20, m + 22, m + 24, art.INK)
    c.rect(m - 19, m - 17, m + 19, m + 21, skin)
    c.rect(m - 22, m - 26, m + 22, m - 14, (70, 70, 80, 255))  # iron helm
    c.rect(m - 19, m - 23, m + 19, m - 17, (130, 130, 144, 255))
    c.rect(m - 14, m - 8, m - 4, m - 3, (250, 60, 40, 255))
    c.rect(m + 4, m - 8, m + 14, m - 3, (250, 60, 40, 255))
    c.rect(m - 12, m + 9, m + 12, m + 13, art.INK)
    c.poly([(m - 11, m + 9), (m - 8, m), (m - 5, m + 9)], WHITE)
    c.poly([(m + 11, m + 9), (m + 8, m), (m + 5, m + 9)], WHITE)
    return c


def enemy_icons(art):
    """One picture for every enemy the content lists, after its body: the
    orc for bosses, goblins and wolves by turns for the others; tinted by
    place in the list so that two rows of the preview tell apart."""
    here = os.path.dirname(os.path.abspath(__file__))
    path = os.path.normpath(os.path.join(here, "..", "..", "assets", "CloudSettings.json"))
    try:
        with open(path) as f:
            enemies = json.load(f).get("EnemiesCloud", [])
    except (OSError, ValueError):
        enemies = []
    out = []
    for i, e in enumerate(enemies):
        name = e.get("Icon")
        if not isinstance(name, str) or not name:
            continue
        k = 0.8 + 0.4 * ((i * 37) % 10) / 10.0
        if e.get("Boss"):
            out.append((name, orc_face(art, art.shade((120, 150, 80, 255), k))))
        elif i % 2 == 0:
            out.append((name, enemy_face(art, art.shade((96, 150, 70, 255), k))))
        else:
            out.append((name, wolf_face(art, art.shade((130, 120, 110, 255), k))))
    return out


def add_sprites(sheet, art):
    sheet.add("hud_enemy", enemy_face(art))
    for name, canvas in enemy_icons(art):
        sheet.add(name, canvas)
    sheet.add("hud_plate", plate(art))
    sheet.add("hud_heart", heart(art))
    sheet.add("hud_coin", coin(art))
    sheet.add("hud_wave", wave_flag(art))
    sheet.add("hud_speed_1x", speed_icon(art, False))
    sheet.add("hud_speed_2x", speed_icon(art, True))
    sheet.add("hud_pause", pause_icon(art))
    sheet.add("hud_call_wave", call_wave(art))
    sheet.add("hud_banner_wave", banner(art))
    for i, k in enumerate((0.35, 0.7, 1.0)):
        sheet.add(f"hud_banner_enemy_{i}", banner_frame(art, k))
    sheet.add("hud_warning_edge", warning_edge(art))
    sheet.add("hud_warning_sign", warning_sign(art))
    sheet.add("hud_key", key_icon(art))
    sheet.add("hud_soul", soul_icon(art))
    sheet.add("hud_meter_back", meter_back(art))
    sheet.add("hud_meter_key", meter(art, KEY))
    sheet.add("hud_meter_soul", meter(art, SOUL))
    sheet.add("hud_coin_gain", sparkle(art))
    sheet.add("hud_pickup_coin", coin(art, 32))
    sheet.add("hud_pickup_key", key_icon(art, 40))
    sheet.add("hud_pickup_soul", soul_icon(art, 40))
    sheet.add("hud_popup_panel", panel(art))
    sheet.add("hud_button_green", button(art, (58, 154, 74, 255)))
    sheet.add("hud_button_grey", button(art, (110, 110, 124, 255)))
    sheet.add("hud_row", row_back(art))
    write_banner_skeleton()


def write_banner_skeleton():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = os.path.normpath(os.path.join(here, "..", "..", "assets", "skeletons"))
    os.makedirs(folder, exist_ok=True)
    frames = ["hud_banner_enemy_0", "hud_banner_enemy_1", "hud_banner_enemy_2"]
    skel = {"animations": {
        "xuat hien": {"duration": 0.3, "loop": False, "frames": frames, "events": []},
        "bien mat": {"duration": 0.2, "loop": False, "frames": list(reversed(frames)), "events": []}}}
    with open(os.path.join(folder, "hud_enemy_banner.json"), "w") as f:
        json.dump(skel, f, indent=1)
        f.write("\n")
