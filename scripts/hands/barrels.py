#!/usr/bin/env python3
# Plays "Throw at the right time" (scene Level41) by hand with the mouse, to check a person can
# win it: it only looks at the screen (the wooden barrels, their dark mouths), follows how fast
# the loaded barrel swings, and clicks when its mouth will point at the next barrel up. The
# game's log is read only to learn that a game ended.
#
# usage: DISPLAY=:N barrels.py GAME_LOG [--games N] [--shots DIR] [--latency S]
#   with the game started as: build/bin/game --scene Level41 ... > GAME_LOG
import argparse, math, os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, centre, look, mask, points, table, play_games, groups  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=6)
ap.add_argument("--shots", help="save a picture of each game's end here")
ap.add_argument("--latency", type=float, default=0.03, help="seconds from a click to the game seeing it")
ap.add_argument("--tolerance", type=float, default=3.0, help="degrees off the next barrel a shot may leave")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()

WOOD = [(R, table(lambda v: v == 201)), (G, table(lambda v: v == 139)), (B, table(lambda v: v == 85))]
MOUTH = [(R, table(lambda v: v == 107)), (G, table(lambda v: v == 91)), (B, table(lambda v: v == 123))]
# the last barrel is tinted green: nothing of its red and blue is left
GREEN = [(R, table(lambda v: v == 0)), (G, table(lambda v: v in (139, 200))), (B, table(lambda v: v == 0))]
GREEN_MOUTH = [(R, table(lambda v: v == 0)), (G, table(lambda v: v == 91)), (B, table(lambda v: v == 0))]
CELL = 16


def blobs(pts, margin):
    """Groups of pixels, biggest first; the side walls left out."""
    return groups([p for p in pts if margin < p[0] < W - margin], CELL)


def see(data):
    """The loaded (lowest) barrel's centre and the way its mouth points (degrees, 0 = up, positive
    to the left as the barrel turns anticlockwise), and the next barrel's centre."""
    wood = points(mask(data, WOOD), 2) + points(mask(data, GREEN), 2)
    barrels = [b for b in blobs(wood, 0.04 * W) if len(b) > 150][:3]
    if len(barrels) < 2:
        return None
    barrels.sort(key=lambda b: -centre(b)[1])
    low, up = centre(barrels[0]), centre(barrels[1])
    mouths = [p for p in points(mask(data, MOUTH), 1) + points(mask(data, GREEN_MOUTH), 1) if math.dist(p, low) < 120]
    if len(mouths) < 20:
        return None
    mx, my = centre(mouths)
    angle = math.degrees(math.atan2(-(mx - low[0]), low[1] - my))
    aim = math.degrees(math.atan2(-(up[0] - low[0]), low[1] - up[1]))
    return low, up, angle, aim


def gap(a, b):
    return (a - b + 180) % 360 - 180


def play(log, mouse):
    t0 = time.time()
    track = []
    shots = 0
    while time.time() - t0 < 120:
        won = log.ended()
        if won is not None:
            return won, shots
        now = time.time()
        s = see(look())
        if not s:
            track = []
            continue
        low, up, angle, aim = s
        track = [(t, a) for t, a in track if now - t < 0.08] + [(now, angle)]
        if len(track) < 3:
            continue
        (ta, aa), (tb, ab) = track[0], track[-1]
        rate = gap(ab, aa) / (tb - ta)  # degrees a second
        if abs(rate) < 20:
            continue  # still settling, or a barrel that waits
        # the time until the mouth crosses the aim, if it comes within the next look or two
        wait = gap(aim, angle) / rate - args.latency
        if not (0 <= wait < 0.05):
            continue
        time.sleep(wait)
        mouse.tap(W / 2, H * 0.55, 0.03)
        shots += 1
        if args.v:
            print(f"{now - t0:5.2f} shot {shots}: aim {aim:+.0f} at {rate:+.0f} deg/s", flush=True)
        time.sleep(0.9)  # the flight, and the camera moving up to the next pair
        track = []
    return None, shots


def main():
    mouse = Mouse()

    def one(log, _):
        won, shots = play(log, mouse)
        return won, f"after {shots} shots"

    play_games(args.log, "Level41", args.games, args.shots, lambda: see(look()), one)


main()
