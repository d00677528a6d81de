"""The batting shots. Each clip meets the ball at the frame the shot timing table gives (a
"_new" clip is timed by its name without "_new"): the blade is in the ball's line at that key
and stays there for two frames more, since the ball may reach the bat a little after the
timing length. A shot is a family (front-foot drive, lofted drive, back-foot shot, cut, pull,
sweep, glance, defence) plus the numbers that make it this shot: where the feet go, where the
bat meets the ball and which way its face points (the struck ball's heading).

Striker space: facing the off side (+z), bowler along -x, keeper along +x, leg side -z.
"""

import math

import batsman as B
import common as C
import posekit as K
import rigmath as R

BLADE = 0.46  # grip to the middle of the blade (between the two bat colliders)


def heading(h):
    """A struck-ball heading (degrees, the game's ground headings) as a local direction."""
    r = math.radians(h)
    return (math.sin(r), 0.0, -math.cos(r))


def bat_at(contact, down, face, **kw):
    """Bat goal with the middle of the blade at contact, blade along down, face along face."""
    d = R.norm(down)
    grip = R.sub(contact, R.mul(d, BLADE))
    return K.bat(grip, R.add(grip, d), face, **kw)


def body(pelvis, yaw=0.0, pitch=0.0, roll=0.0, spine=(0.0, 0.0, 0.0), chest=(0.0, 0.0, 0.0),
         footL=None, footR=None, look=None):
    clip_def = {"pelvis": pelvis, "pelvisRot": (pitch, yaw, roll), "spine": spine, "chest": chest,
            "footL": footL or K.foot(-0.26, 0.04, yaw=12.0),
            "footR": footR or K.foot(0.23, 0.0, yaw=5.0)}
    if look is not None:
        clip_def["look"] = look
        clip_def["lookShare"] = 0.45
    return clip_def


def with_bat(clip_def, bat):
    s = dict(clip_def)
    s["bat"] = bat
    return s


# ---------------------------------------------------------------- shared phases

STANCE_BODY = body((0.0, 0.85, 0.0), yaw=-4.0, spine=(18.0, -6.0, 0.0), chest=(10.0, -8.0, 0.0),
                   look=B.BOWLER)

BACKLIFT_BAT = {
    "high": lambda: K.bat((0.1, 1.12, 0.22), (0.42, 1.72, 0.0), (-0.2, 0.3, 1.0),
                          elbowR=(0.8, -0.6, -0.4), elbowL=(-0.2, -0.8, 0.8)),
    "mid": lambda: K.bat((0.06, 0.98, 0.28), (0.42, 1.5, 0.18), (-0.3, 0.2, 1.0),
                         elbowR=(0.8, -0.6, -0.4), elbowL=(-0.2, -0.8, 0.8)),
    "low": lambda: K.bat((0.02, 0.86, 0.32), (0.4, 1.2, 0.3), (-0.5, 0.2, 1.0),
                         elbowR=(0.8, -0.6, -0.4), elbowL=(-0.2, -0.8, 0.8)),
    "cut": lambda: K.bat((0.12, 1.2, 0.24), (0.2, 1.9, -0.2), (0.0, 0.2, 1.0),
                         elbowR=(0.8, -0.4, -0.4), elbowL=(-0.2, -0.8, 0.8)),
}


def stance_bat():
    return K.bat((0.0, 0.72, 0.34), (0.16, 0.0, 0.4), (-1.0, 0.0, 0.25))


# ---------------------------------------------------------------- one shot


class Shot:
    """A shot's key specs; frames are filled in from the impact frame F."""

    def __init__(self, name, F, **p):
        self.name, self.F, self.p = name, F, p


def front_foot(x, z, yaw=-30.0):
    return K.foot(x, z, yaw=yaw, knee=(-0.8, 0.2, 0.6))


def back_toe(x=0.23, z=0.22, pitch=30.0, yaw=5.0):
    """The back foot up on its toe as the weight goes forward (toe tip at x, z)."""
    return K.foot(x, z, yaw=yaw, pitch=pitch, toe=True)


def lunge_pelvis(foot_x, foot_z, depth=0.5):
    """Pelvis over the stride: between the feet, lower the longer the stride."""
    x = foot_x * 0.55
    z = foot_z * 0.45 + 0.02
    h = 0.86 - 0.1 * depth
    return (x, h, z)


def shift_spec(clip_def, dx):
    """The same pose moved dx along the pitch (local x): feet, pelvis, bat and looks."""
    out = dict(clip_def)
    if "pelvis" in out:
        x, y, z = out["pelvis"]
        out["pelvis"] = (x + dx, y, z)
    for f in ("footL", "footR"):
        if f in out:
            g = dict(out[f])
            g["x"] += dx
            out[f] = g
    if "bat" in out:
        g = dict(out["bat"])
        g["grip"] = R.add(g["grip"], (dx, 0.0, 0.0))
        g["toward"] = R.add(g["toward"], (dx, 0.0, 0.0))
        out["bat"] = g
    if "look" in out:
        out["look"] = R.add(out["look"], (dx, 0.0, 0.0))
    return out


def step_spec(pelvis_x, lead, lift_foot, bat, lean=14.0):
    """A skip down the track: feet about pelvis_x, one foot in the air."""
    fl = K.foot(pelvis_x - 0.22 if lead == "L" else pelvis_x - 0.05, 0.06, yaw=-10.0,
                lift=0.1 if lift_foot == "L" else 0.0)
    fr = K.foot(pelvis_x + 0.2 if lead == "L" else pelvis_x + 0.05, -0.02, yaw=0.0,
                lift=0.1 if lift_foot == "R" else 0.0)
    return {"pelvis": (pelvis_x, 0.86, 0.02), "pelvisRot": (6.0, -20.0, 0.0),
            "spine": (14.0, -8.0, 0.0), "chest": (8.0, -8.0, 0.0), "footL": fl, "footR": fr,
            "bat": bat, "look": B.BOWLER}


def down_the_track(lib, pre, frames, F, dx):
    """Keys of two skips towards the bowler before the shot, the bat lifted as he goes."""
    span = max(8, F - 14)
    bl = K.bat((0.08, 1.05, 0.26), (0.4, 1.55, 0.1), (-0.3, 0.2, 1.0), elbowR=(0.8, -0.6, -0.4),
               elbowL=(-0.2, -0.8, 0.8))
    plan = [(0.25, dx * 0.25, "L", "L"), (0.5, dx * 0.5, "L", "R"), (0.75, dx * 0.8, "L", "L")]
    for i, (u, x, lead, lift) in enumerate(plan):
        f = max(1, int(round(span * u)))
        b = R.lerp((0.0, 0.0, 0.0), (1.0, 0.0, 0.0), 0.0)
        clip_def = step_spec(x, lead, lift, dict(bl, grip=R.add(bl["grip"], (x, 0.0, 0.0)),
                                             toward=R.add(bl["toward"], (x, 0.0, 0.0))))
        name = "%s_skip%d" % (pre, i)
        lib.make(name, clip_def, fit_trunk=True)
        frames[f] = name
    return span


def walk_back(lib, pre, frames, start, dx):
    """Walking back to the crease after going down the track (two steps)."""
    for i, u in enumerate((0.35, 0.7)):
        x = dx * (1 - u)
        clip_def = B.idle_spec(pelvis=(x + 0.02, 0.92, 0.0),
                           footL=K.foot(x - 0.17, 0.06, yaw=-20.0, lift=0.08 if i == 0 else 0.0),
                           footR=K.foot(x + 0.14, -0.06, yaw=-10.0,
                                        lift=0.08 if i == 1 else 0.0))
        clip_def["bat"] = dict(clip_def["bat"], grip=R.add(clip_def["bat"]["grip"], (x, 0.0, 0.0)),
                           toward=R.add(clip_def["bat"]["toward"], (x, 0.0, 0.0)))
        hl = dict(clip_def["bat"]["handL"])
        hl["at"] = R.add(hl["at"], (x, 0.0, 0.0))
        clip_def["bat"]["handL"] = hl
        clip_def["look"] = (8.0, 1.5, 0.0)
        name = "%s_back%d" % (pre, i)
        lib.make(name, clip_def)
        frames[start + 8 * (i + 1)] = name
    return start + 16


def build_shot(lib, clips, s):
    p = s.p
    if p.get("down_the_track"):
        dx = p.get("track_dx", -1.1)
        for k in ("impact_body", "finish_body", "down_body", "through_body", "backlift_body"):
            if k in p:
                p[k] = shift_spec(p[k], dx)
        for k in ("impact_bat", "through_bat", "finish_bat", "down_bat", "hold_bat",
                  "impact2_bat"):
            if k in p:
                p[k] = shift_spec({"bat": p[k]}, dx)["bat"]
        p["contact"] = R.add(p["contact"], (dx, 0.0, 0.0))
    F = s.F
    Fi = int(math.floor(F))
    Fc = int(math.ceil(F))
    pre = "shot_" + s.name
    frames = {}

    def add(tag, frame, clip_def):
        name = "%s_%s" % (pre, tag)
        lib.make(name, clip_def, fit_trunk=True)
        frames[frame] = name

    contact = p["contact"]
    face = p["face"]
    look_ball = R.add(contact, (0.0, -0.1, 0.0))
    impact_body = p["impact_body"]
    # wind-up: trigger, backlift, stride landing / downswing
    back = max(3, min(8, int(round(F * 0.45))))
    f_back = max(2, Fi - back)
    f_trig = max(1, f_back // 2) if f_back >= 4 else None
    f_land = Fi - 2 if Fi - 2 > f_back else None
    bl = BACKLIFT_BAT[p.get("backlift", "high")]()
    trig_body = p.get("trigger_body", body((0.02, 0.85, 0.0), yaw=-2.0, spine=(18.0, -4.0, 0.0),
                                           chest=(10.0, -4.0, 0.0),
                                           footR=K.foot(0.26, -0.02, yaw=5.0), look=B.BOWLER))
    if p.get("down_the_track"):
        end = down_the_track(lib, pre, frames, F, p.get("track_dx", -1.1))
        f_back = max(end + 3, f_back)
        f_trig = None
        bl = shift_spec({"bat": bl}, p.get("track_dx", -1.1))["bat"]
    if f_trig:
        add("trigger", f_trig, with_bat(trig_body, BACKLIFT_BAT["low"]()))
    add("backlift", f_back, with_bat(p.get("backlift_body", trig_body), bl))
    if f_land:
        add("down", f_land, with_bat(p["down_body"], p["down_bat"]))
    add("impact", Fi, with_bat(dict(impact_body, look=look_ball, lookShare=0.5), p["impact_bat"]))
    if Fc != Fi:
        add("impact2", Fc, with_bat(dict(p.get("through_body", impact_body), look=look_ball,
                                         lookShare=0.5), p.get("impact2_bat", p["impact_bat"])))
    add("through", Fc + 2, with_bat(dict(p.get("through_body", impact_body), look=look_ball,
                                         lookShare=0.5), p["through_bat"]))
    finish_look = R.add(R.mul(face, 20.0), (0.0, 1.2, 0.0))
    fin_body = dict(p.get("finish_body", impact_body), look=finish_look, lookShare=0.4)
    f_fin = Fc + p.get("finish_after", 8)
    add("finish", f_fin, with_bat(fin_body, p["finish_bat"]))
    hold_end = max(f_fin + 12, p.get("hold_until", 0))
    settle = dict(fin_body)
    settle["spine"] = tuple(v * 0.85 for v in fin_body["spine"])
    add("hold", hold_end, with_bat(settle, p.get("hold_bat", p["finish_bat"])))
    # recovery: a step back and the bat lowered, ending on the idle pose
    if p.get("down_the_track"):
        hold_end = walk_back(lib, pre, frames, hold_end, p.get("track_dx", -1.1))
    f_step = hold_end + 10
    add("recover", f_step, p.get("recover") or recover_spec())
    length = f_step + 12
    frames[length] = "bat_idle"
    frames[0] = "bat_stance"

    clip = clips.new("batsman", s.name, length)
    for f in sorted(frames):
        clip.key(f, frames[f])
    return clip


def recover_spec():
    clip_def = B.idle_spec(pelvis=(-0.1, 0.9, 0.05), pelvisRot=(4.0, -20.0, 0.0),
                       footL=K.foot(-0.3, 0.12, yaw=-20.0, lift=0.05))
    return clip_def


# ---------------------------------------------------------------- families


def _drive_body(fx, fz, foot_yaw, depth, twist, pelvis_share=0.62):
    pel = (fx * pelvis_share, 0.86 - 0.1 * depth, fz * 0.5 + 0.02)
    ff = front_foot(fx, fz, foot_yaw)
    return pel, ff


def drive(name, F, h, stride=(-0.72, 0.36), contact=None, lofted=False, foot_yaw=-35.0,
          depth=0.55, twist=-14.0, height=0.32, **extra):
    """Front-foot drive towards heading h: stride to the ball, vertical bat, high finish."""
    fx, fz = stride
    face = heading(h)
    if contact is None:
        contact = (fx - 0.05, height, fz + 0.22)
    pel, ff = _drive_body(fx, fz, foot_yaw, depth, twist)
    impact_body = body(pel, yaw=twist, pitch=14.0, spine=(22.0, -8.0, 4.0),
                       chest=(14.0, -12.0, 4.0), footL=ff, footR=back_toe())
    down = R.norm((0.18, -1.0, -0.05)) if not lofted else R.norm((0.35, -1.0, -0.05))
    impact_bat = bat_at(contact, down, R.add(face, (0.0, 0.35 if lofted else 0.0, 0.0)),
                        elbowR=(0.6, -0.9, -0.3), elbowL=(-0.6, 0.2, 0.8))
    through = R.add(contact, R.mul(face, 0.25))
    through = (through[0], through[1] + (0.12 if lofted else 0.04), through[2])
    through_bat = bat_at(through, R.add(down, R.mul(face, 0.5)), R.add(face, (0.0, 0.6, 0.0)),
                         elbowR=(0.6, -0.9, -0.3), elbowL=(-0.6, 0.2, 0.8))
    # the hands finish high over the front shoulder, the blade over the back
    fin_hand = (pel[0] - 0.12 + face[0] * 0.1, 1.62 if lofted else 1.5, pel[2] + 0.05)
    finish_bat = K.bat(fin_hand, R.add(fin_hand, (0.45, -0.25 if not lofted else -0.1, -0.55)),
                       (0.0, -1.0, 0.0), elbowR=(0.4, -0.5, 0.8), elbowL=(-0.8, -0.6, 0.2))
    finish_body = body((pel[0] - 0.04, pel[1] + 0.04, pel[2]), yaw=twist - 16.0, pitch=8.0,
                       spine=(12.0, -14.0, 2.0), chest=(6.0, -18.0, 0.0), footL=ff,
                       footR=back_toe(pitch=45.0))
    down_body = body((pel[0] * 0.7, pel[1] + 0.02, pel[2] * 0.7), yaw=-6.0, pitch=10.0,
                     spine=(18.0, -4.0, 2.0), chest=(12.0, -4.0, 2.0),
                     footL=front_foot(fx * 0.92, fz * 0.92, foot_yaw), footR=back_toe(pitch=15.0),
                     look=contact)
    down_bat = K.bat((pel[0] * 0.5 - 0.05, 1.05, 0.32), (pel[0] * 0.5 + 0.3, 1.4, 0.1),
                     (-0.6, 0.2, 0.8), elbowR=(0.8, -0.6, -0.4), elbowL=(-0.3, -0.8, 0.8))
    backlift_body = body((0.0, 0.86, 0.0), yaw=2.0, spine=(16.0, 0.0, 0.0), chest=(8.0, 2.0, 0.0),
                         footL=K.foot(-0.4, 0.12, yaw=0.0, lift=0.06), look=B.BOWLER)
    p = dict(contact=contact, face=face, impact_body=impact_body, impact_bat=impact_bat,
             through_bat=through_bat, finish_bat=finish_bat, finish_body=finish_body,
             down_body=down_body, down_bat=down_bat, backlift_body=backlift_body,
             backlift="high" if lofted else "mid")
    p.update(extra)
    return Shot(name, F, **p)


def back_foot(name, F, h, contact=(-0.28, 0.86, 0.5), lofted=False, **extra):
    """Back and across, then a punch or drive off the back foot with a checked finish."""
    face = heading(h)
    bfoot = K.foot(0.32, 0.2, yaw=8.0)
    ffoot = K.foot(-0.1, 0.18, yaw=20.0, pitch=18.0, toe=True)
    pel = (0.14, 0.87, 0.14)
    impact_body = body(pel, yaw=-22.0, pitch=6.0, spine=(14.0, -10.0, 0.0),
                       chest=(8.0, -14.0, 0.0), footL=ffoot, footR=bfoot)
    down = R.norm((0.25, -1.0, 0.0))
    impact_bat = bat_at(contact, down, face, elbowR=(0.6, -0.9, -0.3), elbowL=(-0.7, 0.0, 0.7))
    thr = R.add(contact, R.add(R.mul(face, 0.22), (0.0, 0.06, 0.0)))
    through_bat = bat_at(thr, R.add(down, R.mul(face, 0.6)), R.add(face, (0.0, 0.5, 0.0)),
                         elbowR=(0.6, -0.9, -0.3), elbowL=(-0.7, 0.0, 0.7))
    if lofted:
        fin = (pel[0] - 0.2, 1.65, pel[2] + 0.0)
        finish_bat = K.bat(fin, R.add(fin, (0.45, -0.15, -0.5)), (0.0, -1.0, 0.0),
                           elbowR=(0.4, -0.5, 0.8), elbowL=(-0.8, -0.6, 0.2))
    else:  # checked: the blade held up in the direction of the shot
        fin = R.add((pel[0] - 0.25, 1.2, pel[2] + 0.25), R.mul(face, 0.15))
        finish_bat = K.bat(fin, R.add(fin, R.add(R.mul(face, 0.5), (0.15, 0.8, 0.0))),
                           R.add(face, (0.0, 0.3, 0.0)), elbowR=(0.6, -0.9, -0.3),
                           elbowL=(-0.7, -0.3, 0.7))
    finish_body = body((pel[0] - 0.03, 0.89, pel[2]), yaw=-30.0, pitch=4.0,
                       spine=(10.0, -12.0, 0.0), chest=(5.0, -14.0, 0.0), footL=ffoot,
                       footR=bfoot)
    down_body = body((0.1, 0.87, 0.1), yaw=-10.0, pitch=6.0, spine=(16.0, -4.0, 0.0),
                     chest=(10.0, -4.0, 0.0), footL=ffoot, footR=bfoot, look=contact)
    down_bat = K.bat((0.05, 1.2, 0.32), (0.3, 1.6, 0.05), (-0.6, 0.2, 0.8),
                     elbowR=(0.8, -0.6, -0.4), elbowL=(-0.3, -0.8, 0.8))
    backlift_body = body((0.12, 0.87, 0.08), yaw=2.0, spine=(16.0, 0.0, 0.0),
                         chest=(8.0, 2.0, 0.0), footL=K.foot(-0.2, 0.12, lift=0.04),
                         footR=bfoot, look=B.BOWLER)
    p = dict(contact=contact, face=face, impact_body=impact_body, impact_bat=impact_bat,
             through_bat=through_bat, finish_bat=finish_bat, finish_body=finish_body,
             down_body=down_body, down_bat=down_bat, backlift_body=backlift_body,
             backlift="high" if lofted else "mid")
    p.update(extra)
    return Shot(name, F, **p)


def horizontal(name, F, h, grip, blade, kind, finish=None, feet=None, pel=None, yaw=-10.0,
               spine=(14.0, -6.0, 0.0), **extra):
    """Cross-bat shots (cuts, pulls, hooks, sweeps): the blade swings flat through the ball.
    grip: the right grip at contact; blade: direction grip -> toe."""
    face = heading(h)
    d = R.norm(blade)
    contact = R.add(grip, R.mul(d, BLADE))
    fl, fr = feet
    impact_body = body(pel, yaw=yaw, pitch=8.0, spine=spine, chest=(spine[0] * 0.5,
                                                                      spine[1] * 1.3, spine[2]),
                       footL=fl, footR=fr)
    impact_bat = K.bat(grip, R.add(grip, d), face, elbowR=(0.8, -0.6, -0.4),
                       elbowL=(-0.6, -0.6, 0.6))
    # through: the blade has turned on round the hands
    turn = R.rot_y(-25.0 if kind in ("pull", "sweep") else 25.0)
    d2 = R.mat_vec(turn, d)
    f2 = R.mat_vec(turn, face)
    grip2 = R.add(grip, R.mul(face, 0.12))
    through_bat = K.bat(grip2, R.add(grip2, d2), f2, elbowR=(0.8, -0.6, -0.4),
                        elbowL=(-0.6, -0.6, 0.6))
    through_body = body(pel, yaw=yaw - 8.0, pitch=8.0, spine=spine,
                        chest=(spine[0] * 0.5, spine[1] * 1.6, spine[2]), footL=fl, footR=fr)
    finish_bat = finish
    finish_body = body(pel, yaw=yaw - 14.0, pitch=6.0, spine=spine,
                       chest=(spine[0] * 0.4, spine[1] * 1.8, spine[2]), footL=fl, footR=fr)
    down_body = body(R.lerp((0.0, 0.85, 0.0), pel, 0.6), yaw=yaw * 0.5, pitch=6.0,
                     spine=spine, chest=(spine[0] * 0.5, 0.0, 0.0), footL=fl, footR=fr,
                     look=contact)
    down_bat = K.bat((0.1, 1.25, 0.3), (0.35, 1.75, 0.1), (-0.2, 0.3, 1.0),
                     elbowR=(0.8, -0.6, -0.4), elbowL=(-0.3, -0.8, 0.8))
    p = dict(contact=contact, face=face, impact_body=impact_body, impact_bat=impact_bat,
             through_bat=through_bat, through_body=through_body, finish_bat=finish_bat,
             finish_body=finish_body, down_body=down_body, down_bat=down_bat,
             backlift="cut")
    p.update(extra)
    return Shot(name, F, **p)


def cut(name, F, h, late=False, low=False, **extra):
    bf = K.foot(0.22, 0.42, yaw=40.0)
    ff = K.foot(-0.22, 0.1, yaw=25.0)
    pel = (0.04, 0.84, 0.26)
    if late:
        grip = (0.24, 0.7 if low else 0.86, 0.48)
        blade = (-0.5, -0.35 if not low else -0.5, 0.81)
    else:
        grip = (0.12, 0.95, 0.52)
        blade = (-0.8, -0.3, 0.45)
    fin = K.bat((-0.1, 1.1, 0.7), (-0.6, 1.3, 1.0) if not late else (0.2, 1.2, 1.3),
                (0.2, 1.0, 0.0), elbowR=(0.8, -0.6, -0.4), elbowL=(-0.6, -0.6, 0.6))
    return horizontal(name, F, h, grip, blade, "cut", finish=fin, feet=(ff, bf), pel=pel,
                      yaw=15.0 if late else 5.0, spine=(16.0, 8.0, -6.0), **extra)


def pull(name, F, h, height=1.0, **extra):
    bf = K.foot(0.3, 0.22, yaw=-20.0)
    ff = K.foot(-0.18, -0.08, yaw=-30.0, pitch=10.0, toe=True)
    pel = (0.08, 0.86, 0.1)
    face = heading(h)
    # a flat blade at right angles to the shot, hands leading towards the leg side
    blade = R.norm((face[2], -0.15, -face[0]))
    if blade[0] > 0:
        blade = R.mul(blade, -1.0)
    grip = (-0.1, height + 0.05, 0.28)
    fin = K.bat((-0.2, 1.35, -0.25), (0.3, 1.5, -0.55), (0.0, 1.0, 0.0), elbowR=(0.8, -0.6, 0.2),
                elbowL=(-0.6, -0.6, -0.2))
    return horizontal(name, F, h, grip, blade, "pull", finish=fin, feet=(ff, bf), pel=pel,
                      yaw=-35.0, spine=(10.0, -14.0, 4.0), **extra)


def sweep(name, F, h, reverse=False, power=False, **extra):
    ff = K.foot(-0.68, 0.32, yaw=-30.0, knee=(-0.8, 0.3, 0.5))
    bf = K.foot(0.38, 0.05, yaw=15.0, pitch=55.0, toe=True, knee=(-0.2, -1.0, 0.4))
    pel = (-0.12, 0.58, 0.16)
    face = heading(h)
    blade = R.norm((face[2], -0.25, -face[0]))
    if blade[0] > 0:
        blade = R.mul(blade, -1.0)
    grip = (-0.5, 0.5, 0.22)
    if power:
        fin = K.bat((-0.4, 1.3, -0.2), (0.1, 1.5, -0.5), (0.0, 1.0, 0.0),
                    elbowR=(0.8, -0.6, 0.2), elbowL=(-0.6, -0.6, -0.2))
    elif reverse:
        fin = K.bat((-0.4, 0.8, 0.45), (0.0, 1.0, 0.9), (0.5, 0.5, 0.5),
                    elbowR=(0.8, -0.6, -0.4), elbowL=(-0.6, -0.6, 0.6))
    else:
        fin = K.bat((-0.45, 0.75, 0.0), (-0.1, 0.9, -0.4), (0.5, 0.5, -0.5),
                    elbowR=(0.8, -0.6, -0.4), elbowL=(-0.6, -0.6, 0.6))
    return horizontal(name, F, h, grip, blade, "reverse" if reverse else "sweep", finish=fin,
                      feet=(ff, bf), pel=pel, yaw=-25.0, spine=(30.0, -10.0, 4.0), **extra)


def glance(name, F, h, stride=(-0.55, 0.2), height=0.3, back=False, across=0.0, **extra):
    """Leg glances and flicks: the bat angled in front of the pads, the face turned fine."""
    face = heading(h)
    if back:
        ff = K.foot(-0.12, 0.15 + across, yaw=10.0, pitch=15.0, toe=True)
        bf = K.foot(0.3, 0.15 + across, yaw=0.0)
        pel = (0.12, 0.87, 0.14 + across)
        contact = (-0.3, height + 0.3, 0.15 + across)
    else:
        ff = front_foot(stride[0], stride[1] + across, -25.0)
        bf = back_toe(z=0.22 + across * 0.5)
        pel = (stride[0] * 0.6, 0.8, stride[1] * 0.5 + across * 0.7)
        contact = (stride[0] - 0.1, height, stride[1] - 0.05 + across)
    down = R.norm((0.2, -1.0, 0.05))
    impact_body = body(pel, yaw=-20.0, pitch=12.0, spine=(20.0, -10.0, 0.0),
                       chest=(12.0, -14.0, 0.0), footL=ff, footR=bf)
    impact_bat = bat_at(contact, down, face, elbowR=(0.6, -0.9, -0.3), elbowL=(-0.7, 0.0, 0.7))
    thr = R.add(contact, R.mul(face, 0.12))
    through_bat = bat_at(thr, R.add(down, R.mul(face, 0.3)), face, elbowR=(0.6, -0.9, -0.3),
                         elbowL=(-0.7, 0.0, 0.7))
    fin = R.add((pel[0] - 0.25, 0.95, pel[2] - 0.05), R.mul(face, 0.1))
    finish_bat = K.bat(fin, R.add(fin, R.add(R.mul(face, 0.6), (0.0, -0.8, 0.0))),
                       R.add(face, (0.0, 0.4, 0.0)), elbowR=(0.6, -0.9, -0.3),
                       elbowL=(-0.7, 0.0, 0.7))
    finish_body = body(pel, yaw=-30.0, pitch=10.0, spine=(18.0, -14.0, 0.0),
                       chest=(10.0, -16.0, 0.0), footL=ff, footR=bf)
    down_body = body(R.lerp((0.0, 0.85, 0.0), pel, 0.7), yaw=-10.0, pitch=8.0,
                     spine=(18.0, -6.0, 0.0), chest=(10.0, -6.0, 0.0), footL=ff, footR=bf,
                     look=contact)
    down_bat = K.bat((0.0, 1.0, 0.3), (0.3, 1.4, 0.1), (-0.6, 0.2, 0.8), elbowR=(0.8, -0.6, -0.4),
                     elbowL=(-0.3, -0.8, 0.8))
    p = dict(contact=contact, face=face, impact_body=impact_body, impact_bat=impact_bat,
             through_bat=through_bat, finish_bat=finish_bat, finish_body=finish_body,
             down_body=down_body, down_bat=down_bat, backlift="low")
    p.update(extra)
    return Shot(name, F, **p)


def defence(name, F, back=False, outside=0.0, **extra):
    """A dead bat: angled forward over the ball, face down, held still after the ball."""
    face = R.norm((-1.0, -0.35, 0.1))
    if back:
        ff = K.foot(-0.12, 0.16, yaw=20.0, pitch=15.0, toe=True)
        bf = K.foot(0.3, 0.18, yaw=5.0)
        pel = (0.12, 0.88, 0.14)
        contact = (-0.28, 0.85, 0.45 + outside)
    else:
        ff = front_foot(-0.55, 0.32 + outside * 0.6, -25.0)
        bf = back_toe(pitch=18.0)
        pel = (-0.33, 0.8, 0.18 + outside * 0.4)
        contact = (-0.64, 0.3, 0.5 + outside)
    down = R.norm((0.35, -1.0, 0.0))
    impact_body = body(pel, yaw=-12.0, pitch=14.0, spine=(24.0, -6.0, 0.0),
                       chest=(14.0, -8.0, 0.0), footL=ff, footR=bf)
    impact_bat = bat_at(contact, down, face, elbowR=(0.6, -0.9, -0.3), elbowL=(-0.7, 0.1, 0.7))
    held = bat_at(R.add(contact, (0.02, 0.0, 0.0)), down, face, elbowR=(0.6, -0.9, -0.3),
                  elbowL=(-0.7, 0.1, 0.7))
    down_body = body(R.lerp((0.0, 0.85, 0.0), pel, 0.7), yaw=-6.0, pitch=10.0,
                     spine=(20.0, -6.0, 0.0), chest=(12.0, -6.0, 0.0), footL=ff, footR=bf,
                     look=contact)
    down_bat = K.bat((-0.05, 0.95, 0.34), (0.25, 1.3, 0.2), (-0.6, 0.2, 0.8),
                     elbowR=(0.8, -0.6, -0.4), elbowL=(-0.3, -0.8, 0.8))
    p = dict(contact=contact, face=(-1.0, 0.0, 0.0), impact_body=impact_body,
             impact_bat=impact_bat, through_bat=held, finish_bat=held, finish_body=impact_body,
             down_body=down_body, down_bat=down_bat, backlift="low", finish_after=6)
    p.update(extra)
    return Shot(name, F, **p)


def shot_list():
    return [
        # behind square on the off side
        cut("bt6LateCut", 19, 120, late=True),
        cut("lateCutLowHeight", 16, 120, late=True, low=True),
        sweep("reverseSweepSlowBall", 14, 120, reverse=True),
        sweep("bt6ReverseSweep", 14, 120, reverse=True),
        # off-side drives
        drive("Drumsel_LoftedSquareDrive", 14, 240, stride=(-0.55, 0.6), lofted=True,
              height=0.45),
        drive("loftOffSide", 15, 240, stride=(-0.7, 0.4), lofted=True, hold_until=136),
        drive("Drumsel_TolmerinShot", 32, 240, stride=(-0.75, 0.38), lofted=True,
              down_the_track=True),
        back_foot("Drumsel_BackFootPunch", 14, 225, contact=(-0.3, 0.9, 0.65)),
        drive("insideOutCoverDrive", 11, 210, stride=(-0.62, 0.18),
              contact=(-0.7, 0.34, 0.72)),
        drive("bt6CoverDrive", 15, 210, stride=(-0.72, 0.42), hold_until=87),
        # fine on the leg side
        glance("Drumsel_Ramplift", 21, 67.5, back=True, height=0.9),
        glance("Drumsel_Kestrovane_Shot", 17, 40, across=0.35),
        glance("Drumsel_YorkerLegGlanceNew", 19, 45, height=0.14, stride=(-0.6, 0.15)),
        glance("Drumsel_LegGlanceNew", 17.5, 22.5),
        glance("bt6LegGlance", 14, 30, hold_until=83),
        glance("legGlanceYorkerLength_new", 10, 55, height=0.16),
        sweep("bt6Sweep", 13, 26.5),
        sweep("paddleSweep", 12, 55),
        # leg-side drives and pulls
        pull("lowPullShot", 18, 341, height=0.8),
        sweep("powerfulSweepShot", 16, 320, power=True),
        drive("loftLegSide", 16, 303, stride=(-0.7, 0.12), lofted=True, hold_until=99),
        drive("loftStraight", 16, 270, stride=(-0.75, 0.28), lofted=True, hold_until=188),
        drive("runDownOnDrive", 16, 303, stride=(-0.7, 0.1), down_the_track=True),
        back_foot("backFootOnDrive_new", 14, 325, contact=(-0.3, 0.85, 0.3)),
        drive("bt6OnDrive", 16, 303, stride=(-0.7, 0.1), contact=(-0.76, 0.32, 0.28),
              hold_until=115),
        pull("lowHookShot", 19, 20, height=0.95),
        # straight
        back_foot("backFootStraightDrive_new", 17, 270),
        drive("bt6StraightDrive", 10, 270, stride=(-0.75, 0.28), hold_until=81),
        back_foot("loftStraightShortBall", 10, 270, lofted=True),
        drive("straightDrivePowerShot", 13, 270, stride=(-0.75, 0.3), lofted=True),
        # square on the off side
        back_foot("lateSquareDrive_new", 8, 180, contact=(-0.15, 0.8, 0.7)),
        drive("frontFootOffDrive", 15, 180, stride=(-0.6, 0.5), contact=(-0.62, 0.34, 0.82),
              hold_until=64),
        back_foot("bt6OffDrive", 16, 240, contact=(-0.3, 0.85, 0.62), hold_until=67),
        cut("bt6SquareCut", 10, 160),
        # defence
        defence("backFootDefenseHighBall", 17, back=True),
        defence("frontFootOffSideDefense", 11, outside=0.3),
        defence("bt6Defense", 12),
    ]


def build(lib, clips, shared):
    for s in shot_list():
        build_shot(lib, clips, s)
