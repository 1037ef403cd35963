"""Art of the battle's victory, defeat and pause boards: each board's panel,
its title ribbon (unrolling, then a slow glint), the star sockets and the
stars that pop into them, the reward tray with its cells, the one-time
badge and the crystal's picture, the defeat tip box, and the pause board's
enemy list: its frame, the row with the portrait socket, and the icons over
the stat columns.

The panels are drawn at about half the size they are shown at and stretched
by the boards; they are made of flat bands so that they stay crisp. Every
inside is dark so that the boards' light texts read on it.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. skeletons(art) gives the
ribbons' and the stars' animations.
"""
import math

WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)

# One look per board: frame, frame shadow, inside, the band behind the title,
# the ribbon's cloth and its edge.
LOOKS = {
    "victory": {"frame": (236, 190, 72, 255), "shadow": (140, 96, 32, 255), "inside": (30, 28, 58, 255),
                "band": (44, 38, 84, 255), "cloth": (146, 30, 40, 255), "edge": (246, 206, 92, 255)},
    "defeat": {"frame": (128, 132, 150, 255), "shadow": (70, 62, 74, 255), "inside": (26, 24, 32, 255),
               "band": (48, 30, 36, 255), "cloth": (62, 66, 88, 255), "edge": (168, 60, 56, 255)},
    "pause": {"frame": (112, 150, 206, 255), "shadow": (52, 70, 112, 255), "inside": (22, 30, 50, 255),
              "band": (32, 46, 78, 255), "cloth": (34, 70, 138, 255), "edge": (176, 208, 246, 255)},
}


def star_points(cx, cy, r_out, r_in, turn=0.0):
    pts = []
    for k in range(10):
        a = -math.pi / 2 + turn + k * math.pi / 5
        r = r_out if k % 2 == 0 else r_in
        pts.append((cx + math.cos(a) * r, cy + math.sin(a) * r))
    return pts


def diamond(c, x, y, r, col):
    c.poly([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], col)


# ---------------------------------------------------------------- panels


def board_panel(art, look, w, h, band=40, rays=False, footer=52):
    """A board's panel: a dark frame edge, the coloured frame with its
    shadow line, corner studs, a band under the title, a darker foot where
    the buttons stand; the victory panel has a glow of rays behind its
    stars."""
    L = LOOKS[look]
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 14, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 12, L["frame"])
    c.rounded(9, 9, w - 10, h - 10, 8, L["shadow"])
    c.rounded(11, 11, w - 12, h - 12, 7, L["inside"])
    # The title band, with a thin rule of the frame's colour below it.
    c.rect(11, 11, w - 12, 11 + band, L["band"])
    c.rect(11, 12 + band, w - 12, 13 + band, L["shadow"])
    # The foot: a shade darker, where the buttons stand.
    foot = art.shade(L["inside"], 0.7)
    c.rect(11, h - 12 - footer, w - 12, h - 12, foot)
    c.rect(11, h - 13 - footer, w - 12, h - 12 - footer, L["shadow"])
    if rays:
        cx, cy = w / 2, band + 60
        for k in range(16):
            a = k * math.pi / 8 + math.pi / 16
            dx, dy = math.cos(a), math.sin(a)
            ln = 150
            side = 0.08
            pts = [(cx, cy),
                   (cx + math.cos(a - side) * ln, cy + math.sin(a - side) * ln * 0.7),
                   (cx + math.cos(a + side) * ln, cy + math.sin(a + side) * ln * 0.7)]
            c.poly(pts, (255, 214, 110, 22))
        for r in range(70, 0, -7):
            c.ellipse(cx, cy, r * 1.6, r, (255, 214, 110, 8))
    # Studs on the frame's corners and the middle of its long sides.
    for (x, y) in ((6, 6), (w - 7, 6), (6, h - 7), (w - 7, h - 7)):
        diamond(c, x, y, 7, art.INK)
        diamond(c, x, y, 5, L["frame"])
        c.circle(x, y, 1.5, WHITE)
    for x in (w / 2,):
        for y in (6, h - 7):
            diamond(c, x, y, 6, art.INK)
            diamond(c, x, y, 4, L["edge"])
    return c


# ---------------------------------------------------------------- ribbons


def ribbon(art, look, k=1.0, glint=None, w=480, h=112):
    """A title ribbon: the band with its folded tails. `k` (0..1) is how far
    it has unrolled from the middle; `glint` (0..1) places a light streak
    across it."""
    L = LOOKS[look]
    c = art.Canvas(w, h)
    m = w / 2
    half = (w / 2 - 34) * k
    top, bottom = 14, h - 22
    cloth, dark = L["cloth"], art.shade(L["cloth"], 0.6)
    if k >= 0.99:
        # The tails behind the band's ends, notched, with their fold.
        for s in (-1, 1):
            x_in, x_out = m + s * (half - 14), m + s * (half + 32)
            c.poly([(x_in, top + 18), (x_out, top + 18), (x_out - s * 18, (top + 18 + bottom + 14) / 2),
                    (x_out, bottom + 14), (x_in, bottom + 14)], art.INK)
            c.poly([(x_in, top + 22), (x_out - s * 4, top + 22), (x_out - s * 22, (top + 18 + bottom + 14) / 2),
                    (x_out - s * 4, bottom + 10), (x_in, bottom + 10)], dark)
            c.poly([(m + s * half, bottom), (m + s * (half - 14), bottom), (m + s * (half - 14), bottom + 14)],
                   art.shade(L["cloth"], 0.4))
    x0, x1 = m - half, m + half
    if x1 - x0 < 8:
        return c
    # The band: a dark outline, its edges in the board's edge colour, the cloth.
    c.rect(x0 - 3, top - 3, x1 + 3, bottom + 3, art.INK)
    c.rect(x0, top, x1, bottom, L["edge"])
    c.rect(x0, top + 5, x1, bottom - 5, cloth)
    c.rect(x0, top + 5, x1, top + 12, art.shade(cloth, 1.25))
    c.rect(x0, bottom - 11, x1, bottom - 5, art.shade(cloth, 0.8))
    # The band curves a little: darker at its ends.
    for s in (-1, 1):
        xe = m + s * half
        c.rect(min(xe, xe - s * 10), top + 5, max(xe, xe - s * 10), bottom - 5, art.shade(cloth, 0.82))
    if glint is not None:
        gx = x0 + (x1 - x0) * glint
        c.poly([(gx - 10, top + 5), (gx + 6, top + 5), (gx - 8, bottom - 5), (gx - 24, bottom - 5)],
               (255, 255, 255, 70))
    return c


# ---------------------------------------------------------------- stars


# Stars and sockets share one canvas size, room left round the star for its
# pop.
STAR_CANVAS = 160
STAR_RADIUS = 62


def star_socket(art, d=STAR_CANVAS):
    """Where a star lands: a sunken dark star with a faint rim."""
    c = art.Canvas(d, d)
    m, r = d / 2, STAR_RADIUS
    c.poly(star_points(m, m + 3, r, r * 0.46), art.INK)
    c.poly(star_points(m, m + 3, r - 6, (r - 6) * 0.46), (60, 56, 84, 255))
    c.poly(star_points(m, m + 6, r - 11, (r - 11) * 0.46), (40, 36, 60, 255))
    return c


def star(art, scale=1.0, glow=0, d=STAR_CANVAS):
    """A gold star, scaled about its middle; `glow` adds a burst behind it."""
    c = art.Canvas(d, d)
    m = d / 2
    if glow:
        for r in range(int(m) - 1, 0, -3):
            c.circle(m, m, r, (255, 236, 150, int(glow * 60 * (1 - r / m))))
    r = STAR_RADIUS * scale
    c.poly(star_points(m, m + 3, r, r * 0.46), art.INK)
    c.poly(star_points(m, m + 3, r - 6 * scale, (r - 6 * scale) * 0.46), (224, 150, 24, 255))
    c.poly(star_points(m, m + 1, r - 10 * scale, (r - 10 * scale) * 0.46), (252, 208, 56, 255))
    c.poly(star_points(m - 4 * scale, m - 4 * scale, r * 0.32, r * 0.14), (255, 246, 190, 255))
    return c


# ---------------------------------------------------------------- rewards


def reward_tray(art, w=480, h=88):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 12, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 10, (16, 14, 30, 255))
    c.rect(14, 4, w - 15, 8, (255, 255, 255, 18))
    return c


def reward_cell(art, d=128):
    """A reward's frame: gold rim, a deep inside lit from above."""
    c = art.Canvas(d, d)
    c.rounded(0, 0, d - 1, d - 1, 18, art.INK)
    c.rounded(4, 4, d - 5, d - 5, 15, (232, 188, 76, 255))
    c.rounded(9, 9, d - 10, d - 10, 11, (62, 44, 96, 255))
    for i in range(10):
        c.rect(13, 13 + i * 3, d - 14, 15 + i * 3, (255, 255, 255, 12 - i))
    c.rect(9, d - 34, d - 10, d - 12, (30, 22, 48, 255))  # the count's strip
    c.rounded(9, d - 16, d - 10, d - 10, 6, (30, 22, 48, 255))
    return c


def reward_badge(art, d=48):
    """The mark of a one-time reward: a red disc with a gold star."""
    c = art.Canvas(d, d)
    m = d / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (200, 44, 48, 255))
    c.poly(star_points(m, m + 1, m - 9, (m - 9) * 0.46), (252, 212, 64, 255))
    return c


def crystal(art, d=96):
    """A crystal, told apart from the gem: tall, violet, cut in facets."""
    c = art.Canvas(d, d)
    m = d / 2
    top, bottom, w = 8, d - 8, d * 0.26
    outline = [(m, top), (m + w, top + 22), (m + w, bottom - 22), (m, bottom), (m - w, bottom - 22), (m - w, top + 22)]
    c.poly(outline, art.INK)
    inner = [(m, top + 5), (m + w - 4, top + 24), (m + w - 4, bottom - 24), (m, bottom - 5), (m - w + 4, bottom - 24),
             (m - w + 4, top + 24)]
    c.poly(inner, (150, 80, 220, 255))
    c.poly([(m, top + 5), (m + w - 4, top + 24), (m, top + 34), (m - w + 4, top + 24)], (214, 170, 255, 255))
    c.poly([(m, top + 34), (m + w - 4, top + 24), (m + w - 4, bottom - 24), (m, bottom - 5)], (112, 52, 180, 255))
    c.line(m - w + 12, top + 34, m - w + 12, bottom - 30, 4, (236, 214, 255, 200))
    return c


# ---------------------------------------------------------------- defeat


def tip_box(art, w=480, h=64):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 10, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 8, (70, 60, 54, 255))
    c.rounded(6, 6, w - 7, h - 7, 6, (38, 32, 34, 255))
    return c


def tip_icon(art, d=64):
    """A lit lamp: the tip's mark."""
    c = art.Canvas(d, d)
    m = d / 2
    for r in range(26, 0, -4):
        c.circle(m, m - 6, r, (255, 220, 110, 14))
    c.circle(m, m - 8, 17, art.INK)
    c.circle(m, m - 8, 14, (252, 214, 84, 255))
    c.circle(m - 5, m - 13, 4, (255, 248, 200, 255))
    c.rect(m - 9, m + 6, m + 9, m + 20, art.INK)
    c.rect(m - 6, m + 8, m + 6, m + 17, (150, 150, 164, 255))
    c.rect(m - 6, m + 12, m + 6, m + 13, art.INK)
    return c


# ---------------------------------------------------------------- pause


def list_frame(art, w=480, h=224):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 10, art.INK)
    c.rounded(3, 3, w - 4, h - 4, 8, (64, 84, 124, 255))
    c.rounded(6, 6, w - 7, h - 7, 6, (14, 20, 36, 255))
    return c


def enemy_row(art, w=512, h=56):
    """One enemy's row: a plate with a socket for the portrait at its left
    and a darker well under the four numbers at its right."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 8, art.INK)
    c.rounded(2, 2, w - 3, h - 3, 7, (46, 58, 90, 255))
    c.rect(8, 3, w - 9, 6, (84, 104, 146, 255))
    c.rounded(4, 4, h - 5, h - 5, 6, (18, 22, 36, 255))  # the portrait's socket
    c.rect(h - 3, 6, h - 2, h - 7, (84, 104, 146, 255))
    c.rounded(int(w * 0.52), 8, w - 9, h - 9, 6, (28, 36, 60, 255))
    return c


def avatar_frame(art, d=112):
    c = art.Canvas(d, d)
    c.ring(d / 2, d / 2, d / 2 - 1, d / 2 - 1, 6, art.INK)
    c.ring(d / 2, d / 2, d / 2 - 3, d / 2 - 3, 3, (176, 128, 64, 255))
    return c


def stat_icon(art, kind, d=48):
    c = art.Canvas(d, d)
    m = d / 2
    if kind == "damage":  # a sword
        c.line(10, d - 10, d - 10, 10, 8, art.INK)
        c.line(12, d - 12, d - 11, 11, 4, (220, 224, 236, 255))
        c.line(12, d - 24, 24, d - 12, 7, art.INK)
        c.line(13, d - 23, 23, d - 13, 4, (216, 170, 60, 255))
        c.circle(10, d - 10, 4, (216, 170, 60, 255))
    elif kind == "speed":  # a winged boot
        c.poly([(14, 8), (26, 8), (26, 30), (40, 34), (40, 42), (12, 42)], art.INK)
        c.poly([(17, 11), (23, 11), (23, 32), (37, 36), (37, 39), (15, 39)], (196, 128, 70, 255))
        for i in range(3):
            c.line(8 - i, 14 + i * 6, 2 - i, 12 + i * 6, 3, (236, 240, 252, 255))
    elif kind == "range":  # a target
        for r, col in ((m - 2, art.INK), (m - 5, (236, 236, 244, 255)), (m - 10, (200, 52, 48, 255)),
                       (m - 15, (236, 236, 244, 255)), (m - 19, (200, 52, 48, 255))):
            c.circle(m, m, r, col)
    elif kind == "hp":  # a heart
        k = d / 48.0
        c.circle(16 * k, 18 * k, 12 * k, art.INK)
        c.circle(32 * k, 18 * k, 12 * k, art.INK)
        c.poly([(4 * k, 22 * k), (44 * k, 22 * k), (24 * k, 46 * k)], art.INK)
        c.circle(16 * k, 18 * k, 9 * k, (214, 52, 44, 255))
        c.circle(32 * k, 18 * k, 9 * k, (214, 52, 44, 255))
        c.poly([(7.5 * k, 22 * k), (40.5 * k, 22 * k), (24 * k, 42 * k)], (214, 52, 44, 255))
    return c


UNROLL = (0.3, 0.65, 1.0)
GLINTS = (0.15, 0.5, 0.85)
STAR_POP = ((1.3, 1.0), (0.85, 0.6), (1.0, 0.0))  # (scale, glow) per frame


def add_sprites(sheet, art):
    sheet.add("board_panel_victory", board_panel(art, "victory", 500, 360, rays=True))
    sheet.add("board_panel_defeat", board_panel(art, "defeat", 500, 360))
    sheet.add("board_panel_pause", board_panel(art, "pause", 480, 360, band=34, footer=46))
    for look in ("victory", "defeat"):
        for i, k in enumerate(UNROLL):
            sheet.add(f"board_ribbon_{look}_{i}", ribbon(art, look, k))
        for i, g in enumerate(GLINTS):
            sheet.add(f"board_ribbon_{look}_idle_{i}", ribbon(art, look, 1.0, g))
    sheet.add("board_ribbon_pause", ribbon(art, "pause"))
    sheet.add("board_star_socket", star_socket(art))
    for i, (s, g) in enumerate(STAR_POP):
        sheet.add(f"board_star_{i}", star(art, s, g))
    sheet.add("board_reward_tray", reward_tray(art))
    sheet.add("board_reward_cell", reward_cell(art))
    sheet.add("board_reward_badge", reward_badge(art))
    sheet.add("board_gift_crystal", crystal(art))
    sheet.add("board_tip_box", tip_box(art))
    sheet.add("board_tip_icon", tip_icon(art))
    sheet.add("board_list_frame", list_frame(art))
    sheet.add("board_enemy_row", enemy_row(art))
    sheet.add("board_avatar_frame", avatar_frame(art))
    for kind in ("damage", "speed", "range", "hp"):
        sheet.add(f"board_stat_{kind}", stat_icon(art, kind))


def skeletons(art):
    """The title ribbons unroll ("xuat hien") and then glint ("idle"); a star
    pops into its socket ("add star") and then rests ("idle")."""
    out = {}
    for look in ("victory", "defeat"):
        unroll = [f"board_ribbon_{look}_{i}" for i in range(len(UNROLL))]
        glint = [f"board_ribbon_{look}_idle_{i}" for i in range(len(GLINTS))]
        out[f"board_title_{look}"] = {"animations": {
            "xuat hien": {"duration": 0.34, "loop": False, "frames": unroll, "events": []},
            # Mostly still, with a glint passing now and then.
            "idle": {"duration": 2.4, "loop": True,
                     "frames": [unroll[-1]] * 9 + glint, "events": []}}}
    stars = [f"board_star_{i}" for i in range(len(STAR_POP))]
    out["board_star"] = {"animations": {
        "add star": {"duration": 0.3, "loop": False, "frames": stars, "events": []},
        "idle": {"duration": 1.0, "loop": True, "frames": [stars[-1]], "events": []}}}
    return out
