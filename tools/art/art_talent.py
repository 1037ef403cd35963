"""Art of the battle's talent choice board and its cards: the board's frame,
its title ribbon (unrolling in, rolling out), a card back, title band,
description box, type emblem and pick buttons for each perk type (0 generic
in gold, 1 hero in blue, 2 tower in red), the level pips with their preview
ring, the taken stamp, the pick sparkle, the hero icon's round frame, and an
icon for every perk ("icon_perk_<Id>"): a disc in the perk type's colour
with a sign of what the perk does.

Big pieces are drawn at half the size they are shown at and stretched by
the board; they are made of flat bands so that they stay crisp. Insides are
dark so that the board's light texts read on them.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. skeletons(art) gives the
title ribbon's animations.
"""
import math

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)

# Per perk type: frame colour, its shadow, the dark inside, the light accent.
TYPES = [
    {"frame": (232, 186, 70, 255), "shadow": (132, 92, 30, 255), "inside": (34, 30, 52, 255), "light": (255, 232, 150, 255)},
    {"frame": (86, 168, 232, 255), "shadow": (36, 82, 138, 255), "inside": (22, 32, 56, 255), "light": (176, 226, 255, 255)},
    {"frame": (222, 92, 70, 255), "shadow": (122, 40, 30, 255), "inside": (44, 24, 30, 255), "light": (255, 176, 150, 255)},
]

# The perks and their type (0 generic, 1 hero, 2 tower), as the perk tables have them.
GENERIC = ["BuffDmg", "BuffSpeedAtk", "EarnGold", "FireTitan", "RainChicken", "Storm", "Legendary"]
HERO = ["ArdenArmy", "ArdenSkill", "MoonFangFrozen", "MoonFangFaster", "MoonFangCrit", "MoonFangRanger",
        "RedDeathAura", "RedDeathFrantic", "StickmanTimeClone", "StickmanRevived", "ArdenRegen", "ArdenShield",
        "MoonFangEat", "MoonFang_SteelBeastFur", "RedDeath_BuffSpeedAtkAoe", "RedDeathBlow", "Stickman_ShadowArmy",
        "Stickman_HeavySmash"]
TOWER = ["ArcherStorm", "ArcherSupport", "ArmyFaster", "ArmyDodge", "FireDominates", "FireSuper", "BombStun",
         "BombRocket", "ArcherCrit", "ArcherCrit2", "ArcherSpeedAtk", "ArcherStormArrow", "ArmyBigger", "ArmyBigger2",
         "ArmyRevive", "ArmyMaxUnit", "FireZone", "FireZone2", "FireExtraDmg", "FireSpeedAtk", "BombRange",
         "BombRange2", "BombExtraDmg", "BombAtkStun", "ElectricRange", "ElectricRange2", "ElectricSlow",
         "ElectricBrokeArmor", "FridgeSlowStun", "FridgeExtraStun2", "FridgeBestFood", "FridgeSlowMoving",
         "ElectricMaximumAOE", "ElectricCrit", "BigIce", "SnowMan"]

# The sign of a perk, by the first word of its name that has one.
SIGNS = [("Legendary", "crown"), ("Gold", "coin"), ("Chicken", "drumstick"), ("Titan", "flame"),
         ("Storm", "bolt"), ("Electric", "bolt"), ("Ice", "flake"), ("Snow", "flake"), ("Frozen", "flake"),
         ("Fridge", "flake"), ("Fire", "flame"), ("Bomb", "bomb"), ("Crit", "burst"), ("Regen", "heart"),
         ("Revive", "heart"), ("Revived", "heart"), ("Eat", "heart"), ("Shield", "shield"), ("Fur", "shield"),
         ("Dodge", "shield"), ("SpeedAtk", "clock"), ("Faster", "clock"), ("Clone", "clock"), ("Range", "ring"),
         ("Aura", "ring"), ("Army", "helmet"), ("Archer", "arrow"), ("Dmg", "sword"), ("Skill", "burst"),
         ("Smash", "sword"), ("Blow", "sword"), ("Frantic", "burst")]


def framed(art, w, h, r, t, frame, shadow, inside):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, r, art.INK)
    c.rounded(2, 2, w - 3, h - 3, r - 1, frame)
    c.rounded(2 + t, 2 + t, w - 3 - t, h - 3 - t, max(r - t, 2), shadow)
    c.rounded(4 + t, 4 + t, w - 5 - t, h - 5 - t, max(r - t - 1, 2), inside)
    return c


# ---------------------------------------------------------------- board


def board(art):
    """The board's frame, half size: gold edge, dark inside, a band under
    the title and a darker foot where the buttons stand."""
    w, h = 390, 240
    c = framed(art, w, h, 12, 4, (212, 172, 86, 255), (110, 80, 36, 255), (24, 24, 42, 235))
    c.rect(8, 8, w - 9, 40, (36, 34, 64, 255))
    c.rect(8, 41, w - 9, 42, (110, 80, 36, 255))
    c.rect(8, h - 36, w - 9, h - 9, (18, 18, 30, 240))
    for x, y in ((10, 10), (w - 11, 10), (10, h - 11), (w - 11, h - 11)):
        c.circle(x, y, 4, (246, 214, 120, 255))
    return c


RIBBON_STEPS = 6


def ribbon(art, share):
    """The title ribbon unrolled to `share` of its width, from the middle."""
    w, h = 205, 44
    c = art.Canvas(w, h)
    half = max(6, int((w / 2 - 14) * share))
    cx = w // 2
    cloth = (134, 44, 132, 255)
    edge = (246, 206, 92, 255)
    # The tails behind the ribbon's ends.
    if share > 0.6:
        for side in (-1, 1):
            x0 = cx + side * (half - 4)
            x1 = cx + side * (half + 12)
            c.poly([(x0, 10), (x1, 10), (x1 - side * 6, 22), (x1, 34), (x0, 34)], art.shade(cloth, 0.6))
    c.rect(cx - half, 4, cx + half, 38, art.INK)
    c.rect(cx - half + 1, 6, cx + half - 1, 36, cloth)
    c.rect(cx - half + 1, 6, cx + half - 1, 8, edge)
    c.rect(cx - half + 1, 34, cx + half - 1, 36, edge)
    return c


# ---------------------------------------------------------------- cards


def card_back(art, t):
    T = TYPES[t]
    w, h = 200, 305
    c = framed(art, w, h, 14, 5, T["frame"], T["shadow"], T["inside"])
    # A soft halo behind the icon.
    c.circle(w / 2, 86, 52, art.shade(T["inside"], 1.6))
    c.circle(w / 2, 86, 44, art.shade(T["inside"], 1.3))
    return c


def band(art, t):
    T = TYPES[t]
    c = art.Canvas(180, 38)
    c.rounded(0, 0, 179, 37, 8, art.INK)
    c.rounded(2, 2, 177, 35, 7, T["shadow"])
    c.rounded(2, 2, 177, 30, 7, art.shade(T["frame"], 0.78))
    return c


def desc_box(art, t):
    T = TYPES[t]
    c = art.Canvas(180, 93)
    c.rounded(0, 0, 179, 92, 8, T["shadow"])
    c.rounded(2, 2, 177, 90, 7, art.shade(T["inside"], 0.7))
    return c


def type_mark(art, t):
    T = TYPES[t]
    c = art.Canvas(72, 72)
    c.circle(36, 36, 34, art.INK)
    c.circle(36, 36, 31, T["frame"])
    c.circle(36, 36, 24, T["shadow"])
    if t == 0:
        diamond(c, 36, 36, 15, T["light"])
    elif t == 1:
        c.circle(36, 28, 9, T["light"])
        c.ellipse(36, 50, 15, 9, T["light"])
    else:
        c.rect(24, 26, 48, 52, T["light"])
        for x in (24, 33, 42):
            c.rect(x, 20, x + 6, 26, T["light"])
    return c


def pick_button(art, t, gem):
    T = TYPES[t]
    w, h = 150, 42
    c = art.Canvas(w, h)
    top = (70, 176, 88, 255) if not gem else (120, 92, 196, 255)
    c.rounded(0, 0, w - 1, h - 1, 10, art.INK)
    c.rounded(2, 2, w - 3, h - 3, 9, art.shade(top, 0.62))
    c.rounded(2, 2, w - 3, h - 7, 9, top)
    c.rect(10, 5, w - 11, 7, art.shade(top, 1.25))
    # The card type's colour on the button's ends.
    c.circle(10, h / 2 - 2, 4, T["frame"])
    c.circle(w - 11, h / 2 - 2, 4, T["frame"])
    return c


def diamond(c, x, y, r, col):
    c.poly([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], col)


def pip(art, state):
    c = art.Canvas(46, 46)
    if state == "off":
        c.circle(23, 23, 20, art.INK)
        c.circle(23, 23, 17, (58, 56, 74, 255))
    elif state == "on":
        diamond(c, 23, 23, 18, art.INK)
        diamond(c, 23, 23, 15, (255, 210, 80, 255))
        diamond(c, 23, 19, 7, (255, 244, 190, 255))
    else:
        c.ring(23, 23, 22, 22, 4, (120, 255, 140, 255))
    return c


def taken_stamp(art):
    w, h = 150, 42
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, 10, art.INK)
    c.rounded(2, 2, w - 3, h - 3, 9, (40, 110, 54, 255))
    # A check mark on the left.
    c.line(16, 22, 24, 30, 5, WHITE)
    c.line(24, 30, 38, 12, 5, WHITE)
    return c


def sparkle(art):
    c = art.Canvas(56, 56)
    c.poly([(28, 2), (33, 23), (54, 28), (33, 33), (28, 54), (23, 33), (2, 28), (23, 23)], (255, 255, 255, 230))
    c.circle(28, 28, 6, WHITE)
    return c


def hero_frame(art):
    c = art.Canvas(98, 98)
    c.ring(49, 49, 48, 48, 7, art.INK)
    c.ring(49, 49, 46, 46, 5, (140, 210, 255, 255))
    return c


# ---------------------------------------------------------------- perk icons


def sign(art, c, kind, col, dark):
    s = 48
    if kind == "sword":
        c.line(30, 66, 66, 30, 8, col)
        c.line(26, 52, 44, 70, 6, dark)
        c.circle(26, 70, 5, dark)
    elif kind == "clock":
        c.ring(48, 50, 24, 24, 5, col)
        c.line(48, 50, 48, 34, 4, col)
        c.line(48, 50, 60, 56, 4, col)
    elif kind == "coin":
        c.circle(48, 48, 24, dark)
        c.circle(48, 48, 20, col)
        c.rect(45, 36, 51, 60, dark)
    elif kind == "drumstick":
        c.ellipse(40, 42, 18, 14, col)
        c.line(52, 54, 66, 68, 6, WHITE)
        c.circle(68, 70, 5, WHITE)
    elif kind == "flame":
        c.poly([(48, 20), (66, 50), (60, 70), (36, 70), (30, 50), (42, 38)], col)
        c.poly([(48, 44), (56, 60), (48, 68), (40, 60)], dark)
    elif kind == "bolt":
        c.poly([(54, 18), (32, 52), (46, 52), (40, 78), (64, 42), (50, 42)], col)
    elif kind == "flake":
        for a in range(3):
            ang = a * math.pi / 3
            dx, dy = math.cos(ang) * 24, math.sin(ang) * 24
            c.line(s - dx, s - dy, s + dx, s + dy, 5, col)
        c.circle(s, s, 6, col)
    elif kind == "bomb":
        c.circle(46, 54, 20, dark)
        c.circle(42, 50, 6, col)
        c.line(58, 38, 66, 28, 4, col)
        c.circle(68, 26, 4, (255, 210, 80, 255))
    elif kind == "burst":
        pts = []
        for k in range(16):
            a = k * math.pi / 8
            r = 26 if k % 2 == 0 else 12
            pts.append((s + math.cos(a) * r, s + math.sin(a) * r))
        c.poly(pts, col)
    elif kind == "heart":
        c.circle(38, 42, 11, col)
        c.circle(58, 42, 11, col)
        c.poly([(28, 46), (68, 46), (48, 70)], col)
    elif kind == "shield":
        c.poly([(28, 26), (68, 26), (66, 52), (48, 72), (30, 52)], col)
        c.poly([(48, 30), (62, 30), (60, 52), (48, 66)], dark)
    elif kind == "ring":
        c.ring(s, s, 26, 20, 5, col)
        c.circle(s, s, 7, col)
    elif kind == "helmet":
        c.ellipse(48, 50, 22, 20, col)
        c.rect(26, 50, 70, 58, dark)
        c.rect(44, 28, 52, 50, dark)
    elif kind == "arrow":
        c.line(28, 68, 64, 32, 5, col)
        c.poly([(70, 26), (52, 32), (64, 44)], col)
        c.line(26, 58, 34, 74, 4, dark)
    elif kind == "crown":
        c.poly([(26, 64), (26, 34), (38, 48), (48, 28), (58, 48), (70, 34), (70, 64)], col)
        c.rect(26, 60, 70, 66, dark)
    else:
        diamond(c, s, s, 20, col)


def perk_icon(art, name, t):
    T = TYPES[t]
    c = art.Canvas(96, 96)
    c.circle(48, 48, 46, art.INK)
    c.circle(48, 48, 43, T["frame"])
    c.circle(48, 48, 37, T["inside"])
    kind = "diamond"
    for word, k in SIGNS:
        if word in name:
            kind = k
            break
    sign(art, c, kind, T["light"], T["shadow"])
    # Perks that come in a second step carry a small pip at the bottom.
    if name.endswith("2"):
        c.circle(48, 84, 6, WHITE)
    return c


def add_sprites(sheet, art):
    sheet.add("talent_board", board(art))
    for i in range(RIBBON_STEPS):
        sheet.add(f"talent_title_{i}", ribbon(art, (i + 1) / RIBBON_STEPS))
    for t in range(3):
        sheet.add(f"talent_card_{t}", card_back(art, t))
        sheet.add(f"talent_band_{t}", band(art, t))
        sheet.add(f"talent_desc_{t}", desc_box(art, t))
        sheet.add(f"talent_type_{t}", type_mark(art, t))
        sheet.add(f"talent_button_{t}", pick_button(art, t, False))
        sheet.add(f"talent_button_gem_{t}", pick_button(art, t, True))
    for state in ("off", "on", "preview"):
        sheet.add(f"talent_pip_{state}", pip(art, state))
    sheet.add("talent_selected", taken_stamp(art))
    sheet.add("talent_sparkle", sparkle(art))
    sheet.add("talent_hero_frame", hero_frame(art))
    for t, names in enumerate((GENERIC, HERO, TOWER)):
        for name in names:
            sheet.add(f"icon_perk_{name}", perk_icon(art, name, t))


def skeletons(art):
    """The title ribbon unrolls as the board opens ("in wave-tailent") and
    rolls up as it closes ("out wave-tailent")."""
    frames = [f"talent_title_{i}" for i in range(RIBBON_STEPS)]
    return {"talent_title": {"animations": {
        "in wave-tailent": {"duration": 0.3, "loop": False, "frames": frames, "events": []},
        "out wave-tailent": {"duration": 0.3, "loop": False, "frames": list(reversed(frames)), "events": []}}}}
