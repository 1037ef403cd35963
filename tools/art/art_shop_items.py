"""Art of the shop's battle-item rows: row plates, the icon plate, the claim
and buy buttons, the refill timer with its clock, the full mark and the hint
mark.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Rows sold for crystals are dark slate with a cool blue rim; free refill rows
are dark green with a gold rim, so the two kinds tell apart at a glance.
Claim is green, buy is crystal blue, the timer a dark inset, the full mark
gold. Large pieces are drawn at about their shown proportions and stretched
by the page.
"""
import math

WHITE = (255, 255, 255, 255)
GOLD = (232, 192, 80, 255)
BLUE_RIM = (110, 170, 230, 255)
SLATE = (44, 52, 74, 255)
SLATE_DARK = (32, 38, 56, 255)
FOREST = (38, 78, 52, 255)
FOREST_DARK = (26, 56, 38, 255)
GREEN = (78, 176, 70, 255)
CRYSTAL = (58, 132, 214, 255)
RED = (214, 52, 44, 255)


def row(art, rim, top, bottom, w=504, h=56):
    """A row plate at the row's proportions (1360 x 150)."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 8, art.INK)
    c.rounded(1.5, 1.5, w - 2.5, h - 2.5, 7, art.shade(rim, 0.8))
    c.rounded(3.5, 3.5, w - 4.5, h - 4.5, 6, bottom)
    c.rounded(3.5, 3.5, w - 4.5, h * 0.45, 6, top)
    return c


def icon_plate(art, d=132):
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 20, art.INK)
    c.rounded(5, 5, d - 6, d - 6, 17, art.shade(GOLD, 0.75))
    c.rounded(10, 10, d - 11, d - 11, 13, (24, 22, 34, 255))
    c.rect(10, d * 0.6, d - 11, d - 11, (18, 16, 26, 255))
    return c


def timer_plate(art, w=250, h=96):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 18, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 15, (70, 62, 50, 255))
    c.rounded(8, 8, w - 9, h - 9, 12, (22, 20, 28, 255))
    return c


def max_plate(art, w=250, h=96):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 18, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 15, art.shade(GOLD, 0.7))
    c.rounded(8, 8, w - 9, h - 9, 12, (112, 78, 26, 255))
    c.rounded(8, 8, w - 9, h * 0.45, 12, (140, 98, 34, 255))
    return c


def clock(art, d=60):
    """A round clock face at ten past ten: the refill is under way."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 2, art.INK)
    c.circle(m, m, m - 6, WHITE)
    for i in range(12):
        a = i * math.pi / 6
        c.circle(m + (m - 11) * math.cos(a), m + (m - 11) * math.sin(a), 1.8, art.INK)
    c.line(m, m, m, m - 17, 4, art.INK)
    c.line(m, m, m + 12, m + 4, 4, art.INK)
    c.circle(m, m, 3.5, RED)
    return c


def hint(art, d=54):
    """A red round mark with a white plus: this item's stock just grew."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, RED)
    c.circle(m - 5, m - 6, m - 16, art.shade(RED, 1.25))
    c.rect(m - 13, m - 4, m + 13, m + 4, art.INK)
    c.rect(m - 4, m - 13, m + 4, m + 13, art.INK)
    c.rect(m - 11, m - 2, m + 11, m + 2, WHITE)
    c.rect(m - 2, m - 11, m + 2, m + 11, WHITE)
    return c


def add_sprites(sheet, art):
    sheet.add("shop_items_row", row(art, BLUE_RIM, SLATE, SLATE_DARK))
    sheet.add("shop_items_row_free", row(art, GOLD, FOREST, FOREST_DARK))
    sheet.add("shop_items_icon_plate", icon_plate(art))
    sheet.add("shop_items_button_claim", art.glossy_button(GREEN, 250, 96))
    sheet.add("shop_items_button_buy", art.glossy_button(CRYSTAL, 250, 96))
    sheet.add("shop_items_timer_plate", timer_plate(art))
    sheet.add("shop_items_max_plate", max_plate(art))
    sheet.add("shop_items_clock", clock(art))
    sheet.add("shop_items_hint", hint(art))
