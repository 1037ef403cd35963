"""Art of the menu's progress buttons: the arena and the tournament.

Both are round menu buttons like the others (a coloured disc with a white
emblem, drawn by art_menu's round_button), so they sit in the menu's button
columns as their peers; the menu greys and dims them until their stage.
The arena's emblem is an amphitheatre's arches, the tournament's a cup.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import art_menu

WHITE = (255, 255, 255, 255)
SOFT = (255, 255, 255, 150)
CLEAR = (0, 0, 0, 0)

COLOURS = {"arena": "b03a4a", "tournament": "6a8a2a"}


def emblem(name, art):
    c = art.Canvas(128, 128)
    m = 64
    if name == "arena":  # an amphitheatre: a wall of arches on two tiers, a flag on top
        c.rounded(12, 44, 116, 112, 8, WHITE)
        c.rect(12, 74, 116, 80, art.INK)
        for k in range(4):
            x = 26 + k * 25
            c.ellipse(x, 56, 7, 7, art.INK)
            c.rect(x - 7, 56, x + 7, 70, art.INK)
            c.ellipse(x, 92, 8, 8, art.INK)
            c.rect(x - 8, 92, x + 8, 112, art.INK)
        c.rect(m - 2, 12, m + 2, 44, WHITE)
        c.poly([(m + 2, 12), (m + 30, 20), (m + 2, 28)], SOFT)
    elif name == "tournament":  # a cup on its stand, handles both sides
        c.poly([(28, 16), (100, 16), (92, 56), (m, 76), (36, 56)], WHITE)
        c.ring(26, 36, 14, 16, 6, WHITE)
        c.ring(102, 36, 14, 16, 6, WHITE)
        c.rect(m - 7, 72, m + 7, 94, WHITE)
        c.rounded(36, 94, 92, 112, 5, WHITE)
        c.poly(art_menu.star_points(m, 40, 14, 6), art.INK)
    return c


def add_sprites(sheet, art):
    for name, hexcol in COLOURS.items():
        col = art.rgb(hexcol)
        emb = emblem(name, art)
        sheet.add("activation_button_" + name, art_menu.round_button(col, emb, art))
