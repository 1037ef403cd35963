"""Art of the tower board: list cells, tower pictures, deck slots.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Each tower keeps the colour and mark it wears on the battle's tower panel
(art_panel's KIND_COLOURS and symbol), so the board's pictures and the build
buttons read as the same tower: the list cell ("inventory_tower_<id>") is a
square tile with the tower's keep, the large picture
("tower_board_preview_<id>") the keep on a hill with its banner. The board
greys the large picture itself for a locked tower. The rest is the board's
own furniture in the menu's dark plates and gold rims.
"""
import math

import art_panel

GOLD = (240, 200, 56, 255)
GOLD_DARK = (168, 128, 30, 255)
PLATE = (44, 38, 60, 255)
PLATE_TOP = (70, 60, 92, 255)
STONE = (214, 204, 184, 255)
WHITE = (255, 255, 255, 255)

TOWERS = ("trooper", "archer", "wizard", "turret", "golem", "electric", "ice", "alien", "fridge")
CELL = 108
PREVIEW = 240


def colour(art, kind):
    return art.rgb(art_panel.KIND_COLOURS[kind])


def keep(art, c, kind, cx, base, w, h, roof=True):
    """A stone keep w wide and h high standing on (cx, base), with its
    battlements, a roof or crown in the kind's colour and the kind's mark."""
    col = colour(art, kind)
    x0, x1, top = cx - w / 2, cx + w / 2, base - h
    c.rect(x0 - 3, top - 3, x1 + 3, base, art.INK)
    c.rect(x0, top, x1, base - 3, STONE)
    for yy in range(int(top + h * 0.18), int(base - 4), max(6, int(h / 7))):
        c.line(x0 + 2, yy, x1 - 2, yy, max(1.5, w / 60), art.shade(STONE, 0.82))
    bw = w / 5
    for k in range(3):
        bx = x0 + k * 2 * bw
        c.rect(bx - 1, top - bw * 0.9, bx + bw + 1, top, art.INK)
        c.rect(bx + 2, top - bw * 0.9 + 3, bx + bw - 2, top, STONE)
    if roof:
        c.poly([(x0 - w * 0.08, top - bw * 0.9), (cx, top - bw * 0.9 - h * 0.42), (x1 + w * 0.08, top - bw * 0.9)],
               art.INK)
        c.poly([(x0 - w * 0.02, top - bw * 0.9 - 2), (cx, top - bw * 0.9 - h * 0.36),
                (x1 + w * 0.02, top - bw * 0.9 - 2)], col)
    # The door and the mark above it.
    c.rounded(cx - w * 0.14, base - h * 0.28, cx + w * 0.14, base - 2, w * 0.1, art.INK)
    c.rounded(cx - w * 0.1, base - h * 0.25, cx + w * 0.1, base - 3, w * 0.08, (90, 60, 36, 255))
    c.circle(cx, top + h * 0.36, w * 0.27, art.INK)
    c.circle(cx, top + h * 0.36, w * 0.23, art.shade(col, 0.7))
    art_panel.symbol(art, c, kind, cx, top + h * 0.36, w * 0.15, col)


def inventory_cell(art, kind):
    """The list's tile: the kind's colour behind its keep."""
    col = colour(art, kind)
    n = CELL
    c = art.Canvas(n, n)
    c.rounded(0, 0, n - 1, n - 1, 16, art.INK)
    c.rounded(3, 3, n - 4, n - 4, 14, art.shade(col, 0.45))
    for k in range(10, 0, -1):
        c.circle(n / 2, n * 0.44, n * 0.44 * k / 10, art.shade(col, 0.5 + 0.5 * (1 - k / 10)))
    c.ellipse(n / 2, n * 0.9, n * 0.34, n * 0.07, (0, 0, 0, 90))
    keep(art, c, kind, n / 2, n * 0.9, n * 0.44, n * 0.46)
    return c


def preview(art, kind):
    """The detail panel's picture: the keep on a grassy hill, its banner flying."""
    col = colour(art, kind)
    n = PREVIEW
    c = art.Canvas(n, n)
    m = n / 2
    c.ellipse(m, n * 0.86, n * 0.42, n * 0.1, art.INK)
    c.ellipse(m, n * 0.85, n * 0.4, n * 0.085, (88, 150, 64, 255))
    c.ellipse(m, n * 0.83, n * 0.32, n * 0.05, (118, 178, 82, 255))
    keep(art, c, kind, m, n * 0.86, n * 0.42, n * 0.5)
    # The banner on a pole beside the roof.
    px, py = m + n * 0.3, n * 0.14
    c.line(px, py, px, n * 0.62, 5, art.INK)
    c.line(px, py, px, n * 0.62, 2.5, (150, 110, 70, 255))
    c.poly([(px, py), (px - n * 0.16, py + n * 0.05), (px, py + n * 0.11)], art.INK)
    c.poly([(px - 2, py + 4), (px - n * 0.13, py + n * 0.055), (px - 2, py + n * 0.09)], col)
    return c


def preview_stage(art):
    n = 300
    c = art.Canvas(n, n)
    m = n / 2
    c.circle(m, m, m - 1, art.INK)
    for k in range(14, 0, -1):
        c.circle(m, m, (m - 7) * k / 14, art.shade((58, 70, 118, 255), 0.5 + 0.7 * (1 - k / 14)))
    c.ring(m, m, m - 7, m - 7, 5, GOLD)
    return c


def cell_plate(art):
    n = 124
    c = art.Canvas(n, n)
    c.rounded(0, 0, n - 1, n - 1, 18, art.INK)
    c.rounded(3, 3, n - 4, n - 4, 16, GOLD_DARK)
    c.rounded(6, 6, n - 7, n - 7, 14, PLATE)
    c.rounded(9, 9, n - 10, n // 3, 10, PLATE_TOP)
    return c


def frame(art, n, col, t, r=20):
    c = art.Canvas(n, n)
    c.rounded(0, 0, n - 1, n - 1, r, art.INK)
    c.rounded(2, 2, n - 3, n - 3, r - 1, col)
    c.rounded(2 + t, 2 + t, n - 3 - t, n - 3 - t, max(2, r - t), (0, 0, 0, 0))
    # rounded() blends, so the hole is cut by hand.
    for y in range(2 + t + 1, n - 3 - t):
        for x in range(2 + t + 1, n - 3 - t):
            dx = max(2 + t + r - t - x, 0, x - (n - 3 - t - (r - t)))
            dy = max(2 + t + r - t - y, 0, y - (n - 3 - t - (r - t)))
            if dx * dx + dy * dy <= (r - t) ** 2:
                i = (y * n + x) * 4
                c.px[i:i + 4] = bytes((0, 0, 0, 0))
    return c


def glow_frame(art, n):
    """The slot's highlight while a tower waits: a gold rim with a soft glow."""
    c = art.Canvas(n, n)
    for k in range(8):
        a = 30 + k * 22
        c.rounded(k, k, n - 1 - k, n - 1 - k, 24 - k, (255, 220, 90, a))
    inner = 12
    for y in range(inner, n - inner):
        for x in range(inner, n - inner):
            i = (y * n + x) * 4
            c.px[i:i + 4] = bytes((0, 0, 0, 0))
    return c


def slot(art):
    """A deck slot: a sunken dark socket in a stone rim."""
    n = 118
    c = art.Canvas(n, n)
    c.rounded(0, 0, n - 1, n - 1, 20, art.INK)
    c.rounded(3, 3, n - 4, n - 4, 18, (120, 112, 104, 255))
    c.rounded(8, 8, n - 9, n - 9, 14, (24, 22, 34, 255))
    c.rounded(10, 10, n - 11, n // 2, 12, (34, 31, 48, 255))
    for dx, dy in ((0, 0), (1, 0), (0, 1), (1, 1)):
        x, y = 12 + dx * (n - 25), 12 + dy * (n - 25)
        c.circle(x, y, 3, (90, 84, 78, 255))
    return c


def lock(art, n=44):
    c = art.Canvas(n, n)
    m = n / 2
    c.ring(m, n * 0.38, n * 0.26, n * 0.26, n * 0.11, art.INK)
    c.ring(m, n * 0.38, n * 0.22, n * 0.22, n * 0.06, (200, 200, 210, 255))
    c.rounded(n * 0.14, n * 0.42, n * 0.86, n * 0.96, 5, art.INK)
    c.rounded(n * 0.19, n * 0.47, n * 0.81, n * 0.91, 4, GOLD)
    c.circle(m, n * 0.64, n * 0.07, art.INK)
    c.rect(m - n * 0.03, n * 0.64, m + n * 0.03, n * 0.8, art.INK)
    return c


def in_deck(art, n=42):
    """The list's mark of a tower in the deck: a green badge with a tick."""
    c = art.Canvas(n, n)
    m = n / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (58, 168, 74, 255))
    c.line(m - n * 0.22, m, m - n * 0.05, m + n * 0.18, n * 0.12, WHITE)
    c.line(m - n * 0.05, m + n * 0.18, m + n * 0.25, m - n * 0.2, n * 0.12, WHITE)
    return c


def add_sprites(sheet, art):
    for kind in TOWERS:
        sheet.add(f"inventory_tower_{kind}", inventory_cell(art, kind))
    for kind in TOWERS:
        sheet.add(f"tower_board_preview_{kind}", preview(art, kind))
    sheet.add("tower_board_preview_stage", preview_stage(art))
    sheet.add("tower_board_cell", cell_plate(art))
    sheet.add("tower_board_cell_selected", frame(art, 128, GOLD, 6))
    sheet.add("tower_board_slot", slot(art))
    sheet.add("tower_board_slot_highlight", glow_frame(art, 134))
    sheet.add("tower_board_slot_marker", frame(art, 124, (120, 220, 255, 255), 5))
    sheet.add("tower_board_lock", lock(art))
    sheet.add("tower_board_in_deck", in_deck(art))
