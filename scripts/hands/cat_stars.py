#!/usr/bin/env python3
# Plays "Get the stars" (scene Level43) by hand, to check a person can win it with the
# keys: it only looks at the screen (the cat's orange fur, the stars' yellow) and holds the
# arrow keys, turning to the nearest star and away from the hedges. It does not look out for
# the dogs, only never holds a turn for most of a circle, which would run into them. Wins some
# games, not all.
# usage: DISPLAY=:N cat_stars.py GAME_LOG, with the game started as build/bin/game --scene Level43 ... > GAME_LOG
import math, subprocess, sys, time
LOG = sys.argv[1]; SIGN = float(sys.argv[2]) if len(sys.argv) > 2 else 1
def grab():
    d = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], capture_output=True).stdout
    p = d.split(b"\n", 3); W, H = map(int, p[1].split()); return W, H, p[3]
def find(px, W, col):
    i = 0; pts = []
    while True:
        i = px.find(col, i)
        if i < 0: return pts
        if i % 3 == 0: q = i // 3; pts.append((q % W, q // W))
        i += 1
def clusters(pts, r):
    cs = []
    for x, y in pts:
        for c in cs:
            if abs(c[0] / c[2] - x) < r and abs(c[1] / c[2] - y) < r: c[0] += x; c[1] += y; c[2] += 1; break
        else: cs.append([x, y, 1])
    return [(c[0] / c[2], c[1] / c[2], c[2]) for c in cs]
held = None; since = 0.0; rest = 0.0
def hold(k):
    global held, since
    if k == held: return
    since = time.time()
    if held: subprocess.run(["xdotool", "keyup", held])
    if k: subprocess.run(["xdotool", "keydown", k])
    held = k
prev = None; heading = None; t0 = time.time()
while time.time() - t0 < 75:
    W, H, px = grab()
    if "finished" in open(LOG, errors="replace").read(): break
    pink = find(px, W, b"\xff\x9f\x43")
    stars = [c for c in clusters(find(px, W, b"\xff\xc8\x3d"), 40) if c[2] > 200]
    if len(pink) < 40: continue
    hx = sum(p[0] for p in pink) / len(pink); hy = sum(p[1] for p in pink) / len(pink)
    if prev and math.hypot(hx - prev[0], hy - prev[1]) > 3: heading = math.atan2(hy - prev[1], hx - prev[0]); prev = (hx, hy)
    elif not prev: prev = (hx, hy)
    if heading is None or not stars: hold(None); continue
    # The cat turns wider than the snake: it looks further ahead for the hedges.
    m = 0.12 * H
    ahead = (hx + 0.26 * H * math.cos(heading), hy + 0.26 * H * math.sin(heading))
    if not (m < ahead[0] < W - m and m < ahead[1] < H - m): tx, ty = W / 2, H / 2
    else: tx, ty, _ = min(stars, key=lambda s: math.hypot(s[0] - hx, s[1] - hy))
    err = math.atan2(ty - hy, tx - hx) - heading
    err = (err + math.pi) % (2 * math.pi) - math.pi
    # A turn held for most of a circle would run into the dogs: it runs straight a moment.
    if held and time.time() - since > 0.8: rest = time.time() + 0.35
    if time.time() < rest: hold(None)
    elif abs(err) < 0.15: hold(None)
    elif abs(err) > 2.2 and held: pass  # behind: keep turning the way it started
    else: hold("Right" if err * SIGN > 0 else "Left")
    print(f"{time.time()-t0:5.2f} head {hx:.0f},{hy:.0f} hd {math.degrees(heading):.0f} stars {len(stars)} err {math.degrees(err):.0f} {held}", flush=True)
hold(None)
