"""Hero bodies and the ghost of a dead hero.

Every hero a deck can hold gets its own body frames ("hero_<id>_<anim>_<i>")
and skeleton, in the look of the other units: a biped on a gold ring, in the
hero's own colours and with its own weapon. The ghost is a pale, see-through
figure that floats while the hero is dead ("idle") and flares up as it comes
back ("rebon").
"""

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
    n = art.ANIM_FRAMES[anim]
    leg, arm, bob = 0.0, 0, 0.0
    if anim == "idle":
        bob = (0, 1.5)[i]
    elif anim == "run":
        leg = (1, 0, -1, 0)[i]
        bob = (0, 2, 0, 2)[i]
    elif anim == "attack":
        arm = (1, 2, 0)[i]
    base = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    base.ring(40, 70, 20 * size, 7 * size, 3, art.rgb("f0c838"))
    fig = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE)
    art.draw_biped(fig, skin, body, size, leg, arm, bob, True, "bow" if weapon == "bow" else weapon)
    # The cape in the hero's own colour over the shared red one.
    hip = 70 - 18 * size - bob
    fig.poly([(40 - 9 * size, hip - 20 * size), (40 - 13 * size, hip), (40 - 9 * size, hip)], cape)
    if weapon == "staff":
        fig.circle(40 + 6 * size + 14 * size, 70 - 18 * size - bob - 30 * size, 4 * size, art.rgb("f0e070"))
    if anim == "die":
        fig = fig.transformed(angle=-25 * (i + 1), alpha=1.0 - 0.22 * i, pivot=(40, 70))
        base = base.transformed(alpha=1.0 - 0.22 * i)
    elif anim == "build":
        k = (i + 1) / n
        fig = fig.transformed(scale=0.4 + 0.6 * k, alpha=0.4 + 0.6 * k, pivot=(40, 70))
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


def add_sprites(sheet, art):
    sheet.width = 1024
    for hero, look in HEROES.items():
        for anim, n in art.ANIM_FRAMES.items():
            for i in range(n):
                sheet.add(f"hero_{hero}_{anim}_{i}", hero_frame(art, look, anim, i), (0.5, 10 / art.UNIT_SIZE))
    for anim, n in GHOST_FRAMES.items():
        for i in range(n):
            sheet.add(f"hero_ghost_{anim}_{i}", ghost_frame(art, anim, i), (0.5, 10 / art.UNIT_SIZE))


def skeletons(art):
    """Skeleton data by name: each hero's body and the ghost."""
    out = {f"hero_{hero}": art.unit_skeleton(f"hero_{hero}") for hero in HEROES}
    out["hero_ghost"] = {"animations": {
        "idle": {"duration": 1.2, "loop": True, "frames": [f"hero_ghost_idle_{i}" for i in range(2)], "events": []},
        "rebon": {"duration": 0.8, "loop": False, "frames": [f"hero_ghost_rebon_{i}" for i in range(4)],
                  "events": []}}}
    return out
