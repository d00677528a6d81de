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
    clip_def = {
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
    clip_def.update(over)
    return clip_def


def idle_spec(**over):
    """Standing at the crease between balls, bat resting on the ground in the right hand."""
    clip_def = {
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
    clip_def.update(over)
    return clip_def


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
    extra_clips(lib, clips, shared)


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


def walk_track_clip(lib, clips, name, length, speed, start_z, upper, set_name="batsman",
                    lean=2.0):
    """A walk that travels along +z on the pelvis (for clips whose root stays put)."""
    import motion as M
    fps = 25.0
    track = L.Track()
    g = C.WALK
    t_end = length / fps
    for i in range(0, 41):
        t = t_end * i / 40.0
        track.pelvis_key(t, (0.0, g.height, start_z + speed * t), 0.0)
    cadence = 1.85
    L.plan_steps(track, 0.1, t_end + 0.5, lambda t: cadence, lambda t: g, "L")
    clip = clips.new(set_name, name, length, "once")
    for f in range(0, length + 1, 2):
        t = f / fps
        clip_def, _ = L.legs_spec(track, t, g)
        sw = L.swing_of(track, t)
        clip_def.update(upper(sw))
        clip_def["spine"] = (lean, -2.0 * sw, 0.0)
        pose = K.build(clip_def)
        M.key_from_pose(clip, f, pose)
    return clip


def bat_carry_upper(look_down=0.0):
    def upper(sw):
        rot = L.arms_for_swing(sw, amp=16.0, elbow=18.0, elbow_amp=10.0, bias=-3.0, spread=7.0)
        rot["upperArm_R"] = (-12.0 - 6.0 * sw, 0.0, 10.0)
        rot["lowerArm_R"] = (-20.0, 0.0, 0.0)
        return {"rot": rot, "batLocal": (-20.0, 0.0, 0.0),
                "after": {"head": (look_down, 0.0, 0.0)}}
    return upper


def extra_clips(lib, clips, shared):
    # leaving the ball: bat held high out of the way, then lowered
    lib.make("bat_leave", stance_spec(
        pelvis=(-0.12, 0.86, 0.06), footL=K.foot(-0.45, 0.12, yaw=5.0),
        bat=K.bat((0.05, 1.55, 0.25), (0.2, 2.2, 0.0), (-0.3, 0.0, 1.0),
                  elbowR=(0.8, -0.6, -0.2), elbowL=(-0.3, -0.8, 0.6)),
        look=(-0.2, 0.6, 0.5)), fit_trunk=True)
    lib.make("bat_leave_watch", stance_spec(
        pelvis=(-0.1, 0.87, 0.06), footL=K.foot(-0.45, 0.12, yaw=5.0),
        bat=K.bat((0.08, 1.5, 0.2), (0.3, 2.15, -0.05), (-0.3, 0.0, 1.0),
                  elbowR=(0.8, -0.6, -0.2), elbowL=(-0.3, -0.8, 0.6)),
        look=(2.0, 0.5, 0.3)), fit_trunk=True)
    c = clips.new("batsman", "bt6Leave", 44)
    c.key(0, "bat_stance").key(8, "bat_leave").key(18, "bat_leave_watch")
    c.key(26, "bat_leave_watch").key(36, "bat_stance").key(44, "bat_idle")

    # footwork in the crease: short shuffles while the game slides the striker sideways
    for name, dz in (("bt6Forward", 0.08), ("bt6Backward", -0.08)):
        first, second = ("R", "L") if dz > 0 else ("L", "R")
        for side in ("L", "R"):
            f = dict(stance_spec())
            key = "foot" + side
            g = dict(f[key])
            g["z"] += dz
            g["lift"] = 0.06
            f[key] = g
            lib.make("bat_shuffle_%s_%s" % (name, side), f)
        c = clips.new("batsman", name, 16, "loop")
        c.key(0, "bat_stance").key(4, "bat_shuffle_%s_%s" % (name, first))
        c.key(8, "bat_stance").key(12, "bat_shuffle_%s_%s" % (name, second))
        c.key(16, "bat_stance")

    # back to the crease after a miss: the bat stretched back over the line
    lib.make("bat_outOfCrease", stance_spec(
        pelvis=(-0.42, 0.82, 0.16), pelvisRot=(10.0, -14.0, 0.0),
        footL=K.foot(-0.78, 0.34, yaw=-30.0), footR=K.foot(-0.05, 0.12, yaw=10.0),
        bat=K.bat((-0.7, 0.72, 0.45), (-0.55, 0.0, 0.55), (-1.0, 0.0, 0.3)),
        look=(-3.0, 0.5, 0.5)), fit_trunk=True)
    lib.make("bat_stretchBack", {
        "pelvis": (0.05, 0.74, 0.1), "pelvisRot": (14.0, 40.0, 0.0),
        "spine": (26.0, 8.0, 0.0), "chest": (12.0, 8.0, 0.0),
        "footL": K.foot(-0.45, 0.3, yaw=20.0, pitch=25.0, toe=True),
        "footR": K.foot(0.35, 0.1, yaw=50.0),
        "bat": K.bat((0.4, 0.62, 0.25), (1.0, 0.05, 0.3), (0.0, 1.0, 0.0), one_hand=True,
                     elbowR=(0.6, -0.2, -0.6),
                     handL=K.hand_rel("L", -0.1, -0.4, 0.3)),
        "look": (1.5, 0.0, 0.2)})
    c = clips.new("batsman", "ReturnToCrease2", 26)
    c.key(0, "bat_outOfCrease").key(9, "bat_stretchBack").key(16, "bat_stretchBack")
    c.key(26, "bat_idle")

    # milestones: the bat raised to the dressing room
    def salute(name, jump=0.0, both=False, wave=0.0):
        clip_def = {
            "pelvis": (0.0, 0.93 + jump, 0.0), "pelvisRot": (0.0, -30.0, 0.0),
            "spine": (-4.0, -10.0, 0.0), "chest": (-4.0, -10.0, 0.0),
            "footL": K.foot(-0.14, 0.02, yaw=-30.0, lift=jump),
            "footR": K.foot(0.14, -0.02, yaw=-20.0, lift=jump),
            "bat": K.bat((0.28 + wave, 1.9, 0.1), (0.33 + wave * 2, 2.75, 0.1),
                         (-0.7, 0.0, 0.7), one_hand=True, elbowR=(1.0, 0.0, -0.3),
                         handL=(K.reach("L", (-0.4, 1.0, 0.1)) if both else
                                K.hand_rel("L", 0.0, -0.5, 0.15))),
            "look": (-10.0, 3.0, 10.0),
        }
        lib.make(name, clip_def)

    salute("bat_salute")
    salute("bat_saluteL", wave=-0.12)
    salute("bat_saluteR", wave=0.12)
    salute("bat_salute2", both=True)
    salute("bat_jump", jump=0.22, both=True)
    lib.make("bat_crouchJoy", stance_spec(pelvis=(0.0, 0.8, 0.0), spine=(25.0, -10.0, 0.0),
                                          look=(-5.0, 1.0, 5.0)))
    c = clips.new("batsman", "FiftyCelebration", 110)
    c.key(0, "bat_idle").key(16, "bat_salute").key(30, "bat_saluteL").key(44, "bat_saluteR")
    c.key(58, "bat_saluteL").key(72, "bat_salute").key(96, "bat_idle").key(110, "bat_idle")
    c = clips.new("batsman", "HundredCelebration", 150)
    c.key(0, "bat_idle").key(8, "bat_crouchJoy").key(18, "bat_jump").key(28, "bat_salute2")
    c.key(44, "bat_salute").key(58, "bat_saluteL").key(72, "bat_saluteR")
    c.key(86, "bat_saluteL").key(100, "bat_salute2").key(130, "bat_idle").key(150, "bat_idle")

    # walking off (head down) and walking in (played from 1 s, when he passes his root)
    walk_track_clip(lib, clips, "Drumsel_BatsmanIntro02", 110, 1.3, 0.0,
                    bat_carry_upper(look_down=14.0), lean=5.0)
    walk_track_clip(lib, clips, "Drumsel_BatsmanIntro03", 100, 1.5, -1.5, bat_carry_upper())
