"""Art of the shop: tabs, the gem video card and its button, tab emblems.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

The shop wears its menu button's green: tabs are dark green plates with a
pale rim, the shown tab lights up in bright green. The gem video card is a
deep teal plate with a gold rim and a pile of gems; its watch button is
green with a white film-and-play mark. Tab emblems are white shapes the
board tints. Large pieces are drawn near their shown proportions and
stretched by the board.
"""
import math

WHITE = (255, 255, 255, 255)
GOLD = (232, 192, 80, 255)
GREEN = (47, 154, 90, 255)
GREEN_DARK = (26, 74, 48, 255)
GREEN_DEEP = (18, 52, 34, 255)
MINT = (168, 226, 186, 255)
TEAL = (24, 70, 84, 255)
TEAL_DARK = (14, 44, 54, 255)
GEM = (64, 196, 232, 255)
GEM_DARK = (30, 112, 170, 255)
CRYSTAL = (196, 110, 232, 255)


def tab(art, on, w=300, h=86):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 18, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 15, MINT if on else art.shade(MINT, 0.5))
    inside = GREEN if on else GREEN_DARK
    c.rounded(9, 9, w - 10, h - 10, 11, art.shade(inside, 0.75))
    c.rounded(9, 9, w - 10, h - 16, 11, inside)
    if on:
        c.rounded(18, 13, w - 19, 22, 5, art.shade(GREEN, 1.3))
    return c


def card(art, w=300, h=400):
    """The gem offer's plate, drawn at its shown proportions (450 x 600)."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 22, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 20, GOLD)
    c.rounded(8, 8, w - 9, h - 9, 16, TEAL_DARK)
    c.rounded(8, 8, w - 9, h * 0.42, 16, TEAL)
    c.rect(20, 54, w - 21, 57, art.shade(GOLD, 0.7))  # under the title line
    return c


def gem(c, art, cx, cy, r, col):
    """One cut gem: a crown of facets over a pointed base."""
    dark = art.shade(col, 0.6)
    top = [(cx - r, cy - r * 0.2), (cx - r * 0.55, cy - r * 0.75), (cx + r * 0.55, cy - r * 0.75),
           (cx + r, cy - r * 0.2)]
    outline = top + [(cx, cy + r)]
    c.poly([(x + (1.5 if x > cx else -1.5), y + (1.5 if y > cy else -1.5)) for x, y in outline], art.INK)
    c.poly(outline, dark)
    c.poly([(cx - r * 0.7, cy - r * 0.2), (cx + r * 0.7, cy - r * 0.2), (cx, cy + r * 0.85)], col)
    c.poly(top + [(cx + r * 0.7, cy - r * 0.2), (cx - r * 0.7, cy - r * 0.2)], art.shade(col, 1.25))
    c.poly([(cx - r * 0.35, cy - r * 0.65), (cx - r * 0.05, cy - r * 0.65), (cx - r * 0.3, cy - r * 0.3)], WHITE)


def gem_pile(art, w=240, h=180):
    c = art.Canvas(w, h)
    c.ellipse(w / 2, h - 24, w / 2 - 10, 18, (0, 0, 0, 90))
    for cx, cy, r in ((62, 118, 42), (178, 118, 42), (120, 128, 48), (90, 72, 38), (152, 72, 38), (120, 42, 34)):
        gem(c, art, cx, cy, r, GEM)
    return c


def emblem(art, kind, d=60):
    """White tab emblems (tinted by the board), with an ink outline."""
    c = art.Canvas(d, d)
    ink = art.INK
    m = d / 2
    if kind == "gems":
        gem(c, art, m, m + 2, 24, WHITE)
    elif kind == "crystals":  # a tall crystal shard
        pts = [(m, 4), (m + 16, m - 4), (m + 10, d - 6), (m - 10, d - 6), (m - 16, m - 4)]
        c.poly([(x + (2 if x > m else -2), y + (2 if y > m else -2)) for x, y in pts], ink)
        c.poly(pts, WHITE)
        c.line(m, 8, m, d - 8, 2, art.shade(WHITE, 0.75))
    elif kind == "offers":  # a ribbon-tied box
        c.rounded(8, 22, d - 9, d - 6, 5, ink)
        c.rounded(11, 25, d - 12, d - 9, 4, WHITE)
        c.rect(m - 5, 22, m + 4, d - 6, ink)
        c.rect(m - 2, 25, m + 1, d - 9, (200, 200, 200, 255))
        c.circle(m - 9, 16, 8, ink)
        c.circle(m + 9, 16, 8, ink)
        c.circle(m - 9, 16, 5, WHITE)
        c.circle(m + 9, 16, 5, WHITE)
    else:  # items: a potion flask
        c.circle(m, m + 8, 20, ink)
        c.circle(m, m + 8, 17, WHITE)
        c.rect(m - 8, 6, m + 8, m - 6, ink)
        c.rect(m - 5, 9, m + 5, m - 4, WHITE)
        c.rect(m - 11, 4, m + 11, 11, ink)
    return c


def crystal_plate(art, w=512, h=80):
    """The plate behind the crystals page's line (shown at 1200 x 190)."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 10, art.INK)
    c.rounded(2, 2, w - 3, h - 3, 9, art.shade(MINT, 0.6))
    c.rounded(5, 5, w - 6, h - 6, 7, GREEN_DEEP)
    return c


def add_sprites(sheet, art):
    sheet.add("shop_tab_on", tab(art, True))
    sheet.add("shop_tab_off", tab(art, False))
    for kind in ("gems", "crystals", "offers", "items"):
        sheet.add(f"shop_tab_icon_{kind}", emblem(art, kind))
    sheet.add("shop_card", card(art))
    sheet.add("shop_gem_pile", gem_pile(art))
    sheet.add("shop_button_video", art.glossy_button(GREEN, 320, 100, radius=20, dark=0.6, light=1.3))
    sheet.add("shop_film_mark", art.film_mark(60, GREEN))
    sheet.add("shop_crystal_plate", crystal_plate(art))
