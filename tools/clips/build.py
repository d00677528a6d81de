#!/usr/bin/env python3
"""Builds assets/animations/poses.json and every clip file from the pose and clip scripts.

    python3 tools/clips/build.py            write the files and check them
    python3 tools/clips/build.py --preview bowler/Tavro_fastPaceBowling01 [--every 4] [--out p.png]
        also draw a contact sheet of a clip (or --pose name[,name...]) to check it by eye

The checks report poses whose IK goals were out of reach and clip frames where a foot goes
through the ground; they do not stop the build.
"""

import argparse
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import common  # noqa: E402
import posekit as K  # noqa: E402
import rigmath as R  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
ANIM = os.path.join(ROOT, "assets", "animations")
HUMANOID_SETS = ("bowler", "batsman", "fielder", "keeper", "umpire")


class Clips:
    """All clips by (set, name)."""

    def __init__(self):
        self.items = {}

    def new(self, set_name, name, length, wrap="once"):
        key = (set_name, name)
        if key in self.items:
            raise ValueError("clip defined twice: %s/%s" % key)
        c = K.Clip(name, set_name, length, wrap)
        self.items[key] = c
        return c


def build_all():
    lib = K.Library()
    clips = Clips()
    shared = common.build(lib, clips)
    import batsman
    import bowler
    import fielder
    import keeper
    import others
    import shots
    import umpire
    for mod in (batsman, shots, fielder, bowler, keeper, umpire, others):
        mod.build(lib, clips, shared)
    return lib, clips


def check(lib, clips, poses_json):
    problems = []
    for name, pose in lib.poses.items():
        for goal, miss in getattr(pose, "misses", {}).items():
            if miss > 0.02:
                problems.append("pose %s: %s goal out of reach by %.3f m" % (name, goal, miss))
    for (set_name, name), clip in sorted(clips.items.items()):
        cj = json.loads(clip.to_text())
        frames = [k["frame"] for k in cj["keys"]]
        if frames != sorted(frames) or len(set(frames)) != len(frames):
            problems.append("clip %s/%s: keys out of order" % (set_name, name))
        if set_name not in HUMANOID_SETS:
            continue
        worst = (0.0, None)
        f = 0
        while f <= cj["length"]:
            w = R.fk(K.sample(poses_json, cj, f))
            for b in ("foot_L", "foot_R"):
                low = min(w[b][0][1], R.segment_end(w, b)[1])
                if low < worst[0]:
                    worst = (low, f)
            f += 1
        if worst[0] < -0.03:
            problems.append("clip %s/%s: a foot %.2f m under the ground at frame %d" %
                            (set_name, name, -worst[0], worst[1]))
    return problems


def preview(lib, clips, poses_json, args):
    import preview as V
    rows = []
    if args.pose:
        for n in args.pose.split(","):
            p = K.sample(poses_json, {"keys": [{"frame": 0, "pose": n}], "length": 0}, 0)
            w = R.fk(p)
            if "bat" not in p.rot:
                del w["bat"]
            rows.append((w, []))
    else:
        set_name, name = args.preview.split("/", 1)
        cj = json.loads(clips.items[(set_name, name)].to_text())
        frames = [int(x) for x in args.frames.split(",")] if args.frames else list(
            range(0, int(cj["length"]) + 1, args.every))
        for f in frames:
            p = K.sample(poses_json, cj, f)
            if args.follow and "pelvis" in p.pos:
                px, py, pz = p.pos["pelvis"]
                p.pos["pelvis"] = (0.0, py, 0.0) if args.follow == "xz" else (px, py, 0.0)
            w = R.fk(p)
            if "bat" not in p.rot:
                del w["bat"]
            rows.append((w, []))
    V.render(rows, args.out)
    print("wrote", args.out, len(rows), "rows")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--preview")
    ap.add_argument("--pose")
    ap.add_argument("--every", type=int, default=4)
    ap.add_argument("--frames")
    ap.add_argument("--follow", help="xz or z: draw the pelvis back at the origin")
    ap.add_argument("--out", default="/tmp/clip_preview.png")
    ap.add_argument("--no-write", action="store_true")
    args = ap.parse_args()

    lib, clips = build_all()
    poses_json = lib.to_json()
    if not args.no_write:
        os.makedirs(ANIM, exist_ok=True)
        lib.write(os.path.join(ANIM, "poses.json"))
        for clip in clips.items.values():
            clip.write(ANIM)
        print("wrote %d poses and %d clips under %s" % (len(lib.poses), len(clips.items), ANIM))
    for p in check(lib, clips, poses_json):
        print("warning:", p)
    if args.preview or args.pose:
        preview(lib, clips, poses_json, args)


if __name__ == "__main__":
    main()
