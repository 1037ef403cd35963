"""Sprites of the tower panel: the build ring and its button plates, the
upgrade view's back, rows and branch chooser, stars and pips, lock, add,
sell and soldier buttons, price tags with their coin, and the tower icons:
one build icon per tower type ("icon_tower_<kind>"), one per level of every
upgrade tree ("<key>1".."<key>3", "<key>A1".., "<key>B1"..) and the two
branch pictures ("<key>_branchA", "<key>_branchB").

Icons are drawn bright on purpose: the panel greys an icon the gold cannot
pay by halving its colour, and a bright icon halved still reads.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

KINDS = ("trooper", "archer", "wizard", "turret", "golem", "electric", "ice", "alien", "fridge")
KIND_COLOURS = {
    "trooper": "4f7fc8", "archer": "4aa04a", "wizard": "9a5ad0", "turret": "d07a2a", "golem": "9a7048",
    "electric": "e8c020", "ice": "58c8e8", "alien": "88d040", "fridge": "c8dcf0",
}
GOLD = (248, 208, 48, 255)
BRANCH_A = (224, 64, 52, 255)
BRANCH_B = (52, 112, 232, 255)


def plate(art, w, h, r, face, edge=None, band=True):
    """A framed plate: dark ink edge, face, a lighter band along the top."""
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, r, art.INK)
    c.rounded(3, 3, w - 4, h - 4, r - 2, edge or art.shade(face, 1.45))
    c.rounded(6, 6, w - 7, h - 7, max(2, r - 4), face)
    if band:
        c.rounded(9, 9, w - 10, 9 + (h - 18) // 3, max(2, r - 6), art.shade(face, 1.18))
    return c


# ---------------------------------------------------------------- panel parts


def ring(art, size=440):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, (20, 18, 30, 150))
    c.ring(m, m, m - 1, m - 1, 16, art.INK)
    c.ring(m, m, m - 5, m - 5, 8, (214, 176, 96, 255))
    c.ring(m, m, m - 60, m - 60, 4, (214, 176, 96, 120))
    return c


def build_plate(art, size=140):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, (214, 176, 96, 255))
    c.circle(m, m, m - 10, (46, 40, 62, 255))
    c.ellipse(m, m - size * 0.18, m - 22, size * 0.16, (255, 255, 255, 28))
    return c


def price_tag(art, w=160, h=58):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, h // 2, art.INK)
    c.rounded(3, 3, w - 4, h - 4, h // 2 - 3, (36, 30, 44, 255))
    c.rounded(6, 6, w - 7, h // 2, h // 2 - 8, (60, 52, 72, 255))
    return c


def coin(art, size=48):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (248, 200, 56, 255))
    c.circle(m, m, m - 10, (216, 160, 32, 255))
    c.rect(m - 2, m - 9, m + 2, m + 9, (255, 240, 160, 255))
    return c


def lock(art, size=84):
    c = art.Canvas(size, size)
    k = size / 48.0
    c.ring(24 * k, 20 * k, 12 * k, 13 * k, 5 * k, art.INK)
    c.ring(24 * k, 20 * k, 10 * k, 11 * k, 2.5 * k, (170, 170, 184, 255))
    c.rounded(8 * k, 20 * k, 40 * k, 44 * k, 4 * k, art.INK)
    c.rounded(11 * k, 23 * k, 37 * k, 41 * k, 3 * k, (200, 160, 48, 255))
    c.circle(24 * k, 30 * k, 3.5 * k, art.INK)
    c.rect(22.5 * k, 30 * k, 25.5 * k, 37 * k, art.INK)
    return c


def add_button(art, size=120):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, (74, 176, 84, 255))
    c.circle(m, m, m - 12, (58, 150, 70, 255))
    t = size * 0.09
    c.rect(m - t, m - size * 0.28, m + t, m + size * 0.28, (255, 255, 255, 255))
    c.rect(m - size * 0.28, m - t, m + size * 0.28, m + t, (255, 255, 255, 255))
    return c


def star(art, size, lit):
    c = art.Canvas(size, size)
    m = size / 2
    outer, inner = [], []
    for k in range(10):
        a = -math.pi / 2 + k * math.pi / 5
        r = (m - 1) if k % 2 == 0 else (m - 1) * 0.45
        outer.append((m + math.cos(a) * r, m + 1 + math.sin(a) * r))
        r2 = r - size * 0.09
        inner.append((m + math.cos(a) * r2, m + 1 + math.sin(a) * r2))
    c.poly(outer, art.INK)
    c.poly(inner, GOLD if lit else (84, 80, 96, 255))
    return c


def pip(art, size, lit):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, (120, 232, 120, 255) if lit else (70, 66, 84, 255))
    if lit:
        c.circle(m - 2, m - 2, m * 0.3, (220, 255, 220, 255))
    return c


def branch_frame(art, size, picked=False):
    c = art.Canvas(size, size)
    if picked:
        c.ring(size / 2, size / 2, size / 2 - 1, size / 2 - 1, 7, (255, 236, 120, 230))
        return c
    c.rounded(0, 0, size - 1, size - 1, 18, art.INK)
    c.rounded(4, 4, size - 5, size - 5, 15, (214, 176, 96, 255))
    c.rounded(8, 8, size - 9, size - 9, 12, (40, 34, 54, 255))
    return c


def branch_done(art, size=92):
    c = art.Canvas(size, size)
    c.line(size * 0.22, size * 0.52, size * 0.43, size * 0.74, 12, art.INK)
    c.line(size * 0.43, size * 0.74, size * 0.8, size * 0.28, 12, art.INK)
    c.line(size * 0.22, size * 0.52, size * 0.43, size * 0.74, 6, (120, 232, 120, 255))
    c.line(size * 0.43, size * 0.74, size * 0.8, size * 0.28, 6, (120, 232, 120, 255))
    return c


def sell_button(art, size=124):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, (200, 64, 52, 255))
    c.circle(m, m, m - 12, (168, 48, 40, 255))
    # a coin stack with an arrow going out: gold given back
    for k in range(3):
        y = m + 18 - k * 11
        c.ellipse(m - 8, y, 24, 9, art.INK)
        c.ellipse(m - 8, y - 1, 21, 7, (248, 200, 56, 255))
    c.poly([(m + 14, m - 30), (m + 36, m - 8), (m + 24, m - 8), (m + 24, m + 16), (m + 4, m + 16), (m + 4, m - 8),
            (m - 8, m - 8)], art.INK)
    c.poly([(m + 14, m - 25), (m + 31, m - 10), (m + 21, m - 10), (m + 21, m + 13), (m + 7, m + 13), (m + 7, m - 10),
            (m - 3, m - 10)], (255, 255, 255, 255))
    return c


def soldier_button(art, size=116):
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 5, (79, 127, 200, 255))
    c.circle(m, m, m - 12, (60, 104, 172, 255))
    # a rally flag on its pole
    c.line(m - 18, m + 34, m - 18, m - 34, 8, art.INK)
    c.line(m - 18, m + 32, m - 18, m - 32, 4, (230, 220, 200, 255))
    c.poly([(m - 16, m - 34), (m + 30, m - 22), (m - 16, m - 6)], art.INK)
    c.poly([(m - 14, m - 30), (m + 22, m - 21), (m - 14, m - 10)], (248, 208, 48, 255))
    return c


# ---------------------------------------------------------------- tower icons


def symbol(art, c, kind, cx, cy, s, col):
    """The kind's mark, about 2s across, centred on (cx, cy)."""
    ink = art.INK
    if kind == "trooper":  # shield with a sword
        pts = [(cx - s, cy - s), (cx + s, cy - s), (cx + s, cy), (cx, cy + s * 1.2), (cx - s, cy)]
        c.poly(pts, ink)
        c.poly([(x * 0.8 + cx * 0.2, y * 0.8 + cy * 0.2) for x, y in pts], col)
        c.line(cx, cy - s * 0.8, cx, cy + s * 0.7, s * 0.25, (240, 240, 248, 255))
        c.line(cx - s * 0.45, cy - s * 0.35, cx + s * 0.45, cy - s * 0.35, s * 0.2, ink)
    elif kind == "archer":  # a drawn bow and its arrow
        for k in range(24):
            a0 = math.radians(-70 + k * 140 / 24.0)
            a1 = math.radians(-70 + (k + 1) * 140 / 24.0)
            c.line(cx - s * 0.3 + math.cos(a0) * s, cy + math.sin(a0) * s, cx - s * 0.3 + math.cos(a1) * s,
                   cy + math.sin(a1) * s, s * 0.28, ink)
            c.line(cx - s * 0.3 + math.cos(a0) * s, cy + math.sin(a0) * s, cx - s * 0.3 + math.cos(a1) * s,
                   cy + math.sin(a1) * s, s * 0.14, (150, 96, 48, 255))
        c.line(cx + s * 0.04, cy - s * 0.94, cx + s * 0.04, cy + s * 0.94, s * 0.08, (240, 240, 240, 255))
        c.line(cx - s * 0.9, cy, cx + s * 0.9, cy, s * 0.16, ink)
        c.poly([(cx + s * 1.05, cy), (cx + s * 0.7, cy - s * 0.22), (cx + s * 0.7, cy + s * 0.22)], ink)
    elif kind == "wizard":  # an orb with a spark
        c.circle(cx, cy, s, ink)
        c.circle(cx, cy, s * 0.82, col)
        c.circle(cx - s * 0.3, cy - s * 0.3, s * 0.3, (240, 220, 255, 255))
    elif kind == "turret":  # a cannon
        c.line(cx - s * 0.7, cy + s * 0.3, cx + s * 0.9, cy - s * 0.5, s * 0.8, ink)
        c.line(cx - s * 0.7, cy + s * 0.3, cx + s * 0.9, cy - s * 0.5, s * 0.5, (70, 70, 82, 255))
        c.circle(cx - s * 0.4, cy + s * 0.55, s * 0.5, ink)
        c.circle(cx - s * 0.4, cy + s * 0.55, s * 0.34, (150, 96, 48, 255))
    elif kind == "golem":  # a boulder fist
        c.circle(cx, cy, s, ink)
        c.circle(cx, cy, s * 0.84, col)
        for k in range(3):
            c.line(cx - s * 0.5 + k * s * 0.5, cy - s * 0.6, cx - s * 0.5 + k * s * 0.5, cy - s * 0.1, s * 0.12, ink)
    elif kind == "electric":  # a lightning bolt
        pts = [(cx + s * 0.2, cy - s * 1.1), (cx - s * 0.7, cy + s * 0.15), (cx - s * 0.05, cy + s * 0.15),
               (cx - s * 0.3, cy + s * 1.1), (cx + s * 0.75, cy - s * 0.2), (cx + s * 0.1, cy - s * 0.2)]
        c.poly(pts, ink)
        c.poly([(x * 0.8 + cx * 0.2, y * 0.8 + cy * 0.2) for x, y in pts], (255, 240, 120, 255))
    elif kind == "ice":  # a snowflake
        for k in range(3):
            a = math.pi / 3 * k + math.pi / 2
            dx, dy = math.cos(a) * s, math.sin(a) * s
            c.line(cx - dx, cy - dy, cx + dx, cy + dy, s * 0.32, ink)
        for k in range(3):
            a = math.pi / 3 * k + math.pi / 2
            dx, dy = math.cos(a) * s * 0.9, math.sin(a) * s * 0.9
            c.line(cx - dx, cy - dy, cx + dx, cy + dy, s * 0.14, (235, 250, 255, 255))
    elif kind == "alien":  # a saucer
        c.ellipse(cx, cy + s * 0.2, s * 1.1, s * 0.45, ink)
        c.ellipse(cx, cy + s * 0.2, s * 0.95, s * 0.32, (170, 180, 190, 255))
        c.circle(cx, cy - s * 0.15, s * 0.5, ink)
        c.circle(cx, cy - s * 0.15, s * 0.36, col)
    else:  # fridge: a cold box
        c.rounded(cx - s * 0.7, cy - s, cx + s * 0.7, cy + s, s * 0.2, ink)
        c.rounded(cx - s * 0.55, cy - s * 0.85, cx + s * 0.55, cy + s * 0.85, s * 0.15, col)
        c.line(cx - s * 0.55, cy - s * 0.2, cx + s * 0.55, cy - s * 0.2, s * 0.12, ink)
        c.line(cx + s * 0.35, cy - s * 0.65, cx + s * 0.35, cy - s * 0.4, s * 0.12, ink)


def tower_icon(art, kind, tier=1, branch=None, level=0, size=108):
    """A round badge in the kind's colour: a keep whose height grows with the
    tier, the kind's mark on it; a branch level wears its branch's gem and as
    many gem dots as its level."""
    col = art.rgb(KIND_COLOURS[kind])
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, art.shade(col, 0.55))
    c.circle(m, m - size * 0.04, m - 9, art.shade(col, 0.8))
    h = size * (0.3 + 0.07 * min(tier, 4))
    x0, x1, base = m - size * 0.24, m + size * 0.24, size * 0.86
    top = base - h
    c.rect(x0 - 2, top - 2, x1 + 2, base, art.INK)
    c.rect(x0 + 1, top + 1, x1 - 1, base - 2, (226, 214, 190, 255))
    # The battlements' trim tells the tier at a glance: stone, silver, gold.
    trim = ((226, 214, 190, 255), (200, 210, 228, 255), GOLD, GOLD)[min(tier, 4) - 1]
    for k in range(3):  # battlements
        bx = x0 + k * (x1 - x0) / 2.5
        c.rect(bx - 1, top - size * 0.09, bx + size * 0.11, top, art.INK)
        c.rect(bx + 1, top - size * 0.07, bx + size * 0.09, top, trim)
    if tier >= 2:
        c.rect(x0 + 1, top + 1, x1 - 1, top + size * 0.05, trim)
    symbol(art, c, kind, m, top + h * 0.45, size * 0.15, col)
    if branch:
        gem = BRANCH_A if branch == "A" else BRANCH_B
        gx, gy = size * 0.8, size * 0.2
        c.poly([(gx, gy - 13), (gx + 12, gy), (gx, gy + 13), (gx - 12, gy)], art.INK)
        c.poly([(gx, gy - 9), (gx + 8, gy), (gx, gy + 9), (gx - 8, gy)], gem)
        for k in range(level):
            c.circle(size * 0.2 + k * 11, size * 0.16, 5, art.INK)
            c.circle(size * 0.2 + k * 11, size * 0.16, 3.2, gem)
    return c


def branch_picture(art, kind, branch, size=92):
    """The chooser's picture of a branch before it is taken: the mark large,
    on the branch's colour."""
    gem = BRANCH_A if branch == "A" else BRANCH_B
    c = art.Canvas(size, size)
    m = size / 2
    c.circle(m, m, m - 1, art.INK)
    c.circle(m, m, m - 4, art.shade(gem, 0.6))
    c.circle(m, m - 3, m - 9, gem)
    symbol(art, c, kind, m, m, size * 0.26, art.rgb(KIND_COLOURS[kind]))
    return c


def add_sprites(sheet, art):
    sheet.add("panel_back", plate(art, 500, 426, 22, (34, 30, 46, 235), edge=(214, 176, 96, 255), band=False))
    sheet.add("panel_ring", ring(art))
    sheet.add("panel_row", plate(art, 500, 170, 22, (52, 46, 66, 255), edge=(110, 96, 70, 255), band=False))
    sheet.add("panel_branch_back", plate(art, 290, 164, 20, (28, 24, 38, 255), edge=(110, 96, 70, 255), band=False))
    sheet.add("panel_build_plate", build_plate(art))
    sheet.add("panel_price_tag", price_tag(art))
    sheet.add("panel_coin", coin(art))
    sheet.add("panel_lock", lock(art))
    sheet.add("panel_add", add_button(art))
    sheet.add("panel_star_on", star(art, 36, True))
    sheet.add("panel_star_off", star(art, 36, False))
    sheet.add("panel_pip_on", pip(art, 24, True))
    sheet.add("panel_pip_off", pip(art, 24, False))
    sheet.add("panel_branch_frame", branch_frame(art, 108))
    sheet.add("panel_branch_picked", branch_frame(art, 120, picked=True))
    sheet.add("panel_branch_done", branch_done(art))
    sheet.add("panel_sell", sell_button(art))
    sheet.add("panel_soldier", soldier_button(art))
    for kind in KINDS:
        sheet.add(f"icon_tower_{kind}", tower_icon(art, kind, 1))
        for n in (1, 2, 3):
            sheet.add(f"{kind}{n}", tower_icon(art, kind, n))
        for branch in ("A", "B"):
            sheet.add(f"{kind}_branch{branch}", branch_picture(art, kind, branch))
            for n in (1, 2, 3):
                sheet.add(f"{kind}{branch}{n}", tower_icon(art, kind, 4, branch, n))
