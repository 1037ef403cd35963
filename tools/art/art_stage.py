"""Stage popup and loadout art: difficulty items, reward cells, hero and item slots."""


def add_sprites(sheet, art):
    pass
