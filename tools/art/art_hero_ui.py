"""Battle hero interface art: the portraits' frame, shade, health bar,
low-health marker and empty add-hero slot; the skill buttons' frame, use
shade, reload ring, dead-hero cover, charge counter and ready flash; the
selection ring both share; the skill's aim areas on the map and the grave
a fallen hero leaves.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Gold marks what belongs to the heroes, as on the map, and the HUD's dark
plate colour sits under everything so the buttons read as one family with
the counters. The aim areas are drawn round, two units across at 100
pixels per unit; the game squashes them to the units' range ellipses.
"""
import math

GOLD = (240, 200, 56, 255)
GOLD_DARK = (168, 128, 30, 255)
PLATE = (44, 38, 60, 255)
PLATE_TOP = (70, 60, 92, 255)
WHITE = (255, 255, 255, 255)
RED = (214, 52, 44, 255)
GREEN = (84, 196, 72, 255)
SHADE = (10, 8, 18, 170)


def portrait_frame(art, w=120, h=148):
    """The portrait's plate: a gold-rimmed card with a dark window for the icon."""
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 16, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 14, GOLD)
    c.rounded(7, 7, w - 8, h - 8, 12, PLATE)
    c.rounded(7, 7, w - 8, 30, 12, PLATE_TOP)
    c.rounded(12, 16, w - 13, 120, 10, art.INK)
    return c


def portrait_blank(art, d=100):
    """A hero's head and shoulders in shadow: the icon of a record whose art is missing."""
    c = art.Canvas(d, d)
    c.rect(0, 0, d - 1, d - 1, (58, 52, 78, 255))
    c.circle(d / 2, d * 0.38, d * 0.2, (96, 88, 120, 255))
    c.ellipse(d / 2, d * 0.98, d * 0.38, d * 0.34, (96, 88, 120, 255))
    return c


def portrait_shade(art, d=100):
    """The revive countdown's dark cover, cut by the fill."""
    c = art.Canvas(d, d)
    c.rect(0, 0, d - 1, d - 1, SHADE)
    return c


def bar_back(art, w=108, h=18):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2 - 1, art.INK)
    c.rounded(2, 2, w - 3, h - 3, h // 2 - 3, (60, 24, 28, 255))
    return c


def bar_fill(art, w=102, h=12):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2 - 1, GREEN)
    c.rect(h // 2, 2, w - 1 - h // 2, 4, (170, 236, 150, 255))
    return c


def sos(art, d=40):
    """The low-health marker: a red drop with a white cross."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, RED)
    c.rect(m - 3, m - 11, m + 3, m + 11, WHITE)
    c.rect(m - 11, m - 3, m + 11, m + 3, WHITE)
    return c


def selected_ring(art, d=128):
    """The selection of a move or skill button: a bright gold ring."""
    c = art.Canvas(d, d)
    m = d / 2
    c.ring(m, m, m - 1, m - 1, 9, art.shade(GOLD, 0.6))
    c.ring(m, m, m - 3, m - 3, 5, (255, 236, 140, 255))
    return c


def add_slot(art, w=120, h=148):
    """The empty slot of a deck that is not full: a dim card with a plus."""
    c = art.Canvas(w, h)
    c.rounded(4, 4, w - 5, h - 5, 14, (30, 26, 42, 200))
    c.rounded(8, 8, w - 9, h - 9, 11, (52, 46, 70, 160))
    m, n = w / 2, h / 2 - 6
    c.rect(m - 6, n - 26, m + 6, n + 26, (120, 110, 150, 220))
    c.rect(m - 26, n - 6, m + 26, n + 6, (120, 110, 150, 220))
    return c


def skill_frame(art, d=120):
    """The skill button: a round gold-rimmed socket."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m + 2, m - 1, art.INK)
    c.circle(m, m, m - 4, GOLD_DARK)
    c.circle(m, m - 1, m - 7, GOLD)
    c.circle(m, m, m - 12, art.INK)
    return c


def skill_blank(art, d=92):
    """A spark on the socket: the skill icon of a record whose art is missing."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, (64, 56, 92, 255))
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        r = m * (0.62 if k % 2 == 0 else 0.26)
        pts.append((m + r * math.cos(a), m - r * math.sin(a)))
    c.poly(pts, (170, 160, 210, 255))
    return c


def skill_shade(art, d=92):
    c = art.Canvas(d, d)
    c.circle(d / 2, d / 2, d / 2 - 1, SHADE)
    return c


def skill_ring(art, d=116):
    """The reload ring, swept round by the fill as the charge returns."""
    c = art.Canvas(d, d)
    m = d / 2
    c.ring(m, m, m - 1, m - 1, 8, (120, 220, 255, 255))
    c.ring(m, m, m - 3, m - 3, 3, (220, 248, 255, 255))
    return c


def skill_cover(art, d=112):
    """The dead hero's cover: a dark disc with a pale skull."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, (12, 10, 20, 215))
    bone = (200, 196, 210, 230)
    c.circle(m, m - 6, 20, bone)
    c.rect(m - 12, m + 6, m + 12, m + 18, bone)
    c.circle(m - 8, m - 6, 6, (12, 10, 20, 255))
    c.circle(m + 8, m - 6, 6, (12, 10, 20, 255))
    c.rect(m - 2, m + 10, m + 2, m + 18, (12, 10, 20, 255))
    return c


def skill_count(art, d=48):
    """The charge counter's badge; the number is drawn over it."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (40, 110, 200, 255))
    c.ellipse(m, m - 8, m - 12, 5, (110, 170, 240, 255))
    return c


def skill_ready(art, d=136):
    """The flash of a charge that came back: a soft bright halo."""
    c = art.Canvas(d, d)
    m = d / 2
    for k in range(10):
        r = m - 1 - k * 2.2
        c.ring(m, m, r, r, 2.6, (255, 244, 170, int(30 + 20 * k)))
    for k in range(8):
        a = k * math.pi / 4
        c.line(m + (m - 24) * math.cos(a), m + (m - 24) * math.sin(a),
               m + (m - 4) * math.cos(a), m + (m - 4) * math.sin(a), 4, (255, 250, 210, 230))
    return c


def aim_area(art, d=200, rim=(255, 176, 60, 235), inside=(255, 150, 40, 70)):
    """The skill's area on the ground while the skill is dragged."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 2, inside)
    c.ring(m, m, m - 1, m - 1, 7, art.INK[:3] + (120,))
    c.ring(m, m, m - 2, m - 2, 4, rim)
    c.ring(m, m, m * 0.5, m * 0.5, 3, rim[:3] + (150,))
    c.circle(m, m, 5, rim)
    return c


def aim_tap(art, d=200):
    """Where a tapped skill lands: the area with a dashed rim."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 2, (255, 110, 60, 80))
    for k in range(24):
        if k % 2:
            continue
        a0, a1 = k * math.pi / 12, (k + 1) * math.pi / 12
        c.line(m + (m - 4) * math.cos(a0), m + (m - 4) * math.sin(a0),
               m + (m - 4) * math.cos(a1), m + (m - 4) * math.sin(a1), 5, (255, 200, 90, 240))
    c.circle(m, m, 6, (255, 200, 90, 240))
    return c


def grave(art, w=56, h=64):
    """A fallen hero's grave: a grey headstone with a cross, on a mound."""
    c = art.Canvas(w, h)
    m = w / 2
    c.ellipse(m, h - 8, w / 2 - 2, 7, (70, 52, 36, 255))
    stone = (150, 150, 164, 255)
    c.rect(m - 17, 18, m + 17, h - 10, art.INK)
    c.circle(m, 20, 18, art.INK)
    c.rect(m - 14, 20, m + 14, h - 12, stone)
    c.circle(m, 20, 15, stone)
    c.rect(m - 14, 20, m - 9, h - 12, art.shade(stone, 0.8))
    c.rect(m - 2, 12, m + 2, 38, (90, 88, 104, 255))
    c.rect(m - 9, 19, m + 9, 23, (90, 88, 104, 255))
    return c


def add_sprites(sheet, art):
    sheet.add("hero_ui_portrait_frame", portrait_frame(art))
    sheet.add("hero_ui_portrait_blank", portrait_blank(art))
    sheet.add("hero_ui_portrait_shade", portrait_shade(art))
    sheet.add("hero_ui_bar_back", bar_back(art))
    sheet.add("hero_ui_bar_fill", bar_fill(art))
    sheet.add("hero_ui_sos", sos(art))
    sheet.add("hero_ui_selected", selected_ring(art))
    sheet.add("hero_ui_add_slot", add_slot(art))
    sheet.add("hero_ui_skill_frame", skill_frame(art))
    sheet.add("hero_ui_skill_blank", skill_blank(art))
    sheet.add("hero_ui_skill_shade", skill_shade(art))
    sheet.add("hero_ui_skill_ring", skill_ring(art))
    sheet.add("hero_ui_skill_cover", skill_cover(art))
    sheet.add("hero_ui_skill_count", skill_count(art))
    sheet.add("hero_ui_skill_ready", skill_ready(art))
    sheet.add("hero_ui_aim_area", aim_area(art))
    sheet.add("hero_ui_aim_tap", aim_tap(art))
    # Stands on its mound's foot.
    sheet.add("hero_ui_grave", grave(art), (0.5, 6 / 64))
