"""Hero bodies and the ghost of a dead hero.

Every hero a deck can hold gets its own body frames ("hero_<id>_<anim>_<i>")
and skeleton, in the look of the other units: a biped on a gold ring, in the
hero's own colours and with its own weapon. The ghost is a pale, see-through
figure that floats while the hero is dead ("idle") and flares up as it comes
back ("rebon").

Each hero also has the two pictures its record names: its portrait
("icon_hero_<id>", the bust shown on the battle's portrait and the boards)
and its skill icon ("icon_skill_<id>", the badge of its skill button, showing
the skill's own visual).

The body's "attack_skill" animation marks the moment the skill lands with a
"skill" event, not with the "hit" of a normal swing, so that a cast never
also strikes the hero's target.
"""
import math

# id: (skin, body, cape, size, weapon)
HEROES = {
    "Arden": ("f0c8a0", "c8ccd8", "b02a2a", 1.05, "sword"),
    "fariosArcher": ("e8b890", "2f8a4a", "1e5a30", 1.0, "bow"),
    "Arden_Tut": ("f0c8a0", "c8ccd8", "b02a2a", 1.05, "sword"),
    "RedDeath": ("d8c0b0", "8a1e1e", "2a1010", 1.1, "sword"),
    "MoonFang": ("c8c8d8", "4a4a6a", "2a2a4a", 1.05, "club"),
    "MoonFangAds": ("c8c8d8", "4a4a6a", "2a2a4a", 1.05, "club"),
    "AhShi": ("f0d0b0", "7a3ab0", "4a1a7a", 1.0, "staff"),
    "Crogi": ("9ac070", "6a5030", "3a2a18", 1.2, "club"),
    "DarKight": ("b0a8c0", "2a2a3a", "5a1a6a", 1.1, "sword"),
    "Nonja": ("e8c090", "202028", "a01818", 0.95, "sword"),
    "Gregron": ("a08060", "7a6a5a", "4a3a2a", 1.25, "club"),
    "Pitcher": ("e0b088", "c07a2a", "7a4a1a", 1.0, "bow"),
    "TechMan": ("e8c8a8", "3a8ac0", "1a4a7a", 1.0, "staff"),
    "Newturn": ("f0d8c0", "2ab0a0", "1a6a60", 1.0, "staff"),
    "RichMan": ("f0c8a0", "d8b030", "8a6a10", 1.05, "bow"),
    "Stickman": ("f8f8f8", "202020", "606060", 0.95, "sword"),
}

GHOST_FRAMES = {"idle": 2, "rebon": 4}


def hero_frame(art, look, anim, i):
    skin, body, cape, size, weapon = (art.rgb(look[0]), art.rgb(look[1]), art.rgb(look[2]), look[3], look[4])
    leg, arm, bob = art.pose(anim, i)
    base = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    base.ring(40, 70, 20 * size, 7 * size, 3, art.rgb("f0c838"))
    fig = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    art.draw_biped(fig, skin, body, size, leg, arm, bob, True, "bow" if weapon == "bow" else weapon)
    # The cape in the hero's own colour over the shared red one.
    hip = 70 - 18 * size - bob
    fig.poly([(40 - 9 * size, hip - 20 * size), (40 - 13 * size, hip), (40 - 9 * size, hip)], cape)
    if weapon == "staff":
        fig.circle(40 + 6 * size + 14 * size, 70 - 18 * size - bob - 30 * size, 4 * size, art.rgb("f0e070"))
    fig = art.fall_or_rise(fig, anim, i)
    if anim == "die":
        base = base.transformed(alpha=1.0 - 0.22 * i)
    base.ellipse(40, 70, 14 * size, 4 * size, (0, 0, 0, 60))
    base.blit(fig, 0, 0)
    return base


def ghost_frame(art, anim, i):
    c = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    lift = (0, 3)[i] if anim == "idle" else 0
    glow = 0.5 + 0.12 * i if anim == "rebon" else 0.5
    pale, edge = (200, 225, 255, int(150 * glow + 40)), (120, 150, 210, int(180 * glow + 40))
    top = 24 - lift
    # A hooded, tail-ended shape floating over a faint ring.
    c.ellipse(40, 70, 14, 4, (60, 80, 140, 60))
    c.poly([(28, top + 14), (52, top + 14), (50, top + 38), (44, top + 34), (40, top + 40), (36, top + 34),
            (30, top + 38)], edge)
    c.circle(40, top + 10, 12, edge)
    c.circle(40, top + 10, 10, pale)
    c.poly([(31, top + 16), (49, top + 16), (47, top + 34), (40, top + 36), (33, top + 34)], pale)
    c.circle(36, top + 9, 2, art.INK)
    c.circle(44, top + 9, 2, art.INK)
    if anim == "rebon":
        # The flare of the hero coming back, growing frame by frame.
        r = 8 + 7 * i
        c.ring(40, top + 22, r, r * 0.6, 2, (255, 240, 150, 200 - 35 * i))
    return c


# What sets each portrait apart beyond its colours and weapon; the crown
# shows unless the head wears something else.
FEATURES = {
    "Arden": "crown", "Arden_Tut": "crown", "fariosArcher": "hood", "RedDeath": "horns", "MoonFang": "ears",
    "MoonFangAds": "ears", "AhShi": "hat", "Crogi": "tusks", "DarKight": "helmet", "Nonja": "mask",
    "Gregron": "beard", "Pitcher": "cap", "TechMan": "goggles", "Newturn": "curls", "RichMan": "monocle",
    "Stickman": "crown",
}

# The skill each hero's badge shows, and the badge's colour.
SKILL_ICONS = {
    "Arden": ("strike", "d8a020"), "Arden_Tut": ("strike", "d8a020"), "fariosArcher": ("arrows", "2f8a4a"),
    "RedDeath": ("scythe", "6a1020"), "MoonFang": ("moon", "2a5aa0"), "MoonFangAds": ("moon", "2a5aa0"),
    "AhShi": ("rune", "5a2a90"), "Crogi": ("slam", "7a5a30"), "DarKight": ("spikes", "2a1a3a"),
    "Nonja": ("shuriken", "303040"), "Gregron": ("boulder", "6a6058"), "Pitcher": ("fire", "a04a1a"),
    "TechMan": ("bolt", "1a4a8a"), "Newturn": ("apple", "1a7a70"), "RichMan": ("coins", "8a6a10"),
    "Stickman": ("ink", "d8d8d8"),
}

PORTRAIT = 112
ICON = 96


def rounded_box(c, x0, y0, x1, y1, r, col):
    c.rect(x0 + r, y0, x1 - r, y1, col)
    c.rect(x0, y0 + r, x1, y1 - r, col)
    for cx, cy in ((x0 + r, y0 + r), (x1 - r, y0 + r), (x0 + r, y1 - r), (x1 - r, y1 - r)):
        c.circle(cx, cy, r, col)


def portrait(art, hero, look):
    """The hero's bust on a frame in its cape colour, facing right like its body."""
    skin, body, cape, weapon = art.rgb(look[0]), art.rgb(look[1]), art.rgb(look[2]), look[4]
    feature = FEATURES.get(hero, "crown")
    n = PORTRAIT
    c = art.Canvas(n, n)
    rounded_box(c, 0, 0, n - 1, n - 1, 16, art.INK)
    rounded_box(c, 4, 4, n - 5, n - 5, 13, art.shade(cape, 0.55))
    for k in range(10, 0, -1):  # a light behind the head
        c.circle(56, 46, 44 * k / 10, art.shade(cape, 0.55 + 0.5 * (1 - k / 10)))
    # The weapon over the right shoulder, behind the head.
    if weapon == "sword":
        c.line(70, 104, 100, 22, 9, art.INK)
        c.line(70, 104, 100, 22, 5, art.rgb("e8e8f0"))
        c.line(64, 86, 86, 96, 7, art.rgb("c8a030"))
    elif weapon == "bow":
        c.ring(92, 62, 16, 40, 4, art.rgb("7a4a20"))
        c.line(90, 22, 90, 102, 1.5, art.rgb("f0f0f0"))
    elif weapon == "club":
        c.line(72, 104, 98, 30, 13, art.INK)
        c.line(72, 104, 98, 30, 9, art.rgb("7a4a20"))
        c.circle(98, 30, 10, art.INK)
        c.circle(98, 30, 8, art.rgb("8a5a28"))
    else:  # staff with its orb
        c.line(82, 106, 94, 26, 7, art.INK)
        c.line(82, 106, 94, 26, 4, art.rgb("7a4a20"))
        c.circle(95, 22, 9, art.INK)
        c.circle(95, 22, 7.5, art.rgb("f0e070"))
        c.circle(93, 20, 2.5, (255, 255, 255, 255))
    # Shoulders and the cape's collar.
    c.ellipse(56, 116, 42, 32, art.INK)
    c.ellipse(56, 116, 39, 29, body)
    c.poly([(20, 108), (30, 84), (42, 94), (36, 108)], cape)
    c.poly([(92, 108), (82, 84), (70, 94), (76, 108)], cape)
    # Head, eye and mouth.
    hx, hy = 56, 54
    if feature == "ears":
        for dx in (-16, 12):
            c.poly([(hx + dx - 7, hy - 14), (hx + dx, hy - 36), (hx + dx + 7, hy - 14)], art.INK)
            c.poly([(hx + dx - 4, hy - 15), (hx + dx, hy - 30), (hx + dx + 4, hy - 15)], skin)
    c.circle(hx, hy, 25, art.INK)
    c.circle(hx, hy, 22, skin)
    c.circle(hx + 9, hy - 3, 3.5, art.INK)
    c.line(hx + 6, hy + 11, hx + 14, hy + 9, 2, art.shade(skin, 0.5))
    if feature == "crown":
        c.poly([(hx - 19, hy - 14), (hx - 13, hy - 38), (hx - 3, hy - 22), (hx + 5, hy - 40), (hx + 12, hy - 22),
                (hx + 20, hy - 36), (hx + 20, hy - 14)], art.INK)
        c.poly([(hx - 16, hy - 16), (hx - 12, hy - 33), (hx - 3, hy - 19), (hx + 5, hy - 35), (hx + 12, hy - 19),
                (hx + 18, hy - 31), (hx + 18, hy - 16)], art.rgb("f0c838"))
    elif feature == "hood":
        c.poly([(hx - 26, hy + 6), (hx - 22, hy - 20), (hx - 4, hy - 32), (hx + 16, hy - 26), (hx + 26, hy - 10),
                (hx + 10, hy - 16), (hx - 14, hy - 10), (hx - 16, hy + 16)], art.shade(body, 0.8))
    elif feature == "horns":
        for dx, sx in ((-14, -1), (12, 1)):
            c.poly([(hx + dx - 5, hy - 18), (hx + dx + sx * 12, hy - 40), (hx + dx + 5, hy - 18)], art.INK)
            c.poly([(hx + dx - 3, hy - 19), (hx + dx + sx * 10, hy - 35), (hx + dx + 3, hy - 19)],
                   art.rgb("e8e0d0"))
    elif feature == "hat":
        c.poly([(hx - 30, hy - 14), (hx + 30, hy - 14), (hx + 14, hy - 22), (hx + 2, hy - 56), (hx - 14, hy - 22)],
               art.INK)
        c.poly([(hx - 26, hy - 16), (hx + 26, hy - 16), (hx + 11, hy - 23), (hx + 2, hy - 50), (hx - 11, hy - 23)],
               body)
        c.circle(hx + 2, hy - 34, 3, art.rgb("f0e070"))
    elif feature == "tusks":
        for dx in (-6, 14):
            c.poly([(hx + dx - 3, hy + 12), (hx + dx, hy + 2), (hx + dx + 3, hy + 12)], art.rgb("f8f0e0"))
        c.poly([(hx - 19, hy - 14), (hx - 13, hy - 34), (hx, hy - 20), (hx + 13, hy - 34), (hx + 19, hy - 14)],
               art.rgb("f0c838"))
    elif feature == "helmet":
        c.ellipse(hx, hy - 4, 26, 24, art.INK)
        c.ellipse(hx, hy - 5, 23, 21, art.rgb("5a5a6a"))
        c.rect(hx - 2, hy - 8, hx + 24, hy - 1, art.INK)
        c.line(hx - 4, hy - 26, hx - 4, hy + 14, 3, art.rgb("8a8a9a"))
        c.poly([(hx - 8, hy - 26), (hx - 2, hy - 50), (hx + 4, hy - 26)], art.rgb("5a1a6a"))
    elif feature == "mask":
        c.rect(hx - 22, hy - 10, hx + 22, hy + 18, art.shade(body, 1.2))
        c.rect(hx - 22, hy - 10, hx + 22, hy - 4, art.rgb("a01818"))
        c.line(hx - 22, hy - 7, hx - 36, hy - 2, 4, art.rgb("a01818"))
        c.circle(hx + 9, hy + 2, 3.5, (255, 255, 255, 255))
        c.circle(hx + 10, hy + 2, 2, art.INK)
    elif feature == "beard":
        c.poly([(hx - 18, hy + 4), (hx + 22, hy + 4), (hx + 14, hy + 26), (hx, hy + 32), (hx - 12, hy + 24)],
               art.rgb("6a4a2a"))
        c.poly([(hx - 19, hy - 14), (hx - 13, hy - 34), (hx, hy - 20), (hx + 13, hy - 34), (hx + 19, hy - 14)],
               art.rgb("f0c838"))
    elif feature == "cap":
        c.ellipse(hx, hy - 14, 23, 13, art.INK)
        c.ellipse(hx, hy - 15, 21, 11, body)
        c.poly([(hx + 6, hy - 12), (hx + 34, hy - 8), (hx + 30, hy - 2), (hx + 4, hy - 6)], art.shade(body, 0.7))
    elif feature == "goggles":
        c.line(hx - 22, hy - 6, hx + 22, hy - 6, 5, art.INK)
        c.circle(hx + 9, hy - 4, 8, art.INK)
        c.circle(hx + 9, hy - 4, 6, art.rgb("7ad0ff"))
        c.circle(hx + 7, hy - 6, 2, (255, 255, 255, 255))
        c.poly([(hx - 19, hy - 14), (hx - 13, hy - 34), (hx, hy - 20), (hx + 13, hy - 34), (hx + 19, hy - 14)],
               art.rgb("f0c838"))
    elif feature == "curls":
        for k in range(7):
            a = math.pi * (1.05 + 0.9 * k / 6)
            c.circle(hx + math.cos(a) * 22, hy - 4 + math.sin(a) * 22, 8, art.INK)
            c.circle(hx + math.cos(a) * 22, hy - 4 + math.sin(a) * 22, 6.5, art.rgb("f0f0f0"))
    elif feature == "monocle":
        c.ring(hx + 9, hy - 3, 8, 8, 2, art.rgb("f0c838"))
        c.line(hx + 15, hy + 3, hx + 18, hy + 22, 1.2, art.rgb("f0c838"))
        c.rect(hx - 18, hy - 34, hx + 18, hy - 18, art.INK)
        c.rect(hx - 16, hy - 32, hx + 16, hy - 19, art.rgb("2a2a2a"))
        c.rect(hx - 26, hy - 20, hx + 26, hy - 15, art.INK)
        c.rect(hx - 16, hy - 24, hx + 16, hy - 21, art.rgb("d8b030"))
    return c


def skill_icon(art, hero):
    """A round badge in the skill's colour with the skill's sign on it."""
    sign, colour = SKILL_ICONS.get(hero, ("strike", "d8a020"))
    col = art.rgb(colour)
    n = ICON
    m = n / 2
    c = art.Canvas(n, n)
    c.circle(m, m, 46, art.INK)
    for k in range(10, 0, -1):
        c.circle(m, m, 42 * k / 10, art.shade(col, 0.6 + 0.7 * (1 - k / 10)))
    c.ring(m, m, 42, 42, 3, art.rgb("f0d070"))
    white, ink = (255, 255, 255, 255), art.INK
    if sign == "strike":
        c.poly([(m - 6, 12), (m + 6, 12), (m + 12, 66), (m - 12, 66)], (255, 240, 170, 230))
        c.poly([(m - 2, 12), (m + 2, 12), (m + 5, 66), (m - 5, 66)], white)
        c.ring(m, 70, 28, 10, 3, (255, 230, 140, 255))
    elif sign == "arrows":
        for dx, dy in ((-20, -6), (0, 4), (20, -6)):
            x = m + dx
            c.line(x, 14 + dy, x, 62 + dy, 4, art.rgb("6a4420"))
            c.poly([(x - 7, 58 + dy), (x + 7, 58 + dy), (x, 74 + dy)], art.rgb("e8ecf4"))
            c.poly([(x, 14 + dy), (x - 6, 8 + dy), (x - 6, 20 + dy)], art.rgb("8ad08a"))
            c.poly([(x, 14 + dy), (x + 6, 8 + dy), (x + 6, 20 + dy)], art.rgb("8ad08a"))
    elif sign == "scythe":
        for s in range(40):
            a0 = math.radians(200 + 150 * s / 40)
            a1 = math.radians(200 + 150 * (s + 1) / 40)
            w = 4 + 10 * s / 40
            c.line(m + math.cos(a0) * 30, m + 8 + math.sin(a0) * 26, m + math.cos(a1) * 30, m + 8 + math.sin(a1) * 26,
                   w, art.rgb("ff5a5a"))
        c.line(m - 20, 80, m + 12, 26, 4, art.rgb("3a2a20"))
    elif sign == "moon":
        c.circle(m - 4, m, 26, (235, 245, 255, 255))
        c.circle(m + 8, m - 8, 22, art.shade(col, 0.9))
        for dx in (-14, 0, 14):
            c.poly([(m + dx - 5, 82), (m + dx, 62), (m + dx + 5, 82)], (160, 220, 255, 255))
    elif sign == "rune":
        c.ring(m, m, 32, 32, 3, (230, 200, 255, 255))
        pts = [(m + math.cos(math.pi / 2 + 4 * math.pi / 5 * k) * 28, m - math.sin(math.pi / 2 + 4 * math.pi / 5 * k) * 28)
               for k in range(5)]
        for i in range(5):
            c.line(pts[i][0], pts[i][1], pts[(i + 1) % 5][0], pts[(i + 1) % 5][1], 3, (230, 200, 255, 255))
        c.circle(m, m, 7, white)
    elif sign == "slam":
        for k in range(7):
            a = 2 * math.pi * k / 7
            c.line(m, m + 14, m + math.cos(a) * 34, m + 14 + math.sin(a) * 16, 4, art.rgb("2a1a10"))
        c.line(m - 18, 20, m + 6, 52, 10, ink)
        c.line(m - 18, 20, m + 6, 52, 6, art.rgb("8a5a28"))
        c.circle(m + 8, 56, 9, ink)
        c.circle(m + 8, 56, 7, art.rgb("a06a30"))
    elif sign == "spikes":
        for dx, h in ((-24, 34), (-10, 52), (6, 60), (22, 44)):
            c.poly([(m + dx - 8, 80), (m + dx, 80 - h), (m + dx + 8, 80)], art.rgb("7a3aa8"))
            c.line(m + dx, 80 - h, m + dx, 80 - h * 0.6, 2, art.rgb("d0a0ff"))
    elif sign == "shuriken":
        for k in range(4):
            a = math.pi / 2 * k + 0.35
            tip = (m + math.cos(a) * 32, m + math.sin(a) * 32)
            l = (m + math.cos(a + 1.1) * 10, m + math.sin(a + 1.1) * 10)
            r = (m + math.cos(a - 0.5) * 10, m + math.sin(a - 0.5) * 10)
            c.poly([l, tip, r], art.rgb("e0e6f0"))
        c.circle(m, m, 8, ink)
        c.circle(m, m, 4, art.rgb("b8c0cc"))
    elif sign == "boulder":
        c.circle(m, m - 2, 27, ink)
        c.circle(m, m - 2, 24, art.rgb("a09080"))
        c.circle(m - 9, m - 11, 8, art.rgb("c8b8a8"))
        c.line(m + 4, m - 14, m + 14, m + 4, 3, art.rgb("5a5048"))
        for k in range(3):
            c.line(m - 14 + 14 * k, 10, m - 14 + 14 * k, 20, 2, (255, 255, 255, 150))
    elif sign == "fire":
        for colf, k in (((230, 70, 20, 255), 1.0), ((255, 150, 40, 255), 0.7), ((255, 235, 140, 255), 0.4)):
            hw, hh = 26 * k, 58 * k
            c.poly([(m - hw, 80 - hh * 0.3), (m - hw * 0.4, 80 - hh * 0.75), (m, 80 - hh * 1.1),
                    (m + hw * 0.4, 80 - hh * 0.75), (m + hw, 80 - hh * 0.3)], colf)
            c.ellipse(m, 80 - hh * 0.3, hw, hh * 0.3, colf)
    elif sign == "bolt":
        c.poly([(m + 6, 10), (m - 18, 52), (m - 2, 52), (m - 10, 86), (m + 20, 40), (m + 4, 40), (m + 14, 10)],
               ink)
        c.poly([(m + 5, 14), (m - 14, 49), (m + 1, 49), (m - 5, 78), (m + 16, 43), (m + 1, 43), (m + 10, 14)],
               (255, 240, 120, 255))
    elif sign == "apple":
        c.circle(m - 9, m + 6, 20, ink)
        c.circle(m + 9, m + 6, 20, ink)
        c.circle(m - 9, m + 6, 17.5, art.rgb("d8342c"))
        c.circle(m + 9, m + 6, 17.5, art.rgb("d8342c"))
        c.ellipse(m - 12, m - 2, 5, 7, art.rgb("f08a80"))
        c.line(m, m - 12, m + 4, m - 26, 4, art.rgb("5a3a1a"))
        c.poly([(m + 4, m - 22), (m + 22, m - 30), (m + 16, m - 16)], art.rgb("3a9a4a"))
    elif sign == "coins":
        for k in range(4):
            y = 70 - 12 * k
            c.ellipse(m - 4 + 3 * (k % 2), y, 24, 9, art.rgb("8a6a10"))
            c.ellipse(m - 4 + 3 * (k % 2), y - 2, 22, 7, art.rgb("f0c838"))
        c.ellipse(m + 18, 30, 10, 10, art.rgb("8a6a10"))
        c.ellipse(m + 18, 30, 8, 8, art.rgb("f0c838"))
    elif sign == "ink":
        c.line(m - 26, 18, m + 24, 78, 11, ink)
        c.line(m + 26, 20, m - 24, 78, 11, ink)
        for dx, dy, r in ((-30, 60, 4), (28, 66, 3), (20, 16, 3), (-18, 84, 2.5)):
            c.circle(m + dx, dy, r, ink)
    return c


def add_sprites(sheet, art):
    sheet.width = 1024
    for hero, look in HEROES.items():
        for anim, n in art.ANIM_FRAMES.items():
            for i in range(n):
                sheet.add(f"hero_{hero}_{anim}_{i}", hero_frame(art, look, anim, i), (0.5, 10 / art.UNIT_SIZE))
    for anim, n in GHOST_FRAMES.items():
        for i in range(n):
            sheet.add(f"hero_ghost_{anim}_{i}", ghost_frame(art, anim, i), (0.5, 10 / art.UNIT_SIZE))
    for hero, look in HEROES.items():
        sheet.add(f"icon_hero_{hero}", portrait(art, hero, look))
        sheet.add(f"icon_skill_{hero}", skill_icon(art, hero))


def hero_skeleton(art, hero):
    skel = art.unit_skeleton(f"hero_{hero}")
    # The cast's moment is the skill's own event: a "hit" here would also
    # land a normal swing on the hero's target.
    skel["animations"]["attack_skill"]["events"] = [{"name": "skill", "time": 0.5}]
    return skel


def skeletons(art):
    """Skeleton data by name: each hero's body and the ghost."""
    out = {f"hero_{hero}": hero_skeleton(art, hero) for hero in HEROES}
    out["hero_ghost"] = {"animations": {
        "idle": {"duration": 1.2, "loop": True, "frames": [f"hero_ghost_idle_{i}" for i in range(2)], "events": []},
        "rebon": {"duration": 0.8, "loop": False, "frames": [f"hero_ghost_rebon_{i}" for i in range(4)],
                  "events": []}}}
    return out
