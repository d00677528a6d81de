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
    spec = C.stand_spec(width=0.16, rot=C.arms(lowerArm_L=(-35.0, 0.0, 0.0),
                                               lowerArm_R=(-35.0, 0.0, 0.0)))
    spec.update(over)
    return spec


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
