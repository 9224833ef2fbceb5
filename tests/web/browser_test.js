// The web build in a real browser: Debian's chromium, headless, in a phone's landscape
// viewport with touch. Run by scripts/web-test.sh, which serves build-web/ and passes:
//   PLAYWRIGHT  the playwright-core module folder    CHROMIUM  the browser binary
//   URL         the page                             OUT       where pictures and figures go
//                                                    (a folder inside the served one)
// The road: the menu, the portrait overlay, the introduction, the hub, the first help and the
// story world behind it played to its end, a reload that finds the progress kept, a mini-game
// steered by an emulated tilt of the phone, and a restarted browser that finds the progress.
"use strict";
const fs = require("fs");
const path = require("path");
const { chromium } = require(process.env.PLAYWRIGHT);

const URL = process.env.URL;
const OUT = process.env.OUT;
const VIEWPORT = { width: 844, height: 390 };

let passed = 0, failed = 0;
function check(ok, what, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail !== undefined ? ` (${detail})` : ""}`);
  return ok;
}

const gameErrors = [];
let storageRefused = 0;  // the storage failure made on purpose, counted instead
function watch(page) {
  page.on("console", (m) => {
    const text = m.text();
    if (process.env.VERBOSE) console.log("  page: " + text);
    if (text.includes("could not keep") && text.includes("refused on purpose")) {
      storageRefused++;
      return;
    }
    // Art, sound or fonts missing from the data package, or a failed save.
    if (/missing picture|cannot open font|cannot load clip|cannot decode|could not save|could not keep|cannot load the saved/.test(text))
      gameErrors.push(text);
  });
  page.on("pageerror", (e) => gameErrors.push("page error: " + e.message));
}

// "" while the page is still loading its program.
const scene = (page) =>
  page.evaluate(() => (typeof Module != "undefined" && Module.calledRun ? Module.ccall("web_scene", "string", [], []) : "")).catch(() => "");

// Where an active object is, in the page's CSS pixels, and its angle; null when it is not there.
async function object(page, name) {
  const answer = await page
    .evaluate((n) => (typeof Module != "undefined" && Module.calledRun ? Module.ccall("web_object", "string", ["string"], [n]) : ""), name)
    .catch(() => "");
  if (!answer) return null;
  const [x, y, w, h, angle] = answer.split(" ").map(Number);
  const box = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
  return { x: box.x + (x * box.width) / w, y: box.y + ((h - y) * box.height) / h, angle };
}

// Every active object of that name, in CSS pixels.
async function objects(page, name) {
  const answer = await page
    .evaluate((n) => (typeof Module != "undefined" && Module.calledRun ? Module.ccall("web_objects", "string", ["string"], [n]) : ""), name)
    .catch(() => "");
  if (!answer) return [];
  const [size, ...rest] = answer.split(";");
  const [w, h] = size.split(" ").map(Number);
  const box = await page.evaluate(() => document.getElementById("canvas").getBoundingClientRect().toJSON());
  return rest.map((r) => {
    const [x, y, angle] = r.split(" ").map(Number);
    return { x: box.x + (x * box.width) / w, y: box.y + ((h - y) * box.height) / h, angle, unit: box.height / 10 };
  });
}

// Mini-games of the run that wait for the player: a move for one moment of each.
const players = {
  // The hurdle race: jump once the next hurdle is two units ahead.
  Level15: async (page) => {
    const [runner] = await objects(page, "player");
    if (!runner) return;
    const ahead = (await objects(page, "Hurdle")).map((h) => h.x - runner.x).filter((d) => d > -0.2 * runner.unit);
    if (ahead.length && Math.min(...ahead) < 2 * runner.unit) await page.touchscreen.tap(runner.x, runner.y + 2 * runner.unit);
  },
  // Hold to rise up: hold while the star in flight is above the jet, let go below it.
  Level49: async (page, cdp, state) => {
    const [jet] = await objects(page, "player");
    const stars = await objects(page, "Star");
    const up = !!(jet && stars.length && stars.some((s) => s.y < jet.y));
    if (up === !!state.holding) return;
    state.holding = up;
    const centre = { x: VIEWPORT.width / 2, y: VIEWPORT.height / 2, id: 7 };
    await cdp.send("Input.dispatchTouchEvent", up ? { type: "touchStart", touchPoints: [centre] } : { type: "touchEnd", touchPoints: [] });
  },
  // The elephant hunt: hit the elephant.
  Level48: async (page) => {
    const target = await object(page, "Elephant");
    if (target) await page.touchscreen.tap(target.x, target.y);
  },
};

async function waitFor(page, predicate, seconds, stepMs = 100) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await predicate();
    if (value) return value;
    if (Date.now() > end) return null;
    await page.waitForTimeout(stepMs);
  }
}

async function waitForScene(page, name, seconds, whileWaiting) {
  return waitFor(page, async () => {
    const now = await scene(page);
    if (now === name) return true;
    if (whileWaiting) await whileWaiting(now);
    return false;
  }, seconds, 250);
}

async function tapObject(page, name) {
  const o = await waitFor(page, () => object(page, name), 10);
  if (!o) return false;
  await page.touchscreen.tap(o.x, o.y);
  return true;
}

async function shot(page, name) {
  const file = path.join(OUT, name);
  const png = await page.screenshot({ path: file });
  // A picture of one colour compresses to almost nothing; any drawn scene does not.
  check(png.length > 20000, `picture ${name} shows a drawn scene`, `${png.length} bytes`);
}

async function firstFrame(page, address) {
  const started = Date.now();
  const seen = page.waitForEvent("console", { predicate: (m) => m.text().includes("first frame presented"), timeout: 60000 });
  await page.goto(address);
  await seen;
  return Date.now() - started;
}

// A phone held in landscape, tilted by `degrees` about the axis that points out of its screen
// (the wheel-like tilt the game steers by), its back toward the ground at `lean` degrees.
function orientationFor(degrees, screenAngle, lean = 60) {
  // Gravity in the screen's axes, then turned back into the phone's natural (portrait) axes.
  const t = (degrees * Math.PI) / 180, l = (lean * Math.PI) / 180;
  const gs = [Math.sin(t) * Math.sin(l), -Math.cos(t) * Math.sin(l), -Math.cos(l)];
  const a = (-screenAngle * Math.PI) / 180;
  const gd = [gs[0] * Math.cos(a) - gs[1] * Math.sin(a), gs[0] * Math.sin(a) + gs[1] * Math.cos(a), gs[2]];
  // down = (cos b sin g, -sin b, -cos b cos g)
  const beta = Math.asin(Math.max(-1, Math.min(1, -gd[1])));
  const gamma = Math.atan2(gd[0], -gd[2]);
  return { alpha: 0, beta: (beta * 180) / Math.PI, gamma: (gamma * 180) / Math.PI };
}

async function tilt(cdp, page, degrees) {
  const angle = await page.evaluate(() => (screen.orientation ? screen.orientation.angle : 0));
  await cdp.send("DeviceOrientation.setDeviceOrientationOverride", orientationFor(degrees, angle));
}

(async () => {
  fs.mkdirSync(OUT, { recursive: true });
  const figures = {};
  // Everything a phone downloads, against the budget of a game opened from a link.
  const site = path.dirname(OUT);
  figures.downloadBytes = ["index.html", "index.js", "index.wasm", "index.data"]
    .map((f) => fs.statSync(path.join(site, f)).size)
    .reduce((a, b) => a + b, 0);
  check(figures.downloadBytes <= 15e6, "the whole download is at most 15 MB", `${(figures.downloadBytes / 1e6).toFixed(1)} MB`);
  const profile = fs.mkdtempSync(path.join(require("os").tmpdir(), "web-test-profile-"));
  const launch = () =>
    chromium.launchPersistentContext(profile, {
      executablePath: process.env.CHROMIUM,
      headless: true,
      args: ["--no-sandbox", "--autoplay-policy=no-user-gesture-required", "--use-angle=swiftshader",
        "--enable-unsafe-swiftshader", "--disable-gpu-vsync"],
      viewport: VIEWPORT, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
    });
  let context = await launch();
  try {
    let page = context.pages()[0] || (await context.newPage());
    watch(page);
    let cdp = await context.newCDPSession(page);

    // ---- the menu
    figures.firstFrameMs = await firstFrame(page, URL);
    check(await waitForScene(page, "Menu", 10), "the page opens on the menu", `first frame after ${figures.firstFrameMs} ms`);
    await page.waitForTimeout(1500);
    await shot(page, "menu.png");
    const overlay = () => page.evaluate(() => getComputedStyle(document.getElementById("turn-phone")).display);
    check((await overlay()) === "none", "no turn-the-phone overlay in landscape");

    // ---- held upright: the overlay asks to turn the phone
    await page.setViewportSize({ width: VIEWPORT.height, height: VIEWPORT.width });
    await page.waitForTimeout(300);
    check((await overlay()) !== "none", "in portrait an overlay asks to turn the phone");
    await page.screenshot({ path: path.join(OUT, "portrait.png") });
    await page.setViewportSize(VIEWPORT);
    await page.waitForTimeout(300);
    check((await overlay()) === "none", "the overlay goes when the phone is turned back");

    // ---- play: the introduction, then the hub
    check(await tapObject(page, "PlayButton"), "the play button is on the screen");
    check(await waitForScene(page, "Story", 60), "a tap on play goes through the introduction into the hub");
    await page.waitForTimeout(1500);
    await shot(page, "hub.png");

    // ---- the help the hub opens first: the tilt help where the browser reports a gyroscope,
    // else the touch help (headless chromium has none); then the story world behind it
    const gyroscope = !!(await object(page, "0"));
    const [helpKey, helpScene, worldKey] = gyroscope ? ["0", "HelpTilt", "1"] : ["3", "HelpTouch", "4"];
    check(!(await object(page, worldKey)), `world "${worldKey}" waits for the help on a new profile`);
    check(await tapObject(page, helpKey), `the hub's first open stop is "${helpKey}"`, gyroscope ? "gyroscope" : "no gyroscope");
    check(await waitForScene(page, helpScene, 10), `it opens ${helpScene}`);
    check(await waitForScene(page, "Story", 60, async () => page.touchscreen.tap(VIEWPORT.width / 2, VIEWPORT.height / 2)),
      "taps lead out of the help back to the hub");
    await page.waitForTimeout(1500);

    // ---- the first story world open, played to its end
    check(await tapObject(page, worldKey), `world "${worldKey}" is open after the help`);
    const firstGame = await waitFor(page, async () => {
      const now = await scene(page);
      return /^Level\d+$/.test(now) ? now : null;
    }, 30);
    check(firstGame, "the world starts with its first mini-game", firstGame || "");
    await page.waitForTimeout(3500);
    await shot(page, "minigame.png");
    // The run goes on back to the hub. Most mini-games end by themselves, won or lost; those
    // that wait for a hit are given taps on their target.
    const played = new Set([firstGame]);
    const state = {};
    const back = await waitFor(page, async () => {
      const now = await scene(page);
      if (now === "Story") return true;
      if (/^Level\d+$/.test(now)) {
        played.add(now);
        if (players[now]) await players[now](page, cdp, (state[now] = state[now] || {}));
      }
      return false;
    }, 150, 30);
    // A mini-game left unfinished stops the run there; it must at least have gone on.
    figures.worldPlayed = [...played];
    figures.worldEndedInTheHub = !!back;
    check(back || played.size >= 2, `world "${worldKey}" is played, one mini-game after another`,
      `${[...played].join(", ")}${back ? ", back in the hub" : ", still playing"}`);
    if (!back) {
      await page.goto(URL);
      await waitForScene(page, "Menu", 15);
    }
    const saved = await page.evaluate(() => FS.readdir("/persistent"));
    check(saved.includes("save.dat"), "the progress is written to the browser's storage", saved.join(" "));

    // ---- the browser's storage refuses a copy: logged, and what it held stays
    await page.evaluate(() => {
      window.keptTransaction = IDBDatabase.prototype.transaction;
      IDBDatabase.prototype.transaction = function () {
        throw new DOMException("refused on purpose", "QuotaExceededError");
      };
      Module.persistData("/persistent/save.dat");
    });
    await page.waitForTimeout(500);
    await page.evaluate(() => {
      IDBDatabase.prototype.transaction = window.keptTransaction;
    });
    check(storageRefused === 1, "a copy the browser's storage refuses is logged");

    // ---- reload: the introduction is not played again, the help stays completed
    await page.waitForTimeout(1000);
    figures.reloadFirstFrameMs = await firstFrame(page, URL);
    check(await waitForScene(page, "Menu", 10), "after a reload the page opens on the menu again");
    await page.waitForTimeout(1000);
    await tapObject(page, "PlayButton");
    check(await waitForScene(page, "Story", 8), "after a reload play goes straight to the hub: the progress was kept");
    await page.waitForTimeout(1000);
    check(!!(await object(page, worldKey)), `world "${worldKey}" stays open after the reload`);

    // ---- a tilt-steered actor: the saucer's beam of "Level29", opened directly
    figures.miniGame = "Level29";
    await firstFrame(page, URL + "?scene=Level29");
    check(await waitForScene(page, "Level29", 10), "the page opens a mini-game named in its address");
    await page.waitForTimeout(4000);  // past the objective panel
    await tilt(cdp, page, -25);
    await page.waitForTimeout(1200);
    const left = await object(page, "Pivot");
    await shot(page, "tilt.png");
    await tilt(cdp, page, 25);
    await page.waitForTimeout(1200);
    const right = await object(page, "Pivot");
    // Angles about z in (-180, 180]: a lean to the left swings the beam clockwise, as the
    // desktop's left arrow does.
    const signed = (a) => ((((a + 180) % 360) + 360) % 360) - 180;
    check(left && right && signed(left.angle) < -5 && signed(right.angle) > 5, "tilting the phone left then right turns the beam",
      left && right ? `${signed(left.angle).toFixed(1)} then ${signed(right.angle).toFixed(1)} degrees` : "no beam");
    await tilt(cdp, page, 0);

    // Two fingers at once, through the DevTools touch events.
    await page.evaluate(() => Module.ccall("web_most_fingers", "number", [], []));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: 200, y: 200, id: 1 }, { x: 600, y: 220, id: 2 }] });
    await page.waitForTimeout(200);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
    const fingers = await page.evaluate(() => Module.ccall("web_most_fingers", "number", [], []));
    check(fingers >= 2, "two fingers down together reach the game as two touches", `${fingers}`);


    // Its frame time: our own work per frame, and the browser's frame interval.
    const intervals = await page.evaluate(() => new Promise((done) => {
      const times = [];
      const step = (t) => {
        times.push(t);
        if (times.length < 181) requestAnimationFrame(step);
        else done(times.slice(1).map((v, i) => v - times[i]));
      };
      requestAnimationFrame(step);
    }));
    intervals.sort((a, b) => a - b);
    figures.frameWorkMedianMs = await page.evaluate(() => Module.ccall("web_frame_milliseconds", "number", ["number"], [0.5]));
    figures.frameWorkP95Ms = await page.evaluate(() => Module.ccall("web_frame_milliseconds", "number", ["number"], [0.95]));
    figures.frameIntervalMedianMs = intervals[Math.floor(intervals.length / 2)];
    check(figures.frameWorkMedianMs > 0 && figures.frameWorkMedianMs < 16.7, "a frame of Level29 takes less than a 60 Hz frame",
      `${figures.frameWorkMedianMs.toFixed(2)} ms median, ${figures.frameWorkP95Ms.toFixed(2)} ms at the 95th percentile`);

    // ---- a new browser on the same profile
    await context.close();
    context = await launch();
    page = context.pages()[0] || (await context.newPage());
    watch(page);
    cdp = await context.newCDPSession(page);
    await firstFrame(page, URL);
    await waitForScene(page, "Menu", 10);
    await page.waitForTimeout(1000);
    await tapObject(page, "PlayButton");
    check(await waitForScene(page, "Story", 8), "a restarted browser finds the progress too");
    await context.close();

    // ---- a phone with a gyroscope: DevTools' virtual sensors, set before the page loads
    fs.rmSync(profile, { recursive: true, force: true });
    context = await launch();
    page = context.pages()[0] || (await context.newPage());
    watch(page);
    cdp = await context.newCDPSession(page);
    for (const [type, xyz] of [["accelerometer", { x: 0, y: 9.8, z: 0 }], ["linear-acceleration", { x: 0, y: 0, z: 0 }],
      ["gyroscope", { x: 0, y: 0, z: 0 }]]) {
      await cdp.send("Emulation.setSensorOverrideEnabled", { enabled: true, type, metadata: { available: true } });
      await cdp.send("Emulation.setSensorOverrideReadings", { type, reading: { xyz } });
    }
    await firstFrame(page, URL);
    await waitForScene(page, "Menu", 10);
    await page.waitForTimeout(1000);
    await tapObject(page, "PlayButton");
    check(await waitForScene(page, "Story", 60), "with a gyroscope, play leads through the introduction to the hub");
    await page.waitForTimeout(1500);
    check(await tapObject(page, "0"), "with a gyroscope the tilt help is the hub's first open stop");
    check(await waitForScene(page, "HelpTilt", 10), "it opens the tilt help");
  } catch (e) {
    check(false, "the browser test ran to its end", e.stack || String(e));
  } finally {
    await context.close().catch(() => {});
    fs.rmSync(profile, { recursive: true, force: true });
  }
  check(gameErrors.length === 0, "no missing art, sound or font and no failed save", gameErrors.slice(0, 5).join(" | "));
  fs.writeFileSync(path.join(OUT, "figures.json"), JSON.stringify(figures, null, 2) + "\n");
  console.log("figures: " + JSON.stringify(figures));
  console.log(`web-test: ${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
