#!/usr/bin/env python3
# Plays "Release at the right time" (scene Level40) by hand with the mouse, to check a person can
# win it: it only looks at the screen (the orange ball, the wooden baskets), follows how fast the
# ball's basket and the target below slide, and clicks when the ball, dropped now, would come down
# between the target's walls. The game's log is read only to learn that a game ended.
#
# usage: DISPLAY=:N release.py GAME_LOG [--games N] [--shots DIR] [--latency S]
#   with the game started as: build/bin/game --scene Level40 ... > GAME_LOG
import argparse, math, os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, centre, look, mask, points, table, play_games  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=6)
ap.add_argument("--shots", help="save a picture of each game's end here")
ap.add_argument("--latency", type=float, default=0.03, help="seconds from a click to the game seeing it")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()

TURN = 2.0  # units from the screen's edge where a basket turns back
BALL_RADIUS, INNER_HALF, GRAVITY = 0.38, 1.3, 9.81 * 2  # units, units, units/s² (the ball falls at twice gravity)
BALL = [(R, table(lambda v: v == 255)), (G, table(lambda v: v == 140)), (B, table(lambda v: v == 46))]
WOOD = [(R, table(lambda v: v == 240)), (G, table(lambda v: v == 162)), (B, table(lambda v: v == 78))]


def see(data):
    """The ball's centre and radius in pixels, and the target basket below it: its middle and rim."""
    ball = points(mask(data, BALL), 2)
    if len(ball) < 20:
        return None
    bx, by = centre(ball)
    radius = max(max(abs(p[0] - bx) for p in ball), max(abs(p[1] - by) for p in ball))
    unit = radius / BALL_RADIUS
    wood = points(mask(data, WOOD), 3)
    # the ball lies on its basket's floor (before the first landing it hangs above it: no touch then)
    floor = [p for p in wood if abs(p[0] - bx) < radius and 0 < p[1] - (by + radius) < 0.35 * unit]
    if not floor:
        return None
    wood = [p for p in wood if p[1] > by + 2 * unit]
    if len(wood) < 20:
        return None
    top = min(p[1] for p in wood)
    target = [p for p in wood if p[1] < top + 1.4 * unit]  # the nearest basket below only
    xs = [p[0] for p in target]
    return bx, by, unit, (min(xs) + max(xs)) / 2, top


class Track:
    """Positions over the last looks, for speeds in pixels a second."""

    def __init__(self):
        self.items = []

    def add(self, t, x):
        self.items.append((t, x))
        self.items = [i for i in self.items if t - i[0] < 0.1]

    def speed(self):
        """None across a turn at an edge: the two halves of the window must agree."""
        if len(self.items) < 4:
            return None
        (t0, x0), (tm, xm), (t1, x1) = self.items[0], self.items[len(self.items) // 2], self.items[-1]
        if not (t0 < tm < t1):
            return None
        a, b = (xm - x0) / (tm - t0), (x1 - xm) / (t1 - tm)
        if a * b < 0:
            return None
        return (x1 - x0) / (t1 - t0)


def reflect(x, lo, hi):
    """A basket sliding on past a turning point comes back from it."""
    for _ in range(4):
        if x > hi:
            x = 2 * hi - x
        elif x < lo:
            x = 2 * lo - x
    return x


def landing(rim, unit):
    """How far from the target's middle the dropped ball really came down (to tune --latency)."""
    t = time.time()
    while time.time() - t < 1.0:
        data = look()
        ball = points(mask(data, BALL), 2)
        wood = [p for p in points(mask(data, WOOD), 3) if abs(p[1] - rim) < 1.2 * unit]
        if ball and wood:
            bx, by = centre(ball)
            if by > rim - 0.2 * unit:
                xs = [p[0] for p in wood]
                print(f"      came down {(bx - (min(xs) + max(xs)) / 2) / unit:+.2f} u from the middle")
                return
    print("      not seen coming down")


def play(log, mouse):
    t0 = time.time()
    ball_track, target_track = Track(), Track()
    rest_since, rest_y = None, None
    while time.time() - t0 < 90:
        won = log.ended()
        if won is not None:
            return won
        now = time.time()
        s = see(look())
        if not s:
            rest_since, rest_y = None, None
            continue
        bx, by, unit, tx, rim = s
        # resting: the ball's height has stayed put a while (a landing has settled, the target's speed is new)
        if rest_y is None or abs(by - rest_y) > 0.1 * unit:
            rest_since, rest_y = now, by
            ball_track, target_track = Track(), Track()
        ball_track.add(now, bx)
        target_track.add(now, tx)
        vb, vt = ball_track.speed(), target_track.speed()
        if args.v and int(now * 10) != int((now - 0.03) * 10):
            print(f"{now - t0:5.2f} ball {bx:.0f},{by:.0f} target {tx:.0f} rest {now - rest_since:.2f} vb {vb} vt {vt}")
        if vb is None or vt is None or now - rest_since < 1.1:
            continue
        fall = math.sqrt(2 * max(rim - by - BALL_RADIUS * unit, 0) / unit / GRAVITY)
        # where the ball comes down against the target's middle, released t seconds from now
        lead = 0.35 * unit if abs(vt) > 0.2 * unit else 0

        # baskets turn back 2 units from the screen's edges
        lo, hi = TURN * unit, W - TURN * unit

        def miss(t):
            ahead = reflect(tx + vt * (t + fall), lo, hi)
            side = lead if reflect(tx + vt * (t + fall + 0.05), lo, hi) > ahead else -lead
            return reflect(bx + vb * t, lo, hi) - (ahead + side)

        window = (INNER_HALF - BALL_RADIUS) * unit * 0.6
        rel = vb - vt
        L = args.latency
        if abs(rel) < 0.3 * unit:
            wait = 0 if abs(miss(L)) < window else None
        else:
            # the moment in the next few hundredths the miss crosses zero, found by stepping
            wait = None
            for i in range(8):
                a, b = miss(L + i * 0.01), miss(L + (i + 1) * 0.01)
                if abs(a) < window and (a == 0 or a * b <= 0 or abs(a) < abs(b) < window * 0.5):
                    wait = i * 0.01 + (abs(a) / (abs(a) + abs(b)) * 0.01 if a * b < 0 else 0)
                    break
        if wait is None:
            continue
        time.sleep(wait)
        mouse.tap(W / 2, H / 2, 0.03)
        if args.v:
            print(f"{now - t0:5.2f} release: miss {miss(L + wait) / unit:+.2f} u, vb {vb / unit:+.1f} vt {vt / unit:+.1f} u/s, fall {fall:.2f} s")
        rest_since, rest_y = None, None
        if args.v:
            landing(rim, unit)
        else:
            time.sleep(0.5)
    return None


def main():
    mouse = Mouse()
    play_games(args.log, "Level40", args.games, args.shots, lambda: see(look()), lambda log, _: play(log, mouse))


main()
