#!/usr/bin/env python3
# Plays "Avoid the shrinking rings" (scene Level12) by hand, to check a person can win it with
# the keys: it only looks at the screen (the cat's fur, the rings' pixels along each direction
# from the planet) and holds the arrow keys to run the cat to the gap of the next ring.
# usage: DISPLAY=:N rings.py GAME_LOG, with the game started as build/bin/game --scene Level12 ... > GAME_LOG
import math, subprocess, sys, time
LOG = sys.argv[1]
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
t0 = time.time()
while time.time() - t0 < 75:
    W, H, px = grab()
    if "finished" in open(LOG, errors="replace").read(): break
    cx, cy = W // 2, H // 2; unit = min(H / 10.0, W / (160 / 9.0))
    def rgb(x, y):
        i = (y * W + x) * 3; return px[i], px[i + 1], px[i + 2]
    def light(c): return c[2] > 170 and c[1] > 150 and c[0] > 120 and c[0] < 235
    # the cat: its fur's exact colours
    pts = []
    for col in (b"\xff\x9f\x43", b"\xe5\x7e\x22"):
        i = 0
        while True:
            i = px.find(col, i)
            if i < 0: break
            if i % 3 == 0: q = i // 3; pts.append((q % W, q // W))
            i += 1
    if len(pts) < 20: hold(None); continue
    mx = sum(p[0] for p in pts) / len(pts); my = sum(p[1] for p in pts) / len(pts)
    cat = math.atan2(-(my - cy), mx - cx)
    def ring(c):
        r, g, b = c
        if abs(r - 58) < 8 and abs(g - 46) < 8 and abs(b - 69) < 8: return True  # a ring about to close
        if max(c) < 150: return False
        if g > r + 30 and g > b + 30: return False  # the planet
        return c not in ((255, 159, 67), (229, 126, 34), (255, 230, 199))
    # the nearest ring beyond the planet, angle by angle, away from the cat
    first = {}
    for a in range(0, 360, 3):
        if abs((math.radians(a) - cat + math.pi) % (2 * math.pi) - math.pi) < math.radians(15): continue
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        for r in range(int(2.75 * unit), int(9.5 * unit), 3):
            x = int(cx + r * ca); y = int(cy - r * sa)
            if not (0 <= x < W and 0 <= y < H): break
            if ring(rgb(x, y)): first[a] = r; break
    if not first: hold(None); continue
    near = sorted(first.values())[len(first) // 10]
    gap = [a for a in first if first[a] > near + 0.5 * unit] + [a for a in range(0, 360, 3) if a not in first and abs((math.radians(a) - cat + math.pi) % (2 * math.pi) - math.pi) >= math.radians(15)]
    if not gap: hold(None); continue
    gx = sum(math.cos(math.radians(a)) for a in gap); gy = sum(math.sin(math.radians(a)) for a in gap)
    target = math.atan2(gy, gx)
    err = (target - cat + math.pi) % (2 * math.pi) - math.pi
    if abs(err) < 0.12: hold(None)
    else: hold("Left" if err > 0 else "Right")
    print(f"{time.time()-t0:5.2f} cat {math.degrees(cat):.0f} ring {near/unit:.2f} gap {math.degrees(target):.0f} ({len(gap)}) {held}", flush=True)
hold(None)
