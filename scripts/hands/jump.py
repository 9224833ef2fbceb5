#!/usr/bin/env python3
# Plays "Jump" (scene Level33) by hand, to check a person can win it with the keys: it only looks
# at the screen (the cat's fur, the white and red runs of the cloud platforms) and, after each
# bounce, holds A or D just long enough to slide the next platform up under the cat.
# usage: DISPLAY=:N jump.py GAME_LOG [SECONDS] [arrows], with the game started as
#        build/bin/game --scene Level33 ... > GAME_LOG; "arrows" tilts the simulated phone instead
import subprocess, sys, time

LOG = sys.argv[1]
LIMIT = float(sys.argv[2]) if len(sys.argv) > 2 else 60
LEFT, RIGHT = ("Left", "Right") if "arrows" in sys.argv[3:] else ("a", "d")
FUR = (b"\xff\x9f\x43", b"\xe5\x7e\x22")
WHITE, RED = (255, 255, 255), (255, 92, 100)


def grab():
    d = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
    p = d.split(b"\n", 3)
    W, H = map(int, p[1].split())
    return W, H, p[3]


def cat(W, px):
    xs, ys = [], []
    for col in FUR:
        i = 0
        while True:
            i = px.find(col, i)
            if i < 0: break
            if i % 3 == 0:
                q = i // 3; xs.append(q % W); ys.append(q // W)
            i += 1
    if len(xs) < 20: return None
    return sum(xs) / len(xs), max(ys)


def platforms(W, H, px, unit):
    # Runs of the platform's own fill, at least a unit long, merged row by row into platforms.
    found = []
    n = int(unit)
    for colour, red in ((WHITE, False), (RED, True)):
        one = bytes(colour)
        pat = one * n
        i = 0
        while True:
            i = px.find(pat, i)
            if i < 0: break
            if i % 3:
                i += 1; continue
            q = i // 3; y, s = q // W, q % W
            e = i
            while px[e:e + 3] == one and (e // 3) // W == y: e += 3
            x = (s + (e // 3 - y * W)) / 2
            for f in found:
                if f["red"] == red and abs(f["x"] - x) < unit and 0 < y - f["bottom"] <= 3:
                    f["bottom"] = y; break
            else:
                found.append({"x": x, "top": y, "bottom": y, "red": red})
            i = (y + 1) * W * 3  # next row
    return found


held = None


def tap(key, seconds):
    subprocess.run(["xdotool", "keydown", key]); time.sleep(max(0.0, seconds)); subprocess.run(["xdotool", "keyup", key])


V0, G = 10.0, 9.81 * 1.2  # the bounce's speed and the cat's gravity, units a second
t0 = time.time()
last = None  # (time, feet) of the previous look
target_top = None
bounce_at = None
while time.time() - t0 < LIMIT:
    if "finished" in open(LOG, errors="replace").read(): break
    now = time.time()
    W, H, px = grab()
    unit = min(H / 10.0, W / (160 / 9.0))
    c = cat(W, px)
    if not c: continue
    cx, feet = c
    plats = platforms(W, H, px, unit)
    if last and target_top is None:
        dt = now - last[0]
        v = (last[1] - feet) / unit / dt  # upward, units a second, half way between the looks
        if v > 1 and dt < 0.5:
            # Rising: back to where it bounced, by the known throw and gravity.
            since = (V0 - v) / G
            base = (last[1] + feet) / 2 + (V0 * since - 0.5 * G * since * since) * unit
            above = [p for p in plats if p["top"] < base - 0.5 * unit]
            if above:
                target_top = max(p["top"] for p in above)
                bounce_at = now - since
    last = (now, feet)
    if target_top is None: continue
    near = [p for p in plats if abs(p["top"] - target_top) < 0.6 * unit]
    # Landed (on it or not): look for the next bounce.
    if not near or now - bounce_at > 2 * V0 / G:
        target_top = None
        continue
    t = min(near, key=lambda p: abs(p["top"] - target_top))
    target_top = t["top"]
    # Round the wrap whichever way is shorter.
    period = W + 2.6 * unit
    gap = cx - t["x"]
    if gap > period / 2: gap -= period
    if gap < -period / 2: gap += period
    if abs(gap) < 0.25 * unit: continue
    # A white platform slides against the key (A sends it right), a red one with it.
    slide_right = gap > 0
    key = LEFT if slide_right != t["red"] else RIGHT
    seconds = abs(gap) / (10.8 * unit)
    # The simulated phone takes half a second to full tilt and a quarter to level again.
    if LEFT == "Left": seconds += 0.12 if seconds > 0.2 else 0.05
    print(f"{now-t0:5.2f} feet {feet:.0f} target {t['x']:.0f},{t['top']} red {t['red']} gap {gap/unit:.2f} {key} {seconds:.2f}", flush=True)
    tap(key, seconds * 0.9)
    last = None
