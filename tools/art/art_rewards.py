"""Art of the menu's reward flights and currency counters: the counter plate,
the currency icons that sit on the plates and fly into them (gem, crystal,
badge, battle-pass point, VIP point, coin) and the glow that trails a homing
icon.

Icons are drawn at 64 px with a dark outline so that they read over the
world map and over the popups' dim.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

CLEAR = (0, 0, 0, 0)


def _rounded(c, x0, y0, x1, y1, r, col):
    def inside(x, y):
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    c.fill(inside, x0, y0, x1, y1, col)


def counter_frame(art, w=220, h=64):
    """A dark rounded plate with a light rim; the icon sits at its left end."""
    c = art.Canvas(w, h)
    _rounded(c, 0, 0, w - 1, h - 1, 30, art.INK)
    _rounded(c, 3, 3, w - 4, h - 4, 27, (96, 84, 120, 255))
    _rounded(c, 6, 6, w - 7, h - 7, 24, (34, 30, 52, 255))
    c.rect(40, 10, w - 30, 12, (255, 255, 255, 22))
    return c


def gem(art, d=64):
    """The game's cyan diamond gem (the one the gift boards show), cut in facets."""
    c = art.Canvas(d, d)
    m = d / 2
    c.poly([(m, 3), (d - 6, 22), (m, d - 4), (6, 22)], art.INK)
    c.poly([(m, 8), (d - 12, 22), (m, d - 11), (12, 22)], art.rgb("38c8e8"))
    c.poly([(m, 8), (m + 9, 22), (m - 9, 22)], art.rgb("b8f4ff"))
    c.poly([(m, 22 + 1), (d - 12, 22), (m, d - 11)], art.rgb("1e94b8"))
    c.line(m - 12, 24, m - 3, 40, 3, (230, 252, 255, 190))
    return c


def crystal(art, d=64):
    """A tall violet crystal in facets, told apart from the gem."""
    c = art.Canvas(d, d)
    m = d / 2
    w = d * 0.27
    c.poly([(m, 3), (m + w, 18), (m + w, d - 18), (m, d - 3), (m - w, d - 18), (m - w, 18)], art.INK)
    c.poly([(m, 7), (m + w - 3, 20), (m + w - 3, d - 20), (m, d - 7), (m - w + 3, d - 20), (m - w + 3, 20)],
           (150, 80, 220, 255))
    c.poly([(m, 7), (m + w - 3, 20), (m, 27), (m - w + 3, 20)], (214, 170, 255, 255))
    c.poly([(m, 27), (m + w - 3, 20), (m + w - 3, d - 20), (m, d - 7)], (108, 50, 176, 255))
    c.line(m - w + 9, 26, m - w + 9, d - 22, 3, (236, 214, 255, 200))
    return c


def badge(art, d=64):
    """A blue shield with a gold star: the towers' upgrade badge."""
    c = art.Canvas(d, d)
    m = d / 2
    shield = [(8, 8), (d - 8, 8), (d - 8, 30), (m, d - 4), (8, 30)]
    c.poly(shield, art.INK)
    c.poly([(12, 12), (d - 12, 12), (d - 12, 30), (m, d - 10), (12, 30)], (52, 104, 200, 255))
    c.poly([(12, 12), (m, 12), (m, d - 10), (12, 30)], (76, 136, 228, 255))
    pts = []
    for k in range(10):
        r = 12 if k % 2 == 0 else 5
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((m + r * math.cos(a), 30 + r * math.sin(a)))
    c.poly(pts, (252, 212, 64, 255))
    return c


def point(art, body, mark, d=64):
    """A round token with a bright rim and a mark in its middle."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 3, art.INK)
    c.circle(m, m, m - 7, art.shade(body, 0.7))
    c.circle(m, m - 2, m - 10, body)
    mark(c, m)
    return c


def add_sprites(sheet, art):
    sheet.add("rewards_counter_frame", counter_frame(art))
    sheet.add("rewards_icon_gem", gem(art))
    sheet.add("rewards_icon_crystal", crystal(art))
    sheet.add("rewards_icon_badges", badge(art))

    def pass_mark(c, m):
        c.poly([(m - 10, m - 12), (m + 10, m - 12), (m + 10, m + 12), (m, m + 5), (m - 10, m + 12)],
               (255, 244, 214, 255))

    def vip_mark(c, m):
        c.poly([(m - 14, m - 8), (m - 7, m + 2), (m, m - 12), (m + 7, m + 2), (m + 14, m - 8), (m + 11, m + 10),
                (m - 11, m + 10)], (255, 226, 96, 255))

    def coin_mark(c, m):
        c.ring(m, m - 2, 13, 13, 3, (255, 240, 160, 255))
        c.rect(m - 2, m - 10, m + 2, m + 6, (255, 240, 160, 255))

    sheet.add("rewards_icon_battle_pass", point(art, (214, 84, 60, 255), pass_mark))
    sheet.add("rewards_icon_vip", point(art, (120, 60, 170, 255), vip_mark))
    sheet.add("rewards_icon_coin", point(art, (232, 172, 40, 255), coin_mark))

    # A soft warm glow behind a homing icon.
    d = 96
    trail = art.Canvas(d, d)
    for k in range(12, 0, -1):
        r = d / 2 * k / 12
        trail.circle(d / 2, d / 2, r, (255, 236, 150, int(26 * (13 - k) / 12) + 4))
    sheet.add("rewards_trail", trail)
