"""Art of the quest-point milestone bar and its rewards.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

The bar is a dark track with an even violet fill (the fill is stretched to
the share of points, so it has no ends of its own) and round reward plates
in three states: waiting (dark), ready to take (gold, glowing) and taken
(grey with a tick). The plate is the milestone's claim button; the red
notice dot is the widgets' own.
"""

import math

GOLD = (240, 200, 56, 255)
GOLD_DARK = (168, 128, 30, 255)
PLATE = (44, 38, 60, 255)
PLATE_TOP = (70, 60, 92, 255)
VIOLET = (150, 92, 230, 255)
WHITE = (255, 255, 255, 255)

BAR_W, BAR_H = 512, 36
PLATE_D = 104


def bar_back(art):
    c = art.Canvas(BAR_W, BAR_H)
    art.solid(c, 0, 0, BAR_W - 1, BAR_H - 1, art.INK)
    art.solid(c, 3, 3, BAR_W - 4, BAR_H - 4, art.rgb("2a2438"))
    art.solid(c, 3, BAR_H - 10, BAR_W - 4, BAR_H - 4, art.rgb("221d2e"))
    return c


def bar_fill(art):
    c = art.Canvas(BAR_W, BAR_H)
    art.solid(c, 0, 3, BAR_W - 1, BAR_H - 4, VIOLET)
    art.solid(c, 0, 6, BAR_W - 1, 12, art.shade(VIOLET, 1.35))
    art.solid(c, 0, BAR_H - 10, BAR_W - 1, BAR_H - 4, art.shade(VIOLET, 0.7))
    return c


def plate(art, state):
    n = PLATE_D
    m = n / 2
    c = art.Canvas(n, n)
    if state == "ready":
        for r in range(int(m), int(m) - 10, -1):
            c.circle(m, m, r, (255, 230, 120, 40))
    c.circle(m, m, m - 8, art.INK)
    rim = {"wait": art.rgb("7c86aa"), "ready": GOLD, "done": art.rgb("6a6a72")}[state]
    inside = {"wait": PLATE, "ready": art.rgb("5a3c1e"), "done": art.rgb("3a3a40")}[state]
    c.circle(m, m, m - 11, rim)
    c.circle(m, m, m - 17, inside)
    c.ellipse(m, m - 16, m - 30, 10, art.shade(inside, 1.35))
    return c


def tick(art):
    c = art.Canvas(56, 48)
    c.line(8, 26, 22, 40, 12, art.INK)
    c.line(22, 40, 48, 8, 12, art.INK)
    c.line(8, 26, 22, 40, 6, art.rgb("5ad060"))
    c.line(22, 40, 48, 8, 6, art.rgb("5ad060"))
    return c


def point(art):
    """The quest point: a violet medal with a gold star."""
    n = 72
    m = n / 2
    c = art.Canvas(n, n)
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, GOLD_DARK)
    c.circle(m, m, m - 8, VIOLET)
    pts = []
    for k in range(10):
        r = (m - 14) if k % 2 == 0 else (m - 14) * 0.45
        a = math.radians(-90 + k * 36)
        pts.append((m + r * math.cos(a), m + r * math.sin(a)))
    c.poly(pts, GOLD)
    return c


def add_sprites(sheet, art):
    sheet.add("milestones_bar_back", bar_back(art))
    sheet.add("milestones_bar_fill", bar_fill(art))
    for state in ("wait", "ready", "done"):
        sheet.add("milestones_plate_" + state, plate(art, state))
    sheet.add("milestones_tick", tick(art))
    sheet.add("milestones_point", point(art))
