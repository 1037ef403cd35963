"""Main menu art: the round menu buttons with their emblems, the play
buttons, the top bar, the hint pointer, the board ribbon and the on-load
popups' pieces (rate stars).

Every menu button is a coloured disc with a white emblem; the boards a
button opens show the same emblem on their ribbon, so a board reads as the
button that opened it. Emblems are drawn on their own ("menu_emblem_<name>")
and on the disc ("menu_button_<name>").

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

WHITE = (255, 255, 255, 255)
SOFT = (255, 255, 255, 150)

# Button colours, one per board.
COLOURS = {
    "hero": "c8503c", "shop": "2f9a5a", "tower": "5a6ab8", "settings": "6a6a7a", "daily": "d8902a",
    "feedback": "3a8ab8", "rate": "c8a028", "ads": "9a4ac0", "stickman": "3aa8a0", "quest": "8a6a3a",
    "thankyou": "d85a8a", "online": "2a7ad0",
}


def star_points(cx, cy, r_out, r_in):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


# ---------------------------------------------------------------- emblems (128 x 128, white on clear)


def emblem(name, art):
    c = art.Canvas(128, 128)
    m = 64
    if name == "hero":  # a helmet with its visor slit and plume
        c.ellipse(m, 62, 36, 40, WHITE)
        c.rect(m - 36, 62, m + 36, 100, WHITE)
        c.rect(m - 26, 58, m + 26, 68, (0, 0, 0, 0))
        c.rect(m - 26, 58, m + 26, 68, art.INK)
        c.rect(m - 4, 68, m + 4, 100, art.INK)
        c.poly([(m - 6, 22), (m + 6, 22), (m + 18, 4), (m - 2, 10)], SOFT)
    elif name == "shop":  # a bag with its handle
        c.ring(m, 44, 22, 24, 7, WHITE)
        c.rounded(26, 44, 102, 112, 10, WHITE)
        c.circle(m, 76, 14, art.INK)
        c.circle(m, 76, 9, WHITE)
    elif name == "tower":  # a keep with battlements and a door
        c.rect(34, 40, 94, 114, WHITE)
        for x in (30, 50, 70, 88):
            c.rect(x, 22, x + 10, 42, WHITE)
        c.rect(26, 38, 102, 46, WHITE)
        c.ellipse(m, 98, 12, 16, art.INK)
        c.rect(m - 12, 98, m + 12, 114, art.INK)
    elif name == "settings":  # a gear
        for k in range(8):
            a = k * math.pi / 4
            dx, dy = math.cos(a), math.sin(a)
            c.line(m + dx * 20, m + dy * 20, m + dx * 50, m + dy * 50, 18, WHITE)
        c.circle(m, m, 38, WHITE)
        c.circle(m, m, 16, art.INK)
    elif name == "daily":  # a calendar page
        c.rounded(20, 26, 108, 112, 10, WHITE)
        c.rect(20, 26, 108, 48, (255, 200, 120, 255))
        for x in (40, 88):
            c.rect(x - 4, 14, x + 4, 36, WHITE)
        for row in range(2):
            for col in range(3):
                c.rect(32 + col * 24, 58 + row * 24, 46 + col * 24, 72 + row * 24, art.INK)
    elif name == "feedback":  # an envelope
        c.rounded(14, 32, 114, 100, 8, WHITE)
        c.line(18, 36, m, 72, 6, art.INK)
        c.line(110, 36, m, 72, 6, art.INK)
    elif name == "rate":  # a star
        c.poly(star_points(m, 68, 54, 22), WHITE)
    elif name == "ads":  # a screen playing a film
        c.rounded(14, 26, 114, 98, 10, WHITE)
        c.poly([(52, 42), (52, 82), (84, 62)], art.INK)
        c.rect(44, 100, 84, 110, WHITE)
    elif name == "stickman":  # a little running stick figure
        c.circle(m + 8, 26, 13, WHITE)
        c.line(m + 4, 40, m - 6, 78, 10, WHITE)
        c.line(m - 6, 78, m - 30, 110, 10, WHITE)
        c.line(m - 6, 78, m + 20, 104, 10, WHITE)
        c.line(m + 2, 50, m - 28, 62, 9, WHITE)
        c.line(m + 2, 50, m + 32, 40, 9, WHITE)
    elif name == "quest":  # a scroll
        c.rounded(28, 22, 100, 106, 6, WHITE)
        c.ellipse(28, 22, 10, 8, SOFT)
        c.ellipse(100, 106, 10, 8, SOFT)
        for y in (44, 62, 80):
            c.line(40, y, 88, y, 5, art.INK)
    elif name == "thankyou":  # a gift box with a heart
        c.rect(20, 50, 108, 112, WHITE)
        c.rect(14, 36, 114, 54, WHITE)
        c.rect(m - 7, 36, m + 7, 112, (255, 180, 200, 255))
        c.circle(m - 16, 26, 12, WHITE)
        c.circle(m + 16, 26, 12, WHITE)
        c.circle(m - 14, 78, 8, (216, 60, 100, 255))
        c.circle(m + 0, 78, 8, (216, 60, 100, 255))
        c.poly([(m - 22, 82), (m + 8, 82), (m - 7, 98)], (216, 60, 100, 255))
    elif name == "online":  # crossed swords
        for s in (-1, 1):
            c.line(m - s * 44, 108, m + s * 40, 20, 10, WHITE)
            c.line(m - s * 52, 86, m - s * 26, 106, 8, WHITE)
    return c


def round_button(col, emb, art, size=160):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m + 3, m - 1, (0, 0, 0, 90))
    c.circle(m, m, m - 3, art.INK)
    c.circle(m, m, m - 7, art.shade(col, 1.4))
    c.circle(m, m, m - 11, col)
    c.ellipse(m, m - size * 0.22, m * 0.62, size * 0.14, (255, 255, 255, 46))
    c.blit(emb.transformed(scale=0.72), int(m - 64), int(m - 64))
    return c


def close_button(art, size=110):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m + 3, m - 1, (0, 0, 0, 90))
    c.circle(m, m, m - 3, art.INK)
    c.circle(m, m, m - 7, art.rgb("e86a5a"))
    c.circle(m, m, m - 11, art.rgb("c8382c"))
    k = size * 0.2
    c.line(m - k, m - k, m + k, m + k, size * 0.13, WHITE)
    c.line(m - k, m + k, m + k, m - k, size * 0.13, WHITE)
    return c


def play_button(art, col, w=440, h=150, online=False):
    c = art.Canvas(w, h)
    c.rounded(0, 6, w - 1, h - 1, 34, (0, 0, 0, 90))
    c.rounded(0, 0, w - 1, h - 7, 34, art.INK)
    c.rounded(4, 4, w - 5, h - 11, 30, art.shade(col, 0.62))
    c.rounded(4, 4, w - 5, h - 20, 30, col)
    c.rounded(16, 12, w - 17, 40, 14, art.shade(col, 1.25))
    if online:
        return c
    # a play triangle on the left; the label takes the rest
    cx, cy = 74, (h - 14) / 2
    c.circle(cx, cy, 42, art.shade(col, 0.7))
    c.poly([(cx - 14, cy - 24), (cx - 14, cy + 24), (cx + 26, cy)], WHITE)
    return c


def top_bar(art, w=512, h=72):
    c = art.Canvas(w, h)
    c.rect(0, 0, w - 1, h - 1, (20, 24, 40, 210))
    c.rect(0, h - 6, w - 1, h - 1, (232, 192, 80, 255))
    return c


def ribbon(art, w=480, h=92):
    """The board's title ribbon; drawn white, tinted per board."""
    c = art.Canvas(w, h)
    c.poly([(0, 16), (40, 16), (40, h - 8), (0, h - 8), (16, (h + 8) / 2)], (200, 200, 200, 255))
    c.poly([(w - 1, 16), (w - 41, 16), (w - 41, h - 8), (w - 1, h - 8), (w - 17, (h + 8) / 2)], (200, 200, 200, 255))
    c.rounded(28, 0, w - 29, h - 17, 10, art.INK)
    c.rounded(32, 4, w - 33, h - 21, 8, WHITE)
    c.rect(40, 8, w - 41, 22, (255, 255, 255, 255))
    return c


def hint_pointer(art, w=96, h=128):
    """A downward arrow with a glow, pointing at a button from above."""
    c = art.Canvas(w, h)
    m = w / 2
    c.ellipse(m, h - 10, 30, 8, (255, 240, 140, 110))
    c.poly([(m - 22, 6), (m + 22, 6), (m + 22, 58), (m + 44, 58), (m, h - 14), (m - 44, 58), (m - 22, 58)], art.INK)
    c.poly([(m - 15, 13), (m + 15, 13), (m + 15, 65), (m + 31, 65), (m, h - 25), (m - 31, 65), (m - 15, 65)],
           (255, 220, 60, 255))
    c.rect(m - 9, 17, m - 3, 60, (255, 248, 200, 255))
    return c


def rate_star(art, lit, size=110):
    c = art.Canvas(size, size)
    m = size / 2
    c.poly(star_points(m, m + 3, m - 1, (m - 1) * 0.45), art.INK)
    c.poly(star_points(m, m + 3, m - 8, (m - 8) * 0.45), (248, 208, 48, 255) if lit else (84, 80, 96, 255))
    return c


def stickman_scene(art, w=440, h=240):
    """The stick-man popup's picture: a figure running across a hill."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 18, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 15, art.rgb("8ec8f0"))
    c.ellipse(w * 0.3, h + 40, w * 0.55, 120, art.rgb("5f9a45"))
    c.ellipse(w * 0.85, h + 60, w * 0.4, 120, art.rgb("4e8538"))
    c.circle(w - 70, 56, 26, art.rgb("f8e060"))
    fig = emblem("stickman", art)
    for k in range(128 * 128):
        if fig.px[k * 4 + 3]:
            fig.px[k * 4:k * 4 + 3] = bytes(art.INK[:3])
    c.blit(fig.transformed(scale=1.2), int(w / 2 - 64), 40)
    return c


def add_sprites(sheet, art):
    for name, hexcol in COLOURS.items():
        col = art.rgb(hexcol)
        emb = emblem(name, art)
        sheet.add("menu_emblem_" + name, emb)
        sheet.add("menu_button_" + name, round_button(col, emb, art))
    sheet.add("menu_button_close", close_button(art))
    sheet.add("menu_button_play", play_button(art, art.rgb("3aa044")))
    sheet.add("menu_button_play_online", play_button(art, art.rgb("2a6ac0"), online=True))
    sheet.add("menu_top_bar", top_bar(art))
    sheet.add("menu_board_ribbon", ribbon(art))
    sheet.add("menu_hint_pointer", hint_pointer(art))
    sheet.add("menu_rate_star_on", rate_star(art, True))
    sheet.add("menu_rate_star_off", rate_star(art, False))
    sheet.add("menu_stickman_scene", stickman_scene(art))
