#!/usr/bin/env python3
# Plays "Eliminate the enemies" (scene Level23) by hand, to check a person can win it with the
# keys and the mouse: it only looks at the screen (the aliens' purple, the green barrel), turns
# the barrel with A and D onto the nearest alien, a little ahead of it, and clicks to fire.
# usage: DISPLAY=:N cannon.py GAME_LOG [arrows], with the game started as build/bin/game --scene Level23 --size 1280x720 ... > GAME_LOG
import math, subprocess, sys, time
LOG = sys.argv[1]
# A and D, or the simulated phone's arrows
LEFT, RIGHT = ("Left", "Right") if sys.argv[2:] == ["arrows"] else ("a", "d")
def grab():
    d = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
    p = d.split(b"\n", 3); W, H = map(int, p[1].split()); return W, H, p[3]
def key(k, seconds):
    subprocess.run(["xdotool", "keydown", k]); time.sleep(seconds); subprocess.run(["xdotool", "keyup", k])
def angle(x, y, cx, cy): return math.degrees(math.atan2(-(y - cy), x - cx))
def wrap(a): return (a + 180) % 360 - 180
last, barrel, t0, fired = {}, 90.0, time.time(), 0
subprocess.run(["xdotool", "mousemove", "640", "620"])
while time.time() - t0 < 60:
    if "finished with" in open(LOG, errors="replace").read(): break
    W, H, px = grab(); now = time.time()
    cx, cy = W // 2, H // 2
    # the aliens: clusters of their body's purple
    cells = {}
    i = 0
    while True:
        i = px.find(b"\x9b\x5d\xe5", i)
        if i < 0: break
        if i % 3 == 0:
            q = i // 3; x, y = q % W, q // W
            cells.setdefault((x // 70, y // 70), []).append((x, y))
        i += 1
    blobs = []
    for pts in cells.values():
        if len(pts) < 40: continue
        mx = sum(p[0] for p in pts) / len(pts); my = sum(p[1] for p in pts) / len(pts)
        if all(math.hypot(mx - bx, my - by) > 40 for bx, by in blobs): blobs.append((mx, my))
    # the barrel, when green (grey while it reloads)
    gx = gy = n = 0
    for y in range(cy - 140, cy + 140, 2):
        row = y * W
        for x in range(cx - 140, cx + 140, 2):
            j = (row + x) * 3
            if px[j + 1] > 100 and px[j] < 40 and px[j + 2] < 30: gx += x; gy += y; n += 1
    if n > 20: barrel = angle(gx / n, gy / n, cx, cy)
    if not blobs: time.sleep(0.05); continue
    bx, by = min(blobs, key=lambda b: math.hypot(b[0] - cx, b[1] - cy))
    # lead it by its drift since the last look (a shot takes about 0.03 s a unit of 50 px)
    key_ = (round(bx / 60), round(by / 60)); vx = vy = 0
    for (lx, ly, lt) in last.values():
        if math.hypot(lx - bx, ly - by) < 40 and now > lt: vx, vy = (bx - lx) / (now - lt), (by - ly) / (now - lt)
    last = {0: (bx, by, now)}
    t = math.hypot(bx - cx, by - cy) / 780 + 0.15
    target = angle(bx + vx * t, by + vy * t, cx, cy)
    miss = wrap(target - barrel)
    if abs(miss) < 4:
        if n > 20: subprocess.run(["xdotool", "click", "1"]); fired += 1; time.sleep(0.1)
        continue
    key_name = LEFT if miss > 0 else RIGHT
    turn = min(abs(miss), 40) / 105.0 * 0.8  # full-rate seconds of turning wanted
    if LEFT == "Left":
        # the simulated phone ramps to full tilt in 0.5 s and back in 0.25 s: p*p + p/4 of it
        turn = (-0.25 + math.sqrt(0.0625 + 4 * turn)) / 2
    key(key_name, turn)
print("fired", fired)
print(open(LOG, errors="replace").read().count("finished with success"), "wins")
