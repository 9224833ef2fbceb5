#!/usr/bin/env python3
# Plays "Avoid cars, get the star" (scene Level19) by hand with the mouse, to check a person can
# win it: it only looks at the screen (the cars' bodies on each lane, the gold star), drags the
# banana onto the star that holds the traffic, then flicks it to a lane with no car near it, and
# into the star's lane once the star drives with nothing in front of it. The game's log is read
# only to learn that a game ended.
#
# usage: DISPLAY=:N cars.py GAME_LOG [--games N] [--shots DIR]
#   with the game started as: build/bin/game --scene Level19 --size 1280x720 ... > GAME_LOG
import argparse, os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, look  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=4)
ap.add_argument("--shots", help="save a picture of each game's end here")
args = ap.parse_args()

UNIT = min(H / 10.0, W / (160 / 9.0))
CX, CY = W / 2, H / 2
LANES = [CY - UNIT * y for y in (3.2, 1.6, 0, -1.6, -3.2)]
STOP = (CX - 4.5 * UNIT, CY - 1.6 * UNIT)  # the star that holds the traffic
DRAG = 2.4


def kind(r, g, b):
    """'car' for a car's body colour, 'gold' for a star, None for road, paint and banana."""
    if (r, g, b) in ((0x4A, 0xA8, 0xFF), (0xFF, 0x5C, 0x64), (0xFF, 0xA6, 0x3D), (0x4C, 0xD0, 0x7D),
                     (0x2F, 0x7B, 0xD6), (0xD2, 0x3A, 0x4A), (0xE0, 0x7B, 0x14), (0x2E, 0x9E, 0x57)):
        return "car"
    if r > 240 and 185 < g < 215 and b < 90:
        return "gold"
    return None


def lane_row(data, y, skip):
    """x of car and star pixels along the lane's middle (and a little above it), every 3 px."""
    cars, gold = [], []
    for dy in (-18, 0, 18):
        row = int(y + dy)
        for x in range(0, W, 3):
            if skip[0] <= x <= skip[1] and abs(row - skip[2]) < 45:
                continue  # the banana itself
            i = (row * W + x) * 4
            k = kind(data[i + R], data[i + G], data[i + B])
            if k == "car":
                cars.append(x)
            elif k == "gold":
                gold.append(x)
    return cars, gold


def play(log, mouse):
    # The banana starts in the middle; hold it and take it to the star.
    bx, by = CX, CY
    mx, my = CX, CY
    mouse.move(mx, my)
    time.sleep(0.2)
    mouse.hold(True)
    for i in range(1, 13):
        mouse.move(mx + (STOP[0] - bx) / DRAG * i / 12, my + (STOP[1] - by) / DRAG * i / 12)
        time.sleep(0.03)
    mx, my = mx + (STOP[0] - bx) / DRAG, my + (STOP[1] - by) / DRAG
    bx, by = STOP
    last = {}
    start = time.time()
    while time.time() - start < 120:
        won = log.ended()
        if won is not None:
            mouse.hold(False)
            return won
        data = look()
        lane = min(range(5), key=lambda i: abs(LANES[i] - by))
        danger, star = [], None
        for i, y in enumerate(LANES):
            cars, gold = lane_row(data, y, (bx - 50, bx + 50, by))
            near = [x for x in cars if abs(x - bx) < 3.3 * UNIT]
            danger.append(len(near))
            if gold:
                g = sum(gold) / len(gold)
                ahead = [x for x in cars if min(g, bx) < x < max(g, bx)]
                if not ahead and abs(g - bx) < 12 * UNIT:
                    star = i
        target = lane
        if star is not None and danger[star] == 0:
            target = star
        elif danger[lane]:
            free = [i for i in range(5) if danger[i] == 0]
            if free:
                target = min(free, key=lambda i: abs(i - lane))
        if target != lane:
            ty = LANES[target]
            my += (ty - by) / DRAG
            by = ty
            mouse.move(mx, my)
        time.sleep(0.02)
    mouse.hold(False)
    return None


def main():
    log = GameLog(args.log, "Level19")
    mouse = Mouse()
    results = []
    for n in range(args.games):
        log.skip()
        time.sleep(1.5)  # the scene (re)loads after an end
        won = play(log, mouse)
        results.append(won)
        print(f"game {n + 1}: {'won' if won else 'lost' if won is False else 'no end'}", flush=True)
        if args.shots:
            subprocess.run(["import", "-window", "root", os.path.join(args.shots, f"l19_end_{n + 1}.png")])
    print(f"{results.count(True)} won of {len(results)}")


main()
