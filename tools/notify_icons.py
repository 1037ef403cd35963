#!/usr/bin/env python3
"""Draws the two pictures of the game's local notifications: the small
app icon "icon_0" and the large picture "icon_1", a gift box on the game's
blue, to assets/notify/. Standard library only, with the art tool's raster.

    python3 tools/notify_icons.py [--out ASSETS_DIR]
"""
import argparse
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "art"))
import make_art as art  # noqa: E402

OUTLINE = art.rgb("1b2233")
BLUE = art.rgb("2f6fd6")
BOX = art.rgb("e0483e")
RIBBON = art.rgb("f6c744")


def gift_icon(size):
    """A round blue badge with a red gift box tied with a gold ribbon."""
    c = art.Canvas(size, size)
    s = size / 64.0
    cx = cy = size / 2.0
    r = size / 2.0 - 1

    def disc(rad):
        return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= rad * rad
    c.fill(disc(r), 0, 0, size, size, OUTLINE)
    c.fill(disc(r - 2.5 * s), 0, 0, size, size, BLUE)
    # the box: lid and body, outlined
    c.rounded(14 * s, 26 * s, 50 * s, 50 * s, 3 * s, OUTLINE)
    c.rounded(16 * s, 28 * s, 48 * s, 48 * s, 2 * s, BOX)
    c.rounded(11 * s, 19 * s, 53 * s, 29 * s, 3 * s, OUTLINE)
    c.rounded(13 * s, 21 * s, 51 * s, 27 * s, 2 * s, art.shade(BOX, 1.12))
    # the ribbon down the middle and its bow
    c.rounded(29 * s, 20 * s, 35 * s, 49 * s, 1 * s, RIBBON)
    for dx in (-1, 1):
        bx = cx + dx * 7 * s
        c.fill(lambda x, y, bx=bx: ((x - bx) / (7 * s)) ** 2 + ((y - 15 * s) / (5 * s)) ** 2 <= 1,
               0, 0, size, size, OUTLINE)
        c.fill(lambda x, y, bx=bx: ((x - bx) / (5.5 * s)) ** 2 + ((y - 15 * s) / (3.5 * s)) ** 2 <= 1,
               0, 0, size, size, RIBBON)
    return c


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--out", default=os.path.join(root, "assets"))
    out = os.path.join(parser.parse_args().out, "notify")
    os.makedirs(out, exist_ok=True)
    for name, size in (("icon_0", 64), ("icon_1", 256)):
        art.write_png(os.path.join(out, name + ".png"), gift_icon(size))


if __name__ == "__main__":
    main()
