"""Art of the stage-2 hero lesson: the horse guide, the hero's appearances, the highlight.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""


def add_sprites(sheet, art):
    pass
