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

    # the opening fly-over: a high sweep round the ground that settles behind the bowler
    c = clips.new("camera", "NewMatch", 200)
    path = [(0, -150.0, 48.0, 120.0), (50, -105.0, 36.0, 104.0), (100, -60.0, 24.0, 86.0),
            (150, -22.0, 14.0, 64.0), (200, 0.0, 7.5, 46.0)]
    for f, yaw, h, d in path:
        pitch = math.degrees(math.atan2(h - 1.0, d))
        frame, targets = camera_key(f, yaw, h, d, pitch)
        c.target_key(frame, targets, ease="linear" if 0 < f < 200 else None)
