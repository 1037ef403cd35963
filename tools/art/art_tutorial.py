"""Art of the stage-1 tutorial: its boards, hands, highlights and the opening cast.

The cast stands on the stage-1 map: the queen's tower (a little keep with the
queen at its window, which rises on legs and runs), the boss who bursts out
of the ground in a cloud of dust, three townspeople who cower when enemies
pass, the black hand that rises out of the ground at the end with its speech
bubble, and the white pointing hand (on the map and on the tutorial's UI).

The boards: the talk board's two portraits (the hero and the boss, coming
in, idle, talking and leaving), its two bubbles (blue for the hero, red for
the boss), the drag lesson's panel and its speech bubble, the tap prompt and
the drag line.

The hero's opening skeleton ("hero_Arden_Tus") is Arden's own with two more
animations, "tha" (he lets the balloon go) and "buon" (he hangs his head),
and a balloon variant of every animation ("<name>_bong bay") in which he
holds a red balloon on a string. Its "buon" animations carry the events
that start the story: "cong_chua_so_hai" (the queen takes fright) and
"boss_xuat_hien" (the boss comes out).

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers. skeletons(art) gives the
cast's, the hands', the portraits' and the opening hero's animations.
"""
import math

import art_heroes

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
INK = (24, 20, 30, 255)

PORTRAIT = 300
CAST = 120


# ---------------------------------------------------------------- helpers


def bubble(art, w, h, fill, edge, tail_left):
    """A speech bubble with a thick edge and a tail at the bottom."""
    c = art.Canvas(w, h)
    body_h = h - 24
    c.rounded(0, 0, w - 1, body_h, 26, edge)
    c.rounded(6, 6, w - 7, body_h - 6, 21, fill)
    tx = 56 if tail_left else w - 56
    d = 1 if tail_left else -1
    c.poly([(tx - 18 * d, body_h - 8), (tx + 18 * d, body_h - 8), (tx - 24 * d, h - 1)], edge)
    c.poly([(tx - 12 * d, body_h - 10), (tx + 10 * d, body_h - 10), (tx - 18 * d, h - 12)], fill)
    return c


def hand_canvas(art, press=0.0, alpha=1.0):
    """The white pointing hand, finger up-left; `press` pushes it in."""
    c = art.Canvas(96, 112)
    s = 1.0 - 0.12 * press
    fig = art.Canvas(96, 112)
    edge = art.rgb("2a2a38")
    white = art.rgb("fbfbff")
    # Finger, then the palm and the thumb.
    fig.line(30, 14, 44, 58, 22, edge)
    fig.line(30, 14, 44, 58, 14, white)
    fig.rounded(30, 50, 82, 104, 18, edge)
    fig.rounded(36, 56, 76, 98, 13, white)
    fig.line(34, 70, 22, 82, 16, edge)
    fig.line(34, 70, 24, 80, 8, white)
    for k in range(3):
        fig.line(52 + k * 9, 56, 52 + k * 9, 66, 3, art.rgb("c8c8d8"))
    fig = fig.transformed(scale=s, alpha=alpha, pivot=(30, 14))
    if press > 0:
        c.ring(30, 14, 14 + 10 * press, 14 + 10 * press, 4, (255, 255, 255, int(200 * (1 - press * 0.5))))
    c.blit(fig, 0, 0)
    return c


# ---------------------------------------------------------------- the cast


def queen_tower(art, pose, i):
    """The queen's keep: stone walls, a red roof, the queen at the window.
    pose: idle, love, scared, rise, run, happy."""
    c = art.Canvas(CAST, CAST + 40)
    stone, dark, roof = art.rgb("c8c0b0"), art.rgb("8a8070"), art.rgb("c0392b")
    lift = 0
    legs = pose in ("rise", "run", "happy")
    if pose == "rise":
        lift = (4, 12, 18)[i % 3]
    elif pose in ("run", "happy"):
        lift = 18
    base_y = CAST + 30 - lift
    c.ellipse(60, CAST + 32, 40, 8, (0, 0, 0, 70))
    if legs:
        step = (6, -6, 6, -6)[i % 4] if pose == "run" else 0
        c.line(46, base_y - 4, 44 + step, CAST + 30, 7, art.rgb("5a4632"))
        c.line(74, base_y - 4, 76 - step, CAST + 30, 7, art.rgb("5a4632"))
    c.rect(28, base_y - 80, 92, base_y, stone)
    c.rect(28, base_y - 80, 34, base_y, dark)
    for k in range(4):
        c.rect(28 + k * 18, base_y - 92, 38 + k * 18, base_y - 80, stone)
    c.poly([(22, base_y - 92), (60, base_y - 132), (98, base_y - 92)], roof)
    c.rect(52, base_y - 22, 68, base_y, art.rgb("6a4a2a"))
    # The window and the queen.
    c.rect(44, base_y - 70, 76, base_y - 40, art.rgb("3a3040"))
    shake = ((-2, 2)[i % 2]) if pose == "scared" else 0
    qx, qy = 60 + shake, base_y - 52
    c.circle(qx, qy, 9, art.rgb("f4d2b0"))
    c.poly([(qx - 9, qy - 6), (qx - 6, qy - 16), (qx, qy - 9), (qx + 6, qy - 16), (qx + 9, qy - 6)],
           art.rgb("f0c838"))
    if pose == "scared":
        c.circle(qx, qy + 4, 3, INK)
        c.line(qx - 16, qy - 18, qx - 22, qy - 26, 3, WHITE)
        c.line(qx + 16, qy - 18, qx + 22, qy - 26, 3, WHITE)
    else:
        c.line(qx - 4, qy + 4, qx + 4, qy + 4, 2, INK)
    if pose == "love":
        hy = base_y - 100 - 6 * i
        for hx in (34, 88):
            c.circle(hx - 4, hy, 6, art.rgb("e8406a"))
            c.circle(hx + 4, hy, 6, art.rgb("e8406a"))
            c.poly([(hx - 10, hy + 2), (hx + 10, hy + 2), (hx, hy + 13)], art.rgb("e8406a"))
    if pose == "happy":
        c.circle(30, base_y - 108 - 4 * i, 4, art.rgb("f0e070"))
        c.circle(92, base_y - 104 + 4 * i, 4, art.rgb("f0e070"))
    if pose == "run":
        for k in range(3):
            c.line(8, base_y - 60 + k * 16, 22, base_y - 60 + k * 16, 3, (255, 255, 255, 160))
    return c


def boss(art, pose, i):
    """The boss: a hulking dark-purple brute with horns and a glowing eye.
    pose: rise, idle, cast, talk."""
    c = art.Canvas(CAST + 40, CAST + 40)
    body, dark, eye = art.rgb("5a2a7a"), art.rgb("341848"), art.rgb("f0e040")
    cx, ground = 80, CAST + 30
    c.ellipse(cx, ground + 2, 46, 10, (0, 0, 0, 80))
    c.ring(cx, ground, 40, 12, 4, art.rgb("d8342c"))
    fig = art.Canvas(CAST + 40, CAST + 40)
    bob = (0, 3)[i % 2] if pose in ("idle", "talk") else 0
    top = ground - 100 + bob
    fig.rounded(cx - 34, top + 30, cx + 34, ground - 4, 18, body)
    fig.circle(cx, top + 28, 26, body)
    fig.poly([(cx - 22, top + 14), (cx - 34, top - 12), (cx - 12, top + 6)], art.rgb("e8e0d0"))
    fig.poly([(cx + 22, top + 14), (cx + 34, top - 12), (cx + 12, top + 6)], art.rgb("e8e0d0"))
    fig.circle(cx - 9, top + 26, 6, eye)
    fig.circle(cx + 9, top + 26, 6, eye)
    mouth = 4 + (6 if pose == "talk" and i % 2 else 0)
    fig.rect(cx - 10, top + 38, cx + 10, top + 38 + mouth, dark)
    arm_up = pose == "cast"
    for side in (-1, 1):
        if arm_up:
            fig.line(cx + side * 30, top + 42, cx + side * 46, top + 4, 12, body)
        else:
            fig.line(cx + side * 30, top + 42, cx + side * 42, top + 78, 12, body)
    if pose == "cast":
        r = 10 + 8 * i
        fig.ring(cx, top - 10, r, r, 4, art.rgb("c070f0"))
        fig.circle(cx, top - 10, 6, art.rgb("f0c0ff"))
    if pose == "rise":
        k = (i + 1) / 4.0
        fig = fig.transformed(scale=0.3 + 0.7 * k, alpha=0.3 + 0.7 * k, pivot=(cx, ground))
        for d in range(6):
            a = d * math.pi / 5
            c.circle(cx + math.cos(a) * 50 * k, ground - 8 - math.sin(a) * 20 * k, 10 * (1.2 - k * 0.5),
                     (150, 120, 90, int(200 * (1 - k * 0.6))))
    c.blit(fig, 0, 0)
    return c


def person(art, look, scared, i):
    """A townsperson; cowering with hands up when scared."""
    c = art.Canvas(60, 80)
    skin, cloth = art.rgb(look[0]), art.rgb(look[1])
    c.ellipse(30, 74, 14, 4, (0, 0, 0, 60))
    if scared:
        dy = 10
        shake = (-1, 1)[i % 2]
        c.rect(20 + shake, 40 + dy, 40 + shake, 72, cloth)
        c.circle(30 + shake, 34 + dy, 9, skin)
        c.line(22 + shake, 46 + dy, 14 + shake, 30 + dy, 5, skin)
        c.line(38 + shake, 46 + dy, 46 + shake, 30 + dy, 5, skin)
        c.circle(30 + shake, 36 + dy, 2, INK)
        c.line(8, 10, 14, 18, 3, WHITE)
        c.line(52, 10, 46, 18, 3, WHITE)
    else:
        bob = (0, 1)[i % 2]
        c.rect(20, 34 - bob, 40, 72, cloth)
        c.circle(30, 26 - bob, 9, skin)
        c.line(20, 40 - bob, 16, 58, 5, skin)
        c.line(40, 40 - bob, 44, 58, 5, skin)
        c.line(26, 28 - bob, 34, 28 - bob, 2, INK)
    return c


def black_hand(art, k, alpha=1.0):
    """The black hand rising from a crack in the ground; k in 0..1 is how far up."""
    c = art.Canvas(CAST, CAST + 20)
    ground = CAST + 6
    c.ellipse(60, ground, 40, 9, art.rgb("2a1a10"))
    fig = art.Canvas(CAST, CAST + 20)
    ink, glow = art.rgb("1a1420"), art.rgb("a040e0")
    top = ground - 20 - 90 * k
    fig.rounded(38, top + 30, 82, ground, 12, ink)
    for f in range(4):
        fx = 40 + f * 12
        fig.line(fx, top + 34, fx - 2 + f, top + 4 - (6 if f in (1, 2) else 0), 9, ink)
    fig.line(38, top + 50, 24, top + 30, 9, ink)
    fig.circle(60, top + 52, 5, glow)
    fig = fig.transformed(alpha=alpha)
    c.blit(fig, 0, 0)
    c.ellipse(60, ground + 2, 40, 6, art.rgb("3a2418"))
    return c


def portrait(art, who, pose, i):
    """A talk board portrait: the hero or the boss, big, on a round plate."""
    c = art.Canvas(PORTRAIT, PORTRAIT)
    plate = art.rgb("2c4a8a") if who == "hero" else art.rgb("6a1e2a")
    rim = art.rgb("f0c838") if who == "hero" else art.rgb("d8342c")
    fig = art.Canvas(PORTRAIT, PORTRAIT)
    fig.circle(150, 150, 140, rim)
    fig.circle(150, 150, 128, plate)
    talk = pose == "talk" and i % 2 == 1
    if who == "hero":
        skin, hair = art.rgb("f0c8a0"), art.rgb("8a5a2a")
        fig.rect(90, 200, 210, 290, art.rgb("c8ccd8"))
        fig.poly([(90, 210), (150, 250), (210, 210), (210, 290), (90, 290)], art.rgb("b02a2a"))
        fig.circle(150, 140, 62, skin)
        fig.poly([(88, 130), (100, 80), (150, 70), (200, 80), (212, 130), (190, 100), (110, 100)], hair)
        fig.poly([(110, 82), (122, 48), (136, 70), (150, 40), (164, 70), (178, 48), (190, 82)], art.rgb("f0c838"))
        fig.circle(128, 140, 7, INK)
        fig.circle(172, 140, 7, INK)
        if talk:
            fig.ellipse(150, 176, 16, 12, art.rgb("7a2020"))
        else:
            fig.line(134, 174, 166, 174, 5, art.rgb("7a2020"))
    else:
        body, eye = art.rgb("5a2a7a"), art.rgb("f0e040")
        fig.rect(70, 200, 230, 290, body)
        fig.circle(150, 146, 70, body)
        fig.poly([(100, 110), (70, 40), (126, 96)], art.rgb("e8e0d0"))
        fig.poly([(200, 110), (230, 40), (174, 96)], art.rgb("e8e0d0"))
        fig.circle(124, 138, 12, eye)
        fig.circle(176, 138, 12, eye)
        fig.circle(124, 138, 4, INK)
        fig.circle(176, 138, 4, INK)
        if talk:
            fig.rect(118, 170, 182, 200, art.rgb("2a1030"))
            for t in range(4):
                fig.poly([(122 + t * 16, 170), (134 + t * 16, 170), (128 + t * 16, 182)], WHITE)
        else:
            fig.rect(120, 176, 180, 186, art.rgb("2a1030"))
    if pose == "in":
        k = (i + 1) / 3.0
        fig = fig.transformed(scale=0.5 + 0.5 * k, alpha=0.3 + 0.7 * k, pivot=(150, 150))
    elif pose == "out":
        k = (i + 1) / 3.0
        fig = fig.transformed(scale=1.0 - 0.5 * k, alpha=1.0 - 0.8 * k, pivot=(150, 150))
    c.blit(fig, 0, 0)
    return c


def balloon(c, x, y, r, alpha=255):
    """A red balloon with its shine, its knot at (x, y + r)."""
    c.ellipse(x, y, r, r * 1.2, (214, 40, 52, alpha))
    c.ellipse(x - r * 0.35, y - r * 0.45, r * 0.25, r * 0.35, (255, 200, 200, alpha))
    c.poly([(x - 3, y + r * 1.2 + 3), (x + 3, y + r * 1.2 + 3), (x, y + r * 1.2 - 2)], (170, 30, 40, alpha))


def arden_frame(art, anim, i, with_balloon):
    """Arden's frame for the opening: his own, with the balloon held (or let go)."""
    look = art_heroes.HEROES["Arden"]
    if anim in ("tha", "buon"):
        base = art_heroes.hero_frame(art, look, "idle", i % 2)
        if anim == "buon":
            base = base.transformed(angle=6, pivot=(40, 70))
            # A tear.
            base.circle(46, 33, 2, art.rgb("6ab0f0"))
    else:
        base = art_heroes.hero_frame(art, look, anim, i)
    c = art.Canvas(art.UNIT_SIZE, art.UNIT_SIZE + 40)
    c.blit(base, 0, 40)
    hand = (52, 40 + 44)
    if with_balloon and anim != "tha":
        by = 22 + (0, 2)[i % 2]
        c.line(hand[0], hand[1], 58, by + 14, 1, art.rgb("f8f8f8"))
        balloon(c, 58, by, 10)
    elif anim == "tha":
        # The balloon floats away as he lets go.
        rise = 10 * (i + 1)
        by = 22 - rise
        balloon(c, 58 + 3 * i, max(by, 9), 10, 255 - 60 * i)
    return c


OPENING_FRAMES = {"tha": 3, "buon": 3}
PEOPLE = (("f0c8a0", "4a7ac0"), ("d8a880", "c07a2a"), ("e8c8a8", "7a3ab0"))


def add_sprites(sheet, art):
    sheet.width = 1024
    # The cast.
    poses = {"idle": 2, "love": 3, "scared": 2, "rise": 3, "run": 4, "happy": 2}
    for pose, n in poses.items():
        for i in range(n):
            sheet.add(f"tus_tower_{pose}_{i}", queen_tower(art, pose, i), (0.5, 10 / (CAST + 40)))
    for pose, n in {"rise": 4, "idle": 2, "cast": 3, "talk": 2}.items():
        for i in range(n):
            sheet.add(f"tus_boss_{pose}_{i}", boss(art, pose, i), (0.5, 10 / (CAST + 40)))
    for p, look in enumerate(PEOPLE):
        for scared in (False, True):
            for i in range(2):
                tag = "scared" if scared else "idle"
                sheet.add(f"tus_people{p}_{tag}_{i}", person(art, look, scared, i), (0.5, 6 / 80))
    for i, k in enumerate((0.25, 0.6, 1.0)):
        sheet.add(f"tus_blackhand_in_{i}", black_hand(art, k), (0.5, 14 / (CAST + 20)))
    for i in range(2):
        sheet.add(f"tus_blackhand_idle_{i}", black_hand(art, 0.95 + 0.05 * i), (0.5, 14 / (CAST + 20)))
    for i, k in enumerate((0.7, 0.35, 0.05)):
        sheet.add(f"tus_blackhand_out_{i}", black_hand(art, k, 1.0 - 0.3 * i), (0.5, 14 / (CAST + 20)))
    # The pointing hand: the tip of its finger is its pivot.
    for i, p in enumerate((0.0, 0.5, 1.0)):
        sheet.add(f"tus_hand_press_{i}", hand_canvas(art, p), (30 / 96, 1 - 14 / 112))
    sheet.add("tus_hand_still", hand_canvas(art, 0.0), (30 / 96, 1 - 14 / 112))
    # The opening hero.
    for with_balloon in (False, True):
        tag = "b" if with_balloon else "p"
        for anim, n in list(art.ANIM_FRAMES.items()) + list(OPENING_FRAMES.items()):
            for i in range(n):
                sheet.add(f"tus_arden_{tag}_{anim}_{i}", arden_frame(art, anim, i, with_balloon),
                          (0.5, 10 / (art.UNIT_SIZE + 40)))
    # The boards.
    for who in ("hero", "boss"):
        for pose, n in {"in": 3, "idle": 1, "talk": 2, "out": 3}.items():
            for i in range(n):
                sheet.add(f"tus_portrait_{who}_{pose}_{i}", portrait(art, who, pose, i))
    sheet.add("tus_bubble_hero", bubble(art, 460, 150, art.rgb("eef4ff"), art.rgb("2c4a8a"), True))
    sheet.add("tus_bubble_boss", bubble(art, 460, 150, art.rgb("fff0f0"), art.rgb("8a1e2a"), False))
    sheet.add("tus_bubble_talk", bubble(art, 620, 190, art.rgb("fffbe8"), art.rgb("8a6a20"), True))
    sheet.add("tus_bubble_blackhand", bubble(art, 420, 140, art.rgb("2a2030"), art.rgb("a040e0"), True))
    line = art.Canvas(64, 24)
    for x in range(0, 64, 16):
        line.rounded(x + 1, 4, x + 11, 19, 5, (255, 255, 255, 230))
    sheet.add("tus_drag_line", line)
    tap = art.Canvas(120, 120)
    tap.circle(60, 60, 56, (255, 255, 255, 60))
    tap.ring(60, 60, 56, 56, 6, (255, 255, 255, 220))
    sheet.add("tus_tap_ring", tap)


def anim(frames, duration, loop, events=None):
    return {"duration": duration, "loop": loop, "frames": frames, "events": events or []}


def hero_opening_skeleton(art):
    """Arden's skeleton with the opening animations and balloon variants."""
    timing = {"idle": (1.0, True), "run": (0.6, True), "attack": (0.6, False), "die": (0.8, False),
              "build": (0.45, False), "tha": (1.4, False), "buon": (1.6, False)}
    story = [{"name": "cong_chua_so_hai", "time": 0.3}, {"name": "boss_xuat_hien", "time": 0.6}]
    out = {}
    for tag, suffix in (("p", ""), ("b", "_bong bay")):
        for name, n in list(art.ANIM_FRAMES.items()) + list(OPENING_FRAMES.items()):
            dur, loop = timing[name]
            frames = [f"tus_arden_{tag}_{name}_{i}" for i in range(n)]
            events = []
            if name == "attack":
                events = [{"name": "hit", "time": 0.3}]
            elif name == "run":
                events = [{"name": "step", "time": 0.15}, {"name": "step", "time": 0.45}]
            elif name == "buon":
                events = list(story)
            out[name + suffix] = anim(frames, dur, loop, events)
        out["attack_skill" + suffix] = anim(out["attack" + suffix]["frames"], 0.9, False,
                                            [{"name": "skill", "time": 0.5}])
    return {"animations": out}


def skeletons(art):
    """Skeleton data by name: the cast, the hands, the portraits and the opening hero."""
    def frames(prefix, n):
        return [f"{prefix}_{i}" for i in range(n)]

    out = {}
    out["tus_queen_tower"] = {"animations": {
        "idle": anim(frames("tus_tower_idle", 2), 1.2, True),
        "my love": anim(frames("tus_tower_love", 3), 1.2, True),
        "cong chua so hai": anim(frames("tus_tower_scared", 2), 0.4, True),
        "lau_dai_dung_len": anim(frames("tus_tower_rise", 3), 0.6, False,
                                 [{"name": "rung_dung_len", "time": 0.4}]),
        "lau_dai_run2": anim(frames("tus_tower_run", 4), 0.4, True, [{"name": "rung_chay", "time": 0.1}]),
        "idle vui ve": anim(frames("tus_tower_happy", 2), 0.8, True)}}
    out["tus_boss"] = {"animations": {
        "tut_xuat hien": anim(frames("tus_boss_rise", 4), 1.0, False),
        "idle": anim(frames("tus_boss_idle", 2), 1.0, True),
        "tut_phep": anim(frames("tus_boss_cast", 3), 0.6, False),
        "talk": anim(frames("tus_boss_talk", 2), 0.5, True)}}
    for p in range(len(PEOPLE)):
        out[f"tus_people{p}"] = {"animations": {
            "idle": anim(frames(f"tus_people{p}_idle", 2), 1.0, True),
            "so hai": anim(frames(f"tus_people{p}_scared", 2), 0.3, True)}}
    out["tus_black_hand"] = {"animations": {
        "xuat hien": anim(frames("tus_blackhand_in", 3), 0.8, False),
        "idle": anim(frames("tus_blackhand_idle", 2), 1.0, True),
        "bien mat": anim(frames("tus_blackhand_out", 3), 0.7, False)}}
    press = frames("tus_hand_press", 3)
    out["tus_hand"] = {"animations": {
        "click": anim(press + press[::-1], 0.6, False),
        "upp": anim(press + press[::-1], 0.8, True),
        "slide": anim(["tus_hand_still"], 1.0, True)}}
    for who in ("hero", "boss"):
        p = f"tus_portrait_{who}"
        out[p] = {"animations": {
            "xuat hien": anim(frames(p + "_in", 3), 0.5, False),
            "idle": anim(frames(p + "_idle", 1), 1.0, True),
            "noi chuyen": anim(frames(p + "_talk", 2), 0.3, True),
            "bien mat": anim(frames(p + "_out", 3), 0.5, False)}}
    out["hero_Arden_Tus"] = hero_opening_skeleton(art)
    return out
