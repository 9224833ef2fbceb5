#!/usr/bin/env python3
# Plays "Rocket!" (scene Level39) by hand with the mouse, to check a person can win it: it only
# looks at the screen (the rocket's white body and red nose, the purple rock of the corridor, the
# gold star) and holds the left button while the nose points lower than the climb that keeps the
# rocket on the corridor's middle line a little ahead. The game's log is read only to learn that
# a game ended.
#
# usage: DISPLAY=:N rocket.py GAME_LOG [--games N] [--shots DIR]
#   with the game started as: build/bin/game --scene Level39 ... > GAME_LOG
import argparse, math, os, subprocess, sys, time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xscreen import B, G, R, W, H, GameLog, Mouse, centre, look, mask, points, table, play_games  # noqa: E402

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=6)
ap.add_argument("--shots", help="save a picture of each game's last look here")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()

UNIT = H / 10.0  # measured from the corridor at the start of each game (the view shows more at 4:3)
GAP = 7.8  # the corridor's height between the two rock faces, in units
SPEED = 4.0  # units a second to the right

BODY = [(R, table(lambda v: v == 255)), (G, table(lambda v: v == 248)), (B, table(lambda v: v == 236))]
NOSE = [(R, table(lambda v: v == 255)), (G, table(lambda v: v == 92)), (B, table(lambda v: v == 100))]
OUTLINE = [(R, table(lambda v: v == 58)), (G, table(lambda v: v == 46)), (B, table(lambda v: v == 69))]
GOLD = [(R, table(lambda v: v > 240)), (G, table(lambda v: 180 < v < 225)), (B, table(lambda v: v < 90))]


def rocket(data, w=W):
    body = points(mask(data, BODY), 2, w)
    if len(body) < 30:
        return None
    bx, by = centre(body)
    body = [p for p in body if abs(p[0] - bx) < UNIT and abs(p[1] - by) < UNIT]
    nose = [p for p in points(mask(data, NOSE), 1, w) if abs(p[0] - bx) < UNIT and abs(p[1] - by) < UNIT]
    if len(body) < 30 or len(nose) < 5:
        return None
    bx, by = centre(body)
    nx, ny = centre(nose)
    return bx, by, math.degrees(math.atan2(by - ny, nx - bx))


def faces(line, y, step):
    """Rows where the column meets a rock face's dark outline, nearest first, one per line crossed."""
    out, i = [], y
    while 0 <= i < len(line):
        i = line.rfind(1, 0, i) if step < 0 else line.find(1, i)
        if i < 0:
            break
        out.append(i)
        while 0 <= i < len(line) and line[i]:
            i += step
    return out


def middle(outline, x, y, rocket_box, w):
    """The corridor's middle in the screen column x: the pair of faces above and below row y whose
    distance is the corridor's height (a missile or the rocket's own outline lies between them)."""
    x = int(min(max(x, 0), w - 1))
    line = bytearray(outline[x::w])
    x0, y0, x1, y1 = rocket_box
    if x0 <= x <= x1:
        line[max(0, int(y0)):int(y1)] = bytes(len(line[max(0, int(y0)):int(y1)]))
    y = int(min(max(y, 0), H - 1))
    ups, downs = faces(line, y, -1)[:6], faces(line, y, 1)[:6]
    best = None
    for u in ups:
        for d in downs:
            err = abs(d - u - GAP * UNIT)
            if err < 0.6 * UNIT and (best is None or err < best[0]):
                best = (err, (u + d) / 2)
    if best:
        return best[1]
    # one face off the screen: the nearest face on screen, if the other would be off it
    if ups and not downs and ups[0] + GAP * UNIT > H:
        return ups[0] + GAP / 2 * UNIT
    if downs and not ups and downs[0] - GAP * UNIT < 0:
        return downs[0] - GAP / 2 * UNIT
    return None


def star_ahead(data, rx, w):
    pts = [p for p in points(mask(data, GOLD), 3, w) if rx + 0.6 * UNIT < p[0] < rx + 3 * UNIT]
    return centre(pts) if len(pts) > 15 else None


def calibrate(data, r):
    """Pixels a unit, from the flat run-up: the two rock faces over the rocket are GAP apart."""
    global UNIT
    outline = mask(data, OUTLINE)
    line = bytearray(outline[max(0, int(r[0]) - 110)::W])  # behind the rocket and its flame
    ups, downs = faces(line, int(r[1]), -1), faces(line, int(r[1]), 1)
    if ups and downs and 0.4 * H < downs[0] - ups[0] < H:
        UNIT = (downs[0] - ups[0]) / GAP
    print(f"{UNIT:.1f} px a unit", flush=True)


def play(log, mouse):
    t0 = time.time()
    last = None
    while time.time() - t0 < 60:
        won = log.ended()
        if won is not None:
            mouse.hold(False)
            return won, last
        # only the strip from just behind the rocket to the look-ahead: quicker looks
        data = look(rect=(X0, 0, XW, H))
        last = data
        r = rocket(data, XW)
        if not r:
            continue
        rx, ry, angle = r
        outline = mask(data, OUTLINE)
        box = (rx - 0.7 * UNIT, ry - 0.7 * UNIT, rx + 0.7 * UNIT, ry + 0.7 * UNIT)
        mids = [m for d in (0.5, 1.0, 1.5, 2.0, 2.5) if (m := middle(outline, rx + d * UNIT, ry, box, XW)) is not None]
        now, ahead = middle(outline, rx, ry, box, XW), middle(outline, rx + 2.5 * UNIT, ry, box, XW)
        if not mids or now is None or ahead is None:
            mouse.hold(angle < 0)
            continue
        aim = sum(mids) / len(mids)
        star = star_ahead(data, rx, XW)
        if star:
            aim = star[1]
        slope = (now - ahead) / (2.5 * UNIT)  # screen y grows downwards
        climb = SPEED * slope + 2.5 * (ry - aim) / UNIT  # units a second, up
        # the nose turns ~2.4 degrees a frame: allow for the press arriving a frame or two late
        lead = 4 if mouse.down else -4
        mouse.hold(angle + lead < climb * 10)
        if args.v:
            print(f"{time.time() - t0:5.2f} y={ry:.0f} aim={aim:.0f} ang={angle:5.1f} want={climb * 10:5.1f} {mouse.down}")
    mouse.hold(False)
    return None, last


def main():
    mouse = Mouse()
    mouse.move(W / 2, H * 0.8)

    def ready():
        r = rocket(look())
        if not r:
            return None
        # a new game: measure it, and look only at the strip round the rocket from now on
        global X0, XW
        calibrate(look(), r)
        X0 = max(0, int(r[0] - 1.2 * UNIT))
        XW = min(W - X0, int(4.4 * UNIT))
        return r

    play_games(args.log, "Level39", args.games, args.shots, ready, lambda log, _: play(log, mouse)[0])


main()
