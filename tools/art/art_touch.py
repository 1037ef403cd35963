"""Sprites of the map's move orders: the marker under the finger while a hero
or a soldier is dragged, and the marker left where the order lands.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

Heroes are gold, soldiers blue, so a player sees whose move it is. At 100
pixels per unit the finger markers are 0.64 units wide, the end markers lie
flat on the ground like the units' range ellipses.
"""

HERO = "f2c14e"
ARMY = "4a9cf0"
DARK = "1a1a24"


def finger_marker(art, colour, flag):
    c = art.Canvas(64, 64)
    col = art.rgb(colour, 255)
    # A dark rim under the ring keeps it readable on grass, sand and snow.
    c.ring(32, 32, 27, 27, 7, art.rgb(DARK, 150))
    c.ring(32, 32, 26, 26, 4.5, col)
    c.circle(32, 32, 4, col)
    if flag:
        # The soldiers' rally flag: a pole and a pennant.
        c.line(32, 30, 32, 8, 3, art.rgb(DARK, 220))
        c.poly([(33, 8), (48, 13), (33, 18)], col)
    else:
        # The hero's pin: a chevron pointing at the spot.
        c.poly([(22, 10), (42, 10), (32, 24)], art.rgb(DARK, 200))
        c.poly([(24, 11), (40, 11), (32, 21)], col)
    return c


def end_marker(art, colour):
    c = art.Canvas(72, 44)
    col = art.rgb(colour, 235)
    c.ellipse(36, 22, 34, 20, art.rgb(colour, 60))
    c.ring(36, 22, 33, 19, 4, art.rgb(DARK, 140))
    c.ring(36, 22, 32, 18, 3, col)
    c.ring(36, 22, 17, 9.5, 2.5, col)
    c.circle(36, 22, 3.5, col)
    return c


def add_sprites(sheet, art):
    sheet.add("touch_marker_hero", finger_marker(art, HERO, False))
    sheet.add("touch_marker_army", finger_marker(art, ARMY, True))
    sheet.add("touch_end_hero", end_marker(art, HERO))
    sheet.add("touch_end_army", end_marker(art, ARMY))
