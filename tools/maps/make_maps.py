#!/usr/bin/env python3
"""Writes the battle maps of the shipped stages to assets/MapDatas/.

Each stage is authored below as its theme and its paths (control points in
world units from the spawn end to the castle end; ground roads, and "air"
lanes for fliers). From them the script places the build slots beside the
roads, the hero start and rally points on the first road, and the walkable
area (a corridor around every ground road) that the navigation mesh is baked
from. Run from anywhere:

    python3 tools/maps/make_maps.py [--out ASSETS_DIR]

The playing field is x -10.5..10.5, y -7..7; a road leaves at the left edge
(last point x < -10.1) or at the bottom.
"""
import argparse
import json
import math
import os

ROAD, AIR = 0, 1

STAGES = {
    1: ("Grass", {ROAD: [[(11, 2), (6, 2), (3, -1), (-2, -1), (-5, 2), (-11, 2)]]}),
    2: ("Grass", {ROAD: [[(11, -3), (5, -3), (2, 2), (-3, 2), (-6, -2), (-11, -2)]]}),
    3: ("Grass", {ROAD: [[(4, 8), (4, 4), (0, 1), (-4, 1), (-4, -3), (-11, -3)]]}),
    4: ("Desert", {ROAD: [[(11, 4), (5, 4), (1, 1), (-4, 1), (-11, 1)],
                          [(11, -4), (4, -4), (0, -3), (-4, -5), (-4, -8)]]}),
    5: ("Desert", {ROAD: [[(-1, 8), (-1, 4), (4, 2), (4, -2), (-2, -3), (-6, 0), (-11, 0)]]}),
    6: ("Desert", {ROAD: [[(11, 3), (3, 3), (-2, 5), (-6, 3), (-11, 3)],
                          [(11, -3), (3, -3), (-2, -5), (-6, -3), (-11, -3)]],
                   AIR: [[(11, 0), (0, 0), (-11, 0)]]}),
    7: ("Winter", {ROAD: [[(11, 5), (6, 5), (6, 0), (0, 0), (0, -4), (-6, -4), (-6, 1), (-11, 1)]]}),
    8: ("Winter", {ROAD: [[(-5, 8), (-5, 3), (0, 1), (3, -2), (3, -8)],
                          [(9, 8), (8, 3), (6, -1), (3, -2), (3, -8)]],
                   AIR: [[(11, 6), (0, 0), (-11, -4)]]}),
    9: ("DeathArea", {ROAD: [[(11, 1), (5, 4), (-1, 4), (-4, 0), (-1, -4), (-5, -6), (-11, -5)]],
                      AIR: [[(11, -2), (0, -1), (-11, -2)]]}),
    10: ("DeathArea", {ROAD: [[(11, 5), (3, 5), (-3, 4), (-11, 4)],
                              [(11, -5), (3, -5), (-3, -4), (-11, -4)]],
                       AIR: [[(11, 0), (0, 0.5), (-11, 0)]]}),
}

RESOLUTION = 10
ROAD_HALF_WIDTH = 1.0   # the walkable corridor around a road's centre
SLOT_OFFSET = 2.1       # slots stand this far beside a road
SLOT_ROAD_CLEAR = 1.9   # and at least this far from every road
SLOT_SPACING = 2.3
MAX_SLOTS = 10
FIELD = (-9.5, 9.5, -6.0, 6.0)


def catmull_rom(t, p0, p1, p2, p3):
    t2, t3 = t * t, t * t * t
    return tuple(0.5 * (2 * p1[k] + (p2[k] - p0[k]) * t + (2 * p0[k] - 5 * p1[k] + 4 * p2[k] - p3[k]) * t2 +
                        (-p0[k] + 3 * p1[k] - 3 * p2[k] + p3[k]) * t3) for k in range(2))


def spline(points):
    """The same samples the road drawer makes, plus the last control point."""
    out = []
    n = len(points)
    for i in range(n - 1):
        p0, p1, p2 = points[max(i - 1, 0)], points[i], points[i + 1]
        p3 = points[i + 2] if i + 2 < n else p2
        for j in range(RESOLUTION):
            out.append(catmull_rom(j / RESOLUTION, p0, p1, p2, p3))
    out.append(points[-1])
    return out


def dist(a, b):
    return math.hypot(a[0] - b[0], a[1] - b[1])


def along(samples, fraction):
    """The sample at a fraction of the path's length."""
    lengths = [0.0]
    for a, b in zip(samples, samples[1:]):
        lengths.append(lengths[-1] + dist(a, b))
    goal = lengths[-1] * fraction
    for i, l in enumerate(lengths):
        if l >= goal:
            return samples[i]
    return samples[-1]


def inside_field(p):
    return FIELD[0] <= p[0] <= FIELD[1] and FIELD[2] <= p[1] <= FIELD[3]


def corridor(samples):
    """Quads around the road's pieces, a little longer than each piece so that
    neighbours overlap."""
    quads = []
    pts = samples[::2] + ([samples[-1]] if (len(samples) - 1) % 2 else [])
    for a, b in zip(pts, pts[1:]):
        dx, dy = b[0] - a[0], b[1] - a[1]
        length = math.hypot(dx, dy)
        if length < 1e-4:
            continue
        ux, uy = dx / length, dy / length
        nx, ny = -uy * ROAD_HALF_WIDTH, ux * ROAD_HALF_WIDTH
        ext = ROAD_HALF_WIDTH * 0.7
        a2 = (a[0] - ux * ext, a[1] - uy * ext)
        b2 = (b[0] + ux * ext, b[1] + uy * ext)
        quads.append([(a2[0] + nx, a2[1] + ny), (a2[0] - nx, a2[1] - ny), (b2[0] - nx, b2[1] - ny),
                      (b2[0] + nx, b2[1] + ny)])
    return quads


def place_slots(ground_samples):
    all_samples = [p for s in ground_samples for p in s]
    slots = []
    for samples in ground_samples:
        for i in range(3, len(samples) - 3, 4):
            a, b = samples[i - 1], samples[i + 1]
            dx, dy = b[0] - a[0], b[1] - a[1]
            length = math.hypot(dx, dy) or 1
            for side in (1, -1):
                c = (samples[i][0] - side * dy / length * SLOT_OFFSET, samples[i][1] + side * dx / length * SLOT_OFFSET)
                if not inside_field(c):
                    continue
                if min(dist(c, p) for p in all_samples) < SLOT_ROAD_CLEAR:
                    continue
                if any(dist(c, s) < SLOT_SPACING for s in slots):
                    continue
                slots.append(c)
    # Keep an even spread when there are more candidates than slots.
    if len(slots) > MAX_SLOTS:
        step = len(slots) / MAX_SLOTS
        slots = [slots[int(i * step)] for i in range(MAX_SLOTS)]
    return slots


def r3(p):
    return [round(p[0], 3), round(p[1], 3)]


def make_stage(theme, paths):
    ground = [spline(p) for p in paths.get(ROAD, [])]
    slots = place_slots(ground)
    first = ground[0]
    walk = [q for s in ground for q in corridor(s)]
    return {
        "MapType": theme,
        "paths": {str(k): [{"pos": [r3(p) for p in path]} for path in v] for k, v in paths.items()},
        "TowerSlot": [r3(s) for s in slots],
        "pointDistance": 0.51,
        "radius": 0.5,
        "countLand": 4,
        "heroStartPoint": r3(along(first, 0.72)),
        "heroPoints": [r3(along(first, f)) for f in (0.6, 0.68, 0.76)],
        "walkable": {"outer": [[r3(p) for p in q] for q in walk]},
        "TowerSlot_Setup": [],
        "paths_Setup": {},
        "roads_Setup": [],
    }


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser()
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets")))
    folder = os.path.join(ap.parse_args().out, "MapDatas")
    os.makedirs(folder, exist_ok=True)
    for stage, (theme, paths) in STAGES.items():
        data = make_stage(theme, paths)
        with open(os.path.join(folder, f"MapData{stage}.json"), "w") as f:
            json.dump(data, f, separators=(",", ":"))
            f.write("\n")
        print(f"stage {stage}: {theme}, {sum(len(v) for v in paths.values())} paths, {len(data['TowerSlot'])} slots")


if __name__ == "__main__":
    main()
