#!/usr/bin/env python3
# Plays "Take altitude" (scene Level51) by hand with the mouse, to check a person can win it: it
# only looks at the screen (the orange cat, the dark tunnel walls, the purple spiky balls, the
# gold star) and holds the button while the cat is below the tunnel's middle a little ahead (or
# below the far side of a ball, or the star). The game's log is read only to learn that a game
# ended.
#
# usage: DISPLAY=:N altitude.py GAME_LOG [--games N] [--shots DIR]
#   with the game started as: build/bin/game --scene Level51 ... > GAME_LOG
import argparse, os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, centre, look, mask, points, table, play_games  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=6)
ap.add_argument("--shots", help="save a picture of each game's end here")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()

UNIT = min(H / 10.0, W / (160 / 9.0))  # the view is at least 10 units tall and 17.8 wide


def exact(r, g, b):
    return [(R, table(lambda v: v == r)), (G, table(lambda v: v == g)), (B, table(lambda v: v == b))]


CAT, WALL, BALL, STAR = exact(255, 166, 61), exact(58, 46, 69), exact(155, 93, 229), exact(255, 200, 61)


def runs(line, y, step):
    """Rows where a column meets the walls' dark outline, nearest first, one per band crossed."""
    out, i = [], y
    while 0 <= i < len(line):
        i = line.rfind(1, 0, i) if step < 0 else line.find(1, i)
        if i < 0:
            break
        out.append(i)
        while 0 <= i < len(line) and line[i]:
            i += step
    return out


def middle(wall, x, y, gap):
    """The tunnel's middle in column x: between the nearest wall above row y and the nearest
    below (balls and stars are cleared from `wall` first), or the one wall on screen."""
    line = wall[int(min(max(x, 0), W - 1))::W]
    up, down = line.rfind(1, 0, int(y)), line.find(1, int(y))
    if up >= 0 and down >= 0:
        return (up + down) / 2, down - up
    if up >= 0:
        return up + gap / 2, None
    if down >= 0:
        return down - gap / 2, None
    return None, None


def clear(wall, pts, pad):
    """Takes out of the wall mask the box round these pixels (their outline is the walls' colour)."""
    if not pts:
        return
    x0, x1 = min(p[0] for p in pts) - pad, max(p[0] for p in pts) + pad
    y0, y1 = min(p[1] for p in pts) - pad, max(p[1] for p in pts) + pad
    x0, x1, y0, y1 = max(0, int(x0)), min(W, int(x1)), max(0, int(y0)), min(H, int(y1))
    for row in range(y0, y1):
        wall[row * W + x0:row * W + x1] = bytes(x1 - x0)


def measure_gap(wall, x, y):
    line = wall[int(x)::W]
    ups, downs = runs(line, int(y), -1), runs(line, int(y), 1)
    if ups and downs and 3 * UNIT < downs[0] - ups[0] < 9 * UNIT:
        return downs[0] - ups[0]
    return None


def play(log, mouse, gap):
    t0 = time.time()
    while time.time() - t0 < 60:
        won = log.ended()
        if won is not None:
            mouse.hold(False)
            return won
        data = look()
        cat = points(mask(data, CAT), 2)
        if len(cat) < 30:
            if args.v:
                print(f"{time.time() - t0:5.2f} no cat ({len(cat)})")
            # (a scene loading under a held button never sees it pressed: press afresh)
            mouse.hold(False)
            continue
        cx, cy = centre(cat)
        wall = bytearray(mask(data, WALL))
        # the cat's own outline is not a wall
        for row in range(max(0, int(cy - 0.8 * UNIT)), min(H, int(cy + 0.8 * UNIT))):
            a = row * W + max(0, int(cx - 1.0 * UNIT))
            wall[a:a + int(2.2 * UNIT)] = bytes(int(2.2 * UNIT))
        balls = [p for p in points(mask(data, BALL), 2) if cx < p[0] < cx + 4 * UNIT]
        star = [p for p in points(mask(data, STAR), 2) if cx - 0.5 * UNIT < p[0] < cx + 3 * UNIT]
        clear(wall, balls, 0.3 * UNIT)
        clear(wall, star, 0.5 * UNIT)
        mids = []
        for d in (0.8, 1.2, 1.6):
            m, seen_gap = middle(wall, cx + d * UNIT, cy, gap)
            if m is not None:
                mids.append(m)
            if seen_gap and 3 * UNIT < seen_gap < 9 * UNIT:
                gap = 0.95 * gap + 0.05 * seen_gap
        if not mids:
            if args.v:
                print(f"{time.time() - t0:5.2f} cat {cy:.0f}: no tunnel ahead")
            mouse.hold(False)
            continue
        aim = sum(mids) / len(mids)
        centre_line = aim
        if len(balls) > 10:
            by = centre(balls)[1]
            aim = centre_line + 1.1 * UNIT if by < centre_line else centre_line - 1.1 * UNIT
        if len(star) > 10:
            aim = centre(star)[1]
        # screen y grows downwards; hold while below the aim, let go above it, keep between
        if cy > aim + 0.15 * UNIT:
            mouse.hold(True)
        elif cy < aim - 0.15 * UNIT:
            mouse.hold(False)
        if args.v:
            print(f"{time.time() - t0:5.2f} cat {cy:.0f} aim {aim:.0f} {mouse.down}")
    mouse.hold(False)
    return None


def main():
    mouse = Mouse()
    mouse.move(W * 0.5, H * 0.6)

    def ready():
        data = look()
        cat = points(mask(data, CAT), 2)
        if len(cat) <= 30:
            return None
        cx, cy = centre(cat)
        # the tunnel's height, just ahead of the cat (its rainbow trails behind it)
        return measure_gap(mask(data, WALL), min(W - 1, cx + 1.2 * UNIT), cy)

    def one(log, gap):
        return play(log, mouse, gap), f"(tunnel {gap / UNIT:.1f} units)"

    play_games(args.log, "Level51", args.games, args.shots, ready, one)


main()
