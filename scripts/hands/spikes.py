#!/usr/bin/env python3
# Plays "Avoid obstacles, get the stars" (scene Level47) by hand, to check a person can win it
# with the keys: it only looks at the screen (the orange ball, the purple spikes round the rim,
# the gold star inside the ring) and holds A or D to keep bare rim where the ball bounces next
# and to bring the star onto the ball's path.
# usage: DISPLAY=:N spikes.py GAME_LOG [arrows], with the game started as
# build/bin/game --scene Level47 ... > GAME_LOG; "arrows" tilts the simulated phone with the arrow
# keys instead of turning it with A and D.
import math, subprocess, sys, time
LOG = sys.argv[1]
ARROWS = sys.argv[2:] == ["arrows"]
LEFT, RIGHT = ("Left", "Right") if ARROWS else ("a", "d")
# The arrows tilt the phone, which turns the ring a little later and slower: keep further clear.
CLEAR, NEAR = (16, 2.2) if ARROWS else (12, 1.5)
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
def find(px, W, cols, inside):
    pts = []
    for col in cols:
        i = 0
        while True:
            i = px.find(col, i)
            if i < 0: break
            if i % 3 == 0:
                q = i // 3; x, y = q % W, q // W
                if inside(x, y): pts.append((x, y))
            i += 1
    return pts
def wrap(a): return (a + 180) % 360 - 180
t0 = time.time(); lastx = None; left = False
while time.time() - t0 < 90:
    W, H, px = grab()
    if "finished" in open(LOG, errors="replace").read(): break
    cx, cy = W / 2, H / 2; unit = min(H / 15.0, W / 15.0)
    inring = lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 < (6.3 * unit) ** 2
    ball = find(px, W, (b"\xff\x8c\x2e", b"\xe0\x70\x1e"), inring)
    if len(ball) < 10: hold(None); continue
    bx = (sum(p[0] for p in ball) / len(ball) - cx) / unit
    if lastx is not None and abs(bx - lastx) > 0.02: left = bx < lastx
    lastx = bx
    # spikes, also half faded in or out: purple over the pale floor, just inside the rim
    spikes = set()
    for a in range(0, 360, 2):
        ca, sa_ = math.cos(math.radians(a)), math.sin(math.radians(a))
        for r in (5.75, 5.9, 6.05):
            x = int(cx + r * unit * ca); y = int(cy - r * unit * sa_)
            i = (y * W + x) * 3; R, G, B = px[i], px[i + 1], px[i + 2]
            if B > G + 30 and R > G + 10 and max(R, G, B) > 120: spikes.add(a); break
    star = [p for p in find(px, W, (b"\xff\xc8\x3d", b"\xf0\x96\x0a"), inring)]
    sa = None
    if len(star) > 10:
        sx = sum(p[0] for p in star) / len(star) - cx; sy = -(sum(p[1] for p in star) / len(star) - cy)
        sa = math.degrees(math.atan2(sy, sx))
    contact = 180 if left else 0
    bare = lambda d, c: all(abs(wrap(s + d - c)) > CLEAR for s in spikes)
    toRim = 5.9 - abs(bx) if (bx > 0) != left else 5.9 + abs(bx)
    if (toRim < NEAR and bare(0, contact)) or (abs(bx) > 5 and toRim > 5):
        hold(None); continue
    best, score = 0, 1e9
    for d in range(-180, 181, 2):
        s = 0.05 * abs(d) + (0 if bare(d, contact) else 1000)
        if sa is not None: s += min(abs(wrap(sa + d)), abs(wrap(sa + d - 180)))
        if s < score: best, score = d, s
    if abs(best) < 5: hold(None)
    else: hold(LEFT if best > 0 else RIGHT)
    print(f"{time.time()-t0:5.2f} ball {bx:5.2f} {'L' if left else 'R'} spikes {len(spikes)} star {sa} turn {best} {held}", flush=True)
hold(None)
