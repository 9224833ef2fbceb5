#!/usr/bin/env python3
# Plays "Swallow apples, avoid poisons" (scene Level42) by hand with the mouse, to check a person
# can win it: it only looks at the screen near the cat's mouth and holds the left button while
# the ball coming in nearest is a red apple, lets go while it is a purple poison. The game's log
# is read only to learn that a game ended.
#
# usage: DISPLAY=:N apples.py GAME_LOG [--games N]
#   with the game started as: build/bin/game --scene Level42 --size 1280x720 ... > GAME_LOG
import argparse, os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, look, mask, points, table  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=4)
args = ap.parse_args()

UNIT = H / 13.0  # the view is at least 13 units tall; on 16:9 exactly
MOUTH = (W / 2 - 6.5 * UNIT, H / 2 + 3.56 * UNIT)
# Where incoming balls are watched: right of and above the mouth, a few units out.
RECT = (int(MOUTH[0] - 10), int(MOUTH[1] - 6 * UNIT), int(6 * UNIT), int(6 * UNIT + 20))
APPLE = [(R, table(lambda v: v > 180)), (G, table(lambda v: v < 90)), (B, table(lambda v: v < 100))]
POISON = [(R, table(lambda v: 125 < v < 180)), (G, table(lambda v: 65 < v < 120)), (B, table(lambda v: v > 200))]


def nearest(data, kind):
    best = None
    for x, y in points(mask(data, kind), 3, RECT[2]):
        d = (x + RECT[0] - MOUTH[0]) ** 2 + (y + RECT[1] - MOUTH[1]) ** 2
        best = d if best is None or d < best else best
    return best


mouse = Mouse()
mouse.move(W / 2, H / 3)
log = GameLog(args.log, "Level42")
log.skip()
results = []
while len(results) < args.games:
    data = look(rect=RECT)
    a, p = nearest(data, APPLE), nearest(data, POISON)
    if a is not None and (p is None or a < p):
        mouse.hold(True)
    elif p is not None:
        mouse.hold(False)
    end = log.ended()
    if end is not None:
        results.append(end)
        mouse.hold(False)
        print("won" if end else "lost", flush=True)
    time.sleep(0.004)
print(f"{sum(results)} of {len(results)} won")
