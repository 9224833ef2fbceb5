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
import argparse, ctypes, math, os, sys, time

ap = argparse.ArgumentParser()
ap.add_argument("log")
ap.add_argument("--games", type=int, default=5)
ap.add_argument("--shots", help="save a picture of each game's last look here")
ap.add_argument("-v", action="store_true")
args = ap.parse_args()


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int), ("format", ctypes.c_int),
                ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int), ("depth", ctypes.c_int),
                ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                          ctypes.c_ulong, ctypes.c_int]
x11.XDestroyImage.argtypes = [ctypes.POINTER(XImage)]
x11.XDisplayWidth.argtypes = x11.XDisplayHeight.argtypes = [ctypes.c_void_p, ctypes.c_int]
xdo_lib = ctypes.CDLL("libxdo.so.3")
xdo_lib.xdo_new.restype = ctypes.c_void_p
xdo_lib.xdo_new.argtypes = [ctypes.c_char_p]
for f in (xdo_lib.xdo_send_keysequence_window_down, xdo_lib.xdo_send_keysequence_window_up):
    f.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p, ctypes.c_uint]

dpy = x11.XOpenDisplay(os.environ["DISPLAY"].encode())
if not dpy:
    sys.exit("no display")
root = x11.XDefaultRootWindow(dpy)
W, H = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
xdo = xdo_lib.xdo_new(os.environ["DISPLAY"].encode())
UNIT = H / 10.0  # the view is 10 units high on 16:9
LANES = [-6, -2, 2, 6]
SPEED = 6.5  # units a second


def look():
    im = x11.XGetImage(dpy, root, 0, 0, W, H, 0xFFFFFFFF, 2)
    c = im.contents
    data = ctypes.string_at(c.data, c.bytes_per_line * c.height)
    x11.XDestroyImage(im)
    return data  # BGRX


def table(test):
    return bytes(1 if test(v) else 0 for v in range(256))


def mask(data, tests):
    m = None
    for ch, t in tests:
        v = int.from_bytes(data[ch::4].translate(t), "big")
        m = v if m is None else m & v
    return m.to_bytes(W * H, "big")


def points(m, step=3):
    out, i = [], 0
    while True:
        i = m.find(1, i)
        if i < 0:
            return out
        out.append((i % W, i // W))
        i += step


B, G, R = 0, 1, 2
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
            xdo_lib.xdo_send_keysequence_window_up(xdo, 0, self.held.encode(), 0)
        if k:
            xdo_lib.xdo_send_keysequence_window_down(xdo, 0, k.encode(), 0)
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
