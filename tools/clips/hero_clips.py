#!/usr/bin/env python3
"""Writes the hero's animation clips (assets/Animation/Hero/*.json) from poses.

The hero figure (src/hero/HeroFigure.cpp) is a set of rigid pieces under
"Figure". A pose names a few joint angles; this script turns each key pose
into the pieces' local positions and rotations by forward kinematics, so a
clip is a list of (time, pose) keys. Change a pose or a timing here and run
  python3 tools/clips/hero_clips.py
to rewrite the clips; the game reads them as they are.

Joints (degrees, units): root dy/dz (lift, forward), pitch (+ leans forward,
about the feet or about the waist with pivot="waist"), roll (+ leans to the
hero's right); torso pitch/roll/yaw about the waist; head pitch/roll/yaw about
the neck; legs (leftLeg/rightLeg) swing about the hips (+ forward) and
spread (+ outward); arms (leftArm/rightArm) swing about the shoulders
(+ forward) and raise (+ outward).
"""
import json
import math
import os

# Rest layout of the figure: piece -> (position, euler z), as HeroFigure builds it.
REST = {
    "LeftLeg": ((-0.17, 0.36, 0.0), 0.0), "RightLeg": ((0.17, 0.36, 0.0), 0.0),
    "LeftShoe": ((-0.18, 0.1, 0.06), 0.0), "RightShoe": ((0.18, 0.1, 0.06), 0.0),
    "Body": ((0.0, 0.9, 0.0), 0.0), "Belly": ((0.0, 0.84, 0.24), 0.0), "Scarf": ((0.0, 1.2, 0.0), 0.0),
    "LeftArm": ((-0.46, 0.92, 0.0), -18.0), "RightArm": ((0.46, 0.92, 0.0), 18.0),
    "Head": ((0.0, 1.5, 0.0), 0.0),
}
HIP_Y, WAIST_Y, NECK_Y, SHOULDER_Y = 0.67, 0.6, 1.2, 1.2


def rx(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[1, 0, 0], [0, c, -s], [0, s, c]]


def ry(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[c, 0, s], [0, 1, 0], [-s, 0, c]]


def rz(a):
    c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def app(m, v):
    return tuple(sum(m[i][k] * v[k] for k in range(3)) for i in range(3))


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def sub(a, b):
    return tuple(x - y for x, y in zip(a, b))


def euler(m):
    """The engine's decomposition (m = Ry * Rx * Rz), degrees about 0."""
    sx = max(-1.0, min(1.0, -m[1][2]))
    x = math.asin(sx)
    if abs(sx) < 0.99999:
        y = math.atan2(m[0][2], m[2][2])
        z = math.atan2(m[1][0], m[1][1])
    else:
        y, z = math.atan2(-m[2][0], m[0][0]), 0.0
    return tuple(math.degrees(v) for v in (x, y, z))


def ident():
    return [[1, 0, 0], [0, 1, 0], [0, 0, 1]]


class Frame:
    def __init__(self, rot, origin):
        self.rot, self.origin = rot, origin

    def then(self, pivot, rot):
        """A joint at `pivot` (in this frame) turning by `rot`."""
        r = mul(self.rot, rot)
        o = add(self.origin, sub(app(self.rot, pivot), app(r, pivot)))
        return Frame(r, o)

    def place(self, pos, rest):
        return add(self.origin, app(self.rot, pos)), mul(self.rot, rest)


def ypr(pitch=0.0, roll=0.0, yaw=0.0):
    return mul(ry(yaw), mul(rx(pitch), rz(-roll)))


def solve(pose):
    g = lambda k, d=0.0: pose.get(k, d)
    pivot = (0.0, WAIST_Y if pose.get("pivot") == "waist" else 0.0, 0.0)
    root = Frame(ident(), (0.0, g("dy"), g("dz"))).then(pivot, ypr(g("pitch"), g("roll"), g("yaw")))
    torso = root.then((0.0, WAIST_Y, 0.0), ypr(g("torsoPitch"), g("torsoRoll"), g("torsoYaw")))
    head = torso.then((0.0, NECK_Y, 0.0), ypr(g("headPitch"), g("headRoll"), g("headYaw")))
    out = {}
    for name, (pos, z) in REST.items():
        rest = rz(z)
        if name in ("LeftLeg", "RightLeg", "LeftShoe", "RightShoe"):
            side = "left" if name.startswith("Left") else "right"
            sign = -1.0 if side == "left" else 1.0
            hip = (0.17 * sign, HIP_Y, 0.0)
            frame = root.then(hip, mul(rx(-g(side + "Leg")), rz(sign * g(side + "Spread"))))
        elif name in ("LeftArm", "RightArm"):
            side = "left" if name.startswith("Left") else "right"
            sign = -1.0 if side == "left" else 1.0
            shoulder = (0.37 * sign, SHOULDER_Y, 0.0)
            frame = torso.then(shoulder, mul(rx(-g(side + "Arm")), rz(sign * g(side + "Raise"))))
        elif name == "Head":
            frame = head
        else:
            frame = torso
        p, r = frame.place(pos, rest)
        out[name] = (p, euler(r))
    return out


def clip(name, length, keys, loop=False, ease="ease", events=()):
    """keys: [(time, pose)]; every piece gets position and rotation curves."""
    solved = [(t, solve(p)) for t, p in keys]
    curves = []
    for piece in REST:
        for ch, idx in (("position", 0), ("rotation", 1)):
            for axis, a in (("x", 0), ("y", 1), ("z", 2)):
                values = [round(s[piece][idx][a], 4) for _, s in solved]
                prev = None
                ks = []
                for (t, _), v in zip(solved, values):
                    if ch == "rotation" and prev is not None:  # the short way round
                        while v - prev > 180: v -= 360
                        while v - prev < -180: v += 360
                    ks.append([round(t, 4), round(v, 3)])
                    prev = v
                if all(abs(k[1] - ks[0][1]) < 1e-3 for k in ks) and abs(
                        ks[0][1] - (REST[piece][0][a] if ch == "position" else (REST[piece][1] if a == 2 else 0.0))) < 1e-3:
                    continue  # stays at rest
                curves.append({"path": "Figure/" + piece, "property": ch + "." + axis, "interpolation": ease,
                               "keys": ks})
    data = {"name": name, "length": length, "loop": loop, "curves": curves}
    if events:
        data["events"] = [{"time": t, "function": f} for t, f in events]
    return data


RUN_A = dict(leftLeg=38, rightLeg=-38, leftArm=-40, rightArm=40, torsoPitch=12, torsoYaw=-6, dy=0.0, headPitch=-6)
RUN_B = dict(leftLeg=-38, rightLeg=38, leftArm=40, rightArm=-40, torsoPitch=12, torsoYaw=6, dy=0.0, headPitch=-6)
UP = dict(dy=0.09)


def mix(*poses):
    out = {}
    for p in poses:
        out.update(p)
    return out


def run_cycle(extra=None, period=0.5):
    extra = extra or {}
    h = period / 4
    return [(0, mix(RUN_A, extra)), (h, mix(dict(RUN_A, leftLeg=0, rightLeg=0, leftArm=0, rightArm=0), UP, extra)),
            (2 * h, mix(RUN_B, extra)), (3 * h, mix(dict(RUN_B, leftLeg=0, rightLeg=0, leftArm=0, rightArm=0), UP, extra)),
            (period, mix(RUN_A, extra))]


TUCK = dict(dy=0.25, leftLeg=70, rightLeg=70, torsoPitch=25, leftArm=60, rightArm=60, headPitch=10)
CROUCH = dict(dy=-0.18, leftLeg=35, rightLeg=35, torsoPitch=30, leftArm=-30, rightArm=-30, pitch=8)
SLIDE = dict(pitch=-68, dy=0.12, leftLeg=62, rightLeg=58, torsoPitch=12, leftArm=-80, rightArm=-80, headPitch=40)
BALL = dict(pivot="waist", dy=-0.25, leftLeg=110, rightLeg=110, torsoPitch=50, leftArm=80, rightArm=80, headPitch=30)
SIT = dict(leftLeg=70, rightLeg=70, dy=-0.1, torsoPitch=18, leftArm=55, rightArm=55)
STAND = {}


def lean(direction, amount=18):
    return dict(roll=direction * amount, torsoRoll=direction * 6, leftRaise=20 + 10 * direction, rightRaise=20 - 10 * direction,
                leftLeg=10, rightLeg=-10)


CLIPS = {
    "None": clip("None", 0.8, [(0, STAND), (0.8, STAND)], loop=True),
    "Idle": clip("Idle", 1.6, [(0, STAND), (0.8, dict(torsoPitch=4, headPitch=-4, leftRaise=4, rightRaise=4, dy=-0.02)),
                               (1.6, STAND)], loop=True),
    "HomeIdle": clip("HomeIdle", 2.4, [(0, STAND), (0.4, dict(rightRaise=150, headRoll=8)),
                                       (0.7, dict(rightRaise=120, headRoll=8)), (1.0, dict(rightRaise=150, headRoll=8)),
                                       (1.3, dict(rightRaise=120, headRoll=8)), (1.7, STAND),
                                       (2.4, dict(torsoPitch=3, dy=-0.02))], loop=True),
    "Run": clip("Run", 0.5, run_cycle(), loop=True),
    "LookBack": clip("LookBack", 0.5, run_cycle(dict(headYaw=70, torsoYaw=20)), loop=True),
    "Start Run": clip("Start Run", 0.6, [(0, STAND), (0.25, CROUCH), (0.6, RUN_A)]),
    "Jump Start": clip("Jump Start", 0.6, [(0, RUN_A), (0.1, CROUCH), (0.25, dict(leftLeg=-20, rightLeg=-25, leftArm=-20,
                                                                                    rightArm=-20, leftRaise=60, rightRaise=60)),
                                           (0.6, TUCK)]),
    "BackJump": clip("BackJump", 0.6, [(0, CROUCH), (0.3, dict(pitch=-30, pivot="waist", leftRaise=90, rightRaise=90,
                                                                leftLeg=20, rightLeg=-10)), (0.6, TUCK)]),
    "FrontFlip": clip("FrontFlip", 0.6, [(0, CROUCH), (0.15, dict(BALL, pitch=0)), (0.3, dict(BALL, pitch=180)),
                                         (0.45, dict(BALL, pitch=300)), (0.6, dict(TUCK, pitch=360, pivot="waist"))]),
    "Jump Hold": clip("Jump Hold", 0.8, [(0, TUCK), (0.4, dict(TUCK, leftLeg=60, rightLeg=75, leftRaise=30, rightRaise=30)),
                                         (0.8, TUCK)], loop=True),
    "Landing": clip("Landing", 0.6, [(0, TUCK), (0.12, dict(CROUCH, dy=-0.25)), (0.35, dict(CROUCH, dy=-0.08)),
                                     (0.6, RUN_A)]),
    "Left Jump": clip("Left Jump", 0.6, [(0, RUN_A), (0.15, dict(lean(-1), dy=0.2)), (0.35, dict(lean(-1, 10), dy=0.1)),
                                         (0.6, RUN_A)]),
    "Right Jump": clip("Right Jump", 0.6, [(0, RUN_A), (0.15, dict(lean(1), dy=0.2)), (0.35, dict(lean(1, 10), dy=0.1)),
                                           (0.6, RUN_A)]),
    "Sliding": clip("Sliding", 0.6, [(0, RUN_A), (0.12, SLIDE), (0.6, dict(SLIDE, headPitch=35))]),
    "Rolling": clip("Rolling", 0.6, [(0, RUN_A), (0.1, BALL), (0.3, dict(BALL, pitch=180)), (0.5, dict(BALL, pitch=360)),
                                     (0.6, dict(BALL, pitch=360))]),
    "Rising": clip("Rising", 0.6, [(0, SLIDE), (0.25, CROUCH), (0.6, RUN_A)]),
    "Pedal": clip("Pedal", 0.5, [(0, dict(SIT, leftLeg=90, rightLeg=50)), (0.25, dict(SIT, leftLeg=50, rightLeg=90)),
                                 (0.5, dict(SIT, leftLeg=90, rightLeg=50))], loop=True, ease="linear"),
    "BikeLeft": clip("BikeLeft", 0.6, [(0, SIT), (0.2, dict(SIT, roll=-20, torsoRoll=-8)), (0.6, SIT)]),
    "BikeRight": clip("BikeRight", 0.6, [(0, SIT), (0.2, dict(SIT, roll=20, torsoRoll=8)), (0.6, SIT)]),
    "BikeJump": clip("BikeJump", 0.6, [(0, SIT), (0.2, dict(SIT, dy=0.2, torsoPitch=-10, leftRaise=40, rightRaise=40)),
                                       (0.6, SIT)]),
    "BikeSliding": clip("BikeSliding", 0.6, [(0, SIT), (0.15, dict(SIT, dy=-0.3, torsoPitch=60, headPitch=-30)),
                                             (0.6, dict(SIT, dy=-0.3, torsoPitch=60, headPitch=-30))]),
    "BikeSlidingRise": clip("BikeSlidingRise", 0.6, [(0, dict(SIT, dy=-0.3, torsoPitch=60, headPitch=-30)), (0.6, SIT)]),
    "Fly": clip("Fly", 1.0, [(0, dict(pitch=60, dy=0.3, leftRaise=80, rightRaise=80, leftArm=60, rightArm=60,
                                      leftLeg=-10, rightLeg=-20, headPitch=-50)),
                             (0.5, dict(pitch=55, dy=0.4, leftRaise=95, rightRaise=95, leftArm=60, rightArm=60,
                                        leftLeg=-20, rightLeg=-10, headPitch=-45)),
                             (1.0, dict(pitch=60, dy=0.3, leftRaise=80, rightRaise=80, leftArm=60, rightArm=60,
                                        leftLeg=-10, rightLeg=-20, headPitch=-50))], loop=True),
    # Deaths: trip (face down), plank (knocked onto the back), wall (flattened, sliding down).
    "FrontFall": clip("FrontFall", 0.6, [(0, RUN_A), (0.15, dict(pitch=35, leftLeg=-30, rightLeg=20, leftArm=70, rightArm=70)),
                                         (0.4, dict(pitch=88, dy=0.2, leftArm=150, rightArm=150, leftLeg=-10, rightLeg=-15,
                                                    headPitch=-30)),
                                         (0.6, dict(pitch=86, dy=0.22, leftArm=160, rightArm=160, leftSpread=10,
                                                    rightSpread=10, headPitch=-35))]),
    "HitPlank": clip("HitPlank", 0.6, [(0, RUN_A), (0.1, dict(pitch=-20, headPitch=-40, leftRaise=70, rightRaise=70)),
                                       (0.35, dict(pitch=-85, dy=0.25, leftRaise=100, rightRaise=100, leftLeg=30, rightLeg=40,
                                                   headPitch=-20)),
                                       (0.6, dict(pitch=-88, dy=0.22, leftRaise=110, rightRaise=110, leftLeg=20, rightLeg=25,
                                                  headRoll=20))]),
    "DyingHalf": clip("DyingHalf", 0.6, [(0, RUN_A), (0.08, dict(pitch=-8, leftRaise=120, rightRaise=120, leftSpread=25,
                                                                 rightSpread=25, headPitch=-10)),
                                         (0.6, dict(pitch=-5, dy=-0.35, leftRaise=130, rightRaise=130, leftSpread=35,
                                                    rightSpread=35, headRoll=15))]),
    "Dying": clip("Dying", 0.6, [(0, RUN_A), (0.2, dict(pitch=-40, leftRaise=90, rightRaise=90)),
                                 (0.6, dict(pitch=-88, dy=0.22, leftRaise=100, rightRaise=100, leftLeg=20, rightLeg=20))]),
    "CameraDying": clip("CameraDying", 0.6, [(0, RUN_A), (0.2, dict(dz=-0.4, dy=0.3, leftRaise=100, rightRaise=100,
                                                                    leftSpread=30, rightSpread=30)),
                                             (0.6, dict(dz=-0.8, dy=0.4, leftRaise=110, rightRaise=110, leftSpread=35,
                                                        rightSpread=35, headPitch=-15))]),
    "StickyDie": clip("StickyDie", 0.6, [(0, RUN_A), (0.2, dict(CROUCH, leftArm=90, rightArm=90)),
                                         (0.6, dict(CROUCH, dy=-0.3, leftArm=100, rightArm=100, headRoll=20))]),
    "Curtain": clip("Curtain", 0.6, [(0, RUN_A), (0.3, dict(pitch=-30, leftRaise=80, rightRaise=80)),
                                     (0.6, dict(pitch=-60, dy=0.1, leftRaise=100, rightRaise=100))]),
    # The stumble: a trip caught in time.
    "Stumble": clip("Stumble", 0.5, [(0, RUN_A), (0.12, dict(pitch=25, leftLeg=-20, rightLeg=30, leftArm=60, rightArm=-20,
                                                             leftRaise=40, rightRaise=40)),
                                     (0.3, dict(pitch=10, leftArm=20, rightArm=20, leftRaise=25, rightRaise=25)),
                                     (0.5, RUN_A)]),
    "JumpToBoss": clip("JumpToBoss", 0.6, [(0, CROUCH), (0.3, TUCK), (0.55, dict(CROUCH, leftArm=80, rightArm=80)),
                                           (0.6, dict(CROUCH, leftArm=80, rightArm=80))]),
    "JumpFromBoss": clip("JumpFromBoss", 0.6, [(0, CROUCH), (0.3, TUCK), (0.6, RUN_A)]),
    # The result screen: arms up and a hop, or head down.
    "Happy": clip("Happy", 1.0, [(0, STAND), (0.25, dict(dy=0.3, leftRaise=150, rightRaise=150, headPitch=-15)),
                                 (0.5, dict(leftRaise=140, rightRaise=140)),
                                 (0.75, dict(dy=0.3, leftRaise=150, rightRaise=150, headPitch=-15)), (1.0, STAND)],
                 loop=True),
    "Sad": clip("Sad", 1.6, [(0, dict(headPitch=30, torsoPitch=12, leftRaise=-10, rightRaise=-10)),
                             (0.8, dict(headPitch=34, headYaw=12, torsoPitch=16, leftRaise=-12, rightRaise=-12, dy=-0.03)),
                             (1.6, dict(headPitch=30, torsoPitch=12, leftRaise=-10, rightRaise=-10))], loop=True),
}


def main():
    folder = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "Animation", "Hero")
    os.makedirs(folder, exist_ok=True)
    for name, data in CLIPS.items():
        with open(os.path.join(folder, name.replace(" ", "") + ".json"), "w") as f:
            f.write(json.dumps(data, indent=None, separators=(",", ":")).replace('{"path"', '\n  {"path"') + "\n")


if __name__ == "__main__":
    main()
