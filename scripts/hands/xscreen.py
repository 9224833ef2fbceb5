# The eyes and hands of the screen-reading players: looks at the whole X screen in a few ms
# (libX11) and presses keys and the mouse (libxdo), so a script can react like a person.
# `import` and `xdotool` would do the same at ~10 looks a second, too slow for the quick games.
import ctypes, os, subprocess, sys, time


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
xdo_lib.xdo_move_mouse.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int, ctypes.c_int]
for f in (xdo_lib.xdo_mouse_down, xdo_lib.xdo_mouse_up):
    f.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int]

dpy = x11.XOpenDisplay(os.environ.get("DISPLAY", "").encode())
if not dpy:
    sys.exit("no display")
root = x11.XDefaultRootWindow(dpy)
W, H = x11.XDisplayWidth(dpy, 0), x11.XDisplayHeight(dpy, 0)
xdo = xdo_lib.xdo_new(os.environ["DISPLAY"].encode())
B, G, R = 0, 1, 2


def look(tools=False, rect=None):
    """The screen (or the rectangle x, y, w, h of it) as BGRX bytes, 4 a pixel: a smaller
    rectangle makes every later step faster."""
    if rect:
        x, y, w, h = rect
        im = x11.XGetImage(dpy, root, x, y, w, h, 0xFFFFFFFF, 2)
        c = im.contents
        data = ctypes.string_at(c.data, c.bytes_per_line * c.height)
        x11.XDestroyImage(im)
        return data
    if tools:
        d = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
        rgb = d.split(b"\n", 3)[3]
        out = bytearray(W * H * 4)
        out[2::4], out[1::4], out[0::4] = rgb[0::3], rgb[1::3], rgb[2::3]
        return bytes(out)
    im = x11.XGetImage(dpy, root, 0, 0, W, H, 0xFFFFFFFF, 2)
    c = im.contents
    data = ctypes.string_at(c.data, c.bytes_per_line * c.height)
    x11.XDestroyImage(im)
    return data


def table(test):
    return bytes(1 if test(v) else 0 for v in range(256))


def mask(data, tests):
    """Pixels where every channel passes its test, as one byte a pixel (0/1)."""
    m = None
    for ch, t in tests:
        v = int.from_bytes(data[ch::4].translate(t), "big")
        m = v if m is None else m & v
    return m.to_bytes(len(data) // 4, "big")


def points(m, step=1, w=None):
    out, i = [], 0
    while True:
        i = m.find(1, i)
        if i < 0:
            return out
        out.append((i % (w or W), i // (w or W)))
        i += step


def px(data, x, y, w=None):
    i = (y * (w or W) + x) * 4
    return data[i + 2], data[i + 1], data[i]


def centre(pts):
    if not pts:
        return None
    return sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts)


def groups(pts, cell):
    """Pixels grouped by touching square cells of `cell` pixels, biggest group first."""
    cells = {}
    for x, y in pts:
        cells.setdefault((x // cell, y // cell), []).append((x, y))
    seen, out = set(), []
    for c in cells:
        if c in seen:
            continue
        stack, group = [c], []
        seen.add(c)
        while stack:
            cx, cy = stack.pop()
            group += cells[(cx, cy)]
            for n in ((cx + 1, cy), (cx - 1, cy), (cx, cy + 1), (cx, cy - 1)):
                if n in cells and n not in seen:
                    seen.add(n)
                    stack.append(n)
        out.append(group)
    return sorted(out, key=len, reverse=True)


def key_down(k):
    xdo_lib.xdo_send_keysequence_window_down(xdo, 0, k.encode(), 0)


def key_up(k):
    xdo_lib.xdo_send_keysequence_window_up(xdo, 0, k.encode(), 0)


class Mouse:
    """One finger: the left button, held or not."""

    def __init__(self):
        # a button left down by an earlier run would swallow our first press
        xdo_lib.xdo_mouse_up(xdo, 0, 1)
        self.down = False

    def move(self, x, y):
        xdo_lib.xdo_move_mouse(xdo, int(x), int(y), 0)

    def hold(self, down):
        if down == self.down:
            return
        (xdo_lib.xdo_mouse_down if down else xdo_lib.xdo_mouse_up)(xdo, 0, 1)
        self.down = down

    def tap(self, x=None, y=None, secs=0.05):
        if x is not None:
            self.move(x, y)
        self.hold(True)
        time.sleep(secs)
        self.hold(False)


class GameLog:
    """Reads the game's log only to learn that a game ended, and how."""

    def __init__(self, path, level):
        self.path, self.level, self.offset = path, level, 0

    def skip(self):
        with open(self.path, errors="replace") as f:
            f.seek(0, 2)
            self.offset = f.tell()

    def ended(self):
        """True (won), False (lost) or None (still playing), for the first end since the last call."""
        with open(self.path, errors="replace") as f:
            f.seek(self.offset)
            text = f.read()
            end = f.tell()
        for line in text.splitlines():
            if f"finished with success in {self.level}" in line:
                self.offset = end
                return True
            if f"finished with failure in {self.level}" in line:
                self.offset = end
                return False
        return None


def play_games(log_path, level, games, shots, ready, play):
    """Plays `games` games one after another, as the lone scene replays itself: waits until
    `ready()` gives something (the game on screen, or what the player measured of it), then
    `play(log, it)` until the log says the game ended; it returns True (won), False or None,
    or that and a few words to print. A picture of each end goes into `shots` if given."""
    log = GameLog(log_path, level)
    results = []
    for g in range(games):
        t = time.time()
        while not (it := ready()):
            if time.time() - t > 15:
                sys.exit(f"no {level} game seen")
            time.sleep(0.05)
        log.skip()
        out = play(log, it)
        won, words = out if isinstance(out, tuple) else (out, "")
        results.append(won)
        print(f"game {g + 1}: {'won' if won else 'lost' if won is False else 'no end'}{' ' + words if words else ''}",
              flush=True)
        if shots:
            os.makedirs(shots, exist_ok=True)
            subprocess.run(["import", "-window", "root", os.path.join(shots, f"game{g + 1}.png")])
        time.sleep(2.5)  # the end wipe and the replayed scene's objective panel
    print(f"won {results.count(True)} of {len(results)}")
