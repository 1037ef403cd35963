"""Art of the gift boards: the daily calendar's day cards and the reward
ladder's step plates, path markers and claim button.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

The calendar wears the daily button's warm orange: day cards are a dark
wood plate with an orange rim, the claimable day gets a bright golden glow
ring round it, a claimed day is shaded over with a green tick. The ladder
wears the video button's purple: step plates with a violet rim, markers of
the path lit gold up to the current step. Claim buttons are green. Large
pieces are drawn at about their shown proportions and stretched.
"""

WHITE = (255, 255, 255, 255)
GOLD = (240, 196, 72, 255)
ORANGE = (216, 144, 42, 255)
WOOD = (70, 46, 30, 255)
WOOD_DARK = (50, 32, 22, 255)
PURPLE = (154, 74, 192, 255)
VIOLET_DARK = (48, 30, 66, 255)
VIOLET = (70, 44, 96, 255)
GREEN = (78, 176, 70, 255)
GREY = (96, 96, 108, 255)


def day_card(art, w=220, h=330):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 22, art.INK)
    c.rounded(4, 4, w - 5, h - 5, 19, ORANGE)
    c.rounded(10, 10, w - 11, h - 11, 14, WOOD_DARK)
    c.rounded(10, 10, w - 11, h * 0.42, 14, WOOD)
    # The day's band at the top, under its number.
    c.rounded(16, 16, w - 17, 62, 10, art.shade(ORANGE, 0.55))
    return c


def rounded_inside(x0, y0, x1, y1, r):
    def inside(x, y):
        dx = max(x0 + r - x, 0, x - (x1 - r))
        dy = max(y0 + r - y, 0, y - (y1 - r))
        return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= r * r
    return inside


def day_glow(art, w=244, h=354, band=16):
    """A frame laid over the card's rim: bright gold, fading outwards; the
    inside stays clear so the card shows through."""
    c = art.Canvas(w, h)
    hole = rounded_inside(band, band, w - 1 - band, h - 1 - band, 18)
    for k, a in ((0, 70), (4, 130), (8, 200), (11, 255)):
        outer = rounded_inside(k, k, w - 1 - k, h - 1 - k, 32 - k)
        c.fill(lambda x, y: outer(x, y) and not hole(x, y), 0, 0, w - 1, h - 1, (255, 220, 100, a))
    return c


def day_shade(art, w=220, h=330):
    c = art.Canvas(w, h)
    c.rounded(4, 4, w - 5, h - 5, 19, (0, 0, 0, 140))
    return c


def tick(art, w=130, h=110, col=GREEN):
    c = art.Canvas(w, h)
    pts = [(16, 58), (48, 92), (w - 16, 18)]
    c.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], 26, art.INK)
    c.line(pts[1][0], pts[1][1], pts[2][0], pts[2][1], 26, art.INK)
    c.line(pts[0][0], pts[0][1], pts[1][0], pts[1][1], 16, col)
    c.line(pts[1][0], pts[1][1], pts[2][0], pts[2][1], 16, col)
    return c


def step_plate(art, w=400, h=430):
    c = art.Canvas(w, h)
    c.rounded(1, 1, w - 2, h - 2, 28, art.INK)
    c.rounded(5, 5, w - 6, h - 6, 24, PURPLE)
    c.rounded(12, 12, w - 13, h - 13, 18, VIOLET_DARK)
    c.rounded(12, 12, w - 13, h * 0.45, 18, VIOLET)
    c.rounded(24, 22, w - 25, 84, 12, art.shade(PURPLE, 0.6))
    return c


def node(art, lit, d=64):
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    if lit:
        c.circle(m, m, m - 5, GOLD)
        c.circle(m, m, m - 13, art.shade(GOLD, 1.2))
        c.circle(m - 6, m - 6, 5, WHITE)
    else:
        c.circle(m, m, m - 5, GREY)
        c.circle(m, m, m - 13, art.shade(GREY, 0.7))
    return c


def path_dot(art, d=22):
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, art.shade(PURPLE, 1.25))
    return c


def button(art, col, w=290, h=96):
    c = art.Canvas(w, h)
    c.rounded(1, 4, w - 2, h - 2, 20, art.INK)
    c.rounded(4, 8, w - 5, h - 5, 17, art.shade(col, 0.65))
    c.rounded(4, 4, w - 5, h - 14, 17, col)
    c.rounded(16, 10, w - 17, 22, 6, art.shade(col, 1.2))
    return c


def reward_plate(art, d=110):
    c = art.Canvas(d, d)
    c.rounded(1, 1, d - 2, d - 2, 18, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 15, art.shade(GOLD, 0.7))
    c.rounded(8, 8, d - 9, d - 9, 12, (36, 28, 40, 255))
    return c


def add_sprites(sheet, art):
    sheet.add("gifts_day_card", day_card(art))
    sheet.add("gifts_day_glow", day_glow(art))
    sheet.add("gifts_day_shade", day_shade(art))
    sheet.add("gifts_day_tick", tick(art))
    sheet.add("gifts_step_plate", step_plate(art))
    sheet.add("gifts_step_tick", tick(art, 120, 110, GOLD))
    sheet.add("gifts_node_off", node(art, False))
    sheet.add("gifts_node_on", node(art, True))
    sheet.add("gifts_path_dot", path_dot(art))
    sheet.add("gifts_button_watch", button(art, GREEN))
    sheet.add("gifts_reward_plate", reward_plate(art))
