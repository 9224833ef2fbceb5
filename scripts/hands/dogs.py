#!/usr/bin/env python3
# Plays "Avoid the alien dogs" (scene Level44) by hand, to check a person can win it with the
# keys: it only looks at the screen (the cat's fur, the dogs' purple), follows each dog from one
# look to the next to see where it is going, and holds A or D to take the cat out of the way.
# usage: DISPLAY=:N dogs.py GAME_LOG, with the game started as build/bin/game --scene Level44 ... > GAME_LOG
import math, subprocess, sys, time
LOG = sys.argv[1]
SPEED = 130.0  # degrees a second of orbit while a key is held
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
def find(px, W, cols):
    pts = []
    for col in cols:
        i = 0
        while True:
            i = px.find(col, i)
            if i < 0: break
            if i % 3 == 0: q = i // 3; pts.append((q % W, q // W))
            i += 1
    return pts
def clusters(pts, reach):
    out = []
    for x, y in pts[::3]:
        for c in out:
            if abs(c[0] / c[2] - x) < reach and abs(c[1] / c[2] - y) < reach:
                c[0] += x; c[1] += y; c[2] += 1; break
        else: out.append([x, y, 1])
    return [(c[0] / c[2], c[1] / c[2]) for c in out if c[2] > 8]
dogs, t0, last = [], time.time(), None
while time.time() - t0 < 40:
    W, H, px = grab(); now = time.time()
    if "finished" in open(LOG, errors="replace").read(): break
    unit = min(H / 10.0, W / (160 / 9.0)); cx, cy = W / 2, H / 2
    fur = find(px, W, (b"\xff\x9f\x43", b"\xe5\x7e\x22"))
    if len(fur) < 20: hold(None); continue
    mx = sum(p[0] for p in fur) / len(fur); my = sum(p[1] for p in fur) / len(fur)
    # the platform, 0.62 under the cat, is what orbits the middle
    ang = math.atan2(-(my + 0.62 * unit - cy), mx - cx); rad = 3.1 * unit
    seen = clusters(find(px, W, (b"\x9b\x5d\xe5", b"\x73\x40\xb8")), 1.0 * unit)
    dt = now - last if last else 0.1; last = now
    tracked = []
    for (x, y) in seen:
        near = min(dogs, key=lambda d: (d[0] - x) ** 2 + (d[1] - y) ** 2, default=None)
        vx = vy = 0.0
        if near and math.hypot(near[0] - x, near[1] - y) < 1.2 * unit and dt > 0:
            vx, vy = (x - near[0]) / dt, (y - near[1]) / dt
            if math.hypot(vx, vy) < 1.5 * unit: vx = vy = 0.0  # still growing in
            else: s = 5 * unit / math.hypot(vx, vy); vx, vy = vx * s, vy * s
        else:  # just in: it will most likely come at the cat
            d = math.hypot(mx - x, my - y) or 1; vx, vy = (mx - x) / d * 5 * unit, (my - y) / d * 5 * unit
        tracked.append((x, y, vx, vy))
    dogs = tracked
    def clearance(w):
        worst = 1e9
        for i in range(25):
            t = i * 0.05; a = ang + math.radians(w * t)
            catx, caty = cx + rad * math.cos(a), cy - rad * math.sin(a) - 0.62 * unit
            for x, y, vx, vy in dogs:
                worst = min(worst, math.hypot(x + vx * t - catx, y + vy * t - caty) / unit - t * 0.3)
        return worst
    options = {None: clearance(0), "a": clearance(SPEED), "d": clearance(-SPEED)}
    best = max(options, key=lambda k: options[k] + (0.2 if k == held else 0) + (0.1 if k is None else 0))
    if options[None] > 2.5: best = None
    hold(best)
    print(f"{now-t0:5.2f} cat {math.degrees(ang):4.0f} dogs {len(dogs)} clear {options[None]:.2f} {best}", flush=True)
hold(None)
