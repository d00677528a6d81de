"""Wicketkeeper clips: standing idles, the crouch for pace and for spin, rising to wait for the
ball, running to the stumps, the takes (each gloving the ball at the frame count the take
table gives) and the appeals.

The keeper faces the bowler (+z local). A take clip meets the ball at frame N, N being the
frames of ball travel at which the game starts it (chestCatch 4, rightSideCatch 10, ...).
"""

import common as C
import posekit as K
import rigmath as R


def crouch_spec(depth=1.0, gloves=0.3, width=0.26, spin=False):
    """Squatting on the toes, gloves together in front."""
    h = 0.93 - 0.4 * depth
    return {
        "pelvis": (0.0, h, -0.12 * depth),
        "pelvisRot": (12.0 * depth, 0.0, 0.0),
        "spine": (14.0 * depth + 4.0, 0.0, 0.0),
        "chest": (8.0 * depth, 0.0, 0.0),
        "footL": K.foot(-width, 0.05, yaw=-20.0, pitch=28.0 * depth, toe=True,
                        knee=(-0.6, 0.2, 1.0)),
        "footR": K.foot(width, 0.05, yaw=20.0, pitch=28.0 * depth, toe=True,
                        knee=(0.6, 0.2, 1.0)),
        "handL": K.hand_rel("L", 0.12, -0.44, gloves * 0.8, elbow=(-1.0, -0.3, -0.4),
                            rot=(-30.0, 0.0, -20.0)),
        "handR": K.hand_rel("R", -0.12, -0.44, gloves * 0.8, elbow=(1.0, -0.3, -0.4),
                            rot=(-30.0, 0.0, 20.0)),
        "look": (0.0, 0.8, 20.0),
    }


def ready_spec(rise=0.5):
    """Half risen from the crouch, gloves cupped at knee height, weight on the balls of the feet."""
    h = 0.58 + 0.22 * rise
    return {
        "pelvis": (0.0, h, -0.1),
        "pelvisRot": (20.0, 0.0, 0.0),
        "spine": (18.0, 0.0, 0.0),
        "chest": (8.0, 0.0, 0.0),
        "footL": K.foot(-0.27, 0.04, yaw=-18.0, pitch=12.0, toe=True),
        "footR": K.foot(0.27, 0.04, yaw=18.0, pitch=12.0, toe=True),
        "handL": K.hand_rel("L", 0.1, -0.42, 0.3, elbow=(-1.0, -0.4, -0.3),
                            rot=(-40.0, 0.0, -20.0)),
        "handR": K.hand_rel("R", -0.1, -0.42, 0.3, elbow=(1.0, -0.4, -0.3),
                            rot=(-40.0, 0.0, 20.0)),
        "look": (0.0, 0.9, 20.0),
    }


def gloves_stand(**over):
    clip_def = C.stand_spec(width=0.16, rot=C.arms(lowerArm_L=(-35.0, 0.0, 0.0),
                                               lowerArm_R=(-35.0, 0.0, 0.0)))
    clip_def.update(over)
    return clip_def


def build(lib, clips, shared):
    lib.make("keep_stand", gloves_stand())
    C.breathe(lib, "keep_stand_breath", "keep_stand")
    lib.make("keep_clap", gloves_stand(
        handL=K.hand(-0.04, 1.1, 0.32, elbow=(-1.0, -0.5, -0.3), rot=(-60.0, 0.0, -70.0)),
        handR=K.hand(0.04, 1.1, 0.32, elbow=(1.0, -0.5, -0.3), rot=(-60.0, 0.0, 70.0))))
    lib.make("keep_halfSquat", crouch_spec(0.55, gloves=0.3))
    lib.make("keep_crouch", crouch_spec(1.0, gloves=0.32))
    C.breathe(lib, "keep_crouch_breath", "keep_crouch", chest=-1.5, shoulders=0.0,
              arms_out=0.0)
    lib.make("keep_crouchSpin", crouch_spec(1.05, gloves=0.36, width=0.24, spin=True))
    lib.make("keep_ready", ready_spec(0.5))

    c = clips.new("keeper", "idle", 60, "loop")
    c.key(0, "keep_stand").key(30, "keep_stand_breath").key(60, "keep_stand")
    c = clips.new("keeper", "Drumsel_KeeperPreIdle01", 110, "loop")
    c.key(0, "keep_stand").key(18, "keep_clap").key(24, "keep_stand").key(30, "keep_clap")
    c.key(40, "keep_stand").key(62, "keep_halfSquat").key(80, "keep_halfSquat")
    c.key(96, "keep_stand_breath").key(110, "keep_stand")
    c = clips.new("keeper", "getReady", 26, "clamp")
    c.key(0, "keep_stand").key(12, "keep_halfSquat").key(22, "keep_crouch")
    c.key(26, "keep_crouch")
    c = clips.new("keeper", "getReadyForSpin", 26, "clamp")
    c.key(0, "keep_stand").key(12, "keep_halfSquat").key(22, "keep_crouchSpin")
    c.key(26, "keep_crouchSpin")
    c = clips.new("keeper", "waitForBall", 20, "clamp")
    c.key(0, "keep_crouch").key(20, "keep_ready")
    C.cycle_clip(clips.new("keeper", "keeperRun", 16, "loop"), shared["run"])
    takes(lib, clips)


# ---------------------------------------------------------------- takes and appeals


def glove_spec(at, sx=1.0, stride=0.0, depth=0.4, lean=16.0, lift_far=0.0):
    """Gloves together at `at` (x already signed), a side step of `stride` towards sx."""
    x, y, z = at
    h = 0.86 - 0.28 * depth
    near = K.foot(-0.27 * sx, 0.04, yaw=-18.0 * sx, pitch=10.0, toe=True)
    far = K.foot(0.27 * sx + stride * sx, 0.06, yaw=(18.0 + 30.0 * min(1.0, stride)) * sx,
                 lift=lift_far)
    fl, fr = (near, far) if sx > 0 else (far, near)
    return {
        "pelvis": (stride * sx * 0.55, h, -0.05), "pelvisRot": (14.0, 0.0, -8.0 * stride * sx),
        "spine": (lean, 0.0, -12.0 * stride * sx), "chest": (lean * 0.5, 0.0, -6.0 * stride * sx),
        "footL": fl, "footR": fr,
        "handL": K.hand(x - 0.07, y, z, elbow=(-0.7, -1.0, -0.3), rot=(-40.0, 0.0, -30.0)),
        "handR": K.hand(x + 0.07, y, z, elbow=(0.7, -1.0, -0.3), rot=(-40.0, 0.0, 30.0)),
        "look": (x, y, z + 4.0),
    }


def dive_spec(sx, phase):
    """A full-length dive to one side: 'launch', 'take' (gloves at full stretch), 'ground'."""
    if phase == "launch":
        clip_def = glove_spec((0.9 * sx, 0.65, 0.35), sx, stride=0.5, depth=0.7)
        clip_def["pelvis"] = (0.45 * sx, 0.62, 0.0)
        clip_def["pelvisRot"] = (10.0, 0.0, -30.0 * sx)
        return clip_def
    if phase == "take":
        return {
            "pelvis": (0.85 * sx, 0.55, 0.0), "pelvisRot": (5.0, 0.0, -70.0 * sx),
            "spine": (5.0, 0.0, -15.0 * sx), "chest": (0.0, 0.0, -10.0 * sx),
            # pushing off the near foot, the far leg trailing up behind
            "footL": K.foot(0.25 * sx - 0.1, 0.05, yaw=40.0 * sx, pitch=30.0, toe=True,
                            knee=(sx, 0.3, 0.4)),
            "footR": K.foot(0.15 * sx + 0.1, 0.05, yaw=40.0 * sx, lift=0.25, knee=(sx, 0.3, 0.4)),
            "handL": K.hand(1.55 * sx - 0.07, 0.62, 0.35, elbow=(0.0, -1.0, -0.3)),
            "handR": K.hand(1.55 * sx + 0.07, 0.62, 0.35, elbow=(0.0, -1.0, -0.3)),
            "look": (1.6 * sx, 0.6, 3.0),
        }
    return {
        "pelvis": (0.95 * sx, 0.2, 0.0), "pelvisRot": (0.0, 0.0, -88.0 * sx),
        "spine": (5.0, 0.0, 0.0), "chest": (0.0, 0.0, 0.0),
        # lying on his side, the legs bent behind him along the ground
        "footL": K.foot(0.2 * sx, -0.05, yaw=-90.0 * sx, lift=0.06, knee=(0.0, 0.2, 1.0)),
        "footR": K.foot(0.25 * sx, 0.12, yaw=-90.0 * sx, lift=0.12, knee=(0.0, 0.3, 1.0)),
        "handL": K.reach("L", (1.0 * sx, -0.05, 0.3), elbow=(0.0, -1.0, 0.0)),
        "handR": K.reach("R", (1.0 * sx, 0.05, 0.3), elbow=(0.0, -1.0, 0.0)),
        "look": (1.6 * sx, 0.4, 2.0),
    }


def kneel_spec(sx):
    """Up on the knees where the dive ended, the ball held in front."""
    x = 0.8 * sx
    return {
        "pelvis": (x, 0.66, 0.1), "pelvisRot": (10.0, 0.0, 0.0), "spine": (10.0, 0.0, 0.0),
        "footL": K.foot(x - 0.12, -0.35, pitch=70.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "footR": K.foot(x + 0.12, -0.35, pitch=70.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "handL": K.hand_rel("L", 0.1, -0.4, 0.25), "handR": K.hand_rel("R", -0.1, -0.4, 0.25),
        "look": (0.0, 1.2, 10.0),
    }


def roll_spec(sx):
    """Half rolled up from lying on the side, on the way to the knees."""
    x = 0.9 * sx
    return {
        "pelvis": (x, 0.5, 0.05), "pelvisRot": (20.0, 0.0, -45.0 * sx),
        "spine": (15.0, 0.0, 10.0 * sx), "chest": (5.0, 0.0, 10.0 * sx),
        "footL": K.foot(x - 0.25, -0.3, pitch=60.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "footR": K.foot(x + 0.05, -0.35, pitch=60.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "handL": K.hand_rel("L", 0.05, -0.45, 0.2), "handR": K.hand_rel("R", -0.05, -0.45, 0.2),
        "look": (x, 0.8, 5.0),
    }


def keeper_appeal_spec(jump=0.0, arms=1.0):
    return {
        "pelvis": (0.0, 0.9 + jump, 0.0), "pelvisRot": (-4.0, 0.0, 0.0),
        "spine": (-6.0, 0.0, 0.0), "chest": (-4.0, 0.0, 0.0),
        "footL": K.foot(-0.18, 0.04, yaw=-15.0, lift=jump),
        "footR": K.foot(0.18, 0.0, yaw=15.0, lift=jump),
        "handR": K.reach("R", (0.35 * arms, 1.0, 0.2)),
        "handL": K.reach("L", (-0.35 * arms, 1.0, 0.2)),
        "look": (0.0, 2.5, 12.0),
    }


def takes(lib, clips):
    lib.make("keep_appeal", keeper_appeal_spec())
    lib.make("keep_appeal_jump", keeper_appeal_spec(jump=0.2))
    lib.make("keep_appeal_low", keeper_appeal_spec(arms=0.45))
    lib.make("keep_gather", glove_spec((0.0, 1.0, 0.22), depth=0.1, lean=6.0))
    lib.make("keep_standBall", gloves_stand())

    def appeal_tail(c, start):
        c.key(start + 6, "keep_appeal_jump").key(start + 14, "keep_appeal")
        c.key(start + 28, "keep_appeal_low").key(start + 40, "keep_stand")
        return start + 40

    # (name, take frame, side, glove point, side step, appeal, starts from)
    rows = [
        ("chestCatch", 4, 1, (0.0, 1.1, 0.36), 0.0, False, "keep_ready"),
        ("chestCatchAppeal", 7, 1, (0.0, 1.1, 0.36), 0.0, True, "keep_ready"),
        ("spinHipCatch", 4, 1, (0.0, 0.72, 0.42), 0.0, False, "keep_crouchSpin"),
        ("spinHipCatchAppeal", 6, 1, (0.0, 0.72, 0.42), 0.0, True, "keep_crouchSpin"),
        ("rightShortCatch", 6, 1, (0.45, 0.62, 0.36), 0.3, False, "keep_ready"),
        ("rightCatchAppeal", 11, 1, (0.6, 0.72, 0.36), 0.45, True, "keep_ready"),
        ("rightSideCatch", 10, 1, (0.95, 0.75, 0.32), 0.75, False, "keep_ready"),
        ("leftShortCatch", 6, -1, (-0.45, 0.62, 0.36), 0.3, False, "keep_ready"),
        ("spinLeftShortAppeal", 8, -1, (-0.45, 0.62, 0.36), 0.3, True, "keep_crouchSpin"),
        ("leftSideCatch", 10, -1, (-0.95, 0.75, 0.32), 0.75, False, "keep_ready"),
        ("spinLeftAppeal", 12, -1, (-0.7, 0.7, 0.36), 0.5, True, "keep_crouchSpin"),
    ]
    for name, n, sx, at, stride, appeal, start in rows:
        pre = "keep_%s" % name
        reach_from = (at[0] * 0.6, at[1] - 0.05, at[2] + 0.12)
        lib.make(pre + "_reach", glove_spec(reach_from, sx, stride * 0.7,
                                            depth=0.45 if stride else 0.3), fit_trunk=True)
        lib.make(pre + "_take", glove_spec(at, sx, stride, depth=0.5 if stride else 0.3),
                 fit_trunk=True)
        c = clips.new("keeper", name, 40 if not appeal else n + 48)
        c.key(0, start).key(max(1, n - 3), pre + "_reach").key(n, pre + "_take")
        c.key(n + 6, "keep_gather")
        if appeal:
            appeal_tail(c, n + 2)
            c.key(n + 48, "keep_stand")
        else:
            c.key(n + 20, "keep_standBall").key(40, "keep_standBall")
    for name, n, sx, appeal in (("extremeRightJump2", 8, 1, False),
                                ("diveRightAppeal", 14, 1, True),
                                ("extremeLeftJump", 8, -1, False),
                                ("diveCatchLeftAppeal", 16, -1, True)):
        side = "R" if sx > 0 else "L"
        for phase in ("launch", "take", "ground"):
            pn = "keep_dive%s_%s" % (side, phase)
            if pn not in lib.poses:
                lib.make(pn, dive_spec(sx, phase), fit_trunk=phase == "launch")
        if "keep_dive%s_kneel" % side not in lib.poses:
            lib.make("keep_dive%s_kneel" % side, kneel_spec(sx))
            lib.make("keep_dive%s_roll" % side, roll_spec(sx))
        length = n + (70 if appeal else 44)
        c = clips.new("keeper", name, length)
        c.key(0, "keep_ready").key(max(1, n - 4), "keep_dive%s_launch" % side)
        K.ik_between(c, lib, max(1, n - 4), "keep_dive%s_launch" % side, n,
                     "keep_dive%s_take" % side, every=1)
        c.key(n, "keep_dive%s_take" % side)
        K.ik_between(c, lib, n, "keep_dive%s_take" % side, n + 6, "keep_dive%s_ground" % side)
        c.key(n + 6, "keep_dive%s_ground" % side)
        c.key(n + 14, "keep_dive%s_ground" % side)
        K.ik_between(c, lib, n + 14, "keep_dive%s_ground" % side, n + 19,
                     "keep_dive%s_roll" % side)
        c.key(n + 19, "keep_dive%s_roll" % side)
        K.ik_between(c, lib, n + 19, "keep_dive%s_roll" % side, n + 24,
                     "keep_dive%s_kneel" % side)
        c.key(n + 24, "keep_dive%s_kneel" % side)
        up = n + 30 if appeal else n + 32
        K.ik_between(c, lib, n + 24, "keep_dive%s_kneel" % side, up, "keep_gather")
        if appeal:  # up from the ground, ball held high
            c.key(n + 30, "keep_gather").key(n + 38, "keep_appeal").key(n + 56, "keep_appeal_low")
            c.key(length, "keep_stand")
        else:
            c.key(n + 32, "keep_gather").key(length, "keep_standBall")

    c = clips.new("keeper", "appealFast", 44)
    c.key(0, "keep_ready").key(8, "keep_appeal_jump").key(16, "keep_appeal")
    c.key(30, "keep_appeal_low").key(44, "keep_stand")
    c = clips.new("keeper", "appealSpin", 44)
    c.key(0, "keep_crouchSpin").key(10, "keep_appeal").key(18, "keep_appeal_jump")
    c.key(30, "keep_appeal_low").key(44, "keep_stand")
    # taking a throw at the stumps; the stumps stand just in front of him
    lib.make("keep_throwTake", glove_spec((0.0, 1.0, 0.4), depth=0.2, lean=10.0))
    lib.make("keep_breakStumps", glove_spec((0.05, 0.55, 0.55), depth=0.6, lean=30.0),
             fit_trunk=True)
    c = clips.new("keeper", "collectStumpAppeal", 44)
    c.key(0, "keep_stand").key(3, "keep_throwTake").key(8, "keep_breakStumps")
    c.key(16, "keep_appeal").key(30, "keep_appeal_low").key(44, "keep_stand")
    c = clips.new("keeper", "collectAndStand", 26)
    c.key(0, "keep_stand").key(3, "keep_throwTake").key(10, "keep_gather")
    c.key(26, "keep_standBall")
