"""Stage popup and loadout art: the popup's frame pieces, the difficulty
items with their emblems, lock, selection and notice marks, reward cells,
hero and item slots and list rows, the two play buttons (one with the ad
mark) and the battle items' icons ("icon_item_<name>").

The popup is larger than a sheet is wide: its frame is laid out of flat
colour bands in the colours below, with these corner studs on top.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

GOLD = (232, 192, 80, 255)
BROWN = (110, 74, 44, 255)
INSIDE = (38, 45, 72, 255)
BAND = (50, 60, 98, 255)
PLATE = (30, 35, 58, 255)
LEVEL_COLOURS = {"normal": (72, 168, 84, 255), "hard": (222, 140, 40, 255), "veryHard": (200, 56, 52, 255)}
ITEMS = ("hellfire", "dynamicBox", "magicHand", "stuny", "energyBox", "item_quorn", "item_vesk")
FRAME = 24  # the corner studs' size: the frame bands of the layout run 0-4, 4-12, 12-15 px in


def plate(art, w, h, r, face, edge):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, r, art.INK)
    c.rounded(3, 3, w - 4, h - 4, r - 2, edge)
    c.rounded(7, 7, w - 8, h - 8, max(2, r - 5), face)
    c.rounded(10, 10, w - 11, 10 + (h - 20) // 4, max(2, r - 7), art.shade(face, 1.2))
    return c


# ---------------------------------------------------------------- popup frame


def frame_corner(art, right, bottom, inner=INSIDE):
    c = art.Canvas(FRAME, FRAME)
    for y in range(FRAME):
        for x in range(FRAME):
            # distance in from the outer sides of this corner
            d = min(FRAME - 1 - x if right else x, FRAME - 1 - y if bottom else y)
            col = art.INK if d < 4 else BROWN if d < 12 else GOLD if d < 15 else inner
            c.blend(x, y, col)
    # a gold stud on the corner
    cx = FRAME - 9 if right else 8
    cy = FRAME - 9 if bottom else 8
    c.circle(cx, cy, 6, art.INK)
    c.circle(cx, cy, 4, GOLD)
    return c


# ---------------------------------------------------------------- difficulties


def level_emblem(art, level, locked=False):
    """A shield with one, two or three skulls: the harder, the more."""
    s = 96
    c = art.Canvas(s, s)
    col = (96, 96, 108, 255) if locked else LEVEL_COLOURS[level]
    pts = [(12, 10), (84, 10), (84, 50), (48, 90), (12, 50)]
    c.poly(pts, art.INK)
    c.poly([(17, 15), (79, 15), (79, 48), (48, 83), (17, 48)], col)
    c.poly([(17, 15), (79, 15), (79, 26), (17, 26)], art.shade(col, 1.25))
    count = {"normal": 1, "hard": 2, "veryHard": 3}[level]
    xs = {1: (48,), 2: (36, 60), 3: (30, 48, 66)}[count]
    for x in xs:
        y = 46 if count < 3 or x == 48 else 50
        c.circle(x, y, 9, art.INK)
        c.circle(x, y, 7, (240, 236, 226, 255))
        c.circle(x - 3, y - 1, 2, art.INK)
        c.circle(x + 3, y - 1, 2, art.INK)
        c.rect(x - 3, y + 6, x + 3, y + 9, (240, 236, 226, 255))
    return c


def lock(art, s=64):
    c = art.Canvas(s, s)
    m = s / 2
    c.ring(m, s * 0.36, s * 0.26, s * 0.28, s * 0.09, art.INK)
    c.ring(m, s * 0.36, s * 0.22, s * 0.24, s * 0.05, (200, 200, 210, 255))
    c.rect(s * 0.16, s * 0.42, s * 0.84, s * 0.94, art.INK)
    c.rect(s * 0.21, s * 0.47, s * 0.79, s * 0.89, GOLD)
    c.rect(s * 0.21, s * 0.47, s * 0.79, s * 0.56, art.shade(GOLD, 1.2))
    c.circle(m, s * 0.65, s * 0.07, art.INK)
    c.rect(m - s * 0.03, s * 0.65, m + s * 0.03, s * 0.8, art.INK)
    return c


def notice(art, s=40):
    c = art.Canvas(s, s)
    m = s / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (226, 52, 44, 255))
    c.rect(m - 3, m - 11, m + 3, m + 3, (255, 255, 255, 255))
    c.rect(m - 3, m + 6, m + 3, m + 11, (255, 255, 255, 255))
    return c


def selection(art, w, h):
    """A bright frame drawn around the selected item."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 22, (255, 236, 120, 255))
    # the inner hole: clear what the fill drew
    for y in range(9, h - 9):
        for x in range(9, w - 9):
            i = (y * w + x) * 4
            c.px[i:i + 4] = b"\x00\x00\x00\x00"
    return c


# ---------------------------------------------------------------- loadout


def add_sign(art, s=64):
    c = art.Canvas(s, s)
    m = s / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, (74, 176, 84, 255))
    t = s * 0.09
    c.rect(m - t, m - s * 0.27, m + t, m + s * 0.27, (255, 255, 255, 255))
    c.rect(m - s * 0.27, m - t, m + s * 0.27, m + t, (255, 255, 255, 255))
    return c


def check(art, s=44):
    c = art.Canvas(s, s)
    m = s / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (74, 176, 84, 255))
    c.line(s * 0.27, s * 0.52, s * 0.44, s * 0.7, 5, (255, 255, 255, 255))
    c.line(s * 0.44, s * 0.7, s * 0.74, s * 0.32, 5, (255, 255, 255, 255))
    return c


def badge(art, w=64, h=34):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2, art.INK)
    c.rounded(3, 3, w - 4, h - 4, h // 2 - 3, (64, 52, 96, 255))
    return c


# ---------------------------------------------------------------- buttons


def play_button(art, col, ad, w=320, h=104):
    c = art.Canvas(w, h)
    c.rounded(0, 4, w - 1, h - 1, 20, art.INK)
    c.rounded(3, 8, w - 4, h - 4, 17, art.shade(col, 0.65))
    c.rounded(3, 4, w - 4, h - 14, 17, col)
    c.rounded(12, 10, w - 13, 26, 8, art.shade(col, 1.22))
    if ad:
        # the ad mark on the left: a film screen with a play triangle
        x0, y0 = 16, 24
        c.rect(x0, y0, x0 + 58, y0 + 44, art.INK)
        c.rect(x0 + 4, y0 + 4, x0 + 54, y0 + 40, (250, 246, 236, 255))
        c.poly([(x0 + 22, y0 + 11), (x0 + 40, y0 + 22), (x0 + 22, y0 + 33)], (200, 56, 52, 255))
    return c


def ad_mark(art, s=56):
    c = art.Canvas(s, s)
    c.rect(2, 8, s - 3, s - 9, art.INK)
    c.rect(6, 12, s - 7, s - 13, (250, 246, 236, 255))
    m = s / 2
    c.poly([(m - 7, m - 10), (m + 11, m), (m - 7, m + 10)], (200, 56, 52, 255))
    return c


# ---------------------------------------------------------------- item icons


def item_icon(art, name, s=96):
    c = art.Canvas(s, s)
    m = s / 2
    ink = art.INK
    c.circle(m, m, m - 1, ink)
    c.circle(m, m, m - 5, (58, 52, 84, 255))
    if name == "hellfire":  # a fireball
        c.circle(m, m + 8, 24, ink)
        c.poly([(m - 22, m + 4), (m - 6, m - 34), (m + 2, m - 14), (m + 14, m - 30), (m + 22, m + 4)], ink)
        c.circle(m, m + 8, 20, (236, 96, 32, 255))
        c.poly([(m - 18, m + 4), (m - 6, m - 28), (m + 2, m - 8), (m + 13, m - 24), (m + 18, m + 4)],
               (236, 96, 32, 255))
        c.circle(m, m + 10, 11, (252, 208, 72, 255))
    elif name == "dynamicBox":  # a crate of powder with a lit fuse
        c.rect(m - 24, m - 12, m + 24, m + 26, ink)
        c.rect(m - 20, m - 8, m + 20, m + 22, (176, 112, 56, 255))
        c.line(m - 20, m - 8, m + 20, m + 22, 4, (132, 80, 40, 255))
        c.line(m + 4, m - 12, m + 16, m - 30, 4, ink)
        c.circle(m + 17, m - 31, 6, (252, 208, 72, 255))
    elif name == "magicHand":  # an open hand with a spark
        c.ellipse(m, m + 10, 18, 20, ink)
        c.ellipse(m, m + 10, 15, 17, (232, 196, 160, 255))
        for k, dx in enumerate((-12, -4, 4, 12)):
            c.line(m + dx, m - 4, m + dx, m - 24 + abs(dx) // 2, 9, ink)
            c.line(m + dx, m - 4, m + dx, m - 24 + abs(dx) // 2, 5, (232, 196, 160, 255))
        c.circle(m + 22, m - 24, 7, (160, 216, 255, 255))
    elif name == "stuny":  # a star burst: stuns
        pts, pts2 = [], []
        for k in range(16):
            a = k * math.pi / 8
            r = 32 if k % 2 == 0 else 14
            pts.append((m + math.cos(a) * r, m + math.sin(a) * r))
            pts2.append((m + math.cos(a) * (r - 4), m + math.sin(a) * (r - 4)))
        c.poly(pts, ink)
        c.poly(pts2, (252, 220, 72, 255))
    elif name == "energyBox":  # a battery with a bolt
        c.rect(m - 16, m - 26, m + 16, m + 28, ink)
        c.rect(m - 6, m - 32, m + 6, m - 26, ink)
        c.rect(m - 12, m - 22, m + 12, m + 24, (72, 200, 120, 255))
        c.poly([(m + 3, m - 18), (m - 9, m + 4), (m - 1, m + 4), (m - 4, m + 20), (m + 9, m - 4), (m + 1, m - 4)],
               (255, 255, 255, 255))
    elif name == "item_quorn":  # a horn
        c.poly([(m - 26, m - 12), (m + 24, m - 28), (m + 28, m + 26), (m - 26, m + 12)], ink)
        c.poly([(m - 22, m - 8), (m + 20, m - 22), (m + 23, m + 20), (m - 22, m + 8)], (222, 200, 150, 255))
        c.ellipse(m + 22, m - 1, 6, 22, (132, 96, 56, 255))
    else:  # item_vesk: a potion flask
        c.circle(m, m + 10, 22, ink)
        c.rect(m - 8, m - 30, m + 8, m - 6, ink)
        c.circle(m, m + 10, 18, (176, 96, 224, 255))
        c.rect(m - 4, m - 26, m + 4, m - 8, (200, 200, 220, 255))
        c.circle(m - 7, m + 4, 5, (230, 200, 255, 255))
    return c


def add_sprites(sheet, art):
    # the popup frame's corner studs
    sheet.add("stage_corner_tl", frame_corner(art, False, False, BAND))
    sheet.add("stage_corner_tr", frame_corner(art, True, False, BAND))
    sheet.add("stage_corner_bl", frame_corner(art, False, True))
    sheet.add("stage_corner_br", frame_corner(art, True, True))
    # difficulty items
    sheet.add("stage_level_plate", plate(art, 230, 150, 22, PLATE, (124, 134, 170, 255)))
    sheet.add("stage_level_select", selection(art, 242, 162))
    for level in ("normal", "hard", "veryHard"):
        sheet.add("stage_level_" + level, level_emblem(art, level))
        sheet.add("stage_level_" + level + "_locked", level_emblem(art, level, True))
    sheet.add("stage_lock", lock(art))
    sheet.add("stage_notice", notice(art))
    # rewards and the loadout
    sheet.add("stage_reward_cell", plate(art, 124, 124, 18, (52, 44, 80, 255), GOLD))
    sheet.add("stage_slot", plate(art, 124, 124, 20, PLATE, (124, 134, 170, 255)))
    sheet.add("stage_slot_locked", plate(art, 124, 124, 20, (24, 24, 30, 255), (80, 80, 92, 255)))
    sheet.add("stage_row", plate(art, 104, 104, 16, (52, 60, 96, 255), (124, 134, 170, 255)))
    sheet.add("stage_row_selected", plate(art, 104, 104, 16, (52, 60, 96, 255), (255, 236, 120, 255)))
    sheet.add("stage_add", add_sign(art))
    sheet.add("stage_check", check(art))
    sheet.add("stage_badge", badge(art))
    # play buttons
    sheet.add("stage_button_play", play_button(art, (44, 122, 56, 255), False))
    sheet.add("stage_button_play_ad", play_button(art, (214, 120, 32, 255), True))
    sheet.add("stage_ad_mark", ad_mark(art))
    # battle item icons, named by the items' avatars
    for name in ITEMS:
        sheet.add("icon_item_" + name, item_icon(art, name))
