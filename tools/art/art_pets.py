"""Art of pets and skins: large pet pictures, skin looks and the pet list's cells.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""


def add_sprites(sheet, art):
    pass
