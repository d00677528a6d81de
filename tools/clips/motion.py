"""Small helpers for procedural clips: value tables over frames, arm offsets that swing along
arcs, and writing computed poses as clip keys."""

import math

import posekit as K
import rigmath as R


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def _mix(a, b, t):
    if isinstance(a, (tuple, list)):
        return tuple(_mix(x, y, t) for x, y in zip(a, b))
    return a + (b - a) * t


def _segment(rows, f):
    """The two values of a (frame, value) table around frame f and the progress t between them;
    outside the table both ends are the nearest value."""
    if f <= rows[0][0]:
        return rows[0][1], rows[0][1], 0.0
    if f >= rows[-1][0]:
        return rows[-1][1], rows[-1][1], 0.0
    for (fa, va), (fb, vb) in zip(rows, rows[1:]):
        if fa <= f <= fb:
            return va, vb, (f - fa) / (fb - fa) if fb > fa else 0.0
    return rows[-1][1], rows[-1][1], 0.0


def table(rows, f, ease=smooth):
    """Value of a (frame, value) table at frame f; values may be numbers or tuples."""
    va, vb, t = _segment(rows, f)
    if va is vb:
        return va
    return _mix(va, vb, ease(t) if ease else t)


def arc_table(rows, f):
    """Like table() for 3D offsets, but turns the direction (slerp) and scales the length, so a
    hand swinging round the shoulder follows a circle instead of cutting across it."""
    va, vb, t = _segment(rows, f)
    if va is vb:
        return va
    la, lb = R.length(va), R.length(vb)
    da, db = R.norm(va), R.norm(vb)
    d = max(-1.0, min(1.0, R.dot(da, db)))
    ang = math.acos(d)
    if ang < 1e-4:
        dirv = da
    else:
        s = math.sin(ang)
        dirv = R.add(R.mul(da, math.sin((1 - t) * ang) / s), R.mul(db, math.sin(t * ang) / s))
    return R.mul(dirv, la + (lb - la) * t)


def key_from_pose(clip, frame, pose, ease="linear"):
    """A clip key carrying the whole computed pose as bone overrides."""
    clip.key(frame, bones=K.pose_json(pose), ease=ease)
