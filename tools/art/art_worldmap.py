"""World map art: world previews, stage markers, paths and locks."""


def add_sprites(sheet, art):
    pass
