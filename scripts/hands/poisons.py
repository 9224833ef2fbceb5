#!/usr/bin/env python3
# Plays "Avoid poisons" (scene Level30) by hand, to check a person can win it with the keys: it
# only looks at the screen (the blue car, the green spills) and holds A or D, like a player. It
# picks the free lane of the next row nearest the car and reads the car's heading from its
# sideways speed between looks, turning it towards that lane. The game's log is read only to learn that a game
# ended.
#
# usage: DISPLAY=:N poisons.py GAME_LOG [--games N] [--shots DIR]
#   with the game started as: build/bin/game --scene Level30 --size 1280x720 ... > GAME_LOG
# Needs libX11 and libxdo (xdotool's library).
import argparse, math, os, sys, time

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=5)
ap.add_argument("--shots", help="save a picture of each game's last look here")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, key_down, key_up, look, mask, table  # noqa: E402
from xscreen import points as all_points  # noqa: E402


def points(m, step=3):
    return all_points(m, step)


UNIT = H / 10.0  # the view is 10 units high on 16:9
LANES = [-6, -2, 2, 6]
SPEED = 6.5  # units a second


CAR_BLUE = [(R, table(lambda v: 55 < v < 95)), (G, table(lambda v: 150 < v < 185)), (B, table(lambda v: v > 230))]
SPILL = [(R, table(lambda v: 120 < v < 160)), (G, table(lambda v: v > 205)), (B, table(lambda v: 50 < v < 100))]


def world_x(px):
    return (px - W / 2) / UNIT


def find_car(data):
    pts = [p for p in points(mask(data, CAR_BLUE)) if p[1] > H / 3]
    if len(pts) < 30:
        return None
    return sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts)


def next_row(data, car_y):
    """Blocked lanes of the nearest row of spills not yet passed (screen y grows downwards)."""
    pts = [p for p in points(mask(data, SPILL)) if p[1] < car_y + 1.4 * UNIT]
    if not pts:
        return None
    row_y = max(p[1] for p in pts)  # the lowest spill pixel belongs to the nearest row
    row = [p for p in pts if p[1] > row_y - 1.3 * UNIT]
    blocked = {l for l in LANES if any(abs(world_x(p[0]) - l) < 1.2 for p in row)}
    return blocked, (car_y - row_y) / UNIT


class Keys:
    held = None

    def hold(self, k):
        if k == self.held:
            return
        if self.held:
            key_up(self.held)
        if k:
            key_down(k)
        self.held = k


def log_end(offset):
    with open(args.log, errors="replace") as f:
        f.seek(offset)
        text = f.read()
        end = f.tell()
    for line in text.splitlines():
        if "finished with success in Level30" in line:
            return True, end
        if "finished with failure in Level30" in line:
            return False, end
    return None, offset


def play(offset):
    keys = Keys()
    last, target = None, None
    t0 = time.time()
    data = None
    while time.time() - t0 < 40:
        won, offset = log_end(offset)
        if won is not None:
            keys.hold(None)
            return won, offset, time.time() - t0, data
        tl = time.time()
        data = look()
        car = find_car(data)
        if not car:
            continue
        x = world_x(car[0])
        vx = 0.0
        if last:
            dt = tl - last[1]
            vx = (x - last[0]) / dt if dt > 0 else 0.0
        last = (x, tl)
        row = next_row(data, car[1])
        nearest = min(LANES, key=lambda l: abs(l - x))
        if row:
            blocked, ahead = row
            free = [l for l in LANES if l not in blocked]
            if free:
                target = min(free, key=lambda l: abs(l - x))
        if target is None:
            target = nearest
        # The heading the sideways speed shows (left positive), and the one that brings the car
        # onto its lane: steeper the further it is, never more than 60 degrees.
        heading = math.degrees(math.asin(max(-1.0, min(1.0, -vx / SPEED))))
        want = max(-60.0, min(60.0, math.degrees(math.atan2(-(target - x), 2.2))))
        if heading < want - 6:
            keys.hold("a")
        elif heading > want + 6:
            keys.hold("d")
        else:
            keys.hold(None)
        if args.v:
            print(f"x {x:5.2f} heading {heading:5.1f} target {target} want {want:5.1f} key {keys.held}")
        time.sleep(0.004)
    keys.hold(None)
    return None, offset, time.time() - t0, data


offset = os.path.getsize(args.log)  # only games that end from now on
results = []
for n in range(args.games):
    won, offset, secs, data = play(offset)
    results.append(won)
    print(f"game {n + 1}: {'won' if won else 'lost' if won is False else 'no end'} in {secs:.1f} s", flush=True)
    if args.shots and data:
        os.makedirs(args.shots, exist_ok=True)
        rgb = bytearray(W * H * 3)
        rgb[0::3], rgb[1::3], rgb[2::3] = data[2::4], data[1::4], data[0::4]
        path = os.path.join(args.shots, f"game{n + 1}.ppm")
        with open(path, "wb") as f:
            f.write(b"P6 %d %d 255\n" % (W, H) + bytes(rgb))
    time.sleep(1.5)  # the wipe and the reload
print(f"{sum(1 for r in results if r)} won of {len(results)}")
