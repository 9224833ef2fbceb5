// The page's side of the web app (passed to emcc as --pre-js): lasting storage, motion
// sensors, and what a browser allows only inside a tap (sound, full screen, landscape lock,
// the motion permission some browsers ask for).
var Module = typeof Module != "undefined" ? Module : {};

(function () {
  var DATA = "/persistent";

  // IndexedDB through Emscripten's file system: loaded before main, so the first read of a
  // saved file finds it.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    addRunDependency("persistent-data");
    FS.syncfs(true, function (err) {
      if (err) console.error("storage: cannot load the saved files from the browser: " + err);
      removeRunDependency("persistent-data");
    });
  });

  // After each save. One copy at a time; a save during a copy is copied after it. A failed
  // copy leaves what IndexedDB already held untouched, and the next save copies everything.
  var syncing = false, again = false;
  Module.persistData = function (file) {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error("storage: could not keep " + file + " in the browser: " + err);
      else console.log("storage: kept " + file);
      if (again) {
        again = false;
        Module.persistData(file);
      }
    });
  };

  function num(v) {
    return typeof v == "number" ? v : NaN;
  }
  var listening = false;
  function listenToMotion() {
    if (listening) return;
    listening = true;
    window.addEventListener("deviceorientation", function (e) {
      Module._web_device_orientation(num(e.alpha), num(e.beta), num(e.gamma));
    });
    window.addEventListener("devicemotion", function (e) {
      var a = e.accelerationIncludingGravity || {}, r = e.rotationRate || {};
      Module._web_device_motion(num(a.x), num(a.y), num(a.z), num(r.alpha), num(r.beta), num(r.gamma));
    });
  }

  var started = false, tapped = false;
  Module.gameStarted = function () {
    started = true;
    // Browsers that ask (iOS) refuse the question outside a tap and are asked again on the
    // first one; the others answer at once, or have nothing to ask.
    if (window.DeviceOrientationEvent && typeof DeviceOrientationEvent.requestPermission == "function") {
      DeviceOrientationEvent.requestPermission()
        .then(function (answer) {
          if (answer == "granted") listenToMotion();
        })
        .catch(function () {});
    } else {
      listenToMotion();
    }
  };

  function firstTap() {
    if (tapped) return;
    tapped = true;
    if (window.DeviceOrientationEvent && typeof DeviceOrientationEvent.requestPermission == "function") {
      DeviceOrientationEvent.requestPermission()
        .then(function (answer) {
          console.log("motion permission: " + answer);
          if (answer == "granted") listenToMotion();
        })
        .catch(function (err) {
          console.warn("motion permission: " + err);
        });
    }
    // Sound: an AudioContext made before a gesture stays suspended until one.
    try {
      var ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (ctx && ctx.state != "running") ctx.resume();
    } catch (err) {}
    var touch = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
    var root = document.documentElement;
    if (touch && root.requestFullscreen && !document.fullscreenElement) {
      root
        .requestFullscreen({ navigationUI: "hide" })
        .then(function () {
          if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
        })
        .catch(function (err) {
          console.log("full screen or landscape lock refused: " + err);
        });
    }
  }
  ["touchend", "mouseup", "keydown"].forEach(function (type) {
    window.addEventListener(type, firstTap, { capture: true });
  });

  // A phone held upright: the page shows its overlay and the game waits.
  function updateBlocked() {
    var portraitTouch = window.matchMedia && window.matchMedia("(orientation: portrait) and (pointer: coarse)").matches;
    Module.gameBlocked = !!portraitTouch;
    var overlay = document.getElementById("turn-phone");
    if (overlay) overlay.style.display = portraitTouch ? "flex" : "none";
  }
  window.addEventListener("resize", updateBlocked);
  window.addEventListener("orientationchange", updateBlocked);
  if (document.readyState == "loading") document.addEventListener("DOMContentLoaded", updateBlocked);
  else updateBlocked();
})();
