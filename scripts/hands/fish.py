#!/usr/bin/env python3
# Plays "Swallow the fish" (scene Level46) by hand, to check a person can win it with the keys:
# it only looks at the screen (the fish's orange, the poison's purple, the red of the beak's gape
# by the penguin) and holds A or D to turn the beak to the lowest fish it can take without
# sweeping over a poison; with nothing to take it looks straight up.
# usage: DISPLAY=:N fish.py GAME_LOG [poison], with the game started as
#   build/bin/game --scene Level46 ... > GAME_LOG; "poison" goes for the poisons instead (to lose),
#   "arrows" tilts the simulated phone with the arrow keys instead of A and D.
import math, subprocess, sys, time
LOG = sys.argv[1]
GREEDY = "poison" in sys.argv[2:]
LEFT, RIGHT = ("Left", "Right") if "arrows" in sys.argv[2:] else ("a", "d")
def grab():
    d = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
    p = d.split(b"\n", 3); W, H = map(int, p[1].split()); return W, H, p[3]
held = None
def hold(k):
    global held
    if k == held: return
    if held: subprocess.run(["xdotool", "keyup", held])
    if k: subprocess.run(["xdotool", "keydown", k])
    held = k
def blobs(px, W, H, colours, top):
    pts = []
    for col in colours:
        i = 0
        while True:
            i = px.find(col, i)
            if i < 0: break
            if i % 3 == 0:
                q = i // 3; x, y = q % W, q // W
                if y > top: pts.append((x, y))
            i += 1
    # group into things a unit apart
    groups = []
    for x, y in pts:
        for g in groups:
            if abs(g[0] / g[2] - x) < 40 and abs(g[1] / g[2] - y) < 40:
                g[0] += x; g[1] += y; g[2] += 1; break
        else: groups.append([x, y, 1])
    return [(g[0] / g[2], g[1] / g[2]) for g in groups if g[2] > 15]
def angle_of(wx, wy): return math.degrees(math.atan2(-wx, wy))
t0 = time.time(); start = len(open(LOG, errors="replace").read())
while time.time() - t0 < 90:
    if "finished with" in open(LOG, errors="replace").read()[start:]: break
    W, H, px = grab()
    cx, cy = W / 2, H / 2; unit = min(H / 10.0, W / (160 / 9.0))
    # the beak: the red of its gape, within two units of the centre
    beak = [p for p in blobs(px, W, H, (b"\xa8\x32\x4a",), 0) if math.hypot(p[0] - cx, p[1] - cy) < 2 * unit]
    if not beak: hold(None); continue
    bx = sum(p[0] for p in beak) / len(beak); by = sum(p[1] for p in beak) / len(beak)
    now = angle_of((bx - cx) / unit, (cy - by) / unit)
    fish = [((x - cx) / unit, (cy - y) / unit) for x, y in blobs(px, W, H, (b"\xff\xb3\x47",), 1.4 * unit)
            if math.hypot(x - cx, y - cy) > 1.6 * unit]
    poison = [((x - cx) / unit, (cy - y) / unit) for x, y in blobs(px, W, H, (b"\x9b\x5d\xe5", b"\x73\x40\xb8"), 1.4 * unit)]
    def danger(a):
        for x, y in poison:
            for ahead in (0, 0.7, 1.4):
                d = math.hypot(x, y - ahead)
                if y - ahead < -2 or d < 0.5: continue
                if abs(angle_of(x, y - ahead) - a) < 10 + math.degrees(math.asin(min(1, 0.6 / d))) + 4: return True
        return False
    def safe(a, b):
        s = 2 if b > a else -2
        x = a
        while (x < b) if s > 0 else (x > b):
            if danger(x): return False
            x += s
        return not danger(b)
    target = now
    if GREEDY:
        if poison:
            x, y = min(poison, key=lambda p: p[1]); target = max(-60, min(60, angle_of(x, y)))
    elif danger(now):
        ok = [a for a in range(-60, 61, 4) if not danger(a)]
        if ok: target = min(ok, key=lambda a: abs(a - now))
    else:
        best = None
        for x, y in fish:
            if y < 0.3: continue
            a = angle_of(x, y - 0.5)
            if abs(a) > 70: continue
            w = max(-60, min(60, a))
            if (best is None or y < best[0]) and safe(now, w): best = (y, w)
        if best: target = best[1]
        elif safe(now, 0): target = 0
    err = target - now
    hold(LEFT if err > 4 else RIGHT if err < -4 else None)
hold(None)
log = open(LOG, errors="replace").read()[start:]
print("won" if "finished with success" in log else "lost" if "finished with failure" in log else "no end")
