#!/usr/bin/env python3
"""Writes assets/Level/FieldPresets.json: the 25 field sets for the nine fielders.

Sets 1-10 are closed fields (at most two fielders outside the inner circle, as the power play
requires); sets 11-25 are open fields. Positions are for a right-handed striker standing at
(0, 0, 9): headings follow the ground convention (0 square on the leg side, +x; 90 towards the
keeper, +z; 180 point on the off side; 270 straight past the bowler). The engine mirrors x for a
left-hander. Close catchers beside the keeper are given as absolute points.
"""
import json
import math
import os

STRIKER = (0.0, 9.0)
ABSOLUTE = {  # slips stand off the keeper's shoulder (keeper at about (-0.3, 20))
    "slip1": (-1.8, 19.6),
    "slip2": (-3.5, 19.1),
    "slip3": (-5.1, 18.3),
}
POLAR = {  # heading (degrees), distance from the striker (metres)
    "gully": (140, 13), "silly point": (172, 6), "short leg": (8, 6), "leg slip": (70, 9),
    "point": (180, 21), "cover": (212, 24), "extra cover": (232, 25), "mid off": (256, 23),
    "mid on": (284, 23), "midwicket": (326, 23), "square leg": (2, 21), "short fine leg": (58, 16),
    "short third man": (118, 16),
    "deep point": (182, 76), "deep cover": (214, 79), "long off": (257, 81), "long on": (283, 81),
    "deep midwicket": (326, 77), "deep square leg": (2, 76), "deep fine leg": (55, 74),
    "third man": (122, 74), "cow corner": (305, 80), "long stop": (92, 70),
}

SETS = [
    # closed fields 1-10
    ["slip1", "slip2", "gully", "point", "cover", "mid off", "mid on", "midwicket", "deep fine leg"],
    ["slip1", "gully", "point", "cover", "extra cover", "mid off", "mid on", "square leg", "deep fine leg"],
    ["slip1", "slip2", "slip3", "gully", "cover", "mid off", "mid on", "square leg", "third man"],
    ["slip1", "point", "cover", "mid off", "mid on", "midwicket", "square leg", "deep fine leg", "deep square leg"],
    ["short leg", "silly point", "slip1", "cover", "mid off", "mid on", "midwicket", "deep fine leg", "long on"],
    ["slip1", "point", "cover", "extra cover", "mid off", "mid on", "midwicket", "third man", "deep fine leg"],
    ["slip1", "slip2", "point", "cover", "mid off", "mid on", "midwicket", "square leg", "short fine leg"],
    ["point", "cover", "mid off", "mid on", "midwicket", "square leg", "short third man", "deep midwicket", "long on"],
    ["slip1", "point", "cover", "mid off", "mid on", "midwicket", "square leg", "deep cover", "deep fine leg"],
    ["slip1", "gully", "point", "cover", "mid off", "mid on", "midwicket", "short fine leg", "long off"],
    # open fields 11-25
    ["slip1", "point", "cover", "mid off", "mid on", "deep midwicket", "deep square leg", "deep fine leg", "long on"],
    ["slip1", "deep point", "deep cover", "mid off", "mid on", "midwicket", "square leg", "third man", "deep fine leg"],
    ["point", "cover", "long off", "long on", "deep midwicket", "square leg", "deep fine leg", "third man", "mid on"],
    ["slip1", "deep point", "cover", "long off", "mid on", "deep midwicket", "deep square leg", "short fine leg", "midwicket"],
    ["point", "deep cover", "long off", "long on", "midwicket", "deep square leg", "third man", "mid off", "short fine leg"],
    ["gully", "deep point", "cover", "mid off", "long on", "deep midwicket", "square leg", "deep fine leg", "third man"],
    ["point", "extra cover", "long off", "mid on", "cow corner", "deep midwicket", "square leg", "deep fine leg", "short third man"],
    ["slip1", "deep point", "deep cover", "long off", "long on", "midwicket", "square leg", "short fine leg", "mid off"],
    ["point", "deep cover", "long off", "long on", "deep midwicket", "deep square leg", "short fine leg", "mid off", "mid on"],
    ["deep point", "cover", "long off", "long on", "deep midwicket", "square leg", "deep fine leg", "mid off", "midwicket"],
    ["point", "cover", "mid off", "long on", "cow corner", "deep midwicket", "deep square leg", "deep fine leg", "short third man"],
    ["slip1", "gully", "deep point", "deep cover", "long off", "mid on", "midwicket", "square leg", "third man"],
    ["deep point", "deep cover", "long off", "mid on", "midwicket", "deep square leg", "third man", "short fine leg", "point"],
    ["point", "cover", "long off", "mid on", "cow corner", "deep square leg", "deep fine leg", "third man", "midwicket"],
    ["deep point", "deep cover", "mid off", "long on", "deep midwicket", "square leg", "third man", "cover", "short fine leg"],
]


def place(name):
    if name in ABSOLUTE:
        x, z = ABSOLUTE[name]
        return [x, 0.0, z]
    h, d = POLAR[name]
    x = STRIKER[0] + d * math.cos(math.radians(h))
    z = STRIKER[1] + d * math.sin(math.radians(h))
    return [round(x, 2), 0.0, round(z, 2)]


def main():
    assert len(SETS) == 25 and all(len(s) == 9 and len(set(s)) == 9 for s in SETS)
    out = {"presets": [{"set": i + 1, "positions": s, "points": [place(p) for p in s]}
                       for i, s in enumerate(SETS)]}
    path = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Level", "FieldPresets.json")
    with open(path, "w") as f:
        json.dump(out, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
