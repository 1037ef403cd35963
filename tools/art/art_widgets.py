"""Art of the menu's small widgets: red dots, border runners, the tap effect
and the scroll view's "next" arrow.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.

The red dot sits on a button's corner, so it has a light rim that parts it
from any button art. The tap ring is white: the engine fades and scales it.
"""

RED = "e8362f"
RIM = "fff4e0"
DARK = "1a1a24"
GOLD = "ffd86a"


def red_dot(art):
    c = art.Canvas(48, 48)
    c.circle(24, 25, 22, art.rgb(DARK, 110))  # soft shadow below
    c.circle(24, 24, 21, art.rgb(RIM, 255))
    c.circle(24, 24, 17, art.rgb(RED, 255))
    # A highlight at the top left makes it read as a bead, not a hole.
    c.ellipse(18, 17, 6, 4, art.rgb("ffffff", 150))
    return c


def border_marker(art):
    c = art.Canvas(40, 40)
    c.circle(20, 20, 19, art.rgb(GOLD, 60))
    c.circle(20, 20, 13, art.rgb(GOLD, 130))
    c.circle(20, 20, 8, art.rgb("fffbe8", 255))
    return c


def tap_ring(art):
    c = art.Canvas(120, 120)
    c.ring(60, 60, 56, 56, 6, art.rgb("ffffff", 230))
    c.ring(60, 60, 44, 44, 3, art.rgb("ffffff", 120))
    c.circle(60, 60, 10, art.rgb("ffffff", 90))
    return c


def next_arrow(art):
    c = art.Canvas(80, 96)
    c.circle(40, 48, 38, art.rgb(DARK, 150))
    c.circle(40, 48, 34, art.rgb("f2c14e", 255))
    c.poly([(28, 24), (60, 48), (28, 72)], art.rgb(DARK, 220))
    c.poly([(31, 30), (54, 48), (31, 66)], art.rgb("fff8e0", 255))
    return c


def add_sprites(sheet, art):
    sheet.add("widgets_red_dot", red_dot(art))
    sheet.add("widgets_border_marker", border_marker(art))
    sheet.add("widgets_tap_ring", tap_ring(art))
    sheet.add("widgets_next_arrow", next_arrow(art))
