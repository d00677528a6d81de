"""Pose building (goals -> bone rotations), the shared pose library and clip files.

A pose is described by goals in the character's root space (pelvis placement, spine bends,
where each foot stands, where each hand or the bat goes, what the head looks at); build()
turns the goals into local bone rotations with the limb IK of rigmath. The library writes
poses.json; Clip writes one clip file per clip, one key per line.
"""

import json
import math
import os

import rigmath as R

REST_PELVIS = (0.0, 0.95, 0.0)

# ---------------------------------------------------------------- goal helpers


def foot(x, z, yaw=0.0, pitch=0.0, lift=0.0, knee=None, toe=False, roll=0.0):
    """A foot goal: ankle over ground point (x, z), toes turned by yaw (degrees, positive to the
    character's right), pitch positive = heel up / toe down, lift = extra ankle height.
    toe=True: (x, z) is where the toe tip rests instead of the ankle (heel raised)."""
    return {"x": x, "z": z, "yaw": yaw, "pitch": pitch, "lift": lift, "knee": knee, "toe": toe,
            "roll": roll}


def hand(x, y, z, elbow=(0.0, -1.0, 0.0), rot=(0.0, 0.0, 0.0), rel=None):
    """A wrist goal in root space with the elbow pointing along elbow; rot = hand local Euler.
    rel: a bone whose joint the goal is measured from (still in root-space directions)."""
    return {"at": (x, y, z), "elbow": elbow, "rot": rot, "rel": rel}


def hand_rel(side, x, y, z, elbow=None, rot=(0.0, 0.0, 0.0)):
    """A wrist goal measured from the shoulder of that side (root-space directions)."""
    if elbow is None:
        elbow = (1.0 if side == "R" else -1.0, -0.6, -0.3)
    return hand(x, y, z, elbow=elbow, rot=rot, rel="upperArm_" + side)


def reach(side, direction, frac=0.985, elbow=None, rot=(0.0, 0.0, 0.0)):
    """A nearly straight arm pointing along direction (root space) from its shoulder."""
    d = R.norm(direction)
    if elbow is None:
        elbow = R.sub((0.0, -1.0, 0.0), R.mul(d, -d[1]))
        if R.length(elbow) < 1e-3:
            elbow = (0.0, 0.0, -1.0)
    return hand(*R.mul(d, (R.UPPER_ARM + R.LOWER_ARM) * frac), elbow=elbow, rot=rot,
                rel="upperArm_" + side)


def bat(grip, toward, face, elbowR=(0.3, -1.0, -0.4), elbowL=(-0.3, -1.0, 0.6), one_hand=False,
        handL=None):
    """The bat goal: right-hand grip point, the point the blade runs toward (its direction from
    the grip), the direction its hitting face looks. The left hand holds just above the right
    unless one_hand (then handL, if given, is the left wrist goal)."""
    return {"grip": grip, "toward": toward, "face": face, "elbowR": elbowR, "elbowL": elbowL,
            "one_hand": one_hand, "handL": handL}


# Where the bat hangs from the right grip: the handle top sits BAT_TOP above the grip, the
# left hand BAT_TOP_HAND above it (both along the blade axis).
BAT_TOP = 0.12
BAT_TOP_HAND = 0.08


# ---------------------------------------------------------------- goals -> pose


def _place_foot(pose, side, g):
    up, lo, ft = "upperLeg_" + side, "lowerLeg_" + side, "foot_" + side
    frot = R.mat_mul(R.rot_y(g["yaw"]), R.mat_mul(R.rot_x(g["pitch"]), R.rot_z(g["roll"])))
    fdir = R.col(frot, 2)
    if g["toe"]:
        toe = (g["x"], R.ANKLE_HEIGHT + g["lift"], g["z"])
        ankle = R.sub(toe, R.mul(fdir, 0.22))
    else:
        ankle = (g["x"], R.ANKLE_HEIGHT + g["lift"], g["z"])
        if g["pitch"] < 0:  # heel strike: pivot about the heel, ankle rises a little
            ankle = R.add(ankle, (0.0, 0.05 * math.sin(math.radians(-g["pitch"])), 0.0))
    knee = g["knee"]
    if knee is None:
        yaw = math.radians(g["yaw"])
        out = -0.25 if side == "L" else 0.25
        knee = (math.sin(yaw) + out * math.cos(yaw), 0.1, math.cos(yaw) - out * math.sin(yaw))
    miss = R.solve_two_bone(pose, up, lo, ankle, knee, "leg")
    R.set_world_rot(pose, ft, frot)
    return miss


def _place_hand(pose, side, g):
    up, lo, hd = "upperArm_" + side, "lowerArm_" + side, "hand_" + side
    at = g["at"]
    if g.get("rel"):
        at = R.add(R.world_of(pose, g["rel"])[0], at)
    miss = R.solve_two_bone(pose, up, lo, at, g["elbow"], "arm")
    pose.rot[hd] = g.get("rot", (0.0, 0.0, 0.0))
    return miss


def _place_bat(pose, g):
    grip = g["grip"]
    axis = R.norm(R.sub(g["toward"], grip))
    face = R.norm(R.sub(g["face"], R.mul(axis, R.dot(g["face"], axis))))
    bat_world = R.axis_rotation(axis, face)
    top = R.sub(grip, R.mul(axis, BAT_TOP))
    miss = 0.0
    # Right hand: the grip point hangs GRIP below the wrist; iterate as the forearm turns.
    wrist = R.sub(grip, (0.0, -0.06, 0.0))
    pose.rot["hand_R"] = (0.0, 0.0, 0.0)
    for _ in range(4):
        miss = R.solve_two_bone(pose, "upperArm_R", "lowerArm_R", wrist, g["elbowR"], "arm")
        hp, hr = R.world_of(pose, "hand_R")
        wrist = R.add(wrist, R.sub(grip, R.add(hp, R.mat_vec(hr, R.GRIP))))
    hp, hr = R.world_of(pose, "hand_R")
    inv = R.mat_t(hr)
    pose.rot["bat"] = R.to_euler(R.mat_mul(inv, bat_world))
    pose.pos["bat"] = R.mat_vec(inv, R.sub(top, hp))
    if g["one_hand"]:
        if g["handL"] is not None:
            miss = max(miss, _place_hand(pose, "L", g["handL"]))
        return miss
    grip_l = R.sub(grip, R.mul(axis, BAT_TOP_HAND))
    wrist = R.sub(grip_l, (0.0, -0.06, 0.0))
    pose.rot["hand_L"] = (0.0, 0.0, 0.0)
    for _ in range(4):
        m2 = R.solve_two_bone(pose, "upperArm_L", "lowerArm_L", wrist, g["elbowL"], "arm")
        hp, hr = R.world_of(pose, "hand_L")
        wrist = R.add(wrist, R.sub(grip_l, R.add(hp, R.mat_vec(hr, (0.0, -0.06, 0.0)))))
    return max(miss, m2)


def _look(pose, target, share=0.4):
    cp, cr = R.world_of(pose, "chest")
    np_, _ = R.world_of(pose, "neck")
    head_pos = R.add(np_, R.mat_vec(cr, (0.0, 0.08 + 0.1, 0.0)))
    want = R.look_rotation(R.sub(target, head_pos), R.col(cr, 1))
    rel = R.mat_mul(R.mat_t(cr), want)
    q = R.mat_to_quat(rel)
    qn = R.slerp((0.0, 0.0, 0.0, 1.0), q, share)
    neck = R.quat_to_mat(qn)
    pose.rot["neck"] = R.to_euler(neck)
    pose.rot["head"] = R.to_euler(R.mat_mul(R.mat_t(neck), rel))


def build(clip_def, base=None):
    """Goals -> Pose. clip_def keys: pelvis (pos), pelvisRot, spine, chest, neck, head (Euler),
    rot (dict of direct Euler values), footL/footR, handL/handR, bat, look (point)."""
    pose = base.copy() if base is not None else R.Pose()
    pose.pos["pelvis"] = clip_def.get("pelvis", pose.pos.get("pelvis", REST_PELVIS))
    for b in ("pelvisRot", "spine", "chest", "neck", "head"):
        if b in clip_def:
            pose.rot["pelvis" if b == "pelvisRot" else b] = clip_def[b]
    for b, e in clip_def.get("rot", {}).items():
        pose.rot[b] = e
    misses = {}
    for side in ("L", "R"):
        if "foot" + side in clip_def:
            misses["foot" + side] = _place_foot(pose, side, clip_def["foot" + side])
    if "bat" in clip_def:
        misses["bat"] = _place_bat(pose, clip_def["bat"])
    for side in ("L", "R"):
        if "hand" + side in clip_def:
            misses["hand" + side] = _place_hand(pose, side, clip_def["hand" + side])
    if "look" in clip_def:
        _look(pose, clip_def["look"], clip_def.get("lookShare", 0.4))
    for b, e in clip_def.get("after", {}).items():  # direct values applied after the IK
        pose.rot[b] = e
    if "batLocal" in clip_def:  # the bat held in the right hand only, at a rotation of its own
        rb = clip_def["batLocal"]
        pose.rot["bat"] = rb
        pose.pos["bat"] = R.add(R.GRIP, R.mul(R.mat_vec(R.euler(rb), (0.0, 1.0, 0.0)), BAT_TOP))
    pose.misses = misses
    return pose


# ---------------------------------------------------------------- the library


def _r1(v):
    r = round(v, 1)
    return 0.0 if r == 0 else r


def _r3(v):
    r = round(v, 3)
    return 0.0 if r == 0 else r


def bone_json(pose, bone):
    rot = tuple(_r1(v) for v in pose.rot.get(bone, (0.0, 0.0, 0.0)))
    if bone in pose.pos:
        return {"pos": [_r3(v) for v in pose.pos[bone]], "rot": list(rot)}
    return list(rot)


def pose_json(pose):
    bones = {}
    for b in R.ORDER:
        if b in pose.rot or b in pose.pos:
            bones[b] = bone_json(pose, b)
    return bones


class Library:

    def __init__(self):
        self.poses = {}  # name -> Pose
        self.specs = {}  # name -> the goals it was built from (for IK in-betweens)
        self.bases = {}  # name -> base name (written as a diff against it)
        self.order = []

    def add(self, name, pose, base=None):
        if name in self.poses:
            raise ValueError("pose defined twice: " + name)
        self.poses[name] = pose
        self.order.append(name)
        if base is not None:
            self.bases[name] = base
        return pose

    def make(self, name, clip_def, base=None, start=None, fit_trunk=False):
        """Builds a pose from goals, optionally starting from another pose's rotations (start)
        and written as a difference against a base pose. fit_trunk bends the trunk until the
        hands reach their goals (see fit())."""
        if fit_trunk:
            clip_def = fit(clip_def)
        p = build(clip_def, self.poses[start] if start else None)
        self.specs[name] = clip_def
        return self.add(name, p, base)

    def get(self, name):
        return self.poses[name]

    def resolved_json(self, name):
        return pose_json(self.poses[name])

    def to_json(self):
        out = {}
        for name in self.order:
            full = self.resolved_json(name)
            base = self.bases.get(name)
            if base is None:
                out[name] = {"bones": full}
                continue
            bfull = self.resolved_json(base)
            diff = {b: v for b, v in full.items() if bfull.get(b) != v}
            for b in bfull:  # a bone the base moves but this pose leaves at rest
                if b not in full:
                    diff[b] = [0.0, 0.0, 0.0]
            out[name] = {"base": base, "bones": diff}
        return out

    def write(self, path):
        data = self.to_json()
        lines = ['{ "poses": {']
        names = list(data.keys())
        for i, name in enumerate(names):
            entry = data[name]
            head = '  %s: { ' % json.dumps(name)
            if "base" in entry:
                head += '"base": %s, ' % json.dumps(entry["base"])
            lines.append(head + '"bones": {')
            bones = list(entry["bones"].items())
            for j, (b, v) in enumerate(bones):
                sep = "," if j + 1 < len(bones) else ""
                lines.append('      %s: %s%s' % (json.dumps(b), _compact(v), sep))
            lines.append("  } }" + ("," if i + 1 < len(names) else ""))
        lines.append("} }")
        with open(path, "w") as f:
            f.write("\n".join(lines) + "\n")


def _compact(v):
    return json.dumps(v, separators=(", ", ": "))


# ---------------------------------------------------------------- clips


class Clip:

    def __init__(self, name, set_name, length, wrap="once"):
        self.name, self.set, self.length, self.wrap = name, set_name, length, wrap
        self.keys = []
        self.events = []
        self.targets = False

    def key(self, frame, pose=None, bones=None, ease=None):
        k = {"frame": frame}
        if pose is not None:
            k["pose"] = pose
        if bones:
            k["bones"] = bones
        if ease:
            k["ease"] = ease
        self.keys.append(k)
        return self

    def target_key(self, frame, targets, ease=None):
        self.targets = True
        k = {"frame": frame, "targets": targets}
        if ease:
            k["ease"] = ease
        self.keys.append(k)
        return self

    def event(self, frame, function, **arg):
        e = {"frame": frame, "function": function}
        e.update(arg)
        self.events.append(e)
        return self

    def to_text(self):
        self.keys.sort(key=lambda k: k["frame"])
        self.events.sort(key=lambda e: e["frame"])
        lines = ['{ "name": %s, "length": %s, "wrap": %s,' %
                 (json.dumps(self.name), _num(self.length), json.dumps(self.wrap))]
        lines.append('  "keys": [')
        for i, k in enumerate(self.keys):
            lines.append("    " + _compact(k) + ("," if i + 1 < len(self.keys) else ""))
        lines.append("  ]" + ("," if self.events else ""))
        if self.events:
            lines.append('  "events": [')
            for i, e in enumerate(self.events):
                lines.append("    " + _compact(e) + ("," if i + 1 < len(self.events) else ""))
            lines.append("  ]")
        lines.append("}")
        return "\n".join(lines) + "\n"

    def write(self, root):
        d = os.path.join(root, self.set)
        os.makedirs(d, exist_ok=True)
        with open(os.path.join(d, self.name + ".json"), "w") as f:
            f.write(self.to_text())


def _num(v):
    return str(int(v)) if float(v).is_integer() else str(v)


def blend(a, b, t, bones=None):
    """Per-bone slerp of two poses (positions lerped)."""
    out = R.Pose()
    names = set(a.rot) | set(b.rot) if bones is None else set(bones)
    for n in set(a.rot) | set(b.rot):
        ra, rb = a.rot.get(n, (0.0, 0.0, 0.0)), b.rot.get(n, (0.0, 0.0, 0.0))
        if n in names:
            q = R.slerp(R.mat_to_quat(R.euler(ra)), R.mat_to_quat(R.euler(rb)), t)
            out.rot[n] = R.to_euler(R.quat_to_mat(q))
        else:
            out.rot[n] = ra
    for n in set(a.pos) | set(b.pos):
        pa = a.pos.get(n, R.BONES[n][1])
        pb = b.pos.get(n, R.BONES[n][1])
        out.pos[n] = R.lerp(pa, pb, t) if n in names else pa
    out.misses = dict(getattr(a, "misses", {}))
    return out


def _mix(a, b, t):
    if isinstance(a, (tuple, list)):
        return tuple(_mix(x, y, t) for x, y in zip(a, b))
    if isinstance(a, bool) or not isinstance(a, (int, float)):
        return a if t < 0.5 else b
    return a + (b - a) * t


def _ankle_goal(g):
    """The same foot placement given by its ankle instead of its toe tip."""
    if not g["toe"]:
        return g
    frot = R.mat_mul(R.rot_y(g["yaw"]), R.mat_mul(R.rot_x(g["pitch"]), R.rot_z(g["roll"])))
    fdir = R.col(frot, 2)
    toe = (g["x"], R.ANKLE_HEIGHT + g["lift"], g["z"])
    ankle = R.sub(toe, R.mul(fdir, 0.22))
    out = dict(g)
    out.update(x=ankle[0], z=ankle[2], lift=ankle[1] - R.ANKLE_HEIGHT, toe=False)
    return out


def mix_specs(a, b, t):
    """Goals part way between two poses' goals: trunk bends and pelvis by number, each foot
    goal by its fields (its ground point kept, so the legs never swing through the ground)."""
    out = {}
    for k in set(a) | set(b):
        va, vb = a.get(k), b.get(k)
        if k in ("pelvisRot", "spine", "chest") and (va is None or vb is None):
            va = va or (0.0, 0.0, 0.0)
            vb = vb or (0.0, 0.0, 0.0)
        if va is None or vb is None:
            out[k] = va if t < 0.5 else vb
        elif k in ("footL", "footR"):
            if va["toe"] != vb["toe"]:  # mix both as ankle goals
                va, vb = _ankle_goal(va), _ankle_goal(vb)
            if True:
                g = {f: _mix(va[f], vb[f], t) for f in ("x", "z", "yaw", "pitch", "lift",
                                                         "roll")}
                g["knee"] = va["knee"] if t < 0.5 else vb["knee"]
                g["toe"] = va["toe"]
                if g["knee"] is not None and va["knee"] is not None and vb["knee"] is not None:
                    g["knee"] = _mix(va["knee"], vb["knee"], t)
                out[k] = g
        elif k in ("pelvis", "pelvisRot", "spine", "chest", "neck", "head", "look"):
            out[k] = _mix(va, vb, t)
        else:
            out[k] = va if t < 0.5 else vb
    return out


def ik_between(clip, lib, f0, name0, f1, name1, every=2):
    """Keys between two library poses rebuilt from mixed goals (for big changes of body
    orientation, where turning each bone on its own would drive a foot into the ground)."""
    a, b = lib.specs[name0], lib.specs[name1]
    f = f0 + every
    while f < f1:
        t = (f - f0) / float(f1 - f0)
        t = t * t * (3 - 2 * t)
        clip.key(f, bones=pose_json(build(mix_specs(a, b, t))))
        f += every


def rounded_bones(pose, bones=None):
    """Per-bone overrides (JSON form) of a computed pose, for keys that carry no library pose."""
    j = pose_json(pose)
    return {b: v for b, v in j.items() if bones is None or b in bones}


# ---------------------------------------------------------------- sampling (for checks)


def _entry_to_local(bone, v):
    rest = R.BONES[bone][1]
    if isinstance(v, list):
        return rest, tuple(v)
    return tuple(v.get("pos", rest)), tuple(v.get("rot", (0.0, 0.0, 0.0)))


def resolve_pose_json(poses_json, name, seen=()):
    if name in seen:
        raise ValueError("pose base cycle at " + name)
    entry = poses_json[name]
    bones = {}
    if "base" in entry:
        bones.update(resolve_pose_json(poses_json, entry["base"], seen + (name,)))
    bones.update(entry["bones"])
    return bones


def key_bones(poses_json, key):
    bones = {}
    if "pose" in key:
        bones.update(resolve_pose_json(poses_json, key["pose"]))
    bones.update(key.get("bones", {}))
    return bones


def sample(poses_json, clip_json, frame):
    """The pose of a clip at a frame, interpolated the way the game does."""
    keys = clip_json["keys"]
    if frame <= keys[0]["frame"]:
        a = b = keys[0]
        t = 0.0
    elif frame >= keys[-1]["frame"]:
        a = b = keys[-1]
        t = 0.0
    else:
        for i in range(len(keys) - 1):
            if keys[i]["frame"] <= frame <= keys[i + 1]["frame"]:
                a, b = keys[i], keys[i + 1]
                break
        span = b["frame"] - a["frame"]
        t = (frame - a["frame"]) / span if span > 0 else 0.0
        if a.get("ease", "smooth") != "linear":
            t = t * t * (3 - 2 * t)
    ba, bb = key_bones(poses_json, a), key_bones(poses_json, b)
    pose = R.Pose()
    for bone in set(ba) | set(bb):
        pa, ra = _entry_to_local(bone, ba.get(bone, [0.0, 0.0, 0.0]))
        pb, rb = _entry_to_local(bone, bb.get(bone, [0.0, 0.0, 0.0]))
        q = R.slerp(R.mat_to_quat(R.euler(ra)), R.mat_to_quat(R.euler(rb)), t)
        pose.rot[bone] = R.to_euler(R.quat_to_mat(q))
        if pa != R.BONES[bone][1] or pb != R.BONES[bone][1]:
            pose.pos[bone] = R.lerp(pa, pb, t)
    return pose


# ---------------------------------------------------------------- fitting the trunk to the hands


def _shift(clip_def, key, idx, delta):
    s = dict(clip_def)
    if key == "pelvisH":
        p = s.get("pelvis", REST_PELVIS)
        s["pelvis"] = (p[0], p[1] + delta, p[2])
        return s
    v = list(s.get(key, (0.0, 0.0, 0.0)))
    v[idx] += delta
    s[key] = tuple(v)
    return s


FIT_PARAMS = [("spine", 0, 6.0), ("spine", 1, 6.0), ("chest", 0, 6.0), ("chest", 1, 6.0),
              ("spine", 2, 5.0), ("pelvisRot", 0, 5.0), ("pelvisH", 0, 0.03)]


def fit(clip_def, rounds=4, weight=0.004):
    """Bends the trunk (and lowers the pelvis) until the hand and bat goals are reached, staying
    as close as it can to the bends asked for. Returns the adjusted clip_def."""

    def cost(s):
        p = build(s)
        miss = sum(p.misses.values())
        dev = 0.0
        for key, idx, step in FIT_PARAMS:
            if key == "pelvisH":
                d = (s.get("pelvis", REST_PELVIS)[1] - clip_def.get("pelvis", REST_PELVIS)[1]) / 0.05
            else:
                d = (s.get(key, (0.0, 0.0, 0.0))[idx] - clip_def.get(key, (0.0, 0.0, 0.0))[idx]) / 10.0
            dev += d * d
        return miss * 10.0 + weight * dev

    best = dict(clip_def)
    best_c = cost(best)
    if best_c < 1e-6:
        return best
    scale = 1.0
    for _ in range(rounds):
        improved = True
        while improved:
            improved = False
            for key, idx, step in FIT_PARAMS:
                for sign in (1, -1):
                    cand = _shift(best, key, idx, sign * step * scale)
                    c = cost(cand)
                    if c < best_c - 1e-6:
                        best, best_c, improved = cand, c, True
        scale *= 0.5
    return best
