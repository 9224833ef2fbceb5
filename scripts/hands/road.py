#!/usr/bin/env python3
# Plays "Roll on the road" (scene Level20) by hand, to check a person can win it with the keys:
# it only looks at the screen and taps A/D, like a player. It follows the road's dashed middle
# line a little ahead of the ball, and remembers which keys it held to know the ball's heading
# between looks (the ball's white band corrects it). The game's log is read only to learn that a
# game ended.
#
# usage: DISPLAY=:N road.py GAME_LOG [--games N] [--shots DIR]
#   with the game started as: build/bin/game --scene Level20 ... > GAME_LOG
# Needs libX11 and libxdo (xdotool's library): a look takes a few ms, not the 60 of `import`;
# --tools uses `import` and `xdotool` themselves (about 11 looks a second, still enough).
import argparse, math, os, subprocess, sys, time

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=10)
ap.add_argument("--shots", help="save a picture of each game's last look here")
ap.add_argument("--lookahead", type=float, default=1.7, help="units ahead along the middle line")
ap.add_argument("--latency", type=float, help="seconds from a look to the key taking effect (default: 0.035, measured with --tools)")
ap.add_argument("--tools", action="store_true", help="look with `import` and press with `xdotool` (slower, ~10 looks/s)")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()

SPEED, RATE = 6.5, math.radians(240)  # units/s, and a held key's turn rate


sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xscreen  # noqa: E402
from xscreen import B, G, R, W, H, key_down, key_up, mask, points, px, table  # noqa: E402


def look():
    return xscreen.look(args.tools)


WHITE = [(R, table(lambda v: v > 245)), (G, table(lambda v: v > 232)), (B, table(lambda v: v > 210))]
REDDISH = [(R, table(lambda v: v > 150)), (G, table(lambda v: v < 135)), (B, table(lambda v: v < 150))]
SAND = [(R, table(lambda v: 215 < v < 235)), (G, table(lambda v: 165 < v < 183)), (B, table(lambda v: 112 < v < 132))]


def px(data, x, y):
    i = (y * W + x) * 4
    return data[i + 2], data[i + 1], data[i]


def find_ball(data, near):
    """Centre of the biggest red patch (flowers have a little red too), near the last place if known."""
    pts = [p for p in points(mask(data, REDDISH)) if
           (lambda r, g, b: r - g > 50 and b - g > -35)(*px(data, *p))]
    if near:
        pts = [p for p in pts if abs(p[0] - near[0]) < 200 and abs(p[1] - near[1]) < 200]
    if len(pts) < 20:
        return None
    cells = {}
    for x, y in pts:
        cells.setdefault((x // 24, y // 24), []).append((x, y))
    key = max(cells, key=lambda k: sum(len(cells.get((k[0] + a, k[1] + b), [])) for a in (-1, 0, 1) for b in (-1, 0, 1)))
    blob = [q for a in (-1, 0, 1) for b in (-1, 0, 1) for q in cells.get((key[0] + a, key[1] + b), [])]
    if len(blob) < 20:
        return None
    return sum(p[0] for p in blob) / len(blob), sum(p[1] for p in blob) / len(blob), len(blob)


def band_axis(data, bx, by, unit):
    """The axis of the ball's white band (its heading, or the opposite), in math angles (y up)."""
    rad = 0.3 * unit
    band = []
    for y in range(int(by - rad), int(by + rad) + 1):
        for x in range(int(bx - rad), int(bx + rad) + 1):
            if (x - bx) ** 2 + (y - by) ** 2 > rad * rad or not (0 <= x < W and 0 <= y < H):
                continue
            r, g, b = px(data, x, y)
            if r > 200 and g > 185 and b > 170:
                band.append((x - bx, by - y))
    if len(band) < 8:
        return None
    mx = sum(p[0] for p in band) / len(band)
    my = sum(p[1] for p in band) / len(band)
    sxx = sum((p[0] - mx) ** 2 for p in band)
    syy = sum((p[1] - my) ** 2 for p in band)
    sxy = sum((p[0] - mx) * (p[1] - my) for p in band)
    # elongated enough to trust
    l1 = (sxx + syy) / 2 + math.sqrt(((sxx - syy) / 2) ** 2 + sxy ** 2)
    l2 = (sxx + syy) / 2 - math.sqrt(((sxx - syy) / 2) ** 2 + sxy ** 2)
    if l1 < 3 * max(l2, 1e-6):
        return None
    return 0.5 * math.atan2(2 * sxy, sxx - syy)


def wrap(a):
    return (a + math.pi) % (2 * math.pi) - math.pi


def middle_line(data, bx, by, unit):
    """Dash samples of the road's middle line, in units from the ball, y up: one per little cell."""
    cell = max(4, int(unit * 0.2))
    cells = {}
    for x, y in points(mask(data, WHITE), 2):
        if (x - bx) ** 2 + (y - by) ** 2 < (0.45 * unit) ** 2:
            continue  # the ball's own band
        c = cells.setdefault((x // cell, y // cell), [0, 0, 0])
        c[0] += x; c[1] += y; c[2] += 1
    return [((c[0] / c[2] - bx) / unit, (by - c[1] / c[2]) / unit) for c in cells.values() if c[2] >= 2]


def chain(pts, start, heading):
    """Walks the middle line forward from the ball: nearest sample ahead, then on from sample to sample."""
    ahead = [p for p in pts if (p[0] - start[0]) * math.cos(heading) + (p[1] - start[1]) * math.sin(heading) > -0.2
             and math.dist(p, start) < 2.5]
    if not ahead:
        return []
    cur = min(ahead, key=lambda p: math.dist(p, start))
    d = (math.cos(heading), math.sin(heading))
    path, used = [cur], {cur}
    while len(path) < 60:
        best = None
        for q in pts:
            if q in used:
                continue
            dx, dy = q[0] - cur[0], q[1] - cur[1]
            n = math.hypot(dx, dy)
            # a hard bend's dashes turn square: the next one can lie straight across
            if n < 0.05 or n > 1.0 or dx * d[0] + dy * d[1] < -0.15 * n:
                continue
            # straight on and far first; round a bend only when nothing lies straight on
            score = dx * d[0] + dy * d[1] + 0.3 * n
            if best is None or score > best[0]:
                best = (score, q, dx / n, dy / n)
        if not best:
            break
        _, cur, ux, uy = best
        d = (0.5 * d[0] + 0.5 * ux, 0.5 * d[1] + 0.5 * uy)
        n = math.hypot(*d)
        d = (d[0] / n, d[1] / n)
        used.add(cur)
        path.append(cur)
    return path


class Keys:
    def __init__(self):
        self.held, self.since, self.turned = None, time.time(), 0.0
        self.pulse, self.pulse_end = None, 0.0
        self.send_time = 0.04  # how long xdotool takes to press, measured as it goes

    def settle(self):
        if self.pulse:
            self.pulse.wait()
            self.pulse = None

    def busy(self):
        """A tap still under way (the band then shows a heading the count has already passed)."""
        return (self.pulse and self.pulse.poll() is None) or time.time() < self.pulse_end

    def tap(self, k, secs):
        """Holds k for secs then lets go, without waiting: between two slow looks a held key would
        swing the ball too far."""
        self.settle()
        now = time.time()
        self.account(now)
        cmd = (["keyup", self.held] if self.held and self.held != k else []) + \
              (["keydown", k] if self.held != k else []) + ["sleep", f"{secs:.3f}", "keyup", k]
        self.pulse = subprocess.Popen(["xdotool"] + cmd)
        self.pulse_end = now + self.send_time + secs + 0.03
        self.turned += {"a": 1, "d": -1}[k] * RATE * secs
        self.held, self.since = None, now

    def hold(self, k):
        if k == self.held:
            return
        self.settle()
        now = time.time()
        self.account(now)
        if args.tools:
            cmd = (["keyup", self.held] if self.held else []) + (["keydown", k] if k else [])
            subprocess.run(["xdotool"] + cmd)
            self.send_time = 0.7 * self.send_time + 0.3 * (time.time() - now)
        else:
            if self.held:
                key_up(self.held)
            if k:
                key_down(k)
        # the old key is taken to act until the new one is down
        self.account(time.time())
        self.held = k

    def account(self, now):
        """The heading change since the last call from the key held (left turns the ball anticlockwise)."""
        s = {"a": 1, "d": -1}.get(self.held, 0)
        self.turned += s * RATE * (now - self.since)
        self.since = now

    def direction(self):
        return {"a": 1, "d": -1}.get(self.held, 0)


def log_ends(path, offset):
    with open(path, errors="replace") as f:
        f.seek(offset)
        text = f.read()
        end = f.tell()
    for line in text.splitlines():
        if "finished with success in Level20" in line:
            return True, end
        if "finished with failure in Level20" in line:
            return False, end
    return None, offset


def wait_start(offset):
    """A new game: the ball sits just above the road's closed end (grass under the start)."""
    t0 = time.time()
    while time.time() - t0 < 10:
        won, offset = log_ends(args.log, offset)
        data = look()
        ball = find_ball(data, None)
        if ball:
            bx, by, _ = ball
            # the start end: sand under the ball, then grass within three units
            col = [px(data, int(bx) + 25, y) for y in range(int(by), min(H, int(by + 160)))]
            sand = [(226, 174, 122) == c for c in col]
            if sand and any(sand) and not sand[-1] and abs(bx - W / 2) < 40:
                # the road's width across the ball's row gives the scale
                row = [px(data, x, int(by)) for x in range(W)]
                xs = [x for x, c in enumerate(row) if abs(c[0] - 226) < 8 and abs(c[1] - 174) < 8]
                if xs:
                    return offset, (max(xs) - min(xs) + 6) / 2.8
        time.sleep(0.02)
    sys.exit("no new game seen")


def play(unit, offset):
    keys = Keys()
    heading = math.pi / 2
    last = None
    t0 = time.time()
    frames = 0
    look_time = 0.06 if args.tools else 0.005
    period = look_time
    while time.time() - t0 < 30:
        won, offset = log_ends(args.log, offset)
        if won is not None:
            keys.hold(None)
            return won, offset, time.time() - t0, frames
        tl = time.time()
        busy = keys.busy()
        data = look()
        look_time = 0.7 * look_time + 0.3 * (time.time() - tl)
        play.last_look = data
        frames += 1
        keys.account(tl)
        heading = math.pi / 2 + keys.turned if last is None else heading + keys.turned
        keys.turned = 0.0
        ball = find_ball(data, last)
        if not ball:
            continue
        bx, by, n = ball
        last = (bx, by)
        ax = band_axis(data, bx, by, unit)
        if ax is not None and time.time() - t0 > 1.0 and not busy:
            m = min((ax, ax + math.pi), key=lambda c: abs(wrap(c - heading)))
            if abs(wrap(m - heading)) < math.radians(40):
                heading = wrap(heading + 0.25 * wrap(m - heading))
        # where the ball will be when a key pressed now takes effect: half a look old, plus the press
        latency = args.latency if args.latency is not None else \
            look_time / 2 + keys.send_time + 0.012 if args.tools else 0.035
        hp = heading + keys.direction() * RATE * latency
        mid = (heading + hp) / 2
        p = (SPEED * latency * math.cos(mid), SPEED * latency * math.sin(mid))
        path = chain(middle_line(data, bx, by, unit), p, hp)
        target = None
        for q in path:
            if math.dist(q, p) >= args.lookahead:
                target = q
                break
        if target is None and path:
            target = path[-1]
        if target is None:
            keys.hold(None)
            continue
        err = wrap(math.atan2(target[1] - p[1], target[0] - p[0]) - hp)
        dead = math.radians(3)
        k = "a" if err > dead else "d" if err < -dead else None
        period = 0.8 * period + 0.2 * (time.time() - tl)
        if args.tools and k and abs(err) / RATE < period:
            keys.tap(k, abs(err) / RATE)
        else:
            keys.hold(k)
        if args.v:
            print(f"{time.time() - t0:5.2f} ball {bx:.0f},{by:.0f} hd {math.degrees(heading):4.0f} "
                  f"ax {'-' if ax is None else round(math.degrees(ax))} tgt {target[0]:.1f},{target[1]:.1f} "
                  f"err {math.degrees(err):4.0f} {keys.held} path {len(path)}", flush=True)
    keys.hold(None)
    return None, offset, time.time() - t0, frames


def save(path, data):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    out = bytearray(W * H * 3)
    out[0::3], out[1::3], out[2::3] = data[2::4], data[1::4], data[0::4]
    with open(path, "wb") as f:
        f.write(b"P6 %d %d 255\n" % (W, H) + bytes(out))


def main():
    offset = os.path.getsize(args.log)
    won_n = lost_n = 0
    for g in range(args.games):
        offset, unit = wait_start(offset)
        won, offset, took, frames = play(unit, offset)
        if args.shots:
            save(os.path.join(args.shots, f"game{g + 1}_{'won' if won else 'lost'}.ppm"), play.last_look)
        if won:
            won_n += 1
        else:
            lost_n += 1
        print(f"game {g + 1}: {'won' if won else 'lost'} after {took:.1f} s, {frames / max(took, 1e-3):.0f} looks/s, "
              f"scale {unit:.1f} px/unit", flush=True)
        time.sleep(0.55)
    print(f"won {won_n}, lost {lost_n}")
    sys.exit(0 if won_n else 1)


main()
