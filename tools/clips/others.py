"""Clips of the non-humanoid rigs: the stumps and bails, and the match-intro camera rig.

Stumps: the animated object is one set of stumps with children "off" (x < 0), "middle",
"leg" and "bails" holding "left" (over off and middle) and "right" (over middle and leg).
Camera: the animated object holds "rig" (a pivot at the ground's centre, turned about y) and
"rig/camera" (the camera, placed and pitched inside the pivot).
"""

import math

STUMPS = ("off", "middle", "leg")
BAILS = ("bails/left", "bails/right")


def rest_targets():
    t = {s: [0.0, 0.0, 0.0] for s in STUMPS}
    t.update({b: [0.0, 0.0, 0.0] for b in BAILS})
    return t


def camera_key(frame, yaw, height, dist, pitch):
    return frame, {"rig": [0.0, round(yaw, 1), 0.0],
                   "rig/camera": {"pos": [0.0, round(height, 2), round(-dist, 2)],
                                  "rot": [round(pitch, 1), 0.0, 0.0]}}


def build(lib, clips, shared):
    c = clips.new("stumps", "idle", 2, "loop")
    c.target_key(0, rest_targets()).target_key(2, rest_targets())
    stumps_clips(clips)

    # the opening fly-over: a high sweep round the ground that settles behind the bowler
    c = clips.new("camera", "NewMatch", 200)
    path = [(0, -150.0, 48.0, 120.0), (50, -105.0, 36.0, 104.0), (100, -60.0, 24.0, 86.0),
            (150, -22.0, 14.0, 64.0), (200, 0.0, 7.5, 46.0)]
    for f, yaw, h, d in path:
        pitch = math.degrees(math.atan2(h - 1.0, d))
        frame, targets = camera_key(f, yaw, h, d, pitch)
        c.target_key(frame, targets, ease="linear" if 0 < f < 200 else None)


# ---------------------------------------------------------------- broken stumps

BAIL_X = 0.0477  # the bails' rest x inside "bails" (the ground builder's spacing)
BAIL_GROUND = -0.716  # the ground, seen from the bails group


def bails_flight(c, frames, vx, vz, up, spin, rest=False):
    """Keys of both bails flying off on an arc: (vx, vz) ground travel by the landing, up = peak
    height above the bails, spin = degrees turned on the way (keyed every two frames so no step
    turns more than the interpolation can follow). frames: (start, peak, land, end)."""
    s, p, l, e = frames
    for side, sx in (("bails/left", -1.0), ("bails/right", 1.0)):
        x0 = sx * BAIL_X
        spread = 0.12 * sx
        c.pending.setdefault(0, {})[side] = {"pos": [round(x0, 4), 0.0, 0.0],
                                             "rot": [0.0, 0.0, 0.0]}
        f = s
        while f <= l:
            u = (f - s) / float(l - s)
            # rise to the peak at p, then fall to the ground at l (two parabola halves)
            up_u = (p - s) / float(l - s)
            if u <= up_u:
                y = up * (1 - ((u - up_u) / up_u) ** 2)
            else:
                w = (u - up_u) / (1 - up_u)
                y = up + (BAIL_GROUND - up) * w * w
            pos = (x0 + (vx + spread) * u, y, vz * u)
            rot = (spin * u, 60.0 * sx * u, 90.0 * u)
            c.pending.setdefault(f, {})[side] = {"pos": [round(v, 3) for v in pos],
                                                 "rot": [round(v, 1) for v in rot]}
            f += 2 if f + 2 <= l or f == l else (l - f)
        c.pending.setdefault(e, {})[side] = c.pending[l][side]


def stumps_clip(clips, name, stumps, bails, length=40):
    """stumps: {stump: (x tilt, z tilt, frame it is down by)}; bails: args of bails_flight."""
    c = clips.new("stumps", name, length)
    c.pending = {}
    for s in STUMPS:
        c.pending.setdefault(0, {})[s] = [0.0, 0.0, 0.0]
        c.pending.setdefault(1, {})[s] = [0.0, 0.0, 0.0]
        tilt = stumps.get(s)
        if tilt:
            tx, tz, down = tilt
            c.pending.setdefault(down, {})[s] = [tx, 0.0, tz]
            c.pending.setdefault(length, {})[s] = [tx, 0.0, tz]
        else:
            c.pending.setdefault(length, {})[s] = [0.0, 0.0, 0.0]
    bails_flight(c, **bails)
    # every key names every target; a target not keyed at a frame takes the value between its
    # own neighbouring keys, so keys added for one target do not hold another still
    per = {}
    for f, targets in c.pending.items():
        for t, v in targets.items():
            per.setdefault(t, {})[f] = v
    for f in sorted(c.pending):
        c.target_key(f, {t: _value_at(keys, f) for t, keys in per.items()}, ease="linear")
    return c


def _value_at(keys, f):
    frames = sorted(keys)
    if f in keys:
        return keys[f]
    if f <= frames[0]:
        return keys[frames[0]]
    if f >= frames[-1]:
        return keys[frames[-1]]
    a = max(x for x in frames if x < f)
    b = min(x for x in frames if x > f)
    u = (f - a) / float(b - a)

    def mix(va, vb):
        return [round(x + (y - x) * u, 3) for x, y in zip(va, vb)]

    va, vb = keys[a], keys[b]
    if isinstance(va, list):
        return mix(va, vb)
    return {k: mix(va[k], vb[k]) for k in va}


def stumps_clips(clips):
    fast = dict(frames=(1, 6, 16, 40), vx=0.0, vz=2.2, up=0.5, spin=540.0)
    spin = dict(frames=(1, 5, 12, 40), vx=0.0, vz=0.7, up=0.2, spin=200.0)
    stumps_clip(clips, "fastOffStump", {"off": (80.0, 18.0, 6), "middle": (10.0, 0.0, 4)}, fast)
    stumps_clip(clips, "fastMidStump", {"middle": (84.0, 0.0, 6), "off": (8.0, 6.0, 5),
                                        "leg": (8.0, -6.0, 5)}, fast)
    stumps_clip(clips, "fastLegStump", {"leg": (80.0, -18.0, 6), "middle": (10.0, 0.0, 4)},
                fast)
    stumps_clip(clips, "spinOffStump", {"off": (38.0, 10.0, 8)}, spin)
    stumps_clip(clips, "spinMidStump", {"middle": (40.0, 0.0, 8)}, spin)
    stumps_clip(clips, "spinLegStump", {"leg": (38.0, -10.0, 8)}, spin)
    stumps_clip(clips, "allThreeStumps", {"off": (70.0, 14.0, 6), "middle": (78.0, 0.0, 5),
                                          "leg": (70.0, -14.0, 6)},
                dict(frames=(1, 6, 17, 40), vx=0.0, vz=2.6, up=0.6, spin=600.0))
    # broken from behind by the keeper: the bails go forward and to one side
    stumps_clip(clips, "legSideStumping", {"middle": (-6.0, 0.0, 5)},
                dict(frames=(1, 5, 13, 40), vx=0.5, vz=-0.7, up=0.3, spin=-300.0))
    stumps_clip(clips, "offSideStumping", {"middle": (-6.0, 0.0, 5)},
                dict(frames=(1, 5, 13, 40), vx=-0.5, vz=-0.7, up=0.3, spin=-300.0))
    # broken by the fielder at the bowler's end, the bails knocked away or towards the pitch
    stumps_clip(clips, "fielderRunoutAway", {"off": (0.0, 8.0, 5)},
                dict(frames=(1, 5, 13, 40), vx=-0.8, vz=-0.3, up=0.3, spin=300.0))
    stumps_clip(clips, "fielderRunoutIn", {"leg": (0.0, -8.0, 5)},
                dict(frames=(1, 5, 13, 40), vx=0.8, vz=0.3, up=0.3, spin=300.0))
