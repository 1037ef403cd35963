"""Art of the local test ad and the consent dialog.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""


def add_sprites(sheet, art):
    consent_sprites(sheet, art)
    test_ad_sprites(sheet, art)


# ---------------------------------------------------------------- consent dialog


def _shield_inside(w, h, m):
    """Inside test of a shield of w x h with margin m: straight sides down to
    60 % of its height, then curving in to a point at the bottom."""
    x0, x1, y0, y1 = m, w - 1 - m, m, h - 1 - m
    cx = (x0 + x1) / 2.0
    half = (x1 - x0) / 2.0
    knee = y0 + (y1 - y0) * 0.6

    def inside(x, y):
        if y < y0 or y > y1:
            return False
        if y <= knee:
            # a shallow dip in the middle of the top edge
            dip = 6.0 * (1 - ((x - cx) / half) ** 2) if x0 <= x <= x1 else 0
            return x0 <= x <= x1 and y >= y0 + dip
        t = (y - knee) / (y1 - knee)
        reach = half * (1 - t ** 1.6)
        return abs(x - cx) <= reach
    return inside


def consent_icon(art):
    """A gold-rimmed blue shield with a white tick: the consent dialog's sign."""
    w, h = 120, 136
    c = art.Canvas(w, h)
    for m, col in ((0, art.INK), (3, (232, 186, 70, 255)), (10, (132, 92, 30, 255)), (13, (52, 108, 176, 255))):
        c.fill(_shield_inside(w, h, m), 0, 0, w, h, col)
    # a lighter band on the upper left for some depth
    inner = _shield_inside(w, h, 13)
    c.fill(lambda x, y: inner(x, y) and x < w / 2 and y < h * 0.55, 0, 0, w, h, (86, 146, 210, 255))
    c.line(36, 70, 54, 90, 14, art.INK)
    c.line(54, 90, 88, 48, 14, art.INK)
    c.line(36, 68, 54, 87, 9, (255, 255, 255, 255))
    c.line(54, 87, 87, 47, 9, (255, 255, 255, 255))
    return c


def consent_sprites(sheet, art):
    sheet.add("ads_consent_icon", consent_icon(art))


# ---------------------------------------------------------------- local test ad


def test_ad_card(art):
    """The test ad's card: a night-blue board with test-pattern colour bars
    along the top, a gold frame and a dark inset where the texts go."""
    w, h = 512, 288
    c = art.Canvas(w, h)
    art.solid(c, 0, 0, w - 1, h - 1, art.INK)
    art.solid(c, 3, 3, w - 4, h - 4, (232, 186, 70, 255))
    art.solid(c, 6, 6, w - 7, h - 7, (22, 30, 58, 255))
    bars = [(235, 235, 235), (236, 206, 60), (70, 200, 210), (80, 190, 90), (200, 80, 190), (214, 64, 56),
            (60, 86, 200)]
    bw = (w - 24) // len(bars)
    for i, col in enumerate(bars):
        x0 = 12 + i * bw
        art.solid(c, x0, 12, x0 + bw - 2, 40, col + (255,))
    art.solid(c, 12, 44, w - 13, 46, (232, 186, 70, 255))
    art.solid(c, 18, 56, w - 19, h - 19, (12, 16, 34, 255))
    # thin scan lines for a screen look
    for y in range(58, h - 20, 6):
        art.solid(c, 20, y, w - 21, y, (20, 26, 50, 255))
    return c


def test_ad_badge(art):
    """A round gold badge with a play sign: marks the card as a video ad."""
    c = art.Canvas(96, 96)
    c.circle(48, 49, 46, art.rgb("1a1a24", 140))
    c.circle(48, 48, 44, art.INK)
    c.circle(48, 48, 40, (232, 186, 70, 255))
    c.circle(48, 48, 33, (178, 126, 34, 255))
    c.poly([(38, 28), (70, 48), (38, 68)], art.INK)
    c.poly([(41, 33), (64, 48), (41, 63)], (255, 250, 232, 255))
    return c


def test_ad_banner(art):
    """The banner strip: a teal band with a gold edge along its top."""
    w, h = 512, 60
    c = art.Canvas(w, h)
    art.solid(c, 0, 0, w - 1, h - 1, art.INK)
    art.solid(c, 0, 3, w - 1, 5, (232, 186, 70, 255))
    for y in range(6, h):
        k = (y - 6) / float(h - 6)
        art.solid(c, 0, y, w - 1, y, (int(24 + 20 * k), int(92 - 30 * k), int(104 - 30 * k), 255))
    return c


def test_ad_sprites(sheet, art):
    sheet.add("ads_test_card", test_ad_card(art))
    sheet.add("ads_test_badge", test_ad_badge(art))
    sheet.add("ads_test_banner", test_ad_banner(art))
    sheet.add("ads_close_ring", close_ring(art))
    sheet.add("ads_close_ring_disc", close_ring_disc(art))


# ---------------------------------------------------------------- close delay ring


def close_ring(art):
    """The ring that fills around the seconds left before an ad may close:
    a thick gold band with a dark outline on both edges."""
    d = 128
    c = art.Canvas(d, d)
    m = d / 2.0
    c.ring(m, m, m - 1, m - 1, 18, art.rgb("1b2233"))
    c.ring(m, m, m - 4, m - 4, 12, art.rgb("f6c744"))
    return c


def close_ring_disc(art):
    """The dark disc inside the ring that the seconds are written on."""
    d = 96
    c = art.Canvas(d, d)
    m = d / 2.0
    c.circle(m, m, m - 1, art.rgb("1b2233", 235))
    c.ring(m, m, m - 1, m - 1, 3, art.rgb("4a5570"))
    return c
