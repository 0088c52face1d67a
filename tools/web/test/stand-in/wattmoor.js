// Stands in for the game's bundle in the page's own test: it runs the page's start-up as the real one does, keeps
// its files in memory, and notes what the page hands to the game.
(() => {
  const module = window.Module;
  const files = new Map();
  // Shared by every bundle the page loads: which of them ran, how often the data folder was mounted and a game run.
  const handed = (window.handed ??= {typed: '', keys: [], cancels: 0, refused: [], syncs: 0, settles: 0, heard: 0,
    bundles: [], mounts: 0, runs: 0, stopped: 0});
  const bundle = new URL(document.currentScript.src).pathname.split('/').at(-1);
  handed.bundles.push(bundle);
  let waiting = 0;
  module.FS = {
    mkdirTree() {},
    mount() { ++handed.mounts; },
    filesystems: {IDBFS: {}},
    syncfs(populate, done) {
      if (!populate) ++handed.syncs;
      setTimeout(() => done(window.refuseStorage ? new Error('QuotaExceededError') : null), 5);
    },
    readFile(path) {
      if (!files.has(path)) throw new Error(`No file ${path}`);
      return files.get(path);
    },
    writeFile(path, text) { files.set(path, text); },
  };
  module.addRunDependency = () => ++waiting;
  module.removeRunDependency = () => --waiting === 0 && run();
  module.ccall = (name, returns, types, [text]) => {
    if (name === 'wattmoor_query') return JSON.stringify({ok: true, paths: []});
    if (name === 'wattmoor_type') handed.typed += text;
    return null;
  };
  module._wattmoor_storage_refused = (refused) => handed.refused.push(refused);
  module._wattmoor_key = (key) => handed.keys.push(key);
  module._wattmoor_cancel_touch = () => ++handed.cancels;
  module._wattmoor_settle = () => ++handed.settles;
  // As SDL's own listener on the canvas: a lifted finger makes no mouse's press and click.
  module.canvas.addEventListener('touchend', (event) => event.preventDefault());
  // What the game does as it hears the events that a test queued for it, in `window.whenHeard`.
  module._wattmoor_hear_now = () => {
    ++handed.heard;
    if (window.whenHeard) window.whenHeard();
  };
  // As in the bundle, a pause before the game has set its loop going does not hold.
  module.pauseMainLoop = () => {
    if (module.calledRun) handed.paused = true;
  };
  const asked = new URLSearchParams(location.search);
  // As the bundle does when its data cannot be had: a throw from its download's handler.
  if (asked.has('failData')) return setTimeout(() => { throw new Error('NetworkError for: wattmoor.data'); });
  // As the bundle does when its code cannot be compiled.
  if (asked.has('failAbort')) return module.onAbort('The code could not be compiled');
  // As the bundle with threads does where it cannot start: its script throws as it makes its workers, after the
  // first, its code fails to compile, or a worker fails to load, which the bundle waits for before it starts.
  const failing = bundle === 'wattmoor-threads.js' && asked.get('threadsFail');
  const makeWorker = (script) => {
    const worker = new Worker(script);
    const terminate = worker.terminate.bind(worker);
    worker.terminate = () => (++handed.stopped, terminate());
  };
  if (failing === 'throw') {
    makeWorker('data:text/javascript,');
    throw new Error('The workers could not be made');
  }
  if (failing === 'abort') return module.onAbort('The code could not be compiled');
  if (failing === 'worker') return makeWorker('no-such-worker.js');
  function run() {
    ++handed.runs;
    // As the bundle does when its code gives up once it has started: there is no other bundle to give way to.
    if (asked.has('failCode')) return module.onAbort('Aborted after the start');
    module.onRuntimeInitialized();
    module.calledRun = true;
    // As the bundle does when the game's main gives up: it ends through the page's quit.
    if (asked.has('failMain')) {
      try {
        module.quit(1, new Error('Program terminated with exit(1)'));
      } catch (thrown) {
        // The bundle catches it where it called main.
      }
    }
    for (const step of module.postRun) step();
    // The game's first frame comes a few frames after it started; a test may hold it back and show it itself.
    handed.showFirstFrame = () => module.firstFrameShown();
    if (!asked.has('holdFirstFrame') && !asked.has('failMain')) setTimeout(handed.showFirstFrame, 50);
  }
  // With ?holdStart the bundle is still loading until a test lets it start.
  const start = () => {
    for (const step of module.preRun) step();
    if (waiting === 0) run();
  };
  if (new URLSearchParams(location.search).has('holdStart')) handed.start = start;
  else start();
})();
