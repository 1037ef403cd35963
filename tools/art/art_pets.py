"""Art of pets and skins: large pet pictures, the pets' battle bodies, the
heroes' second skins and the hero board's skin and pet cells.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. skeletons(art) gives the
pets' bodies ("pet_<id>") and the skins' bodies ("skin_<hero>_<i>").

Every pet is a small round creature with one mark of its own (a halo, long
ears, a flame, wings, gloves...), drawn the same way large on the board and
small in battle, so the player knows it again. A second skin is the hero's
own figure in another set of colours, with a ring of that colour under it.
"""
import math

import art_heroes

GOLD = (240, 200, 56, 255)
GOLD_DARK = (168, 128, 30, 255)
PLATE = (44, 38, 60, 255)
PLATE_TOP = (70, 60, 92, 255)
INSIDE = (30, 26, 42, 255)
WHITE = (255, 255, 255, 255)
GREEN = (84, 196, 72, 255)

# id: (body, belly, mark)
PETS = {
    "angel": ("f4f0e0", "ffffff", "halo"),
    "servant": ("7ab85a", "202028", "bowtie"),
    "bunny": ("f0c8d8", "ffffff", "ears"),
    "frozen": ("8ad0f0", "e0f6ff", "spikes"),
    "flame": ("f08a2a", "f8d040", "flame"),
    "bats": ("7a4a9a", "b08ac8", "wings"),
    "boxer": ("c86a3a", "f0c090", "gloves"),
    "shaker": ("8a8a90", "b0b0b8", "rocks"),
    "ducky": ("f8d838", "fff0a0", "beak"),
    "buddy": ("d85a2a", "f8e0c0", "tail"),
    "gobest": ("5a8a3a", "8ab860", "horns"),
}

# Second skins: hero -> (skin, body, cape, ring) colours; size and weapon stay
# the hero's own.
SKINS = {
    "Arden": ("f0c8a0", "d8b040", "2a4ab0", "4a7af0"),
    "fariosArcher": ("e8b890", "6a4a2a", "b08a3a", "d8b050"),
    "RedDeath": ("d8c0b0", "2a2a2a", "c8c8d0", "e0e0f0"),
    "MoonFang": ("c8c8d8", "d8d8e8", "3a6ab0", "80c0f0"),
}


# ---------------------------------------------------------------- pets


def creature(art, c, pet, cx, ground, s, bob=0.0, leg=0.0, lunge=0.0):
    """The pet standing on `ground` at `cx`, `s` times its battle size."""
    body, belly, mark = (art.rgb(PETS[pet][0]), art.rgb(PETS[pet][1]), PETS[pet][2])
    ink = art.INK
    by = ground - 13 * s - bob
    hx, hy = cx + 3 * s + lunge * s, by - 12 * s
    if mark == "wings":
        for side in (-1, 1):
            tip = cx + side * 24 * s
            c.poly([(cx + side * 4 * s, by - 8 * s), (tip, by - 20 * s), (tip - side * 4 * s, by - 4 * s),
                    (cx + side * 14 * s, by), (cx + side * 6 * s, by + 2 * s)], ink)
            c.poly([(cx + side * 5 * s, by - 7 * s), (tip - side * 2 * s, by - 17 * s), (tip - side * 5 * s, by - 5 * s),
                    (cx + side * 13 * s, by - 1 * s)], art.shade(body, 0.8))
    if mark == "halo":
        for side in (-1, 1):
            c.ellipse(cx + side * 13 * s, by - 6 * s, 9 * s, 5 * s, ink)
            c.ellipse(cx + side * 13 * s, by - 6 * s, 7.5 * s, 3.8 * s, art.rgb("dce8f8"))
    if mark == "tail":
        c.ellipse(cx - 14 * s, by - 2 * s, 9 * s, 5 * s, ink)
        c.ellipse(cx - 14 * s, by - 2 * s, 7.5 * s, 3.8 * s, body)
        c.circle(cx - 20 * s, by - 3 * s, 2.6 * s, belly)
    # feet
    for side, ph in ((-1, leg), (1, -leg)):
        fx = cx + side * 6 * s + ph * 3 * s
        c.ellipse(fx, ground - 2.5 * s, 4.5 * s, 3 * s, ink)
        c.ellipse(fx, ground - 2.5 * s, 3.3 * s, 2 * s, art.shade(body, 0.7))
    # body and belly
    c.ellipse(cx, by, 12 * s, 11 * s, ink)
    c.ellipse(cx, by, 10.5 * s, 9.5 * s, body)
    c.ellipse(cx + 1 * s, by + 2 * s, 6 * s, 5.5 * s, belly)
    if mark == "flame":
        c.poly([(hx - 9 * s, hy - 2 * s), (hx - 5 * s, hy - 18 * s), (hx - 1 * s, hy - 8 * s), (hx + 3 * s, hy - 22 * s),
                (hx + 6 * s, hy - 8 * s), (hx + 10 * s, hy - 14 * s), (hx + 10 * s, hy)], ink)
        c.poly([(hx - 7 * s, hy - 2 * s), (hx - 5 * s, hy - 15 * s), (hx - 1 * s, hy - 6 * s), (hx + 3 * s, hy - 19 * s),
                (hx + 6 * s, hy - 6 * s), (hx + 8 * s, hy - 11 * s), (hx + 8 * s, hy)], belly)
    if mark == "ears":
        for side in (-1, 1):
            ex = hx + side * 4 * s
            c.ellipse(ex, hy - 14 * s, 3.6 * s, 9 * s, ink)
            c.ellipse(ex, hy - 14 * s, 2.4 * s, 7.6 * s, body)
            c.ellipse(ex, hy - 13 * s, 1.2 * s, 5 * s, art.rgb("f890b0"))
    if mark == "horns":
        for side in (-1, 1):
            c.poly([(hx + side * 4 * s, hy - 6 * s), (hx + side * 11 * s, hy - 15 * s), (hx + side * 8 * s, hy - 4 * s)],
                   ink)
            c.poly([(hx + side * 5 * s, hy - 6 * s), (hx + side * 10 * s, hy - 13 * s), (hx + side * 7.5 * s, hy - 5 * s)],
                   art.rgb("e8e0c8"))
    # head
    c.circle(hx, hy, 9 * s, ink)
    c.circle(hx, hy, 7.6 * s, body)
    if mark == "spikes":
        for k in range(5):
            a = math.radians(-160 + k * 35)
            px, py = hx + math.cos(a) * 7 * s, hy + math.sin(a) * 7 * s
            qx, qy = hx + math.cos(a) * 13 * s, hy + math.sin(a) * 13 * s
            c.line(px, py, qx, qy, 3.2 * s, ink)
            c.line(px, py, qx, qy, 1.8 * s, belly)
    if mark == "rocks":
        for (ox, oy, r) in ((-6, -6, 3.2), (5, -7, 2.6), (-9, 4, 2.4)):
            c.circle(cx + ox * s, by + oy * s, r * s, ink)
            c.circle(cx + ox * s, by + oy * s, (r - 0.9) * s, art.rgb("6a6a70"))
    # eyes, looking the way it walks
    for ex in (hx + 0.5 * s, hx + 4.5 * s):
        c.circle(ex, hy - 1 * s, 2.0 * s, WHITE)
        c.circle(ex + 0.6 * s, hy - 1 * s, 1.1 * s, ink)
    if mark == "beak":
        c.poly([(hx + 5 * s, hy + 1 * s), (hx + 13 * s, hy + 3 * s), (hx + 5 * s, hy + 5 * s)], ink)
        c.poly([(hx + 6 * s, hy + 2 * s), (hx + 11.5 * s, hy + 3 * s), (hx + 6 * s, hy + 4.2 * s)], art.rgb("f08a20"))
    else:
        c.line(hx + 1.5 * s, hy + 4 * s, hx + 4.5 * s, hy + 4 * s, 1.2 * s, ink)
    if mark == "halo":
        c.ring(hx, hy - 12 * s, 7 * s, 2.4 * s, 1.6 * s, GOLD)
    if mark == "bowtie":
        c.poly([(hx - 3 * s, hy + 7 * s), (hx + 1 * s, hy + 9 * s), (hx - 3 * s, hy + 11 * s)], art.rgb("c02020"))
        c.poly([(hx + 5 * s, hy + 7 * s), (hx + 1 * s, hy + 9 * s), (hx + 5 * s, hy + 11 * s)], art.rgb("c02020"))
    if mark == "gloves":
        gx = cx + 11 * s + lunge * 1.5 * s
        c.circle(gx, by - 1 * s, 4.6 * s, ink)
        c.circle(gx, by - 1 * s, 3.6 * s, art.rgb("d82a2a"))


def pet_frame(art, pet, anim, i):
    leg, _, bob = art.pose(anim, i)
    lunge = (0, 3, 6)[i] if anim == "attack" else 0.0
    fig = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    fig.ellipse(40, 70, 11, 3, (0, 0, 0, 60))
    creature(art, fig, pet, 38, 70, 0.85, bob, leg, lunge)
    return art.fall_or_rise(fig, anim, i)


def large_picture(art, pet, size=200):
    """The pet on the board: big, on a soft round backdrop in its colour."""
    c = art.Canvas(size, size)
    body = art.rgb(PETS[pet][0])
    half = size / 2
    c.circle(half, half, half - 4, art.shade(body, 0.35))
    c.circle(half, half, half - 12, art.shade(body, 0.55))
    c.ellipse(half, size * 0.84, size * 0.26, size * 0.05, (0, 0, 0, 70))
    creature(art, c, pet, half - 6, size * 0.84, size / 54.0)
    return c


# ---------------------------------------------------------------- skins


def skin_look(hero):
    base = art_heroes.HEROES[hero]
    skin, body, cape, _ = SKINS[hero]
    return (skin, body, cape, base[3], base[4])


def skin_frame(art, hero, anim, i):
    frame = art_heroes.hero_frame(art, skin_look(hero), anim, i)
    # The skin's own ring over the hero's gold one (its feet stand on it).
    ring = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    size = art_heroes.HEROES[hero][3]
    ring.ring(40, 70, 20 * size, 7 * size, 3, art.rgb(SKINS[hero][3]))
    if anim == "die":
        ring = ring.transformed(alpha=1.0 - 0.22 * i)
    frame.blit(ring, 0, 0)
    return frame


def skin_large(art, hero, size=240):
    """The skin's picture on the hero board: the figure large on its colour."""
    c = art.Canvas(size, size)
    ring = art.rgb(SKINS[hero][3])
    c.rounded(2, 2, size - 3, size - 3, 28, art.INK)
    c.rounded(6, 6, size - 7, size - 7, 24, art.shade(ring, 0.45))
    c.circle(size / 2, size / 2 - 10, size * 0.36, art.shade(ring, 0.7))
    fig = art_heroes.hero_frame(art, skin_look(hero), "idle", 0)
    k = size / 80.0 * 0.95
    big = art.Canvas(size, size)
    big.blit(fig, int(size / 2 - 40), int(size / 2 - 40))
    big = big.transformed(scale=k, pivot=(size / 2, size / 2))
    c.blit(big, 0, -int(size * 0.08))
    return c


# ---------------------------------------------------------------- board cells


def frame(art, w, h, rim, inside, r=18):
    c = art.Canvas(w, h)
    c.rounded(0, 0, w - 1, h - 1, r, art.INK)
    c.rounded(3, 3, w - 4, h - 4, r - 2, rim)
    c.rounded(7, 7, w - 8, h - 8, r - 5, inside)
    return c


def rim(art, w, h, col, r, t):
    """Only the rounded border of a box, `t` pixels thick."""
    c = art.Canvas(w, h)

    def inside(x, y):
        def within(x0, y0, x1, y1, rr):
            dx = max(x0 + rr - x, 0, x - (x1 - rr))
            dy = max(y0 + rr - y, 0, y - (y1 - rr))
            return x0 <= x <= x1 and y0 <= y <= y1 and dx * dx + dy * dy <= rr * rr
        return within(0, 0, w - 1, h - 1, r) and not within(t, t, w - 1 - t, h - 1 - t, r - t)
    c.fill(inside, 0, 0, w - 1, h - 1, col)
    return c


def pet_cell(art, w=920, h=188):
    c = frame(art, w, h, GOLD_DARK, PLATE)
    c.rounded(10, 10, w - 11, 44, 10, PLATE_TOP)
    return c


def burst(art, size=200):
    c = art.Canvas(size, size)
    half = size / 2
    for k in range(12):
        a = math.radians(k * 30)
        c.line(half + math.cos(a) * 30, half + math.sin(a) * 30, half + math.cos(a) * (half - 6),
               half + math.sin(a) * (half - 6), 8, (255, 236, 140, 200))
    c.circle(half, half, 34, (255, 246, 200, 160))
    return c


def add_sprites(sheet, art):
    sheet.width = 1024
    for pet in PETS:
        sheet.add(f"pet_large_{pet}", large_picture(art, pet))
    for hero in SKINS:
        sheet.add(f"hero_skin_large_{hero}_1", skin_large(art, hero))
    for pet in PETS:
        for anim, n in art.ANIM_FRAMES.items():
            for i in range(n):
                sheet.add(f"pet_{pet}_{anim}_{i}", pet_frame(art, pet, anim, i), (0.5, 10 / art.UNIT_SIZE))
    for hero in SKINS:
        for anim, n in art.ANIM_FRAMES.items():
            for i in range(n):
                sheet.add(f"skin_{hero}_1_{anim}_{i}", skin_frame(art, hero, anim, i), (0.5, 10 / art.UNIT_SIZE))
    sheet.add("pets_cell", pet_cell(art))
    sheet.add("pets_skin_cell", frame(art, 236, 104, GOLD_DARK, PLATE, 16))
    sheet.add("pets_skin_worn", rim(art, 236, 104, GREEN, 16, 5))
    sheet.add("pets_icon_frame", frame(art, 164, 164, GOLD, INSIDE, 22))
    sheet.add("pets_equipped_frame", frame(art, 160, 160, GOLD, INSIDE, 80))
    sheet.add("pets_level_plate", frame(art, 110, 34, GOLD_DARK, PLATE_TOP, 12))
    sheet.add("pets_require_plate", frame(art, 230, 76, (120, 110, 130, 255), (60, 54, 72, 255), 14))
    sheet.add("pets_unlock_burst", burst(art))


def pet_skeleton(art, pet):
    return art.unit_skeleton(f"pet_{pet}")


def skeletons(art):
    """Skeleton data by name: each pet's body and each second skin's body."""
    out = {f"pet_{pet}": pet_skeleton(art, pet) for pet in PETS}
    for hero in SKINS:
        skel = art.unit_skeleton(f"skin_{hero}_1")
        # As the hero's own body: the cast lands on its own event.
        skel["animations"]["attack_skill"]["events"] = [{"name": "skill", "time": 0.5}]
        out[f"skin_{hero}_1"] = skel
    return out
