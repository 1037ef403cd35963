"""Art of the stage-1 tutorial: its boards, hands, highlights and the opening cast.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""


def add_sprites(sheet, art):
    pass
