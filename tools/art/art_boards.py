"""Victory, defeat and pause board art."""


def add_sprites(sheet, art):
    pass
