"""Art of the menu popups: the feedback topics' emblems.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Each topic wears a round badge in the feedback button's blue with a white
rim and a flat, outlined mark: a beetle for a bug, a lit bulb for an idea,
a speech bubble for anything else.
"""
import math

WHITE = (255, 255, 255, 255)
BLUE = (58, 138, 184, 255)
RED = (214, 64, 52, 255)
YELLOW = (250, 214, 72, 255)
GREY = (150, 156, 168, 255)
CREAM = (246, 240, 226, 255)


def badge(art, d):
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, WHITE)
    c.circle(m, m, m - 10, BLUE)
    return c


def bug(art, d=128):
    c = badge(art, d)
    m = d / 2
    for side in (-1, 1):
        for k, dy in enumerate((-14, 4, 22)):
            c.line(m + side * 12, m + dy, m + side * 34, m + dy + (k - 1) * 8, 5, art.INK)
        c.line(m + side * 6, m - 26, m + side * 18, m - 40, 4, art.INK)
    c.ellipse(m, m + 4, 27, 31, art.INK)
    c.ellipse(m, m + 4, 23, 27, RED)
    c.ellipse(m, m - 24, 15, 11, art.INK)
    c.line(m, m - 20, m, m + 32, 3, art.INK)
    for sx, sy in ((-11, -4), (11, -4), (-12, 16), (12, 16)):
        c.circle(m + sx, m + sy, 5, art.INK)
    return c


def idea(art, d=128):
    c = badge(art, d)
    m = d / 2
    for k in range(7):
        a = math.pi * (0.1 + 0.8 * k / 6)
        c.line(m + math.cos(a) * 34, m - 6 - math.sin(a) * 34, m + math.cos(a) * 44, m - 6 - math.sin(a) * 44,
               4, YELLOW)
    c.circle(m, m - 6, 26, art.INK)
    c.circle(m, m - 6, 22, YELLOW)
    c.circle(m - 8, m - 14, 6, CREAM)
    c.rounded(m - 14, m + 14, m + 14, m + 36, 5, art.INK)
    c.rounded(m - 10, m + 16, m + 10, m + 32, 3, GREY)
    c.line(m - 10, m + 24, m + 10, m + 24, 3, art.INK)
    return c


def other(art, d=128):
    c = badge(art, d)
    m = d / 2
    c.poly([(m - 20, m + 12), (m - 28, m + 36), (m - 2, m + 16)], art.INK)
    c.rounded(m - 38, m - 30, m + 38, m + 20, 16, art.INK)
    c.poly([(m - 18, m + 12), (m - 24, m + 30), (m - 4, m + 14)], CREAM)
    c.rounded(m - 34, m - 26, m + 34, m + 16, 13, CREAM)
    for dx in (-16, 0, 16):
        c.circle(m + dx, m - 5, 6, BLUE)
    return c


def add_sprites(sheet, art):
    sheet.add("menu_popups_topic_bug", bug(art))
    sheet.add("menu_popups_topic_idea", idea(art))
    sheet.add("menu_popups_topic_other", other(art))
