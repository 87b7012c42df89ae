// The page around the game: the canvas at the device's pixel ratio, the
// arguments from the address's query, the store loaded before main runs,
// the back gesture through the history, hiding, audio, full screen and the
// service worker.
'use strict';

var zemraPage = (function () {
  var canvas = document.getElementById('canvas');
  var query = new URLSearchParams(location.search);
  // The query names options of the game: ?size=9&seed=5&window=800x600.
  var args = [];
  ['size', 'seed', 'window'].forEach(function (name) {
    if (query.has(name)) args.push('--' + name, query.get(name));
  });
  if (!query.has('window')) {
    args.push('--window', Math.max(16, window.innerWidth) + 'x' + Math.max(16, window.innerHeight));
  }

  // The store's folder, kept in IndexedDB, is read before main runs.
  var dataFolder = '/libsdl/Zemra';
  function loadStore() {
    Module.addRunDependency('zemra-store');
    FS.mkdirTree(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    FS.syncfs(true, function (error) {
      if (error) console.error('The saved data cannot be read: ' + error);
      Module.removeRunDependency('zemra-store');
    });
  }

  var ended = false;
  var page = {
    // The game quit (the main menu's back key): the page leaves as well.
    ended: function () {
      ended = true;
      history.go(-2);
    },
  };

  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () {
      ENV.ZEMRA_ASSET_DIR = '/assets';
      loadStore();
    }],
    onRuntimeInitialized: function () {
      document.getElementById('status').hidden = true;
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
  };

  // The back gesture or button: a guard entry in the history turns it into
  // the game's back key.
  history.replaceState({zemra: 'base'}, '');
  history.pushState({zemra: 'guard'}, '');
  window.addEventListener('popstate', function () {
    if (ended) return;
    history.pushState({zemra: 'guard'}, '');
    if (Module._ZemraWebBack) Module._ZemraWebBack();
  });

  // Hidden, the page gets no frames: the game goes to the background at
  // once and keeps its state, as a closed window does.
  function background(hidden) {
    if (Module._ZemraWebBackground && Module.calledRun) Module._ZemraWebBackground(hidden ? 1 : 0);
  }
  document.addEventListener('visibilitychange', function () { background(document.hidden); });
  window.addEventListener('pagehide', function () { background(true); });

  // No scrolling, zooming or selecting under a finger.
  ['touchstart', 'touchmove', 'touchend', 'gesturestart', 'dblclick'].forEach(function (type) {
    canvas.addEventListener(type, function (event) { event.preventDefault(); }, {passive: false});
  });
  document.addEventListener('touchmove', function (event) { event.preventDefault(); }, {passive: false});

  // Browsers start sound only after a touch or a key: SDL's audio hands its
  // context here when it opens the device (the helper emscripten 3.1.6 does
  // not have yet).
  var audioContexts = [];
  window.autoResumeAudioContext = function (context) {
    audioContexts.push(context);
  };
  // SDL's audio calls its callback through the dynCall of newer emscripten.
  window.dynCall = function (signature, pointer, args) {
    return Module['dynCall_' + signature].apply(null, [pointer].concat(args || []));
  };
  function resumeAudio() {
    audioContexts.forEach(function (context) {
      if (context.state === 'suspended') context.resume();
    });
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });
  canvas.addEventListener('pointerdown', function () { canvas.focus(); });

  // The canvas follows the viewport, sharp at the device's pixel ratio: SDL
  // resizes the window to the viewport on 'resize'; a turn of the device
  // and a change of the ratio (zoom, another screen) send one too.
  window.addEventListener('orientationchange', function () {
    window.dispatchEvent(new Event('resize'));
  });
  var shownRatio = window.devicePixelRatio;
  function checkRatio() {
    if (window.devicePixelRatio === shownRatio) return;
    shownRatio = window.devicePixelRatio;
    if (Module._ZemraWebRatioChanged && Module.calledRun) Module._ZemraWebRatioChanged();
  }
  window.addEventListener('resize', checkRatio);
  // SDL sets the canvas's size at every resize of the page, which clears
  // its picture even at the same size, and a lost context loses it: the
  // game then shows its frame whole again.
  function exposed() {
    if (Module._ZemraWebExposed && Module.calledRun) Module._ZemraWebExposed();
  }
  window.addEventListener('resize', exposed);
  canvas.addEventListener('contextrestored', exposed);
  function watchRatio() {
    var ratio = window.matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)');
    ratio.addEventListener('change', function () {
      checkRatio();
      watchRatio();
    }, {once: true});
  }
  watchRatio();

  var full = document.getElementById('fullscreen');
  if (document.fullscreenEnabled) {
    full.hidden = false;
    full.addEventListener('click', function () {
      if (document.fullscreenElement) document.exitFullscreen();
      else document.documentElement.requestFullscreen().catch(function () {});
      canvas.focus();
    });
  }

  // For tests: the scene tree (the JSON of a script's `tree`, rects in
  // canvas pixels from its top-left corner) and the frames drawn so far.
  window.zemra = {
    tree: function () {
      return Module._ZemraWebTree ? JSON.parse(Module.UTF8ToString(Module._ZemraWebTree())) : [];
    },
    get frame() { return Module.zemraFrames || 0; },
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:' && !query.has('nosw')) {
    navigator.serviceWorker.register('sw.js').catch(function (error) {
      console.warn('No offline copy: ' + error);
    });
  }
  return page;
})();
