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
    clip_def = C.stand_spec(width=0.14, look=(0.0, 1.2, 20.0))
    clip_def.update(CLASPED)
    clip_def.update(over)
    return clip_def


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
    signals(lib, clips)


def signals(lib, clips):
    def pose(name, **goals):
        clip_def = ump_stand()
        clip_def.update(goals)
        lib.make("ump_" + name, clip_def)

    left_down = K.hand_rel("L", 0.03, -0.5, 0.1)
    right_down = K.hand_rel("R", -0.03, -0.5, 0.1)
    pose("out", handR=K.reach("R", (0.08, 1.0, 0.18)), handL=left_down)
    pose("outFirm", handR=K.reach("R", (0.05, 1.0, 0.4)), handL=left_down,
         look=(0.0, 1.4, 15.0))
    pose("think", handL=K.hand_rel("L", 0.15, -0.42, 0.22), handR=K.hand_rel("R", -0.15, -0.42,
                                                                           0.22),
         look=(0.0, 0.6, 6.0))
    pose("noBall", handR=K.reach("R", (1.0, 0.02, 0.1)), handL=left_down)
    for i, d in enumerate([(0.25, 1.0, 0.3), (0.5, 1.0, 0.0), (0.25, 1.0, -0.3),
                           (-0.05, 1.0, 0.0)]):
        pose("freeHit%d" % i, handR=K.reach("R", d), handL=left_down)
    pose("wide", handR=K.reach("R", (1.0, 0.05, 0.05)), handL=K.reach("L", (-1.0, 0.05, 0.05)))
    pose("byes", handR=K.reach("R", (0.15, 1.0, 0.0)), handL=left_down, look=(0.0, 1.8, 15.0))
    pose("fourA", handR=K.hand_rel("R", -0.45, -0.05, 0.3, elbow=(0.3, -1.0, 0.0)),
         handL=left_down)
    pose("fourB", handR=K.reach("R", (0.6, 0.0, 0.8)), handL=left_down)
    top, bottom = 0.0, -0.3
    for name, (xr, yr) in {"tvTopIn": (-0.16, top), "tvTopOut": (0.08, top),
                           "tvBottomOut": (0.08, bottom), "tvBottomIn": (-0.16, bottom)}.items():
        pose(name, handR=K.hand_rel("R", xr, yr, 0.35, elbow=(1.0, -1.0, -0.2)),
             handL=K.hand_rel("L", -xr, yr, 0.35, elbow=(-1.0, -1.0, -0.2)))
    pose("notOutA", handR=K.hand_rel("R", -0.3, -0.38, 0.28), handL=K.hand_rel("L", 0.3, -0.4,
                                                                             0.22))
    pose("notOutB", handR=K.hand_rel("R", 0.15, -0.42, 0.25), handL=K.hand_rel("L", -0.15,
                                                                             -0.42, 0.25))
    pose("crossArms", handR=K.hand_rel("R", -0.3, -0.05, 0.1, elbow=(0.5, -1.0, 0.6)),
         handL=K.hand_rel("L", 0.3, -0.05, 0.12, elbow=(-0.5, -1.0, 0.6)),
         look=(0.0, 1.2, 12.0))
    lib.make("ump_crouch", dict(ump_stand(), **{
        "pelvis": (0.0, 0.72, -0.12), "pelvisRot": (25.0, 0.0, 0.0), "spine": (22.0, 0.0, 0.0),
        "chest": (10.0, 0.0, 0.0),
        "footL": K.foot(-0.22, 0.02, yaw=-15.0), "footR": K.foot(0.22, 0.0, yaw=15.0),
        "handL": K.hand_rel("L", 0.02, -0.48, 0.2), "handR": K.hand_rel("R", -0.02, -0.48, 0.2),
        "look": (0.0, 0.5, 12.0)}), fit_trunk=True)

    def clip(name, length, keys):
        c = clips.new("umpire", name, length)
        for f, p in keys:
            c.key(f, "ump_" + p if p != "stand" else "ump_stand")
        return c

    wave = lambda start, n, a="notOutA", b="notOutB": [(start + 8 * i, a if i % 2 == 0 else b)
                                                      for i in range(n)]
    circles = lambda start, n: [(start + 6 * i, "freeHit%d" % (i % 4)) for i in range(n)]
    clip("Out", 60, [(0, "stand"), (10, "out"), (40, "out"), (55, "stand"), (60, "stand")])
    clip("NotOut", 50, [(0, "stand")] + wave(8, 4) + [(45, "stand"), (50, "stand")])
    clip("Out2_New", 76, [(0, "stand"), (14, "think"), (24, "outFirm"), (60, "outFirm"),
                          (72, "stand"), (76, "stand")])
    clip("3rd Umpire_New", 50, [(0, "stand"), (8, "tvTopIn"), (16, "tvTopOut"),
                                (24, "tvBottomOut"), (32, "tvBottomIn"), (46, "stand"),
                                (50, "stand")])
    clip("Crouch_toNotOut_New", 90, [(0, "stand"), (12, "crouch"), (34, "crouch"),
                                     (46, "stand")] + wave(54, 3) + [(84, "stand"),
                                                                     (90, "stand")])
    clip("NoBallFreeHit_New", 112, [(0, "stand"), (8, "noBall"), (35, "noBall"), (45, "stand")]
         + circles(55, 8) + [(110, "stand"), (112, "stand")])
    clip("OutNoBallFreeHit_New", 170, [(0, "stand"), (10, "outFirm"), (40, "outFirm"),
                                       (50, "stand"), (60, "noBall"), (90, "noBall"),
                                       (100, "stand")] + circles(108, 8) +
         [(165, "stand"), (170, "stand")])
    clip("WideBall_New", 60, [(0, "stand"), (10, "wide"), (45, "wide"), (55, "stand"),
                              (60, "stand")])
    clip("ByesFour_New", 100, [(0, "stand"), (10, "byes"), (34, "byes"), (42, "stand")]
         + wave(50, 5, "fourA", "fourB") + [(95, "stand"), (100, "stand")])
    clip("DRS_Out", 70, [(0, "stand"), (14, "think"), (24, "outFirm"), (56, "outFirm"),
                         (66, "stand"), (70, "stand")])
    clip("DRS_NotOut", 56, [(0, "stand"), (14, "think")] + wave(22, 3) + [(50, "stand"),
                                                                         (56, "stand")])
    clip("DRS_SorryOut", 86, [(0, "stand"), (12, "crossArms"), (32, "crossArms"),
                              (44, "outFirm"), (70, "outFirm"), (82, "stand"), (86, "stand")])
    clip("DRS_SorryNotOut", 76, [(0, "stand"), (12, "crossArms"), (32, "crossArms")]
         + wave(42, 3) + [(72, "stand"), (76, "stand")])
