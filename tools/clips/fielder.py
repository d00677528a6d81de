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
        spec = C.stand_spec(width=0.15)
        spec["hand" + side] = K.reach(side, d, frac=0.99)
        name = "%s_%d" % (prefix, i)
        lib.make(name, spec)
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
        spec = C.stand_spec(width=0.2)
        spec["spine"] = (0.0, 0.0, lean)
        spec["chest"] = (0.0, 0.0, lean * 0.8)
        up = "L" if lean < 0 else "R"
        spec["hand" + up] = K.reach(up, (0.5 if up == "R" else -0.5, 1.0, 0.0))
        spec["look"] = (0.0, 1.6, 10.0)
        lib.make(name, spec)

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
