// The page around the game (emitted before the program's own JavaScript): the canvas's box,
// the loading screen, the asset packages, the user's data folder on IndexedDB, sound after the
// first touch, and a small window.qw for the browser test. The elements it uses are in
// shell.html.
(function() {
  'use strict';

  var DATA_MOUNT = '/persistent';
  var DATA_DIR = DATA_MOUNT + '/quarrelwick';
  var ASSET_ROOT = '/assets';
  var ASSET_FOLDER = 'assets/';

  var byId = function(id) { return document.getElementById(id); };
  var canvas = byId('canvas');
  var times = {navigationStart: 0};
  window.qwTimes = times;

  // --- the canvas: the largest 9:16 box in the viewport, in whole CSS pixels ---
  function fitCanvas() {
    var vw = window.innerWidth;
    var vh = window.innerHeight;
    var unit = Math.max(1, Math.floor(Math.min(vw / 9, vh / 16)));
    var w = unit * 9;
    var h = unit * 16;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    canvas.style.left = Math.floor((vw - w) / 2) + 'px';
    canvas.style.top = Math.floor((vh - h) / 2) + 'px';
    // The wood around the canvas at the game's own scale (a 512-pixel tile on the 1080-wide
    // design canvas), its grain running on from the canvas's corner.
    var tile = 512 * w / 1080;
    document.body.style.backgroundSize = tile + 'px ' + tile + 'px';
    document.body.style.backgroundPosition = canvas.style.left + ' ' + canvas.style.top;
  }
  // Registered before SDL's own resize handler, so SDL reads the new size.
  window.addEventListener('resize', fitCanvas);
  window.addEventListener('orientationchange', fitCanvas);
  fitCanvas();
  // A touch on the page is the game's: no scrolling or browser zoom (touch-action in the
  // page's style does that elsewhere), no long-press menu.
  document.addEventListener('gesturestart', function(e) { e.preventDefault(); });
  canvas.addEventListener('contextmenu', function(e) { e.preventDefault(); });

  // --- the loading screen ---
  var loading = byId('qw-loading');
  var bar = byId('qw-bar');
  var status = byId('qw-status');
  function showProgress(done, total) {
    var f = total > 0 ? Math.min(1, done / total) : 0;
    bar.style.width = (f * 100).toFixed(1) + '%';
    status.textContent = 'Loading ' + Math.round(f * 100) + '%';
  }
  function showFailure(text) {
    status.textContent = text;
    loading.classList.add('failed');
  }

  // --- the asset packages: assets/packages.json names them, each a .pack of files ---
  function fetchBytes(url, expected, onBytes) {
    return fetch(url).then(function(response) {
      if (!response.ok) throw new Error(url + ': HTTP ' + response.status);
      if (!response.body || !response.body.getReader) {
        return response.arrayBuffer().then(function(b) {
          onBytes(b.byteLength);
          return new Uint8Array(b);
        });
      }
      var reader = response.body.getReader();
      var chunks = [];
      var received = 0;
      function pump() {
        return reader.read().then(function(step) {
          if (step.done) return;
          chunks.push(step.value);
          received += step.value.length;
          onBytes(step.value.length);
          return pump();
        });
      }
      return pump().then(function() {
        if (expected && received !== expected)
          throw new Error(url + ': ' + received + ' bytes, expected ' + expected);
        var all = new Uint8Array(received);
        var at = 0;
        chunks.forEach(function(c) { all.set(c, at); at += c.length; });
        return all;
      });
    });
  }

  function install(pkg, bytes) {
    var made = {};
    pkg.files.forEach(function(f) {
      var path = ASSET_ROOT + '/' + f[0];
      var dir = path.substring(0, path.lastIndexOf('/'));
      if (!made[dir]) {
        FS.mkdirTree(dir);
        made[dir] = true;
      }
      FS.writeFile(path, bytes.subarray(f[1], f[1] + f[2]), {canOwn: true});
    });
  }

  function loadPackage(pkg, onBytes) {
    var url = ASSET_FOLDER + pkg.file + '?v=' + pkg.hash;
    return fetchBytes(url, pkg.bytes, onBytes).then(function(bytes) {
      install(pkg, bytes);
      pkg.loaded = true;
    });
  }

  // The rest of the book comes in the background, in order, once the game runs.
  function loadRest(packages) {
    var next = packages.filter(function(p) { return !p.loaded; })[0];
    if (!next) {
      times.allAssets = performance.now();
      return;
    }
    loadPackage(next, function() {}).then(function() { loadRest(packages); }, function(err) {
      console.error('quarrelwick: ' + err.message + '; trying again in 10 s');
      setTimeout(function() { loadRest(packages); }, 10000);
    });
  }

  // --- the user's data folder on IndexedDB ---
  var syncing = false;
  var again = false;
  function persist() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function(err) {
      syncing = false;
      if (err) console.error('quarrelwick: saving to the browser failed: ' + err);
      else times.lastPersist = performance.now();
      if (again) {
        again = false;
        persist();
      }
    });
  }

  function mountData(done) {
    FS.mkdirTree(DATA_MOUNT);
    FS.mount(IDBFS, {}, DATA_MOUNT);
    FS.syncfs(true, function(err) {
      if (err) console.error('quarrelwick: reading the saved game failed: ' + err);
      var returning = false;
      try {
        returning = FS.readdir(DATA_DIR).length > 2;
      } catch (e) {
        returning = false;
      }
      done(returning);
    });
  }

  // --- sound: browsers start audio only from a touch, a click or a key ---
  var soundWanted = false;
  function audioContext() {
    return Module.SDL2 && Module.SDL2.audioContext;
  }
  function unlockSound() {
    soundWanted = true;
    var ctx = audioContext();
    if (ctx && ctx.state !== 'running' && !document.hidden) ctx.resume();
  }
  ['touchend', 'pointerup', 'mousedown', 'keydown', 'click'].forEach(function(type) {
    document.addEventListener(type, unlockSound, true);
  });
  document.addEventListener('visibilitychange', function() {
    var ctx = audioContext();
    if (document.hidden) {
      if (ctx && ctx.state === 'running') ctx.suspend();
      if (Module.calledRun) persist();
    } else if (ctx && soundWanted) {
      ctx.resume();
    }
  });
  window.addEventListener('pagehide', function() {
    if (Module.calledRun) persist();
  });

  // --- start-up ---
  Module.canvas = canvas;
  Module.qwPage = {
    started: function() {
      times.firstFrame = performance.now();
      loading.classList.add('done');
      loadRest(Module.qwPage.packages || []);
    },
    persist: persist,
    packages: null,
  };
  Module.print = function(text) { console.log(text); };
  // The engine's log writes its information lines to stderr too, marked "[info]": no errors.
  Module.printErr = function(text) {
    if (text.startsWith('[info] ')) console.log(text);
    else console.error(text);
  };
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function() {
    addRunDependency('qw-start');
    mountData(function(returning) {
      fetch(ASSET_FOLDER + 'packages.json', {cache: 'no-cache'})
          .then(function(r) {
            if (!r.ok) throw new Error('packages.json: HTTP ' + r.status);
            return r.json();
          })
          .then(function(index) {
            var packages = index.packages;
            Module.qwPage.packages = packages;
            // A new player starts in the first package; a returning one may be anywhere in
            // the book, so the whole book comes first (from the browser's cache, mostly).
            var first = returning ? packages : packages.slice(0, 1);
            var total = first.reduce(function(n, p) { return n + p.bytes; }, 0);
            var done = 0;
            showProgress(0, total);
            return first.reduce(function(chain, pkg) {
              return chain.then(function() {
                return loadPackage(pkg, function(n) {
                  done += n;
                  showProgress(done, total);
                });
              });
            }, Promise.resolve());
          })
          .then(function() {
            times.assets = performance.now();
            removeRunDependency('qw-start');
          }, function(err) {
            console.error('quarrelwick: ' + err.message);
            showFailure('The game could not be loaded (' + err.message + '). Reload to try again.');
          });
    });
  });
  Module.onAbort = function(what) {
    showFailure('The game stopped: ' + what);
  };

  // --- for the browser test and the curious: window.qw ---
  function ask(name, types, args) {
    if (!Module.calledRun) return null;
    return JSON.parse(Module.ccall(name, 'string', types, args));
  }
  window.qw = {
    dump: function() { return ask('qw_web_dump', [], []); },
    locate: function(path) { return ask('qw_web_locate', ['string'], [path]); },
    find: function(name) { return ask('qw_web_find', ['string'], [name]); },
    frameStats: function(clear) { return ask('qw_web_frame_stats', ['number'], [clear ? 1 : 0]); },
    times: times,
  };
})();
