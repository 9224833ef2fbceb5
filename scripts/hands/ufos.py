#!/usr/bin/env python3
# Plays "Destroy the ennemies" (scene Level50) by hand with the mouse, to check a person can win
# it: it only looks at the screen (the blue jet, the red saucers, the purple poison bottles),
# flies the jet level with the nearest saucer so its fish hit, and climbs or sinks out of the
# way of a poison that is coming at it. The game's log is read only to learn that a game ended.
#
# usage: DISPLAY=:N ufos.py GAME_LOG [--games N] [--shots DIR]
#   with the game started as: build/bin/game --scene Level50 ... > GAME_LOG
import argparse, math, os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, centre, look, mask, points, table, play_games, groups  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=6)
ap.add_argument("--shots", help="save a picture of each game's end here")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()

UNIT = min(H / 10.0, W / (160 / 9.0))  # the view is at least 10 units tall and 17.8 wide
JET = [(R, table(lambda v: v == 74)), (G, table(lambda v: v == 168)), (B, table(lambda v: v == 255))]
UFO = [(R, table(lambda v: v == 228)), (G, table(lambda v: v == 87)), (B, table(lambda v: v == 46))]
POISON = [(R, table(lambda v: v == 155)), (G, table(lambda v: v == 93)), (B, table(lambda v: v == 229))]
DANGER, SAFE = 1.6, 0.9 * UNIT  # seconds ahead; pixels of clearance between a poison and the jet


def blobs(pts, cell):
    """The middle and size of each group of pixels."""
    return [centre(g) + (len(g),) for g in groups(pts, cell)]


class Poisons:
    """Poison bottles matched from look to look, for their speeds in pixels a second."""

    def __init__(self):
        self.last, self.t = [], None

    def update(self, now, found):
        out = []
        for x, y, n in found:
            v = (0.0, 0.0)
            if self.last and self.t:
                near = min(self.last, key=lambda p: math.dist(p[:2], (x, y)))
                dt = now - self.t
                if math.dist(near[:2], (x, y)) < 0.6 * UNIT and dt > 0:
                    v = ((x - near[0]) / dt, (y - near[1]) / dt)
                    v = (0.5 * v[0] + 0.5 * near[2], 0.5 * v[1] + 0.5 * near[3])
            out.append((x, y, v[0], v[1]))
        self.last, self.t = out, now
        return out


def wanted(jx, jy, ufos, poisons):
    """The screen height to fly at: level with the nearest saucer, unless a poison crosses there."""
    target = min((u[1] for u in ufos), key=lambda y: abs(y - jy), default=jy)
    threats = []
    for x, y, vx, vy in poisons:
        if vx > -0.3 * UNIT or x < jx - 1.3 * UNIT:
            continue
        t = max(0.0, (x - (jx + 1.3 * UNIT)) / -vx)
        if t < DANGER:
            t2 = (x - (jx - 1.3 * UNIT)) / -vx
            y1, y2 = y + vy * t, y + vy * t2
            threats.append((min(y1, y2) - SAFE, max(y1, y2) + SAFE, t))
    best, cost_best = target, None
    for cand in range(int(1.2 * UNIT), int(H - 1.0 * UNIT), 6):
        cost = abs(cand - target) + 0.3 * abs(cand - jy)
        lo, hi = min(cand, jy), max(cand, jy)
        for a, b, t in threats:
            if a < cand < b:
                cost += 100 * UNIT + 200 * min(cand - a, b - cand)
            if lo < b and hi > a:
                leave = (min(b, cand) - jy if cand < jy else jy - max(a, cand)) / (3.5 * UNIT)
                if abs(leave) + 0.15 > t:
                    cost += 50 * UNIT
        if cost_best is None or cost < cost_best:
            best, cost_best = cand, cost
    return best


def play(log, mouse):
    t0 = time.time()
    tracker = Poisons()
    last_y, vy = None, 0.0
    last_t = None
    while time.time() - t0 < 60:
        won = log.ended()
        if won is not None:
            mouse.hold(False)
            return won
        now = time.time()
        data = look()
        # the menu button is the jet's blue too: not in the top right corner
        jet = [b for b in blobs(points(mask(data, JET), 3), 24)
               if b[2] > 40 and not (b[0] > W - 2.5 * UNIT and b[1] < 2.5 * UNIT)]
        if not jet:
            continue
        jx, jy, _ = max(jet, key=lambda b: b[2])
        ufos = [b for b in blobs(points(mask(data, UFO), 3), 24) if b[2] > 25]
        poisons = tracker.update(now, [b for b in blobs(points(mask(data, POISON), 2), 16) if b[2] > 6])
        if last_y is not None and now > last_t:
            vy = 0.6 * vy + 0.4 * (jy - last_y) / (now - last_t)
        last_y, last_t = jy, now
        goal = wanted(jx, jy, ufos, poisons)
        # screen y grows downwards: hold to climb when the goal is above where the jet is heading
        mouse.hold(jy + 0.2 * vy - goal > 0.1 * UNIT)
        if args.v:
            print(f"{now - t0:5.2f} jet {jy:.0f} goal {goal:.0f} ufos {len(ufos)} poisons {len(poisons)} {mouse.down}")
    mouse.hold(False)
    return None


def main():
    mouse = Mouse()
    mouse.move(W * 0.5, H * 0.5)
    play_games(args.log, "Level50", args.games, args.shots,
               lambda: len(points(mask(look(), JET), 9)) >= 60, lambda log, _: play(log, mouse))


main()
