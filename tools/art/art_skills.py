"""Sprites of the heroes' active skills: the golden strike that falls on the
chosen point ("SkillDrop"), its ground ring and the embers it throws out.

add_sprites(sheet, art) adds this module's sprites to its sheet; `art` is
make_art itself, for its Canvas and colour helpers.
"""
import math

GOLD = (255, 214, 110)
EMBER = (255, 150, 50)
CORE = (255, 252, 235)


def strike(art):
    """A falling beam of light, brightest at its foot (the sprite's bottom)."""
    c = art.Canvas(32, 96)
    for y in range(96):
        k = y / 95.0
        half = 3 + 9 * k
        for w, a in ((half, 60), (half * 0.6, 140), (half * 0.25, 255)):
            c.line(16 - w, y, 16 + w, y, 1.2, GOLD + (int(a * (0.3 + 0.7 * k)),))
    c.circle(16, 90, 5, CORE + (255,))
    return c


def ground_ring(art):
    c = art.Canvas(64, 64)
    for r in range(30, 0, -1):
        k = r / 30.0
        alpha = int(220 * math.exp(-((k - 0.85) ** 2) / 0.01)) + int(60 * (1 - k))
        c.circle(32, 32, r, GOLD + (min(255, alpha),))
    for k in range(12):
        a = math.pi / 6 * k
        c.line(32 + math.cos(a) * 10, 32 + math.sin(a) * 10, 32 + math.cos(a) * 26, 32 + math.sin(a) * 26, 1.5,
               CORE + (170,))
    return c


def ember(art):
    c = art.Canvas(16, 16)
    for r in range(7, 0, -1):
        k = 1 - r / 8.0
        c.circle(8, 8, r, EMBER + (int(255 * k ** 1.2),))
    c.circle(8, 8, 2, CORE + (255,))
    return c


def add_sprites(sheet, art):
    sheet.add("skill_drop_strike", strike(art))
    sheet.add("skill_drop_ring", ground_ring(art))
    sheet.add("skill_drop_ember", ember(art))
