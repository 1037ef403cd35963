"""Sprites of the battle's status effects (burn, freeze, slow, stun, chaos, buffs, heal, shield, crits).

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""


def add_sprites(sheet, art):
    pass
