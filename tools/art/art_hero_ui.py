"""Battle hero interface art: skill buttons, aim areas and the grave."""


def add_sprites(sheet, art):
    pass
