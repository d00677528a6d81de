"""Fielder clips: standing idles, slip warm-ups and get-ready, running and walking, and the
fielding actions (catches by height, dive, slide, throw, appeals, celebrations).

A fielder faces +z; the game turns him to the ball. Frames the fielding step reads: a pick-up
gathers the ball at frame 7 of "lowCatch"/"hipCatch"/"sideCatch"/"highCatch" and throws once
past frame 23; the throw lets go 7 frames into "throw"; a boundary collection takes the ball at
frame 8; "diveStraight" slides for 15 frames; "runComplete" runs past frame 50.
"""

import math

import common as C
import locomotion as L
import posekit as K
import rigmath as R


def ready_spec(depth=0.0, hands=0.35, look=C.FAR_AHEAD, width=0.17, lean=12.0):
    """The fielder's ready position: knees bent by depth (0 .. 1), hands out in front."""
    h = 0.93 - 0.13 * depth
    return {
        "pelvis": (0.0, h, -0.03 * depth),
        "pelvisRot": (8.0 + 18.0 * depth, 0.0, 0.0),
        "spine": (lean * (0.5 + depth), 0.0, 0.0),
        "chest": (lean * 0.4, 0.0, 0.0),
        "footL": K.foot(-width, 0.02, yaw=-10.0),
        "footR": K.foot(width, 0.0, yaw=10.0),
        "handL": K.hand_rel("L", 0.02, -0.43 + 0.05 * depth, hands * 0.75),
        "handR": K.hand_rel("R", -0.02, -0.43 + 0.05 * depth, hands * 0.75),
        "look": look,
    }


def arm_circle(lib, prefix, side, n=8):
    """Warm-up arm circles: the straight arm swung round the shoulder."""
    names = []
    for i in range(n):
        a = 2 * math.pi * i / n
        d = (0.25 if side == "R" else -0.25, -math.cos(a), -math.sin(a))
        clip_def = C.stand_spec(width=0.15)
        clip_def["hand" + side] = K.reach(side, d, frac=0.99)
        name = "%s_%d" % (prefix, i)
        lib.make(name, clip_def)
        names.append(name)
    return names


def build(lib, clips, shared):
    lib.make("fld_ready", ready_spec(0.25))
    C.breathe(lib, "fld_ready_breath", "fld_ready", chest=-2.0, arms_out=0.5)
    lib.make("fld_slip", ready_spec(0.85, hands=0.42, width=0.22, lean=16.0))
    C.breathe(lib, "fld_slip_breath", "fld_slip", chest=-1.5, shoulders=0.0, arms_out=0.0)
    lib.make("fld_slipDown", ready_spec(0.55, hands=0.3, width=0.2))

    c = clips.new("fielder", "idle", 60, "loop")
    c.key(0, "fld_ready").key(30, "fld_ready_breath").key(60, "fld_ready")
    idles = [
        ("Drumsel_FielderIdle01", 120, ["stand", "stand_weightL", "stand_lookL", "stand_weightL",
                                        "stand_breath", "stand_weightR"]),
        ("Drumsel_FielderIdle02", 100, ["stand_handsOnHips", "stand_handsOnHips_breath",
                                        "stand_handsOnHips", "stand_handsOnHips_lookL"]),
        ("Drumsel_FielderIdle03", 120, ["stand_handsBehind", "stand_handsBehind_breath",
                                        "stand_handsBehind_lookR", "stand_handsBehind"]),
        ("Drumsel_FielderIdle04", 80, ["restHandsOnKnees", "restHandsOnKnees_breath"]),
        ("Drumsel_FielderIdle05", 100, ["stand_handsOnHips_breath", "stand_handsOnHips_lookL",
                                        "stand_handsOnHips", "stand_handsOnHips_breath"]),
    ]
    for name, length, poses in idles:
        c = clips.new("fielder", name, length, "loop")
        for i, p in enumerate(poses):
            c.key(int(length * i / len(poses)), p)
        c.key(length, poses[0])

    # warm-ups of the slip fielders, looped until they get ready
    circles = arm_circle(lib, "warm_circleR", "R")
    c = clips.new("fielder", "warmUp1", 48, "loop")
    for i, n in enumerate(circles):
        c.key(i * 6, n, ease="linear")
    c.key(48, circles[0], ease="linear")

    def side_stretch(name, lean):
        clip_def = C.stand_spec(width=0.2)
        clip_def["spine"] = (0.0, 0.0, lean)
        clip_def["chest"] = (0.0, 0.0, lean * 0.8)
        up = "L" if lean < 0 else "R"
        clip_def["hand" + up] = K.reach(up, (0.5 if up == "R" else -0.5, 1.0, 0.0))
        clip_def["look"] = (0.0, 1.6, 10.0)
        lib.make(name, clip_def)

    side_stretch("warm_stretchL", 18.0)
    side_stretch("warm_stretchR", -18.0)
    c = clips.new("fielder", "warmUp2", 100, "loop")
    c.key(0, "stand").key(20, "warm_stretchL").key(40, "warm_stretchL").key(50, "stand")
    c.key(70, "warm_stretchR").key(90, "warm_stretchR").key(100, "stand")

    squat = ready_spec(1.0, hands=0.45, width=0.2, lean=10.0)
    squat["pelvis"] = (0.0, 0.66, -0.12)
    lib.make("warm_squat", squat)
    c = clips.new("fielder", "warmUp3", 50, "loop")
    c.key(0, "stand").key(20, "warm_squat").key(28, "warm_squat").key(50, "stand")

    lib.make("warm_hamstring", {
        "pelvis": (0.0, 0.84, -0.15), "pelvisRot": (40.0, 0.0, 0.0),
        "spine": (30.0, 0.0, 0.0), "chest": (15.0, 0.0, 0.0),
        "footL": K.foot(-0.1, 0.28, pitch=-25.0), "footR": K.foot(0.12, -0.3, yaw=10.0),
        "handL": K.hand_rel("L", 0.06, -0.5, 0.18, elbow=(-1.0, 0.0, 0.0)),
        "handR": K.hand_rel("R", -0.12, -0.5, 0.18, elbow=(1.0, 0.0, 0.0)),
        "look": (0.0, 0.0, 1.0),
    })
    c = clips.new("fielder", "warmUp4", 90, "loop")
    c.key(0, "stand").key(25, "warm_hamstring").key(60, "warm_hamstring").key(90, "stand")

    spot = L.Gait(cadence=0, duty=0.4, width=0.1, lift=0.18, heel=0.0, toe=25.0, roll=0.4,
                  bob=0.02, height=0.91, run=True)
    spot_keys = C.add_cycle(lib, "warm_jogSpot", spot, 16, 0.05,
                            C.run_upper(lean=3.0, amp=30.0, elbow=80.0, look_down=0.0))
    C.cycle_clip(clips.new("fielder", "warmUp5", 16, "loop"), spot_keys)

    c = clips.new("fielder", "getReadyInSlip", 24, "clamp")
    c.key(0, "stand").key(10, "fld_slipDown").key(24, "fld_slip")
    c = clips.new("fielder", "backToIdle", 16)
    c.key(0, "fld_slip").key(16, "fld_ready")

    C.cycle_clip(clips.new("fielder", "run", 16, "loop"), shared["run"])
    C.cycle_clip(clips.new("fielder", "walk", 20, "loop"), shared["walk"])
    actions(lib, clips, shared)


# ---------------------------------------------------------------- fielding actions


def catch_spec(hands_at, depth=0.0, lean=10.0, width=0.2, step=None, yaw=0.0, rise=0.0,
               look=None, elbow_out=0.6):
    """Both hands cupped together at hands_at (root space), knees bent by depth."""
    h = 0.92 - 0.35 * depth + rise
    if rise > 0:  # up on the toes
        fl = K.foot(-width, 0.2, yaw=-12.0 + yaw, pitch=35.0, toe=True)
        fr = K.foot(width, 0.13, yaw=12.0 + yaw, pitch=35.0, toe=True)
    else:
        fl = K.foot(-width, 0.05, yaw=-12.0 + yaw)
        fr = K.foot(width, -0.02, yaw=12.0 + yaw)
    if step == "L":
        fl = K.foot(-width - 0.05, 0.45, yaw=-5.0 + yaw)
    elif step == "R":
        fr = K.foot(width + 0.05, 0.45, yaw=5.0 + yaw)
    x, y, z = hands_at
    return {
        "pelvis": (x * 0.3, h, -0.05 * depth + (0.12 if step else 0.0)),
        "pelvisRot": (10.0 + 25.0 * depth, yaw * 0.5, 0.0),
        "spine": (lean + 25.0 * depth, yaw * 0.3, 0.0), "chest": (lean * 0.5, yaw * 0.2, 0.0),
        "footL": fl, "footR": fr,
        "handL": K.hand(x - 0.07, y, z, elbow=(-elbow_out, -1.0, -0.3), rot=(-20.0, 0.0, -40.0)),
        "handR": K.hand(x + 0.07, y, z, elbow=(elbow_out, -1.0, -0.3), rot=(-20.0, 0.0, 40.0)),
        "look": look or (x, y, z + 3.0),
    }


def ball_to_chest(depth=0.0):
    return catch_spec((0.08, 1.1, 0.28), depth=depth * 0.5, lean=4.0, look=(0.0, 1.4, 10.0))


def throw_spec(phase):
    """Overarm throw: phase 'cock' (arm back), 'release', 'follow'."""
    if phase == "cock":
        return {
            "pelvis": (0.05, 0.9, -0.05), "pelvisRot": (0.0, 60.0, 0.0),
            "spine": (-5.0, 15.0, -8.0), "chest": (-3.0, 15.0, -5.0),
            "footL": K.foot(-0.1, 0.36, yaw=20.0), "footR": K.foot(0.15, -0.26, yaw=75.0),
            "handR": K.reach("R", (0.3, 0.45, -0.85), elbow=(0.3, -1.0, 0.0)),
            "handL": K.reach("L", (-0.3, 0.5, 0.8)),
            "look": (0.0, 1.5, 20.0),
        }
    if phase == "release":
        return {
            "pelvis": (-0.02, 0.88, 0.12), "pelvisRot": (6.0, 0.0, 0.0),
            "spine": (14.0, -15.0, 8.0), "chest": (8.0, -12.0, 4.0),
            "footL": K.foot(-0.1, 0.42, yaw=10.0), "footR": K.foot(0.15, -0.1, yaw=70.0,
                                                                  pitch=30.0, toe=True),
            "handR": K.reach("R", (0.05, 0.8, 0.6)),
            "handL": K.hand_rel("L", 0.1, -0.35, -0.3),
            "look": (0.0, 1.5, 20.0),
        }
    return {
        "pelvis": (-0.05, 0.84, 0.22), "pelvisRot": (14.0, -25.0, 0.0),
        "spine": (28.0, -15.0, 4.0), "chest": (12.0, -10.0, 0.0),
        "footL": K.foot(-0.1, 0.42, yaw=5.0), "footR": K.foot(0.05, 0.0, yaw=20.0, lift=0.12),
        "handR": K.reach("R", (-0.5, -0.7, 0.4)),
        "handL": K.hand_rel("L", 0.1, -0.4, -0.25),
        "look": (0.0, 1.2, 20.0),
    }


def appeal_spec(jump=0.0, turn=0.0, arms=1.0):
    """Both arms flung up, the body leaning back a little."""
    return {
        "pelvis": (0.0, 0.92 + jump, 0.0), "pelvisRot": (-4.0, turn, 0.0),
        "spine": (-6.0, turn * 0.2, 0.0), "chest": (-6.0, 0.0, 0.0),
        "footL": K.foot(-0.14, 0.04, yaw=-10.0, lift=jump),
        "footR": K.foot(0.14, -0.02, yaw=10.0, lift=jump),
        "handR": K.reach("R", (0.35 * arms, 1.0, 0.25)),
        "handL": K.reach("L", (-0.35 * arms, 1.0, 0.25)),
        "look": (0.0, 2.5, 12.0),
    }


def actions(lib, clips, shared):
    run0 = shared["run"][0][1]
    # gathering clips: hands meet the ball from frame 4, close on it by 7, bring it up by 14
    heights = {"lowCatch": ((0.0, 0.12, 0.6), 1.0), "hipCatch": ((0.0, 0.85, 0.45), 0.2),
               "sideCatch": ((0.45, 1.55, 0.35), 0.0), "highCatch": ((0.15, 2.0, 0.25), 0.0),
               "chestCatch": ((0.0, 1.25, 0.38), 0.0)}
    for name, (at, depth) in heights.items():
        rise = 0.1 if name == "highCatch" else 0.0
        step = None if rise else "L"
        reach_from = R.add(at, (0.0, -0.12 if rise else 0.05, 0.25))
        lib.make("fld_%s_reach" % name, catch_spec(reach_from, depth=depth * 0.8, rise=rise,
                                                   step=step), fit_trunk=True)
        lib.make("fld_%s_take" % name, catch_spec(at, depth=depth, rise=rise, step=step),
                 fit_trunk=True)
        lib.make("fld_%s_hold" % name, ball_to_chest(depth))
        c = clips.new("fielder", name, 30)
        c.key(0, "fld_ready").key(4, "fld_%s_reach" % name).key(7, "fld_%s_take" % name)
        c.key(10, "fld_%s_take" % name).key(18, "fld_%s_hold" % name)
        c.key(30, "fld_%s_hold" % name)

    lib.make("fld_throw_cock", throw_spec("cock"))
    lib.make("fld_throw_release", throw_spec("release"))
    lib.make("fld_throw_follow", throw_spec("follow"))
    c = clips.new("fielder", "throw", 30)
    c.key(0, "fld_hipCatch_hold").key(4, "fld_throw_cock").key(7, "fld_throw_release")
    c.key(12, "fld_throw_follow").key(30, "stand")

    # boundary collection: running in, bending to take the ball at frame 8, up again by 26
    lib.make("fld_scoop", catch_spec((0.0, 0.1, 0.75), depth=0.9, step="L", lean=20.0),
             fit_trunk=True)
    c = clips.new("fielder", "runAndFieldForward", 32)
    c.key(0, run0).key(4, "fld_lowCatch_reach").key(8, "fld_scoop").key(14, "fld_lowCatch_hold")
    c.key(26, "fld_ready").key(32, "fld_ready")

    # the dive: launched by frame 4, sliding on the chest to frame 15, up by 44
    lib.make("fld_dive_launch", {
        "pelvis": (0.0, 0.7, 0.2), "pelvisRot": (55.0, 0.0, 0.0), "spine": (20.0, 0.0, 0.0),
        "chest": (10.0, 0.0, 0.0),
        "footL": K.foot(-0.12, -0.3, pitch=40.0, toe=True), "footR": K.foot(0.12, -0.55,
                                                                            lift=0.25),
        "handL": K.reach("L", (-0.15, 0.1, 1.0)), "handR": K.reach("R", (0.15, 0.1, 1.0)),
        "look": (0.0, 0.2, 4.0)})
    lib.make("fld_dive_flat", {
        "pelvis": (0.0, 0.18, 0.1), "pelvisRot": (88.0, 0.0, 0.0),
        "rot": {"upperLeg_L": (-5.0, 0.0, -4.0), "upperLeg_R": (-5.0, 0.0, 4.0),
                "lowerLeg_L": (20.0, 0.0, 0.0), "lowerLeg_R": (10.0, 0.0, 0.0),
                "foot_L": (60.0, 0.0, 0.0), "foot_R": (60.0, 0.0, 0.0),
                "upperArm_L": (-170.0, 0.0, 10.0), "upperArm_R": (-170.0, 0.0, -10.0),
                "neck": (-40.0, 0.0, 0.0), "head": (-30.0, 0.0, 0.0)}})
    lib.make("fld_dive_knees", {
        "pelvis": (0.0, 0.62, 0.3), "pelvisRot": (10.0, 0.0, 0.0), "spine": (10.0, 0.0, 0.0),
        "footL": K.foot(-0.12, -0.25, pitch=70.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "footR": K.foot(0.12, -0.25, pitch=70.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "handL": K.hand_rel("L", 0.1, -0.4, 0.25), "handR": K.hand_rel("R", -0.1, -0.4, 0.25),
        "look": (0.0, 1.2, 10.0)})
    c = clips.new("fielder", "diveStraight", 46)
    c.key(0, run0).key(4, "fld_dive_launch").key(9, "fld_dive_flat").key(15, "fld_dive_flat")
    c.key(28, "fld_dive_knees").key(40, "fld_ready").key(46, "fld_ready")

    # sliding stop on the left side, the right hand gathering
    lib.make("fld_slide", {
        "pelvis": (-0.1, 0.3, 0.0), "pelvisRot": (-20.0, 0.0, 60.0),
        "spine": (30.0, 0.0, -40.0), "chest": (15.0, 0.0, -20.0),
        "footL": K.foot(-0.35, 0.1, yaw=-60.0, lift=0.05, knee=(-1.0, 0.3, 0.5)),
        "footR": K.foot(0.1, 0.8, yaw=0.0, lift=0.06, knee=(0.3, 1.0, 0.2)),
        "handR": K.reach("R", (0.2, -0.5, 0.8)), "handL": K.reach("L", (-0.9, -0.4, 0.0)),
        "look": (0.2, 0.0, 2.0)})
    lib.make("fld_slide_sit", {
        "pelvis": (-0.1, 0.2, 0.05), "pelvisRot": (-40.0, 0.0, 10.0),
        "spine": (40.0, 0.0, -5.0), "chest": (15.0, 0.0, 0.0),
        "footL": K.foot(-0.3, 0.25, yaw=-40.0, lift=0.04, knee=(-1.0, 0.5, 0.3)),
        "footR": K.foot(0.05, 0.7, yaw=0.0, lift=0.05, knee=(0.3, 1.0, 0.2)),
        "handR": K.hand_rel("R", -0.1, -0.35, 0.3), "handL": K.reach("L", (-0.6, -0.8, -0.2)),
        "look": (0.0, 1.0, 6.0)})
    c = clips.new("fielder", "slideAndField", 40)
    lib.make("fld_slide_kneel", {
        "pelvis": (-0.05, 0.45, 0.15), "pelvisRot": (0.0, 0.0, 0.0), "spine": (15.0, 0.0, 0.0),
        "footL": K.foot(-0.15, -0.2, pitch=60.0, toe=True, knee=(0.0, -1.0, 0.6)),
        "footR": K.foot(0.12, 0.45, yaw=0.0, knee=(0.2, 0.5, 1.0)),
        "handR": K.hand_rel("R", -0.1, -0.4, 0.25), "handL": K.hand_rel("L", 0.1, -0.4, 0.25),
        "look": (0.0, 1.0, 8.0)})
    c.key(0, run0).key(6, "fld_slide").key(14, "fld_slide").key(20, "fld_slide_sit")
    K.ik_between(c, lib, 20, "fld_slide_sit", 26, "fld_slide_kneel")
    c.key(26, "fld_slide_kneel")
    c.key(36, "fld_ready").key(40, "fld_ready")

    # stopping from a run: the strides shorten into a walk and a stand, hands on hips
    walk0 = shared["walk"][0][1]
    c = clips.new("fielder", "runComplete", 64)
    c.key(0, run0).key(10, shared["jog"][5][1]).key(20, walk0).key(34, "stand")
    c.key(48, "stand_handsOnHips").key(64, "stand_handsOnHips_breath")

    # appeals and celebrations
    lib.make("fld_appeal", appeal_spec())
    lib.make("fld_appeal_jump", appeal_spec(jump=0.18))
    lib.make("fld_appeal_low", appeal_spec(arms=0.5))
    c = clips.new("fielder", "appeal", 40)
    c.key(0, "fld_ready").key(6, "fld_appeal_jump").key(12, "fld_appeal")
    c.key(26, "fld_appeal_low").key(40, "stand")
    lib.make("fld_fist", {
        "pelvis": (0.0, 0.86, 0.0), "spine": (14.0, 0.0, 0.0), "chest": (6.0, 0.0, 0.0),
        "footL": K.foot(-0.2, 0.05, yaw=-10.0), "footR": K.foot(0.2, 0.0, yaw=10.0),
        "handR": K.hand_rel("R", -0.05, -0.2, 0.25, elbow=(1.0, -0.5, -0.3)),
        "handL": K.hand_rel("L", 0.05, -0.45, 0.1),
        "look": (0.0, 1.0, 5.0)})
    lib.make("fld_fistUp", appeal_spec(jump=0.15, arms=0.3))
    c = clips.new("fielder", "celebration", 50)
    c.key(0, "fld_ready").key(8, "fld_fist").key(16, "fld_fistUp").key(24, "fld_fist")
    c.key(32, "fld_fistUp").key(50, "stand")
    lib.make("fld_wings", C.stand_spec(width=0.18, rot=C.arms(
        upperArm_L=(0.0, 0.0, -85.0), upperArm_R=(0.0, 0.0, 85.0),
        lowerArm_L=(-5.0, 0.0, 0.0), lowerArm_R=(-5.0, 0.0, 0.0)), look=(0.0, 2.0, 10.0)))
    lib.make("fld_wingsTilt", C.stand_spec(width=0.18, weight=0.6, rot=C.arms(
        upperArm_L=(0.0, 0.0, -75.0), upperArm_R=(0.0, 0.0, 95.0),
        lowerArm_L=(-5.0, 0.0, 0.0), lowerArm_R=(-5.0, 0.0, 0.0)), look=(0.0, 2.0, 10.0)))
    c = clips.new("fielder", "celebration2", 50)
    c.key(0, "fld_ready").key(10, "fld_wings").key(22, "fld_wingsTilt").key(34, "fld_wings")
    c.key(50, "stand")

    def cheer_upper(sw, frac):
        d = C.run_upper(lean=6.0)(sw, frac)
        rot = dict(d["rot"])
        rot["upperArm_R"] = (-170.0, 0.0, -10.0)
        rot["lowerArm_R"] = (-10.0, 0.0, 0.0)
        d["rot"] = rot
        return d

    cheer = C.add_cycle(lib, "runCheer", C.JOG, 16, 3.6, cheer_upper)
    C.cycle_clip(clips.new("fielder", "celebrationRun", 16, "loop"), cheer)
