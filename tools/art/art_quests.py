"""Art of the quest board: tabs, rows, claim buttons.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

The board wears the quest button's parchment brown: tabs and row plates are
dark leather with a gold rim, the shown tab lights up in amber. Claim is
green, the greyed claim the same shape without colour, the claim by ad
purple with a small film-and-play mark. Tab emblems are white shapes that
the board tints (bright on the shown tab, dim on the others). Large pieces
are drawn at about their shown proportions and stretched by the board.
"""
import math

WHITE = (255, 255, 255, 255)
GOLD = (232, 192, 80, 255)
LEATHER = (74, 54, 36, 255)
LEATHER_DARK = (52, 38, 26, 255)
PARCHMENT = (236, 214, 164, 255)
AMBER = (184, 118, 40, 255)
GREEN = (78, 176, 70, 255)
GREY = (118, 118, 126, 255)
PURPLE = (150, 78, 196, 255)


def tab(art, on, w=280, h=86):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 18, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 15, GOLD if on else art.shade(GOLD, 0.55))
    inside = AMBER if on else LEATHER
    c.rounded(9, 9, w - 10, h - 10, 11, art.shade(inside, 0.75) if on else LEATHER_DARK)
    c.rounded(9, 9, w - 10, h - 16, 11, inside)
    if on:
        c.rounded(18, 13, w - 19, 22, 5, art.shade(AMBER, 1.25))
    return c


def row(art, w=512, h=46):
    """A row plate: drawn at the row's proportions (1360 x 120), so the rim
    keeps one width all round once stretched."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 7, art.INK)
    c.rounded(1.5, 1.5, w - 2.5, h - 2.5, 6, art.shade(GOLD, 0.7))
    c.rounded(3, 3, w - 4, h - 4, 5, LEATHER_DARK)
    c.rounded(3, 3, w - 4, h * 0.45, 5, LEATHER)
    return c


def rank(art, d=84):
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, GOLD)
    c.circle(m, m, m - 10, PARCHMENT)
    return c


def bar_back(art, w=512, h=30):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h / 2 - 1, art.INK)
    c.rounded(3, 3, w - 4, h - 4, h / 2 - 4, (30, 24, 20, 255))
    return c


def bar_fill(art, w=512, h=30):
    c = art.Canvas(w, h)
    col = (198, 116, 26, 255)  # deep amber: the white count over it reads
    c.rounded(3, 3, w - 4, h - 4, h / 2 - 4, art.shade(col, 0.8))
    c.rounded(3, 3, w - 4, h * 0.5, h / 2 - 4, col)
    c.rect(14, 6, w - 15, 8, art.shade(col, 1.25))
    return c


def reward_plate(art, d=104):
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 16, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 14, art.shade(GOLD, 0.75))
    c.rounded(8, 8, d - 9, d - 9, 11, (40, 30, 22, 255))
    c.rect(8, d - 40, d - 9, d - 9, (28, 20, 14, 255))
    return c


def quest_point(art, d=96):
    """The quest-point reward: a gold scroll seal with a star."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 4, art.INK)
    c.circle(m, m, m - 8, GOLD)
    c.circle(m, m, m - 16, art.shade(GOLD, 0.8))
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = 26 if i % 2 == 0 else 11
        pts.append((m + r * math.cos(a), m + 2 + r * math.sin(a)))
    c.poly([(x, y + 2) for x, y in pts], art.INK)
    c.poly(pts, WHITE)
    return c


def emblem(art, kind, d=60):
    """White tab emblems (tinted by the board), with an ink outline."""
    c = art.Canvas(d, d)
    ink = art.INK
    m = d / 2
    if kind == "daily":  # a sun
        for i in range(8):
            a = i * math.pi / 4
            c.line(m + 14 * math.cos(a), m + 14 * math.sin(a), m + 26 * math.cos(a), m + 26 * math.sin(a), 7, ink)
            c.line(m + 14 * math.cos(a), m + 14 * math.sin(a), m + 24 * math.cos(a), m + 24 * math.sin(a), 3, WHITE)
        c.circle(m, m, 15, ink)
        c.circle(m, m, 12, WHITE)
    elif kind == "battle":  # two crossed swords
        for s in (1, -1):
            x0, x1 = (m - 20 * s, m + 20 * s)
            c.line(x0, 10, x1, 46, 9, ink)
            c.line(x0, 10, x1, 46, 4, WHITE)
            c.line(x1 - 9 * s, 40, x1 + 3 * s, 40, 7, ink)
            c.line(x1 - 8 * s, 40, x1 + 2 * s, 40, 3, WHITE)
    elif kind == "heroes":  # a hero's bust: head and shoulders
        c.ellipse(m, m + 20, 24, 16, ink)
        c.ellipse(m, m + 20, 20, 12, WHITE)
        c.circle(m, m - 8, 14, ink)
        c.circle(m, m - 8, 11, WHITE)
    else:  # pets: a paw
        c.ellipse(m, m + 10, 15, 12, ink)
        c.ellipse(m, m + 10, 12, 9, WHITE)
        for dx, dy in ((-17, -6), (-6, -16), (6, -16), (17, -6)):
            c.circle(m + dx, m + dy, 7, ink)
            c.circle(m + dx, m + dy, 5, WHITE)
    return c


def add_sprites(sheet, art):
    sheet.add("quests_tab_on", tab(art, True))
    sheet.add("quests_tab_off", tab(art, False))
    for kind in ("daily", "battle", "heroes", "pets"):
        sheet.add(f"quests_tab_icon_{kind}", emblem(art, kind))
    sheet.add("quests_row", row(art))
    sheet.add("quests_rank", rank(art))
    sheet.add("quests_bar_back", bar_back(art))
    sheet.add("quests_bar_fill", bar_fill(art))
    sheet.add("quests_button_claim", art.glossy_button(GREEN, 250, 92))
    sheet.add("quests_button_fade", art.glossy_button(GREY, 250, 92))
    sheet.add("quests_button_ads", art.glossy_button(PURPLE, 250, 92))
    sheet.add("quests_ad_mark", art.film_mark(62, (214, 52, 44, 255)))
    sheet.add("quests_reward_plate", reward_plate(art))
    sheet.add("quests_icon_point", quest_point(art))
