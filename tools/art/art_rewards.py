"""Art of the menu's reward flights and currency counters.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""


def add_sprites(sheet, art):
    pass
