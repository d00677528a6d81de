"""Stick-figure contact sheets of poses and clip frames, for checking the library by eye.

Writes a PNG (standard library only). Each row is one pose drawn from the front (looking
along -z at the character), from its right side (looking along -x) and three-quarter from the
front right, a little above (the grid lines there are x and z = 0 and z = 1).
Left limbs are blue, right limbs red, the bat brown, extra points (ball, targets) green.
"""

import struct
import zlib

import rigmath as R

CELL = 300
SCALE = 130.0  # pixels per metre

COLORS = {
    "L": (40, 90, 230),
    "R": (220, 50, 40),
    "C": (30, 30, 30),
    "bat": (150, 100, 40),
    "pt": (20, 170, 40),
    "grid": (205, 205, 205),
}


def _bone_color(b):
    if b == "link":
        return (120, 120, 120)
    if b == "bat":
        return COLORS["bat"]
    if b.endswith("_L"):
        return COLORS["L"]
    if b.endswith("_R"):
        return COLORS["R"]
    return COLORS["C"]


class Canvas:

    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray([255] * (w * h * 3))

    def dot(self, x, y, c, r=1):
        for dy in range(-r, r + 1):
            for dx in range(-r, r + 1):
                xx, yy = int(x) + dx, int(y) + dy
                if 0 <= xx < self.w and 0 <= yy < self.h:
                    i = (yy * self.w + xx) * 3
                    self.px[i:i + 3] = bytes(c)

    def line(self, a, b, c, r=1):
        n = int(max(abs(b[0] - a[0]), abs(b[1] - a[1]))) + 1
        for i in range(n + 1):
            t = i / n
            self.dot(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, c, r)

    def save(self, path):
        raw = b"".join(b"\x00" + bytes(self.px[y * self.w * 3:(y + 1) * self.w * 3])
                       for y in range(self.h))

        def chunk(tag, data):
            return (struct.pack(">I", len(data)) + tag + data +
                    struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF))

        png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2,
                                                                  0, 0, 0))
        png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
        with open(path, "wb") as f:
            f.write(png)


def _project(view, p, centre):
    x, y, z = R.sub(p, centre)
    if view == "front":  # viewer at +z looking back: character's right appears on the left
        return (-x, y)
    if view == "side":  # viewer at +x: forward (+z) appears on the right... of the viewer's left
        return (z, y)
    if view == "top":
        return (x, z)  # top: x right, z up the page
    # three-quarter view from front-right and a little above
    c, s = 0.7071, 0.7071
    u = -x * c + z * s
    d = x * s + z * c
    return (u, y * 0.94 - d * 0.34)


def _segments(world):
    for b in R.ORDER:
        if b not in world:
            continue
        a = world[b][0]
        e = R.segment_end(world, b)
        parent = R.BONES[b][0]
        if parent is not None and parent in world and b not in ("spine", "lowerArm_L",
                "lowerArm_R", "hand_L", "hand_R", "lowerLeg_L", "lowerLeg_R", "foot_L", "foot_R"):
            yield "link", world[parent][0], a
        yield b, a, e


def render(rows, path, centre=(0.0, 0.9, 0.0), scale=SCALE):
    """rows: list of (world dict from rigmath.fk, list of extra points)."""
    views = ("front", "side", "quarter")
    cv = Canvas(CELL * len(views), CELL * max(1, len(rows)))
    for r, (world, pts) in enumerate(rows):
        for v, view in enumerate(views):
            ox, oy = v * CELL + CELL / 2, r * CELL + CELL / 2

            def to_px(p):
                u, w = _project(view, p, centre)
                return (ox + u * scale, oy - w * scale)

            # frame and ground line
            cv.line((v * CELL, r * CELL), (v * CELL + CELL - 1, r * CELL), COLORS["grid"], 0)
            cv.line((v * CELL, r * CELL), (v * CELL, r * CELL + CELL - 1), COLORS["grid"], 0)
            if view in ("front", "side"):
                g = to_px((0.0, 0.0, 0.0))[1]
                cv.line((v * CELL, g), (v * CELL + CELL - 1, g), COLORS["grid"], 0)
            else:
                a, b = to_px((-1, 0, 0)), to_px((1, 0, 0))
                cv.line(a, b, COLORS["grid"], 0)
                a, b = to_px((-1, 0, 1)), to_px((1, 0, 1))
                cv.line(a, b, COLORS["grid"], 0)
                a, b = to_px((0, 0, -1)), to_px((0, 0, 1))
                cv.line(a, b, COLORS["grid"], 0)
            for b, a, e in _segments(world):
                cv.line(to_px(a), to_px(e), _bone_color(b), 0 if b == "link" else 1 if b == "bat" else 2)
                if b == "head":
                    cv.dot(*to_px(R.lerp(a, e, 0.5)), _bone_color(b), 5)
                if b.startswith("foot"):
                    cv.dot(*to_px(e), _bone_color(b), 2)
            for p in pts:
                cv.dot(*to_px(p), COLORS["pt"], 3)
    cv.save(path)
