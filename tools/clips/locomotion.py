"""Walking and running from footsteps: planted feet, heel strike, toe roll, swing arcs.

A Track holds a pelvis path (keyed position, yaw and lean over time) and the footsteps (when
each foot is down and where). pose_at(t) places the feet with the leg IK and lets a caller
supply the upper body. Cycles are made by planning periodic steps along a straight path and
sampling them relative to the moving pelvis, so one builder serves the looping "run" and
"walk" clips and the long run-ups that travel.
"""

import bisect
import math

import posekit as K
import rigmath as R


def smooth(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


class Gait:
    """cadence in steps per second; duty = fraction of a (two-step) cycle each foot is down."""

    def __init__(self, cadence, duty, width=0.1, lift=0.12, heel=-12.0, toe=35.0, roll=0.3,
                 bob=0.02, height=0.92, run=False, kick=0.0, splay=6.0):
        self.cadence, self.duty, self.width, self.lift = cadence, duty, width, lift
        self.heel, self.toe, self.roll, self.bob, self.height = heel, toe, roll, bob, height
        self.run, self.kick, self.splay = run, kick, splay


class Step:

    def __init__(self, side, down, up, x, z, yaw, lift=None, heel=None, toe=None, roll=None):
        self.side, self.down, self.up, self.x, self.z, self.yaw = side, down, up, x, z, yaw
        self.lift, self.heel, self.toe, self.roll = lift, heel, toe, roll


class Track:
    """Pelvis keys: (t, (x, y, z), yaw). Heights come from the keys; the gait bob is added
    between steps when bob_gait is set."""

    def __init__(self):
        self.pkeys = []
        self.steps = {"L": [], "R": []}
        self.gait_at = None  # function t -> Gait (for swing lift and pitch values)
        self.phase_at = None  # function t -> step phase (for bob and arm swing)

    def pelvis_key(self, t, pos, yaw=0.0):
        self.pkeys.append((t, pos, yaw))
        self.pkeys.sort(key=lambda k: k[0])

    def pelvis(self, t):
        ks = self.pkeys
        if t <= ks[0][0]:
            return ks[0][1], ks[0][2]
        if t >= ks[-1][0]:
            return ks[-1][1], ks[-1][2]
        i = bisect.bisect_right([k[0] for k in ks], t) - 1
        a, b = ks[i], ks[i + 1]
        u = (t - a[0]) / (b[0] - a[0])
        # Catmull-Rom through neighbours keeps the speed continuous across keys
        p0 = ks[i - 1][1] if i > 0 else a[1]
        p3 = ks[i + 2][1] if i + 2 < len(ks) else b[1]
        t0 = ks[i - 1][0] if i > 0 else a[0] - (b[0] - a[0])
        t3 = ks[i + 2][0] if i + 2 < len(ks) else b[0] + (b[0] - a[0])
        dt = b[0] - a[0]
        m1 = R.mul(R.sub(b[1], p0), dt / (b[0] - t0))
        m2 = R.mul(R.sub(p3, a[1]), dt / (t3 - a[0]))
        h00, h10 = 2 * u**3 - 3 * u**2 + 1, u**3 - 2 * u**2 + u
        h01, h11 = -2 * u**3 + 3 * u**2, u**3 - u**2
        pos = R.add(R.add(R.mul(a[1], h00), R.mul(m1, h10)), R.add(R.mul(b[1], h01),
                                                                       R.mul(m2, h11)))
        yaw = a[2] + (b[2] - a[2]) * smooth(u)
        return pos, yaw

    def add_step(self, step):
        self.steps[step.side].append(step)
        self.steps[step.side].sort(key=lambda s: s.down)

    def foot_goal(self, side, t, gait):
        """Ankle goal of one foot at time t (root space) as a posekit foot goal."""
        steps = self.steps[side]
        prev = None
        nxt = None
        for s in steps:
            if s.down <= t <= s.up:
                return self._stance(s, t, gait)
            if s.up < t:
                prev = s
            elif s.down > t and nxt is None:
                nxt = s
        if prev is None and nxt is None:
            raise ValueError("no steps for " + side)
        if prev is None:
            return self._stance(nxt, nxt.down, gait)
        if nxt is None:
            return self._stance(prev, prev.up, gait)
        return self._swing(prev, nxt, t, gait)

    def _roll(self, s, u, gait):
        """Stance: heel strike, flat, toe roll. u in [0, 1] over the stance."""
        yaw = s.yaw
        heel = gait.heel if s.heel is None else s.heel
        toe = gait.toe if s.toe is None else s.toe
        roll = gait.roll if s.roll is None else s.roll
        if u < 0.15:
            pitch = heel * (1 - smooth(u / 0.15))
        elif u > 1 - roll:
            pitch = toe * smooth((u - (1 - roll)) / roll)
        else:
            pitch = 0.0
        return yaw, pitch

    def _stance(self, s, t, gait):
        u = 0.0 if s.up <= s.down else (t - s.down) / (s.up - s.down)
        yaw, pitch = self._roll(s, u, gait)
        if pitch > 0:  # toe stays where the flat foot's toe was
            fwd = (math.sin(math.radians(yaw)), 0.0, math.cos(math.radians(yaw)))
            toe = (s.x + fwd[0] * 0.22, s.z + fwd[2] * 0.22)
            return K.foot(toe[0], toe[1], yaw=yaw, pitch=pitch, toe=True)
        return K.foot(s.x, s.z, yaw=yaw, pitch=pitch)

    def _swing(self, a, b, t, gait):
        u = (t - a.up) / (b.down - a.up)
        # leave with the toe-off pitch, arrive with the heel-strike pitch
        _, p0 = self._roll(a, 1.0, gait)
        _, p1 = self._roll(b, 0.0, gait)
        fwd0 = (math.sin(math.radians(a.yaw)), math.cos(math.radians(a.yaw)))
        start = (a.x + fwd0[0] * 0.22 * (1 - math.cos(math.radians(p0))),
                 a.z + fwd0[1] * 0.22 * (1 - math.cos(math.radians(p0))))
        y0 = 0.22 * math.sin(math.radians(p0))
        if gait.run:  # the heel kicks up behind before the knee drives through
            uz = 0.6 * u + 0.4 * smooth(u)
            lift = gait.lift * math.sin(math.pi * min(1.0, u**0.75))
        else:
            uz = smooth(u)
            lift = gait.lift * math.sin(math.pi * u)
        if a.lift is not None:
            lift = a.lift * math.sin(math.pi * u)
        x = start[0] + (b.x - start[0]) * uz
        z = start[1] + (b.z - start[1]) * uz
        y = y0 * (1 - smooth(u * 2)) + lift
        yaw = a.yaw + (b.yaw - a.yaw) * uz
        pitch = p0 + (p1 - p0) * smooth(u * 1.4)
        if gait.run:
            pitch = p0 + (p1 - p0) * smooth(u * 1.2)
        return K.foot(x, z, yaw=yaw, pitch=pitch, lift=y)


def plan_steps(track, t0, t1, cadence_at, gait_at, first="L", phase0=0.0):
    """Plans alternating steps between t0 and t1 along the pelvis path.

    cadence_at(t) -> steps per second; each foot lands so that it sits under its hip at the
    middle of its stance. Returns the step phase function used for the bob and arm swing."""
    dt = 1.0 / 200.0
    times = [t0]
    phases = [phase0]
    t = t0
    while t < t1 + 1.0:
        t += dt
        phases.append(phases[-1] + cadence_at(t) * dt)
        times.append(t)

    def phase_at(tt):
        i = min(len(times) - 1, max(0, int((tt - t0) / dt)))
        return phases[i]

    def time_of(ph):
        i = bisect.bisect_left(phases, ph)
        return times[min(i, len(times) - 1)]

    n = math.ceil(phase0 - 1e-9)
    sides = ("L", "R") if first == "L" else ("R", "L")
    while True:
        td = time_of(n)
        if td > t1:
            break
        g = gait_at(td)
        stance = 2.0 * g.duty / cadence_at(td)
        tu = td + stance
        mid = td + stance * 0.5
        (px, _, pz), yaw = track.pelvis(mid)
        side = sides[(n - math.ceil(phase0 - 1e-9)) % 2]
        off = -g.width if side == "L" else g.width
        c, s = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
        # right vector of a heading yaw is (cos, -sin) in (x, z)
        fx, fz = px + off * c, pz - off * s
        # the ankle sits a little behind the mid-foot under the hip
        fx -= 0.06 * s
        fz -= 0.06 * c
        splay = -g.splay if side == "L" else g.splay
        track.add_step(Step(side, td, tu, fx, fz, yaw + splay))
        n += 1
    track.phase_at = phase_at
    track.gait_at = gait_at
    return phase_at


def legs_spec(track, t, gait, bob=True):
    """Pelvis and feet goals of the track at time t."""
    pos, yaw = track.pelvis(t)
    x, y, z = pos
    if bob and track.phase_at is not None:
        ph = track.phase_at(t)
        frac = ph - math.floor(ph)
        if gait.run:
            y -= gait.bob * math.cos(2 * math.pi * (frac - gait.duty))
        else:
            y += gait.bob * math.cos(2 * math.pi * (frac - gait.duty))
    return {
        "pelvis": (x, y, z),
        "footL": track.foot_goal("L", t, gait),
        "footR": track.foot_goal("R", t, gait),
    }, yaw


def swing_of(track, t):
    """+1 when the left leg is forward (right arm forward), -1 for the right leg."""
    if track.phase_at is None:
        return 0.0
    return math.cos(math.pi * track.phase_at(t))


def arms_for_swing(sw, amp=35.0, elbow=70.0, elbow_amp=20.0, bias=-8.0, spread=8.0):
    """Arm Euler values for a swing value: the arm opposite the forward leg swings forward."""
    r = bias - amp * sw
    l = bias + amp * sw
    return {
        "upperArm_R": (r, 0.0, spread),
        "upperArm_L": (l, 0.0, -spread),
        "lowerArm_R": (-(elbow + elbow_amp * max(0.0, sw)), 0.0, 0.0),
        "lowerArm_L": (-(elbow + elbow_amp * max(0.0, -sw)), 0.0, 0.0),
        "hand_R": (0.0, 0.0, 0.0),
        "hand_L": (0.0, 0.0, 0.0),
    }


def in_place_cycle(gait, frames, speed, upper, fps=25.0, keys_every=2):
    """Poses of a looping in-place cycle: list of (frame, Pose), frame 0 .. frames.

    upper(sw, frac) -> clip_def fragment (spine, chest, rot..., look) for the swing value and the
    cycle fraction. The cycle is planned on a straight run at `speed` and sampled relative to
    the pelvis, so the stance foot slides back at exactly that speed."""
    period = frames / fps
    cadence = 2.0 / period
    track = Track()
    span = period * 4
    track.pelvis_key(-span, (0.0, gait.height, -span * speed))
    track.pelvis_key(0.0, (0.0, gait.height, 0.0))
    track.pelvis_key(span, (0.0, gait.height, span * speed))
    track.pelvis_key(2 * span, (0.0, gait.height, 2 * span * speed))
    plan_steps(track, -span, span + period, lambda t: cadence, lambda t: gait, "L",
               phase0=-span * cadence)
    out = []
    for f in range(0, frames + 1, keys_every):
        t = (f % frames) / fps + period  # a cycle in the middle of the planned stretch
        clip_def, _ = legs_spec(track, t, gait)
        shift = clip_def["pelvis"][2]
        clip_def["pelvis"] = (clip_def["pelvis"][0], clip_def["pelvis"][1], 0.0)
        for side in ("footL", "footR"):
            g = clip_def[side]
            g["z"] -= shift
        sw = swing_of(track, t)
        clip_def.update(upper(sw, (f % frames) / frames))
        out.append((f, K.build(clip_def)))
    return out
