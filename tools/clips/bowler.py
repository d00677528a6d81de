"""Bowler clips: the idles at the top of the mark, the three run-ups with their animation
events, and the bowler-end (follow-through) clips played by fielder10.

The run-ups travel: the bowler's root stands where the game puts him before the ball (fast at
the top of his mark, medium and spin near the stumps, from where they walk back to the mark
first), and the pelvis carries the approach so that the front foot lands just behind the
popping crease at the stride frame and the clip ends where fielder10 takes over. Distances
below are along the bowler's local +z (towards the batsman); see README.md for the numbers.
"""

import math

import common as C
import locomotion as L
import motion as M
import posekit as K
import rigmath as R

FPS = 25.0


def cadence_for_speed(v):
    return 1.75 + 0.24 * v


def gait_for_speed(v, cadence):
    r = L.smooth((v - 1.7) / 2.6)
    stance_range = 0.70 + 0.22 * r
    duty = stance_range * cadence / (2.0 * max(v, 0.3))
    duty = min(0.62, max(0.22, duty))
    return L.Gait(cadence, duty, width=0.1 - 0.025 * r, lift=0.07 + 0.16 * r,
                  heel=-14.0 + 6.0 * r, toe=28.0 + 12.0 * r, roll=0.35 + 0.1 * r,
                  bob=0.016 + 0.02 * r, height=0.935 - 0.03 * L.smooth(v / 1.2) - 0.035 * r,
                  run=r > 0.5,
                  splay=7.0 - 3.0 * r)


# ---------------------------------------------------------------- the approach


def integrate_path(cfg):
    """Pelvis ground path (frame, x, z, heading) from the heading and speed tables, bent so
    that it reaches cfg['takeoff_pos'] at the takeoff frame."""
    sub = 4
    pts = [(0.0, 0.0, 0.0, M.table(cfg["heading"], 0))]
    x = z = 0.0
    f = 0.0
    while f < cfg["takeoff"] - 1e-9:
        f2 = f + 1.0 / sub
        fm = (f + f2) / 2
        v = M.table(cfg["speed"], fm)
        h = math.radians(M.table(cfg["heading"], fm))
        x += v / FPS / sub * math.sin(h)
        z += v / FPS / sub * math.cos(h)
        f = f2
        pts.append((f, x, z, M.table(cfg["heading"], f)))
    tx, tz = cfg["takeoff_pos"]
    ex, ez = tx - x, tz - z
    r0 = cfg["run_in"]
    out = []
    for f, x, z, h in pts:
        w = M.smooth((f - r0) / (cfg["takeoff"] - r0))
        out.append((f, x + ex * w, z + ez * w, h))
    return out


def approach_track(cfg):
    track = L.Track()
    path = integrate_path(cfg)
    for f, x, z, h in path[::4]:
        v = M.table(cfg["speed"], f)
        g = gait_for_speed(v, cadence_for_speed(v))
        track.pelvis_key(f / FPS, (x, g.height, z), h)
    t_start = cfg["start"] / FPS
    t_to = cfg["takeoff"] / FPS

    # scale the cadence so that a left toe-off falls on the takeoff frame
    def cad(t):
        return cadence_for_speed(M.table(cfg["speed"], t * FPS))

    phase = 0.0
    t = t_start
    dt = 1.0 / 400.0
    while t < t_to:
        phase += cad(t) * dt
        t += dt
    v_to = M.table(cfg["speed"], cfg["takeoff"])
    duty = gait_for_speed(v_to, cad(t_to)).duty
    n = 2 * round((phase - 2 * duty) / 2.0)
    scale = (n + 2 * duty) / phase

    def cadence_at(t):
        return cad(t) * scale if t >= t_start else 0.0

    def gait_at(t):
        v = M.table(cfg["speed"], t * FPS)
        return gait_for_speed(v, cadence_at(max(t, t_start)))

    L.plan_steps(track, t_start, t_to, lambda t: max(cadence_at(t), 1e-3), gait_at, "L")
    # the left foot that takes off ends its stance exactly at the takeoff
    left = [s for s in track.steps["L"] if s.down < t_to - 0.05]
    last = left[-1]
    last.up = t_to
    last.lift = cfg.get("bound_lift", 0.45)  # the knee drives up through the bound
    track.steps["L"] = left
    track.steps["R"] = [s for s in track.steps["R"] if s.up < t_to]
    track.steps["R"][-1].lift = cfg.get("gather_lift", 0.28)
    # a standing start: both feet down until the first step
    (px, _, pz), h = track.pelvis(0.0)
    first_l, first_r = track.steps["L"][0], track.steps["R"][0]
    track.add_step(L.Step("L", -1.0, first_l.down - 0.22, px - 0.1, pz - 0.02, h - 8.0))
    track.add_step(L.Step("R", -1.0, max(first_l.down + 0.02, first_r.down - 0.3), px + 0.1,
                          pz - 0.02, h + 8.0))
    track.gait_at = gait_at
    return track, gait_at, path


# ---------------------------------------------------------------- arms and body


def bowler_run_arms(sw, v):
    """Running with the ball held in front of the chest in the right hand."""
    a = L.arms_for_swing(sw, amp=14.0 + 4.0 * v, elbow=50.0 + 6.0 * v, elbow_amp=12.0,
                         bias=-10.0, spread=8.0)
    a["upperArm_R"] = (-18.0 - 3.0 * v - 6.0 * sw, 0.0, 10.0)
    a["lowerArm_R"] = (-85.0 - 4.0 * v, 0.0, 0.0)
    a["hand_R"] = (-15.0, 0.0, 0.0)
    return a


def walk_arms(sw):
    a = L.arms_for_swing(sw, amp=16.0, elbow=18.0, elbow_amp=10.0, bias=-3.0, spread=6.0)
    a["lowerArm_R"] = (-30.0, 0.0, 0.0)  # the ball in the right hand
    return a


def approach_pose(track, gait_at, t, cfg):
    g = gait_at(t)
    clip_def, yaw = L.legs_spec(track, t, g)
    sw = L.swing_of(track, t)
    v = M.table(cfg["speed"], t * FPS)
    lean = 2.0 + 1.6 * v
    clip_def["pelvisRot"] = (1.0 + 0.3 * v, yaw + (3.0 + 0.6 * v) * sw, 0.0)
    clip_def["spine"] = (lean * 0.6, -(1.5 + 0.5 * v) * sw, 0.0)
    clip_def["chest"] = (lean * 0.4, -(3.0 + v) * sw, 0.0)
    clip_def["rot"] = bowler_run_arms(sw, v) if v > 2.2 else walk_arms(sw)
    if 1.6 < v <= 2.2:
        w = (v - 1.6) / 0.6
        wa, ra = walk_arms(sw), bowler_run_arms(sw, v)
        clip_def["rot"] = {b: M._mix(wa[b], ra[b], w) for b in wa}
    head = yaw
    clip_def["after"] = {"neck": (-lean * 0.35, 0.0, 0.0), "head": (-lean * 0.4 + 4.0, 0.0, 0.0)}
    return K.build(clip_def), head


def delivery_pose(track, t, f, cfg, base_gait):
    """Pose during the bound, stride, release and follow-through. The upper-body tables are
    written against the fast bowler's frames; cfg['warp'] maps this clip's frames onto them
    and cfg['trunk'] scales the trunk's bends."""
    clip_def, yaw = L.legs_spec(track, t, base_gait, bob=False)
    tf = M.table(cfg["warp"], f, ease=None) if cfg.get("warp") else f
    k = cfg.get("trunk", 1.0)
    pr = M.table(DELIVERY["pelvis_rot"], tf)
    clip_def["pelvisRot"] = (pr[0] * k, yaw + pr[1], pr[2] * k)
    clip_def["spine"] = tuple(v * k for v in M.table(DELIVERY["spine"], tf))
    clip_def["chest"] = tuple(v * k for v in M.table(DELIVERY["chest"], tf))
    pose = K.build(clip_def)
    look = cfg["look"]
    f = tf
    cfg = DELIVERY
    offr = M.arc_table(cfg["arm_r"], f)
    offl = M.arc_table(cfg["arm_l"], f)
    return K.build({
        "handR": K.hand(*offr, elbow=M.table(cfg["elbow_r"], f), rot=M.table(cfg["wrist_r"], f),
                        rel="upperArm_R"),
        "handL": K.hand(*offl, elbow=M.table(cfg["elbow_l"], f), rel="upperArm_L"),
        "look": look,
        "lookShare": 0.45,
    }, pose)


def add_delivery_steps(track, cfg, turns):
    """turns: whole turns the approach heading has made (a walk-back ends at 360)."""
    for s in cfg["steps"]:
        side, down, up, x, z, yaw = s[:6]
        extra = s[6] if len(s) > 6 else {}
        track.add_step(L.Step(side, down / FPS, up / FPS, x, z, yaw + turns, **extra))
    for f, pos, yaw in cfg["pelvis"]:
        track.pelvis_key(f / FPS, pos, yaw + turns)


def runup(lib, clips, cfg):
    track, gait_at, path = approach_track(cfg)
    # pelvis keys of the approach stop at the takeoff; the delivery keys take over
    track.pkeys = [k for k in track.pkeys if k[0] < cfg["takeoff"] / FPS - 1e-6]
    (px, py, pz), _ = track.pelvis(cfg["takeoff"] / FPS)
    end = path[-1]
    g_to = gait_at(cfg["takeoff"] / FPS)
    track.pelvis_key(cfg["takeoff"] / FPS, (end[1], g_to.height, end[2]), end[3])
    add_delivery_steps(track, cfg, 360.0 * round(end[3] / 360.0))
    clip = clips.new("bowler", cfg["name"], cfg["length"])
    blend_in, blend_out = cfg["blend_in"], cfg["blend_out"]
    dense = cfg["dense"]
    f = 0
    frames = []
    while f <= cfg["length"]:
        frames.append(f)
        f += 1 if dense[0] <= f < dense[1] else 2
    if frames[-1] != cfg["length"]:
        frames.append(cfg["length"])
    for f in frames:
        t = f / FPS
        if f <= cfg["takeoff"]:
            pa, _ = approach_pose(track, gait_at, t, cfg)
        else:
            pa = None
        if f >= blend_in[0]:
            pd = delivery_pose(track, t, f, cfg, cfg["gait"])
        if pa is None:
            pose = pd
        elif f < blend_in[0]:
            pose = pa
        else:
            w = M.smooth((f - blend_in[0]) / (blend_in[1] - blend_in[0]))
            pose = K.blend(pa, pd, w)
        if f > blend_out[0]:
            # settle into the standing finish of the follow-through
            w = M.smooth((f - blend_out[0]) / (blend_out[1] - blend_out[0]))
            fin = finish_pose(track, t, cfg)
            pose = K.blend(pose, fin, w, bones=[b for b in R.HUMAN if not b.startswith(
                ("upperLeg", "lowerLeg", "foot"))] + ["pelvis"]) if w < 1 else fin
        if f == 0:
            lib.add(cfg["mark_pose"], pose)
            clip.key(0, cfg["mark_pose"], ease="linear")
        else:
            M.key_from_pose(clip, f, pose)
    for e in cfg["events"]:
        clip.event(e[0], e[1])
    return clip


def finish_pose(track, t, cfg):
    clip_def, yaw = L.legs_spec(track, t, cfg["gait"], bob=False)
    clip_def["pelvisRot"] = (0.0, yaw, 0.0)
    clip_def["rot"] = C.arms(lowerArm_R=(-35.0, 0.0, 0.0))
    clip_def["look"] = cfg["look"]
    return K.build(clip_def)


# ---------------------------------------------------------------- the three run-ups

DELIVERY_GAIT = L.Gait(cadence=3.0, duty=0.3, width=0.08, lift=0.2, heel=-6.0, toe=40.0,
                       roll=0.4, bob=0.0, height=0.87, run=True)


# The delivery action against the fast bowler's frames: takeoff 70, back foot 78, front foot
# 84, release 87. Arm entries are wrist offsets from the shoulder in root-space directions.
TO, BF, FF, REL = 70, 78, 84, 87
DELIVERY = {
    "pelvis_rot": [(TO - 6, (4.0, 0.0, 0.0)), (TO, (0.0, 0.0, 0.0)), (BF, (-4.0, 0.0, -3.0)),
                   (FF, (0.0, 0.0, -2.0)), (REL, (10.0, 0.0, 6.0)),
                   (REL + 6, (22.0, 0.0, 2.0)), (104, (8.0, 0.0, 0.0)),
                   (120, (4.0, 0.0, 0.0))],
    "spine": [(TO - 6, (8.0, 0.0, 0.0)), (TO, (2.0, 10.0, 0.0)), (TO + 4, (-4.0, 12.0, -4.0)),
              (BF, (-5.0, 15.0, -8.0)), (FF, (-3.0, 10.0, -6.0)),
              (REL, (12.0, -10.0, 10.0)), (REL + 3, (24.0, -14.0, 8.0)),
              (REL + 7, (30.0, -10.0, 4.0)), (100, (16.0, -5.0, 0.0)),
              (112, (8.0, 0.0, 0.0)), (130, (4.0, 0.0, 0.0))],
    "chest": [(TO - 6, (4.0, 0.0, 0.0)), (TO, (0.0, 10.0, 0.0)), (BF, (-2.0, 12.0, -5.0)),
              (FF, (0.0, 8.0, -4.0)), (REL, (8.0, -15.0, 6.0)),
              (REL + 3, (14.0, -16.0, 4.0)), (REL + 7, (16.0, -8.0, 0.0)),
              (100, (8.0, -4.0, 0.0)), (112, (4.0, 0.0, 0.0))],
    "arm_r": [(TO - 6, (0.0, -0.28, 0.22)), (TO, (-0.05, -0.15, 0.3)),
              (TO + 3, (0.06, -0.45, 0.18)), (TO + 6, (0.09, -0.52, -0.1)),
              (BF, (0.06, -0.36, -0.4)), (BF + 3, (0.03, 0.1, -0.53)),
              (FF, (0.06, 0.42, -0.34)), (REL - 1, (0.05, 0.54, -0.09)),
              (REL, (0.02, 0.52, 0.13)), (REL + 1, (-0.02, 0.4, 0.37)),
              (REL + 3, (-0.16, 0.04, 0.51)), (REL + 6, (-0.36, -0.3, 0.3)),
              (REL + 10, (-0.34, -0.45, 0.06)), (104, (0.02, -0.52, 0.12)),
              (116, (0.05, -0.5, 0.08))],
    "elbow_r": [(TO - 6, (0.5, -1.0, -0.4)), (TO, (0.6, -1.0, -0.4)),
                (TO + 4, (0.3, 0.0, -1.0)), (BF, (0.2, -1.0, 0.0)),
                (FF, (0.2, 0.0, 1.0)), (REL, (0.2, -0.2, 1.0)),
                (REL + 3, (0.4, -1.0, 0.2)), (REL + 8, (0.6, -0.6, -0.8)),
                (110, (0.4, -0.2, -1.0))],
    "wrist_r": [(TO, (-20.0, 0.0, 0.0)), (FF, (-35.0, 0.0, 0.0)), (REL, (10.0, 0.0, 0.0)),
                (REL + 4, (0.0, 0.0, 0.0))],
    "arm_l": [(TO - 6, (0.0, -0.45, 0.2)), (TO, (0.06, -0.12, 0.28)),
              (TO + 4, (0.05, 0.25, 0.41)), (BF, (0.0, 0.45, 0.28)),
              (BF + 4, (-0.05, 0.24, 0.45)), (FF, (-0.1, 0.0, 0.46)),
              (REL, (-0.2, -0.32, 0.16)), (REL + 3, (-0.15, -0.45, -0.08)),
              (REL + 7, (-0.12, -0.46, -0.18)), (104, (-0.05, -0.48, 0.16)),
              (116, (-0.05, -0.5, 0.1))],
    "elbow_l": [(TO - 6, (-0.5, -1.0, -0.5)), (TO, (-0.6, -1.0, -0.4)),
                (BF, (-1.0, -0.3, 0.0)), (FF, (-0.8, -1.0, 0.0)),
                (REL, (-0.4, -0.3, -1.0)), (REL + 7, (-0.5, 0.0, -1.0)),
                (110, (-0.4, -0.2, -1.0))],
}


def fast_cfg():
    zf = 16.25  # front ankle at the front-foot landing (world z about -8.85)
    xf = -0.12
    end_x, end_z = -0.63, 21.72
    return {
        "name": "Tavro_fastPaceBowling01",
        "mark_pose": "bowl_mark_fast",
        "length": 156,
        "start": 9,
        "run_in": 3,
        "takeoff": TO,
        "heading": [(0, 0.0), (TO, 0.0)],
        "speed": [(0, 0.0), (3, 0.0), (16, 2.3), (40, 5.0), (60, 6.3), (TO, 6.2)],
        "takeoff_pos": (-0.02, zf - 2.65),
        "dense": (TO - 2, FF + 16),
        "blend_in": (TO - 6, TO),
        "blend_out": (136, 146),
        "gait": DELIVERY_GAIT,
        "look": (-0.3, 0.8, 35.0),
        "steps": [
            # back foot lands side-on, drags through after the release
            ("R", BF, REL + 5, xf + 0.1, zf - 1.0, 78.0, {"heel": 0.0, "toe": 55.0,
                                                        "roll": 0.55}),
            # braced front foot
            ("L", FF, 101, xf, zf, 14.0, {"heel": -4.0, "toe": 35.0, "roll": 0.3}),
            ("R", 98, 104, xf - 0.18, zf + 0.85, -10.0, {"lift": 0.2}),
            ("L", 107, 113, -0.45, zf + 1.8, -6.0),
            ("R", 116, 122, -0.42, zf + 2.75, -4.0),
            ("L", 125, 132, -0.66, zf + 3.65, -3.0),
            ("R", 134, 200, -0.54, end_z + 0.0, 6.0, {"lift": 0.09}),
            ("L", 142, 200, end_x - 0.12, end_z + 0.02, -6.0, {"lift": 0.06}),
        ],
        "pelvis": [
            (TO + 4, (-0.03, 1.0, zf - 1.85), 20.0),
            (BF, (0.0, 0.86, zf - 1.05), 60.0),
            (BF + 3, (-0.02, 0.8, zf - 0.72), 55.0),
            (FF, (-0.05, 0.79, zf - 0.42), 40.0),
            (REL, (-0.1, 0.86, zf - 0.2), 5.0),
            (REL + 3, (-0.16, 0.84, zf + 0.02), -22.0),
            (REL + 7, (-0.22, 0.79, zf + 0.3), -25.0),
            (98, (-0.27, 0.83, zf + 0.72), -14.0),
            (106, (-0.36, 0.86, zf + 1.6), -6.0),
            (116, (-0.47, 0.88, zf + 2.55), -4.0),
            (126, (-0.56, 0.9, zf + 3.45), -2.0),
            (136, (-0.61, 0.92, end_z - 0.12), 0.0),
            (146, (end_x, 0.935, end_z), 0.0),
        ],
        "events": [(2, "TriggerCameraZoom"), (TO - 8, "FreezeTheBowlingSpot"),
                   (REL, "ReleaseTheBall")],
    }


def medium_cfg():
    zf, xf = 3.55, -0.05  # front ankle: world z about -8.93 from the root at -12.48
    to, bf, ff, rel = 150, 156, 166, 169
    end_x, end_z = 0.18, 6.37
    return {
        "name": "Tavro_mediumPaceBowling01",
        "mark_pose": "bowl_mark_medium",
        "length": 226,
        "start": 9,
        "run_in": 106,
        "takeoff": to,
        # turn round to the right, walk back to the mark, turn again and run in
        "heading": [(0, 0.0), (6, 0.0), (22, 180.0), (86, 180.0), (102, 360.0), (to, 360.0)],
        "speed": [(0, 0.0), (4, 0.0), (12, 0.8), (22, 1.2), (32, 1.7), (80, 1.7), (88, 0.9),
                  (102, 0.9), (118, 2.4), (140, 4.5), (to, 4.7)],
        "takeoff_pos": (0.03, zf - 2.1),
        "bound_lift": 0.36,
        "dense": (to - 2, rel + 14),
        "blend_in": (to - 6, to),
        "blend_out": (206, 218),
        "gait": DELIVERY_GAIT,
        "look": (0.2, 0.8, 22.0),
        "warp": [(0, 0), (to - 6, TO - 6), (to, TO), (bf, BF), (ff, FF), (rel, REL),
                 (rel + 3, REL + 3), (rel + 8, REL + 7), (184, 100), (196, 112), (218, 146)],
        "trunk": 0.85,
        "steps": [
            ("R", bf, rel + 6, xf + 0.12, zf - 0.85, 75.0, {"heel": 0.0, "toe": 50.0,
                                                          "roll": 0.5}),
            ("L", ff, 186, xf, zf, 12.0, {"heel": -4.0, "toe": 32.0, "roll": 0.3}),
            ("R", 180, 187, xf + 0.12, zf + 0.75, -6.0, {"lift": 0.16}),
            ("L", 191, 197, xf + 0.05, zf + 1.45, -4.0),
            ("R", 201, 207, end_x + 0.12, zf + 2.15, 2.0),
            ("L", 210, 300, end_x - 0.1, end_z + 0.02, -6.0, {"lift": 0.08}),
            ("R", 216, 300, end_x + 0.1, end_z + 0.0, 6.0, {"lift": 0.06}),
        ],
        "pelvis": [
            (to + 3, (0.0, 0.95, zf - 1.55), 15.0),
            (bf, (0.03, 0.87, zf - 0.95), 55.0),
            (bf + 5, (0.02, 0.82, zf - 0.62), 50.0),
            (ff, (0.02, 0.81, zf - 0.4), 35.0),
            (rel, (0.03, 0.86, zf - 0.2), 5.0),
            (rel + 3, (0.03, 0.85, zf + 0.0), -18.0),
            (rel + 7, (0.05, 0.81, zf + 0.25), -20.0),
            (182, (0.08, 0.84, zf + 0.6), -10.0),
            (192, (0.12, 0.87, zf + 1.3), -4.0),
            (202, (0.15, 0.9, zf + 2.0), -2.0),
            (210, (0.17, 0.92, end_z - 0.07), 0.0),
            (218, (end_x, 0.935, end_z), 0.0),
        ],
        "events": [(rel - 100, "TriggerCameraZoom"), (to - 8, "FreezeTheBowlingSpot"),
                   (rel, "ReleaseTheBall")],
    }


def spin_cfg():
    zf, xf = -2.9, 0.45  # front ankle: world z about -8.9 from the root at -6
    to, bf, ff, rel = 150, 156, 166, 170
    end_x, end_z = 0.5, -1.86
    return {
        "name": "Tavro_spinPaceBowling01",
        "mark_pose": "bowl_mark_spin",
        "length": 214,
        "start": 7,
        "run_in": 124,
        "takeoff": to,
        "heading": [(0, 0.0), (3, 0.0), (17, 180.0), (112, 180.0), (124, 360.0), (to, 360.0)],
        "speed": [(0, 0.0), (2, 0.0), (8, 0.8), (17, 1.3), (26, 1.9), (104, 1.9), (112, 0.9),
                  (124, 0.9), (138, 2.6), (to, 3.3)],
        "takeoff_pos": (0.5, zf - 1.75),
        "bound_lift": 0.3,
        "gather_lift": 0.2,
        "dense": (to - 2, rel + 14),
        "blend_in": (to - 6, to),
        "blend_out": (192, 204),
        "gait": DELIVERY_GAIT,
        "look": (0.0, 0.6, 16.0),
        "warp": [(0, 0), (to - 6, TO - 6), (to, TO), (bf, BF), (ff, FF), (rel, REL),
                 (rel + 4, REL + 3), (rel + 10, REL + 7), (190, 100), (200, 112), (214, 146)],
        "trunk": 0.6,
        "steps": [
            ("R", bf, rel + 6, xf + 0.1, zf - 0.8, 70.0, {"heel": 0.0, "toe": 45.0,
                                                        "roll": 0.5}),
            ("L", ff, 192, xf, zf, 10.0, {"heel": -4.0, "toe": 30.0, "roll": 0.3}),
            ("R", 182, 189, xf + 0.1, zf + 0.65, -4.0, {"lift": 0.14}),
            ("L", 196, 300, end_x - 0.1, end_z + 0.02, -6.0, {"lift": 0.08}),
            ("R", 202, 300, end_x + 0.1, end_z + 0.0, 6.0, {"lift": 0.06}),
        ],
        "pelvis": [
            (to + 3, (0.5, 0.93, zf - 1.35), 10.0),
            (bf, (0.52, 0.88, zf - 0.9), 45.0),
            (bf + 5, (0.52, 0.85, zf - 0.6), 40.0),
            (ff, (0.52, 0.84, zf - 0.38), 30.0),
            (rel, (0.52, 0.88, zf - 0.15), 0.0),
            (rel + 4, (0.52, 0.87, zf + 0.05), -15.0),
            (rel + 8, (0.52, 0.85, zf + 0.25), -18.0),
            (186, (0.5, 0.88, zf + 0.6), -6.0),
            (196, (0.5, 0.93, end_z - 0.03), 0.0),
            (206, (end_x, 0.935, end_z), 0.0),
        ],
        "events": [(rel - 50, "TriggerCameraZoom"), (to - 8, "FreezeTheBowlingSpot"),
                   (rel, "ReleaseTheBall")],
    }


def mark_variants(lib, kind):
    """Idle poses at the mark for one bowler type, sharing the run-up's first pose."""
    base = "bowl_mark_" + kind
    p = lib.get(base)
    legs = {b: p.rot[b] for b in p.rot if b.startswith(("upperLeg", "lowerLeg", "foot"))}
    pel = p.pos["pelvis"]
    prot = p.rot.get("pelvis", (0.0, 0.0, 0.0))

    def variant(name, clip_def):
        clip_def = dict(clip_def)
        clip_def.setdefault("pelvis", pel)
        clip_def.setdefault("pelvisRot", prot)
        rot = dict(legs)
        rot.update(clip_def.pop("rot", {}))
        clip_def["rot"] = rot
        lib.make(name, clip_def)

    # looking down at the ball held in both hands at the waist
    variant(base + "_lookBall", {
        "spine": (6.0, 0.0, 0.0), "chest": (4.0, 0.0, 0.0),
        "handR": K.hand(0.06, 0.98, 0.24, elbow=(1.0, -0.6, -0.3), rot=(-20.0, 0.0, 30.0)),
        "handL": K.hand(-0.05, 0.99, 0.25, elbow=(-1.0, -0.6, -0.3), rot=(-20.0, 0.0, -30.0)),
        "look": (0.0, 0.75, 1.0), "lookShare": 0.35})
    # shining the ball on the right thigh
    variant(base + "_shine", {
        "spine": (4.0, 8.0, -2.0), "chest": (2.0, 6.0, 0.0),
        "handR": K.hand(0.2, 0.9, 0.14, elbow=(1.0, -0.2, -0.6), rot=(0.0, 0.0, 10.0)),
        "rot": C.arms(),
        "look": (0.3, 0.6, 2.0), "lookShare": 0.5})
    variant(base + "_shine2", {
        "spine": (9.0, 8.0, -3.0), "chest": (2.0, 6.0, 0.0),
        "handR": K.hand(0.2, 0.84, 0.12, elbow=(1.0, -0.2, -0.6), rot=(0.0, 0.0, 10.0)),
        "rot": C.arms(),
        "look": (0.3, 0.6, 2.0), "lookShare": 0.5})
    # looking down the pitch, ball in the right hand at the chest
    variant(base + "_ready", {
        "spine": (2.0, 0.0, 0.0), "chest": (0.0, 0.0, 0.0),
        "handR": K.hand(0.1, 1.12, 0.26, elbow=(1.0, -1.0, -0.4), rot=(-30.0, 0.0, 0.0)),
        "rot": C.arms(),
        "look": (0.0, 1.0, 30.0)})


def mark_idle(lib, clips, kind, name, order, length):
    base = "bowl_mark_" + kind
    c = clips.new("bowler", name, length, "loop")
    c.key(0, base)
    n = len(order)
    for i, suffix in enumerate(order):
        c.key(int(length * (i + 1) / (n + 1)), base + suffix)
    c.key(length, base)


def build(lib, clips, shared):
    for cfg in (fast_cfg(), medium_cfg(), spin_cfg()):
        runup(lib, clips, cfg)
    for kind in ("fast", "medium", "spin"):
        mark_variants(lib, kind)
    mark_idle(lib, clips, "fast", "Tavro_fastIdle", ["_lookBall", "_lookBall", "_shine",
                                                     "_shine2", "_shine", "_ready"], 125)
    mark_idle(lib, clips, "medium", "Tavro_mediumIdle", ["_shine", "_shine2", "_shine",
                                                         "_lookBall", "_lookBall", "_ready"],
              125)
    mark_idle(lib, clips, "spin", "Tavro_spinIdle", ["_lookBall", "_ready", "_lookBall",
                                                     "_lookBall", "_ready"], 110)
    # the practice bowler: a plain standing idle with the ball
    c = clips.new("bowler", "Drumsel_BowlerIdle", 100, "loop")
    c.key(0, "bowl_mark_fast").key(40, "bowl_mark_fast_ready").key(70, "bowl_mark_fast_ready")
    c.key(100, "bowl_mark_fast")
    follow_through_clips(lib, clips, shared)


def follow_through_clips(lib, clips, shared):
    """fielder10: the bowler after his follow-through."""
    lib.make("f10_stand", C.stand_spec(rot=C.arms(lowerArm_R=(-30.0, 0.0, 0.0))))
    C.breathe(lib, "f10_stand_breath", "f10_stand", chest=-3.0)
    lib.make("f10_stand_hips", C.stand_spec(weight=0.5, rot=C.arms(
        upperArm_L=(8.0, 20.0, -38.0), lowerArm_L=(-95.0, 0.0, 0.0), hand_L=(0.0, 0.0, 20.0),
        upperArm_R=(8.0, -20.0, 38.0), lowerArm_R=(-95.0, 0.0, 0.0), hand_R=(0.0, 0.0, -20.0)),
                                            width=0.14))
    c = clips.new("bowler", "idle", 80, "loop")
    c.key(0, "f10_stand").key(40, "f10_stand_breath").key(80, "f10_stand")
    C.cycle_clip(clips.new("bowler", "run", 16, "loop"), shared["run"])

    import fielder as FD
    # appeals: turned to the umpire behind him, both arms up (played slowed down)
    lib.make("f10_appealTurn", FD.appeal_spec(turn=-120.0))
    lib.make("f10_appealTurnJump", FD.appeal_spec(turn=-140.0, jump=0.15))
    lib.make("f10_appealLow", FD.appeal_spec(turn=-140.0, arms=0.4))
    c = clips.new("bowler", "appeal", 50)
    c.key(0, "f10_stand").key(8, "f10_appealTurnJump").key(18, "f10_appealTurn")
    c.key(36, "f10_appealLow").key(50, "f10_stand")
    lib.make("f10_lbwCrouch", {
        "pelvis": (0.0, 0.8, 0.0), "pelvisRot": (10.0, -150.0, 0.0),
        "spine": (20.0, 0.0, 0.0), "chest": (6.0, 0.0, 0.0),
        "footL": K.foot(-0.25, 0.1, yaw=-120.0), "footR": K.foot(0.3, -0.15, yaw=-150.0),
        "handR": K.reach("R", (0.2, 0.9, -0.5)), "handL": K.reach("L", (-0.6, 0.6, -0.4)),
        "look": (0.0, 1.6, -10.0)})
    c = clips.new("bowler", "lbwAppeal", 50)
    c.key(0, "f10_stand").key(8, "f10_lbwCrouch").key(20, "f10_appealTurnJump")
    c.key(34, "f10_appealTurn").key(50, "f10_stand")
    # fielding off his own bowling: down to the ball (gathered by frame 16), up again
    c = clips.new("bowler", "lowCatch", 30)
    c.key(0, "f10_stand").key(8, "fld_lowCatch_reach").key(14, "fld_lowCatch_take")
    c.key(18, "fld_lowCatch_take").key(26, "fld_lowCatch_hold").key(30, "fld_lowCatch_hold")
    # taking the throw at the stumps: the stumps are broken 9 frames in, then the appeal
    lib.make("f10_takeThrow", FD.catch_spec((0.0, 1.1, 0.4), depth=0.2))
    lib.make("f10_breakStumps", FD.catch_spec((0.1, 0.6, 0.55), depth=0.6, lean=25.0),
             fit_trunk=True)
    c = clips.new("bowler", "collectAndStump", 44)
    c.key(0, "fld_ready").key(3, "f10_takeThrow").key(9, "f10_breakStumps")
    c.key(16, "fld_appeal_jump").key(30, "fld_appeal").key(44, "f10_stand")
    c = clips.new("bowler", "collectAndStand", 26)
    c.key(0, "fld_ready").key(3, "f10_takeThrow").key(10, "fld_hipCatch_hold")
    c.key(26, "f10_stand")
