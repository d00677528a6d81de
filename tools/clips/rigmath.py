"""Vector, rotation and rig maths for the clip generator.

Mirrors the game's own conventions: left-handed space (x right, y up, z forward), Euler degrees
applied as Ry * Rx * Rz, the humanoid bone table, forward kinematics and two-bone limb IK.
"""

import math

# ---------------------------------------------------------------- vectors (tuples of 3 floats)


def add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def mul(a, s):
    return (a[0] * s, a[1] * s, a[2] * s)


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def length(a):
    return math.sqrt(dot(a, a))


def norm(a):
    n = length(a)
    return (0.0, 0.0, 0.0) if n < 1e-9 else mul(a, 1.0 / n)


def lerp(a, b, t):
    return add(a, mul(sub(b, a), t))


def dist(a, b):
    return length(sub(a, b))


# ---------------------------------------------------------------- 3x3 rotation matrices (rows)


def mat_mul(a, b):
    return tuple(
        tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))


def mat_vec(m, v):
    return (dot(m[0], v), dot(m[1], v), dot(m[2], v))


def mat_t(m):
    return tuple(tuple(m[j][i] for j in range(3)) for i in range(3))


IDENTITY = ((1.0, 0.0, 0.0), (0.0, 1.0, 0.0), (0.0, 0.0, 1.0))


def rot_x(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((1.0, 0.0, 0.0), (0.0, c, -s), (0.0, s, c))


def rot_y(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, 0.0, s), (0.0, 1.0, 0.0), (-s, 0.0, c))


def rot_z(deg):
    c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
    return ((c, -s, 0.0), (s, c, 0.0), (0.0, 0.0, 1.0))


def euler(e):
    """The game's Quaternion::Euler(x, y, z) as a matrix: z first, then x, then y."""
    return mat_mul(rot_y(e[1]), mat_mul(rot_x(e[0]), rot_z(e[2])))


def to_euler(m):
    """Inverse of euler(): angles (x, y, z) in degrees, x in [-90, 90]."""
    sx = max(-1.0, min(1.0, -m[1][2]))
    x = math.degrees(math.asin(sx))
    if abs(sx) < 0.9999:
        y = math.degrees(math.atan2(m[0][2], m[2][2]))
        z = math.degrees(math.atan2(m[1][0], m[1][1]))
    else:  # gimbal lock: fold z into y
        z = 0.0
        y = math.degrees(math.atan2(-m[2][0], m[0][0]))
    return (x, y, z)


def from_axes(xa, ya, za):
    """Matrix whose columns are the given (orthonormal) local axes in parent space."""
    return ((xa[0], ya[0], za[0]), (xa[1], ya[1], za[1]), (xa[2], ya[2], za[2]))


def col(m, i):
    return (m[0][i], m[1][i], m[2][i])


def look_rotation(forward, up=(0.0, 1.0, 0.0)):
    """Rotation whose +z is forward and +y is as close to up as possible."""
    z = norm(forward)
    x = norm(cross(up, z))
    if length(x) < 1e-6:
        x = norm(cross((0.0, 0.0, 1.0), z))
    y = cross(z, x)
    return from_axes(x, y, z)


def axis_rotation(down_dir, fwd_hint):
    """Rotation whose -y points along down_dir and +z is as close to fwd_hint as possible."""
    y = mul(norm(down_dir), -1.0)
    z = sub(fwd_hint, mul(y, dot(fwd_hint, y)))
    if length(z) < 1e-6:
        z = sub((0.0, 0.0, 1.0), mul(y, y[2]))
        if length(z) < 1e-6:
            z = (1.0, 0.0, 0.0)
    z = norm(z)
    x = cross(y, z)
    return from_axes(x, y, z)


# ---------------------------------------------------------------- quaternions (x, y, z, w)


def mat_to_quat(m):
    tr = m[0][0] + m[1][1] + m[2][2]
    if tr > 0:
        s = math.sqrt(tr + 1.0) * 2
        return ((m[2][1] - m[1][2]) / s, (m[0][2] - m[2][0]) / s, (m[1][0] - m[0][1]) / s, 0.25 * s)
    if m[0][0] > m[1][1] and m[0][0] > m[2][2]:
        s = math.sqrt(1.0 + m[0][0] - m[1][1] - m[2][2]) * 2
        return (0.25 * s, (m[0][1] + m[1][0]) / s, (m[0][2] + m[2][0]) / s, (m[2][1] - m[1][2]) / s)
    if m[1][1] > m[2][2]:
        s = math.sqrt(1.0 + m[1][1] - m[0][0] - m[2][2]) * 2
        return ((m[0][1] + m[1][0]) / s, 0.25 * s, (m[1][2] + m[2][1]) / s, (m[0][2] - m[2][0]) / s)
    s = math.sqrt(1.0 + m[2][2] - m[0][0] - m[1][1]) * 2
    return ((m[0][2] + m[2][0]) / s, (m[1][2] + m[2][1]) / s, 0.25 * s, (m[1][0] - m[0][1]) / s)


def quat_to_mat(q):
    x, y, z, w = q
    return ((1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)),
            (2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)),
            (2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)))


def slerp(a, b, t):
    d = sum(a[i] * b[i] for i in range(4))
    if d < 0:
        b, d = tuple(-c for c in b), -d
    if d > 0.9995:
        r = tuple(a[i] + (b[i] - a[i]) * t for i in range(4))
    else:
        th = math.acos(d)
        s = math.sin(th)
        wa, wb = math.sin((1 - t) * th) / s, math.sin(t * th) / s
        r = tuple(a[i] * wa + b[i] * wb for i in range(4))
    n = math.sqrt(sum(c * c for c in r))
    return tuple(c / n for c in r)


def angle_between(ma, mb):
    qa, qb = mat_to_quat(ma), mat_to_quat(mb)
    d = min(1.0, abs(sum(qa[i] * qb[i] for i in range(4))))
    return math.degrees(2 * math.acos(d))


# ---------------------------------------------------------------- the humanoid rig

# bone: (parent, rest local position, segment vector in the bone's own space)
BONES = {
    "pelvis": (None, (0.0, 0.95, 0.0), (0.0, 0.12, 0.0)),
    "spine": ("pelvis", (0.0, 0.12, 0.0), (0.0, 0.18, 0.0)),
    "chest": ("spine", (0.0, 0.18, 0.0), (0.0, 0.22, 0.0)),
    "neck": ("chest", (0.0, 0.22, 0.0), (0.0, 0.08, 0.0)),
    "head": ("neck", (0.0, 0.08, 0.0), (0.0, 0.24, 0.0)),
    "upperArm_L": ("chest", (-0.19, 0.18, 0.0), (0.0, -0.29, 0.0)),
    "lowerArm_L": ("upperArm_L", (0.0, -0.29, 0.0), (0.0, -0.26, 0.0)),
    "hand_L": ("lowerArm_L", (0.0, -0.26, 0.0), (0.0, -0.09, 0.0)),
    "upperArm_R": ("chest", (0.19, 0.18, 0.0), (0.0, -0.29, 0.0)),
    "lowerArm_R": ("upperArm_R", (0.0, -0.29, 0.0), (0.0, -0.26, 0.0)),
    "hand_R": ("lowerArm_R", (0.0, -0.26, 0.0), (0.0, -0.09, 0.0)),
    "upperLeg_L": ("pelvis", (-0.1, -0.05, 0.0), (0.0, -0.44, 0.0)),
    "lowerLeg_L": ("upperLeg_L", (0.0, -0.44, 0.0), (0.0, -0.43, 0.0)),
    "foot_L": ("lowerLeg_L", (0.0, -0.43, 0.0), (0.0, 0.0, 0.22)),
    "upperLeg_R": ("pelvis", (0.1, -0.05, 0.0), (0.0, -0.44, 0.0)),
    "lowerLeg_R": ("upperLeg_R", (0.0, -0.44, 0.0), (0.0, -0.43, 0.0)),
    "foot_R": ("lowerLeg_R", (0.0, -0.43, 0.0), (0.0, 0.0, 0.22)),
    "bat": ("hand_R", (0.0, -0.06, 0.02), (0.0, -0.86, 0.0)),
}
ORDER = list(BONES.keys())  # parents always come before children
HUMAN = [b for b in ORDER if b != "bat"]

UPPER_ARM, LOWER_ARM, HAND = 0.29, 0.26, 0.09
UPPER_LEG, LOWER_LEG = 0.44, 0.43
ANKLE_HEIGHT = 0.03  # ankle height with the leg straight and the pelvis at rest
GRIP = (0.0, -0.06, 0.02)  # bat attachment in hand_R space
BAT_LENGTH = 0.86


class Pose:
    """Local rotation (Euler degrees) and optional local position per bone."""

    def __init__(self):
        self.rot = {}
        self.pos = {}

    def copy(self):
        p = Pose()
        p.rot = dict(self.rot)
        p.pos = dict(self.pos)
        return p

    def local(self, bone):
        parent, rest, _ = BONES[bone]
        return self.pos.get(bone, rest), euler(self.rot.get(bone, (0.0, 0.0, 0.0)))


def fk(pose, bones=ORDER):
    """World (root-space) position and rotation matrix of every bone."""
    out = {}
    for b in bones:
        parent = BONES[b][0]
        lp, lr = pose.local(b)
        if parent is None:
            out[b] = (lp, lr)
        else:
            pp, pr = out[parent]
            out[b] = (add(pp, mat_vec(pr, lp)), mat_mul(pr, lr))
    return out


def world_of(pose, bone):
    chain = []
    b = bone
    while b is not None:
        chain.append(b)
        b = BONES[b][0]
    return fk(pose, list(reversed(chain)))[bone]


def set_world_rot(pose, bone, world_rot):
    """Sets the bone's local rotation so that its world rotation becomes world_rot."""
    parent = BONES[bone][0]
    pr = IDENTITY if parent is None else world_of(pose, parent)[1]
    pose.rot[bone] = to_euler(mat_mul(mat_t(pr), world_rot))


def segment_end(world, bone):
    p, r = world[bone]
    return add(p, mat_vec(r, BONES[bone][2]))


def solve_two_bone(pose, upper, lower, target, bend, kind):
    """Places the end of lower (its child's joint) at target.

    bend: direction (root space) the knee or elbow should point to. kind "leg": the lower
    segment folds backwards (positive x), "arm": forwards (negative x).
    Returns the distance by which the target was out of reach (0 when reached).
    """
    l1, l2 = (UPPER_LEG, LOWER_LEG) if kind == "leg" else (UPPER_ARM, LOWER_ARM)
    parent = BONES[upper][0]
    pw = world_of(pose, parent)
    root = add(pw[0], mat_vec(pw[1], pose.pos.get(upper, BONES[upper][1])))
    to = sub(target, root)
    d = length(to)
    miss = max(0.0, d - (l1 + l2) * 0.9995)
    d = min(max(d, abs(l1 - l2) + 1e-3), (l1 + l2) * 0.9995)
    dn = norm(to)
    b = sub(bend, mul(dn, dot(bend, dn)))
    if length(b) < 1e-6:
        b = sub((0.0, 0.0, 1.0), mul(dn, dn[2]))
    b = norm(b)
    cos_a = (l1 * l1 + d * d - l2 * l2) / (2 * l1 * d)
    a = math.acos(max(-1.0, min(1.0, cos_a)))
    joint = add(root, add(mul(dn, l1 * math.cos(a)), mul(b, l1 * math.sin(a))))
    end = add(root, mul(dn, d))
    d1 = norm(sub(joint, root))
    d2 = norm(sub(end, joint))
    perp = sub(d2, mul(d1, dot(d2, d1)))
    if length(perp) < 1e-6:
        zhint = mul(b, -1.0) if kind == "arm" else b
    else:
        zhint = perp if kind == "arm" else mul(perp, -1.0)
    ru = axis_rotation(d1, zhint)
    pose.rot[upper] = to_euler(mat_mul(mat_t(pw[1]), ru))
    zu = col(ru, 2)
    theta = math.degrees(math.atan2(-dot(d2, zu), dot(d2, d1)))
    pose.rot[lower] = (theta, 0.0, 0.0)
    return miss
