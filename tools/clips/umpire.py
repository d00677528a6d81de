"""Umpire clips (main and square-leg umpire share the set): idles, the crouch as the bowler
runs in, and the signals (out, not out, wide, no-ball and free hit, byes and four, the third
umpire's TV box, the review reversals).

The umpire faces +z: the main umpire stands behind the bowler's stumps looking at the striker.
"""

import math

import common as C
import posekit as K
import rigmath as R

CLASPED = {
    "handL": K.hand_rel("L", 0.13, -0.48, 0.17, rot=(0.0, 0.0, 30.0)),
    "handR": K.hand_rel("R", -0.13, -0.47, 0.18, rot=(0.0, 0.0, -30.0)),
}


def ump_stand(**over):
    spec = C.stand_spec(width=0.14, look=(0.0, 1.2, 20.0))
    spec.update(CLASPED)
    spec.update(over)
    return spec


def build(lib, clips, shared):
    lib.make("ump_stand", ump_stand())
    C.breathe(lib, "ump_stand_breath", "ump_stand", arms_out=0.0)
    lib.make("ump_stand_lookL", ump_stand(look=(-10.0, 1.2, 15.0), pelvisRot=(0.0, -4.0, 0.0)))
    lib.make("ump_watch", {
        "pelvis": (0.0, 0.87, -0.06), "pelvisRot": (18.0, 0.0, 0.0),
        "spine": (14.0, 0.0, 0.0), "chest": (6.0, 0.0, 0.0),
        "footL": K.foot(-0.17, 0.02, yaw=-10.0), "footR": K.foot(0.17, 0.0, yaw=10.0),
        "handL": K.hand_rel("L", 0.0, -0.49, 0.16, elbow=(-1.0, 0.0, -0.3),
                            rot=(0.0, 0.0, 10.0)),
        "handR": K.hand_rel("R", 0.0, -0.49, 0.16, elbow=(1.0, 0.0, -0.3),
                            rot=(0.0, 0.0, -10.0)),
        "look": (0.0, 0.6, 20.0),
    })
    c = clips.new("umpire", "Idle", 120, "loop")
    c.key(0, "ump_stand").key(40, "ump_stand_breath").key(70, "ump_stand_lookL")
    c.key(95, "ump_stand_breath").key(120, "ump_stand")
    c = clips.new("umpire", "IdleGetReady", 24, "clamp")
    c.key(0, "ump_stand").key(20, "ump_watch").key(24, "ump_watch")
