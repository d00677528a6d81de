"""Striker and non-striker clips: idles, taking guard, the tap loop, footwork, running with the
bat, backing up, walks and celebrations, and the batting shots (shots.py).

The striker's root faces the off side (+z local) with the bowler along -x and the keeper along
+x; a left-hander is the same clip mirrored by the game. The bat is held with its handle top
BAT_TOP above the right hand, the left hand just above the right.
"""

import common as C
import locomotion as L
import posekit as K
import rigmath as R

BOWLER = (-20.0, 1.5, 0.3)  # where the striker looks when waiting for the ball


def stance_spec(**over):
    spec = {
        "pelvis": (0.0, 0.85, 0.0),
        "pelvisRot": (0.0, -4.0, 0.0),
        "spine": (18.0, -6.0, 0.0),
        "chest": (10.0, -8.0, 0.0),
        "footL": K.foot(-0.26, 0.04, yaw=12.0),
        "footR": K.foot(0.23, 0.0, yaw=5.0),
        "bat": K.bat((0.0, 0.72, 0.34), (0.16, 0.0, 0.4), (-1.0, 0.0, 0.25)),
        "look": BOWLER,
        "lookShare": 0.45,
    }
    spec.update(over)
    return spec


def idle_spec(**over):
    """Standing at the crease between balls, bat resting on the ground in the right hand."""
    spec = {
        "pelvis": (0.02, 0.93, 0.0),
        "pelvisRot": (0.0, -25.0, 0.0),
        "spine": (3.0, -5.0, 0.0),
        "chest": (2.0, -5.0, 0.0),
        "footL": K.foot(-0.17, 0.06, yaw=-20.0),
        "footR": K.foot(0.14, -0.06, yaw=-10.0),
        "bat": K.bat((0.16, 0.86, 0.22), (0.2, 0.0, 0.42), (-0.6, 0.0, 0.8), one_hand=True,
                     elbowR=(0.5, -1.0, -0.3),
                     handL=K.hand(-0.2, 0.86, 0.06, elbow=(-0.3, -1.0, -0.4))),
        "look": (-15.0, 1.6, 6.0),
    }
    spec.update(over)
    return spec


def bat_run_upper(lean=11.0):
    """Running with the bat carried in the right hand, blade forward and down."""
    base = C.run_upper(lean=lean)

    def upper(sw, frac):
        d = base(sw, frac)
        rot = dict(d["rot"])
        rot["upperArm_R"] = (-30.0 - 18.0 * sw, 0.0, 12.0)
        rot["lowerArm_R"] = (-55.0, 0.0, 0.0)
        rot["hand_R"] = (0.0, 0.0, 0.0)
        d["rot"] = rot
        d["batLocal"] = (-55.0, 0.0, 0.0)
        return d

    return upper


def build(lib, clips, shared):
    lib.make("bat_stance", stance_spec())
    lib.make("bat_stance_tapUp", stance_spec(
        bat=K.bat((0.0, 0.75, 0.33), (0.2, 0.06, 0.36), (-1.0, 0.0, 0.25))))
    C.breathe(lib, "bat_stance_breath", "bat_stance", chest=-1.5, shoulders=0.0, arms_out=0.0)
    lib.make("bat_idle", idle_spec())
    lib.make("bat_idle_lookField", idle_spec(look=(-4.0, 1.5, 15.0), pelvisRot=(0.0, -15.0,
                                                                                 0.0)))
    lib.make("bat_idle_lean", idle_spec(
        pelvis=(0.05, 0.92, 0.02), pelvisRot=(0.0, -22.0, -3.0),
        bat=K.bat((0.2, 0.84, 0.26), (0.26, 0.0, 0.48), (-0.6, 0.0, 0.8), one_hand=True,
                  elbowR=(0.5, -1.0, -0.3),
                  handL=K.hand(-0.16, 0.9, 0.16, elbow=(-0.6, -1.0, -0.2)))))
    # taking guard: the feet set themselves, the bat comes down to the crease
    lib.make("bat_guard_step", stance_spec(
        pelvis=(0.0, 0.9, 0.0), spine=(10.0, -10.0, 0.0), chest=(5.0, -8.0, 0.0),
        footL=K.foot(-0.22, 0.05, yaw=0.0, lift=0.06),
        bat=K.bat((0.05, 0.84, 0.3), (0.2, 0.1, 0.4), (-1.0, 0.0, 0.25))))

    c = clips.new("batsman", "Drumsel_BatsmanIdle", 150, "loop")
    c.key(0, "bat_idle").key(40, "bat_idle_lookField").key(75, "bat_idle_lookField")
    c.key(110, "bat_idle_lean").key(150, "bat_idle")
    c = clips.new("batsman", "Drumsel_BatsmanStanceReady", 30)
    c.key(0, "bat_idle").key(14, "bat_guard_step").key(30, "bat_stance")
    c = clips.new("batsman", "Drumsel_BatsmanTapLoop", 50, "loop")
    c.key(0, "bat_stance").key(8, "bat_stance_tapUp").key(12, "bat_stance")
    c.key(20, "bat_stance_tapUp").key(24, "bat_stance").key(37, "bat_stance_breath")
    c.key(50, "bat_stance")

    run_keys = C.add_cycle(lib, "batRun", C.RUN, 16, 5.5, bat_run_upper())
    C.cycle_clip(clips.new("batsman", "run", 16, "loop"), run_keys)
    runner_clips(lib, clips, shared)


def runner_clips(lib, clips, shared):
    """The non-striker stands at his crease watching the bowler (+z local), bat in hand."""
    lib.make("runner_idle", {
        "pelvis": (0.0, 0.93, 0.0),
        "pelvisRot": (0.0, 0.0, 0.0),
        "spine": (3.0, 0.0, 0.0),
        "footL": K.foot(-0.12, 0.0, yaw=-8.0),
        "footR": K.foot(0.12, 0.02, yaw=8.0),
        "bat": K.bat((0.22, 0.86, 0.2), (0.28, 0.0, 0.52), (0.0, 0.0, 1.0), one_hand=True,
                     elbowR=(0.6, -1.0, -0.3),
                     handL=K.hand(-0.2, 0.88, 0.04, elbow=(-0.3, -1.0, -0.3))),
        "look": (0.0, 1.5, 20.0),
    })
    C.breathe(lib, "runner_idle_breath", "runner_idle")
    runner_backing_up(lib, clips)
    c = clips.new("batsman", "Drumsel_RunnerIdle", 90, "loop")
    c.key(0, "runner_idle").key(45, "runner_idle_breath").key(90, "runner_idle")


def runner_backing_up(lib, clips):

    # Backing up. The non-striker stands facing the bowler running in (+z local); he turns
    # and walks two steps towards the striker (-z local) into a ready crouch, the bat grounded
    # ahead of him, and walks back the same way when the ball has passed.
    def step_spec(pelvis, fl, fr, lean, bat_toe, grip, yaw=180.0):
        return {
            "pelvis": pelvis, "pelvisRot": (0.0, yaw, 0.0), "spine": (lean, 0.0, 0.0),
            "chest": (lean * 0.5, 0.0, 0.0), "footL": fl, "footR": fr,
            "bat": K.bat(grip, bat_toe, (0.0, 0.3, -1.0), one_hand=True,
                         elbowR=(-0.6, -1.0, 0.3),
                         handL=K.hand(0.2, pelvis[1] - 0.05, pelvis[2] - 0.02,
                                      elbow=(0.3, -1.0, 0.3))),
            "look": (0.0, 1.3, -20.0),
        }

    # feet mirrored for the turned body: his left foot is on the +x side now
    lib.make("runner_turn", step_spec((0.0, 0.92, -0.05), K.foot(0.1, 0.0, yaw=170.0),
                                      K.foot(-0.12, -0.05, yaw=190.0, lift=0.05), 3.0,
                                      (-0.28, 0.1, -0.5), (-0.22, 0.86, -0.2), yaw=120.0))
    lib.make("runner_back1", step_spec((0.0, 0.91, -0.3), K.foot(0.12, -0.3, yaw=180.0,
                                                                 lift=0.08),
                                       K.foot(-0.12, -0.05, yaw=185.0, pitch=12.0), 6.0,
                                       (-0.3, 0.08, -0.75), (-0.22, 0.85, -0.45)))
    lib.make("runner_back2", step_spec((0.0, 0.9, -0.5), K.foot(0.12, -0.6, yaw=185.0),
                                       K.foot(-0.12, -0.26, yaw=180.0, pitch=35.0, toe=True),
                                       9.0, (-0.3, 0.05, -1.05), (-0.22, 0.82, -0.68)))
    lib.make("runner_back3", step_spec((0.0, 0.89, -0.78), K.foot(0.12, -0.6, yaw=185.0),
                                       K.foot(-0.13, -0.75, yaw=180.0, lift=0.08), 12.0,
                                       (-0.3, 0.02, -1.35), (-0.22, 0.8, -0.95)))
    lib.make("runner_ready", step_spec((0.0, 0.86, -0.84), K.foot(0.14, -0.62, yaw=185.0),
                                       K.foot(-0.14, -1.02, yaw=170.0), 16.0,
                                       (-0.32, 0.0, -1.6), (-0.22, 0.76, -1.05)))
    c = clips.new("batsman", "getReadyNew", 34)
    c.key(0, "runner_idle").key(6, "runner_turn").key(12, "runner_back1")
    c.key(17, "runner_back2").key(24, "runner_back3").key(34, "runner_ready")
    c = clips.new("batsman", "BackToCreaseNew", 34)
    c.key(0, "runner_ready").key(8, "runner_back3").key(14, "runner_back2")
    c.key(21, "runner_back1").key(27, "runner_turn").key(34, "runner_idle")

    # after a run: standing, blowing, bat in hand
    lib.make("runner_idle_puff", {
        "pelvis": (0.0, 0.92, 0.0), "spine": (10.0, 0.0, 0.0), "chest": (4.0, 0.0, 0.0),
        "footL": K.foot(-0.14, 0.0, yaw=-8.0), "footR": K.foot(0.14, 0.04, yaw=8.0),
        "bat": K.bat((0.22, 0.83, 0.22), (0.3, 0.0, 0.55), (0.0, 0.0, 1.0), one_hand=True,
                     elbowR=(0.6, -1.0, -0.3),
                     handL=K.hand(-0.22, 0.86, 0.1, elbow=(-0.3, -1.0, -0.3))),
        "look": (0.0, 1.2, 15.0),
    })
    C.breathe(lib, "runner_idle_puff_in", "runner_idle_puff", chest=-4.0, shoulders=4.0)
    c = clips.new("batsman", "idle", 40, "loop")
    c.key(0, "runner_idle_puff").key(20, "runner_idle_puff_in").key(40, "runner_idle_puff")

    # reaching the crease: a long stride with the bat slid out in front
    def reach_spec(pelvis, fl, fr, lean, arm, bat):
        return {
            "pelvis": pelvis, "spine": (lean, 0.0, 0.0), "chest": (lean * 0.5, 0.0, 0.0),
            "footL": fl, "footR": fr,
            "rot": C.arms(upperArm_R=(arm, 0.0, 10.0), lowerArm_R=(-10.0, 0.0, 0.0),
                          hand_R=(0.0, 0.0, 0.0), upperArm_L=(40.0, 0.0, -14.0),
                          lowerArm_L=(-40.0, 0.0, 0.0)),
            "batLocal": (bat, 0.0, 0.0),
            "look": (0.1, 0.4, 3.0),
        }

    lib.make("runner_reach1", reach_spec((0.0, 0.8, 0.0), K.foot(-0.1, 0.42),
                                         K.foot(0.12, -0.3, pitch=40.0, toe=True), 28.0,
                                         -75.0, -20.0))
    lib.make("runner_reach2", reach_spec((0.0, 0.76, 0.0), K.foot(-0.1, 0.3),
                                         K.foot(0.12, -0.32, pitch=50.0, toe=True), 34.0,
                                         -80.0, -8.0))
    c = clips.new("batsman", "reachTheCrease", 24)
    c.key(0, "batRun_00", ease="linear").key(6, "runner_reach1").key(14, "runner_reach2")
    c.key(24, "runner_idle_puff")
