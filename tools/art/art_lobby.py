"""Art of the two-team lobby and of its menu button.

The lobby's backdrop is one map seen from above, cut in two halves: ours in
blue at the bottom and the bot team's in red at the top, each with its road
running right to left, and a stone wall between them. The matching panel,
its spinner and the record toggle's box and tick go with it. The menu button
is a round menu button like its peers (art_menu's round_button), with two
shields, blue and red, side by side.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

import art_menu

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)
BLUE = "3a6ad0"
RED = "c8423a"


def road(c, art, y, col):
    """A winding road across the whole width at height y, edged in `col`."""
    pts = [(x, y + 10 * math.sin(x / 46.0)) for x in range(-10, c.w + 20, 12)]
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, 22, art.shade(col, 0.55))
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        c.line(x0, y0, x1, y1, 16, art.rgb("b8a27a"))


def tree(c, art, x, y, tint):
    c.ellipse(x, y + 7, 9, 4, (0, 0, 0, 70))
    c.circle(x, y, 9, art.shade(tint, 0.6))
    c.circle(x - 2, y - 2, 6, tint)


def background(art):
    w, h = 512, 288
    c = art.Canvas(w, h)
    mid = h // 2
    top, bottom = art.rgb("5c3a3e"), art.rgb("2f4a62")
    c.rect(0, 0, w - 1, mid - 1, top)
    c.rect(0, mid, w - 1, h - 1, bottom)
    # grass flecks, fixed so the picture is the same on every run
    for k in range(260):
        x = (k * 97) % w
        y = (k * 53 + (k // 7) * 11) % h
        col = art.shade(top if y < mid else bottom, 1.25)
        c.rect(x, y, x + 1, y, col)
    road(c, art, 62, art.rgb(RED))
    road(c, art, h - 62, art.rgb(BLUE))
    for k, (x, y) in enumerate(((40, 24), (130, 108), (300, 20), (420, 112), (470, 30), (210, 116))):
        tree(c, art, x, y, art.rgb("7a8a3a"))
    for k, (x, y) in enumerate(((60, 176), (170, 268), (330, 178), (440, 262), (250, 270), (500, 184))):
        tree(c, art, x, y, art.rgb("3a8a5a"))
    # the wall between the halves, its stones
    c.rect(0, mid - 5, w - 1, mid + 4, art.INK)
    c.rect(0, mid - 3, w - 1, mid + 2, art.rgb("8a8478"))
    for x in range(0, w, 16):
        c.rect(x, mid - 3, x, mid + 2, art.rgb("5a564e"))
    # darkened edges, so the words read over the picture
    for i in range(24):
        a = int(110 * (1 - i / 24.0))
        c.rect(0, i, w - 1, i, (0, 0, 0, a))
        c.rect(0, h - 1 - i, w - 1, h - 1 - i, (0, 0, 0, a))
    return c


def panel(art, w=380, h=200):
    c = art.Canvas(w, h)
    c.rounded(0, 4, w - 1, h - 1, 22, (0, 0, 0, 100))
    c.rounded(0, 0, w - 1, h - 5, 22, art.rgb("e8c050"))
    c.rounded(4, 4, w - 5, h - 9, 18, art.INK)
    c.rounded(7, 7, w - 8, h - 12, 16, art.rgb("262d48"))
    return c


def spinner(art, size=128):
    """Eight dots on a ring, fading round: it reads as turning when it turns."""
    c = art.Canvas(size, size)
    m = size / 2
    c.ring(m, m, m - 6, m - 6, 6, (255, 255, 255, 40))
    for k in range(8):
        ang = k * math.pi / 4
        x, y = m + (m - 9) * math.cos(ang), m + (m - 9) * math.sin(ang)
        alpha = 60 + int(195 * k / 7)
        c.circle(x, y, 9, (232, 192, 80, alpha))
    return c


def toggle_box(art, size=64):
    c = art.Canvas(size, size)
    c.rounded(2, 2, size - 3, size - 3, 10, art.INK)
    c.rounded(6, 6, size - 7, size - 7, 7, WHITE)
    return c


def toggle_check(art, size=64):
    c = art.Canvas(size, size)
    green = art.rgb("2c9a40")
    c.line(15, 33, 27, 46, 8, green)
    c.line(27, 46, 50, 17, 8, green)
    return c


def shield(c, art, cx, col):
    top, bottom = 26, 104
    pts = [(cx - 26, top), (cx + 26, top), (cx + 26, 64), (cx, bottom), (cx - 26, 64)]
    c.poly([(x, y + 3) for x, y in pts], (0, 0, 0, 80))
    c.poly(pts, WHITE)
    inner = [(cx - 20, top + 6), (cx + 20, top + 6), (cx + 20, 62), (cx, bottom - 9), (cx - 20, 62)]
    c.poly(inner, col)


def menu_emblem(art):
    c = art.Canvas(128, 128)
    shield(c, art, 36, art.rgb(BLUE))
    shield(c, art, 92, art.rgb(RED))
    return c


def add_sprites(sheet, art):
    sheet.add("lobby_background", background(art))
    sheet.add("lobby_panel", panel(art))
    sheet.add("lobby_spinner", spinner(art))
    sheet.add("lobby_toggle_box", toggle_box(art))
    sheet.add("lobby_toggle_check", toggle_check(art))
    sheet.add("lobby_menu_button", art_menu.round_button(art.rgb("6a4ab0"), menu_emblem(art), art))
