"""Poses and helpers every humanoid shares: standing, weight shifts, breathing idles, walk and
run cycles. Characters stand facing +z with the feet either side of x = 0."""

import math

import locomotion as L
import posekit as K
import rigmath as R

FAR_AHEAD = (0.0, 1.6, 20.0)  # a point straight ahead at eye height, for looks

ARMS_RELAXED = {
    "upperArm_L": (-3.0, 0.0, -6.0),
    "upperArm_R": (-3.0, 0.0, 6.0),
    "lowerArm_L": (-12.0, 0.0, 0.0),
    "lowerArm_R": (-12.0, 0.0, 0.0),
    "hand_L": (0.0, 0.0, -4.0),
    "hand_R": (0.0, 0.0, 4.0),
}


def arms(**over):
    a = dict(ARMS_RELAXED)
    a.update(over)
    return a


def stand_spec(weight=0.0, width=0.12, height=0.935, lean=0.0, twist=0.0, look=FAR_AHEAD,
               rot=None, toe_out=8.0, forward=0.0, knee=None, stagger=0.0):
    """Upright stance. weight: -1 all on the left foot .. +1 all on the right (pelvis sways over
    it, the other hip drops a little). stagger moves the right foot forward (left back)."""
    px = weight * 0.045
    clip_def = {
        "pelvis": (px, height - abs(weight) * 0.01, forward),
        "pelvisRot": (0.0, twist * 0.5, -weight * 3.0),
        "spine": (lean * 0.5, twist * 0.25, weight * 2.0),
        "chest": (lean * 0.5, twist * 0.25, weight * 1.0),
        "footL": K.foot(-width, -stagger * 0.5, yaw=-toe_out, knee=knee),
        "footR": K.foot(width, stagger * 0.5, yaw=toe_out, knee=knee),
        "rot": dict(ARMS_RELAXED if rot is None else rot),
    }
    if look is not None:
        clip_def["look"] = look
    return clip_def


def breathe(lib, name, base_name, chest=-2.5, shoulders=2.0, arms_out=1.5):
    """A breath-in variant of a pose: chest lifts, shoulders rise and arms drift out a little."""
    p = lib.get(base_name).copy()

    def addrot(b, d):
        e = p.rot.get(b, (0.0, 0.0, 0.0))
        p.rot[b] = (e[0] + d[0], e[1] + d[1], e[2] + d[2])

    addrot("chest", (chest, 0.0, 0.0))
    addrot("neck", (-chest * 0.5, 0.0, 0.0))
    addrot("head", (-chest * 0.5, 0.0, 0.0))
    addrot("upperArm_L", (0.0, 0.0, -arms_out))
    addrot("upperArm_R", (0.0, 0.0, arms_out))
    addrot("spine", (chest * 0.3, 0.0, 0.0))
    if shoulders:
        addrot("upperArm_L", (shoulders * 0.5, 0.0, 0.0))
        addrot("upperArm_R", (shoulders * 0.5, 0.0, 0.0))
    lib.add(name, p, base=base_name)


def idle_clip(clip, poses, period, breath_every=None):
    """Loops through poses (each held with a breath between) ending on the first one."""
    n = len(poses)
    for i, pname in enumerate(poses):
        clip.key(int(round(i * period / n)), pname)
    clip.key(clip.length, poses[0])
    return clip


# ---------------------------------------------------------------- gaits

RUN = L.Gait(cadence=0, duty=0.25, width=0.08, lift=0.25, heel=-8.0, toe=40.0, roll=0.45,
             bob=0.035, height=0.87, run=True)
JOG = L.Gait(cadence=0, duty=0.34, width=0.09, lift=0.16, heel=-10.0, toe=32.0, roll=0.4,
             bob=0.025, height=0.89, run=True)
WALK = L.Gait(cadence=0, duty=0.6, width=0.1, lift=0.07, heel=-14.0, toe=28.0, roll=0.35,
              bob=0.018, height=0.905, run=False, splay=7.0)


def run_upper(lean=11.0, amp=45.0, elbow=82.0, look_down=6.0):

    def upper(sw, frac):
        return {
            "pelvisRot": (3.0, 7.0 * sw, 0.0),
            "spine": (lean * 0.6, -4.0 * sw, 0.0),
            "chest": (lean * 0.4, -9.0 * sw, 0.0),
            "rot": L.arms_for_swing(sw, amp=amp, elbow=elbow, elbow_amp=15.0, bias=-12.0,
                                    spread=9.0),
            "after": {"neck": (-lean * 0.4, 4.0 * sw, 0.0), "head": (-lean * 0.5 + look_down,
                                                                     4.0 * sw, 0.0)},
        }

    return upper


def walk_upper(lean=3.0, amp=16.0, elbow=16.0):

    def upper(sw, frac):
        return {
            "pelvisRot": (1.0, 5.0 * sw, 0.0),
            "spine": (lean * 0.6, -2.0 * sw, 0.0),
            "chest": (lean * 0.4, -5.0 * sw, 0.0),
            "rot": L.arms_for_swing(sw, amp=amp, elbow=elbow, elbow_amp=10.0, bias=-2.0,
                                    spread=6.0),
            "after": {"neck": (-lean * 0.3, 2.0 * sw, 0.0), "head": (-lean * 0.4 + 3.0,
                                                                     2.0 * sw, 0.0)},
        }

    return upper


def add_cycle(lib, prefix, gait, frames, speed, upper, keys_every=2):
    """Adds the cycle's poses as prefix_00, prefix_02, ... and returns [(frame, name)]."""
    out = []
    for f, pose in L.in_place_cycle(gait, frames, speed, upper, keys_every=keys_every):
        if f == frames:
            out.append((f, out[0][1]))
            continue
        name = "%s_%02d" % (prefix, f)
        lib.add(name, pose)
        out.append((f, name))
    return out


def cycle_clip(clip, keys):
    for f, name in keys:
        clip.key(f, name, ease="linear")
    return clip


def build(lib, clips):
    lib.make("stand", stand_spec())
    breathe(lib, "stand_breath", "stand")
    lib.make("stand_weightL", stand_spec(weight=-0.8, twist=-4.0))
    lib.make("stand_weightR", stand_spec(weight=0.8, twist=4.0))
    lib.make("stand_lookL", stand_spec(weight=-0.3, look=(-12.0, 1.5, 12.0)))
    lib.make("stand_lookR", stand_spec(weight=0.3, look=(12.0, 1.5, 12.0)))
    hips = arms(upperArm_L=(8.0, 20.0, -38.0), lowerArm_L=(-95.0, 0.0, 0.0),
                hand_L=(0.0, 0.0, 20.0), upperArm_R=(8.0, -20.0, 38.0),
                lowerArm_R=(-95.0, 0.0, 0.0), hand_R=(0.0, 0.0, -20.0))
    lib.make("stand_handsOnHips", stand_spec(weight=0.4, rot=hips, width=0.14))
    breathe(lib, "stand_handsOnHips_breath", "stand_handsOnHips", chest=-3.0, arms_out=0.5)
    lib.make("stand_handsOnHips_lookL", stand_spec(weight=-0.5, rot=hips, width=0.14,
                                                   look=(-15.0, 1.4, 10.0)))
    behind = arms(upperArm_L=(22.0, 0.0, -10.0), lowerArm_L=(-35.0, 55.0, 0.0),
                  upperArm_R=(22.0, 0.0, 10.0), lowerArm_R=(-35.0, -55.0, 0.0))
    lib.make("stand_handsBehind", stand_spec(rot=behind, width=0.13))
    breathe(lib, "stand_handsBehind_breath", "stand_handsBehind")
    lib.make("stand_handsBehind_lookR", stand_spec(weight=0.4, rot=behind, width=0.13,
                                                   look=(14.0, 1.5, 10.0)))
    # Resting with the hands on the knees, catching breath.
    lib.make("restHandsOnKnees", {
        "pelvis": (0.0, 0.8, -0.08),
        "pelvisRot": (35.0, 0.0, 0.0),
        "spine": (25.0, 0.0, 0.0),
        "chest": (15.0, 0.0, 0.0),
        "footL": K.foot(-0.16, 0.0, yaw=-12.0),
        "footR": K.foot(0.16, 0.02, yaw=12.0),
        "handL": K.hand(-0.17, 0.55, 0.25, elbow=(-1.0, 0.2, -0.3)),
        "handR": K.hand(0.17, 0.55, 0.25, elbow=(1.0, 0.2, -0.3)),
        "look": (0.0, 1.0, 6.0),
    })
    breathe(lib, "restHandsOnKnees_breath", "restHandsOnKnees", chest=-4.0, shoulders=4.0,
            arms_out=0.0)

    run_keys = add_cycle(lib, "run", RUN, 16, 5.5, run_upper())
    walk_keys = add_cycle(lib, "walk", WALK, 20, 1.6, walk_upper())
    jog_keys = add_cycle(lib, "jog", JOG, 20, 3.2, run_upper(lean=6.0, amp=32.0, elbow=75.0))
    return {"run": run_keys, "walk": walk_keys, "jog": jog_keys}
