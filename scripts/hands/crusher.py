#!/usr/bin/env python3
# Plays "Do not get crushed" (scene Level36) by hand, to check a person can win it: it only looks
# at the screen (the green open pieces of the crusher, the cat's fur) and, while the crusher
# hangs, taps the arrow buttons with the mouse (or presses the arrow keys) until the cat stands
# under the nearest open piece. The game's log is read only to learn that a game ended.
#
# usage: DISPLAY=:N crusher.py GAME_LOG [--games N] [--keys]
#   with the game started as: build/bin/game --scene Level36 ... > GAME_LOG
import argparse, os, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, centre, key_down, key_up, look, mask, points, table  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=3)
ap.add_argument("--keys", action="store_true", help="the arrow keys instead of the buttons")
args = ap.parse_args()

# The view keeps 16.2 x 12 units visible, centred 1.5 above the world's middle.
UNIT = min(H / 12, W / 16.2)
TOP = int(H / 2 - (4.5 - 1.5) * UNIT)  # above the highest grass, under the hanging crusher
BUTTON = 1.35 * UNIT
OPEN = [(R, table(lambda v: 60 <= v <= 110)), (G, table(lambda v: 120 <= v <= 180)), (B, table(lambda v: 95 <= v <= 140))]
FUR = [(R, table(lambda v: v >= 225)), (G, table(lambda v: 120 <= v <= 165)), (B, table(lambda v: 30 <= v <= 75))]

mouse = Mouse()
log = GameLog(args.log, "Level36")
log.skip()
results = []


def step(left):
    if args.keys:
        k = "Left" if left else "Right"
        key_down(k), time.sleep(0.02), key_up(k)
    else:
        mouse.tap(BUTTON if left else W - BUTTON, H - BUTTON, 0.02)
    time.sleep(0.03)


while len(results) < args.games:
    end = log.ended()
    if end is not None:
        results.append(end)
        print("won" if end else "lost", flush=True)
        continue
    top = look(rect=(0, 0, W, TOP))
    open_pts = points(mask(top, OPEN), 7)
    # every piece open (the opening drop) or none: nothing to do
    if not open_pts or len(open_pts) > W * TOP / 7 / 6:
        time.sleep(0.02)
        continue
    row = look(rect=(0, TOP, W, int(3.5 * UNIT)))
    fur = centre(points(mask(row, FUR), 3))
    if not fur:
        continue
    ox = centre(open_pts)[0]
    n = round(abs(ox - fur[0]) / UNIT)
    for _ in range(n):
        step(ox < fur[0])
print(f"{sum(results)} won of {len(results)}")
