"""Main menu art: buttons, bars and the on-load popups."""


def add_sprites(sheet, art):
    pass
