// The page around the game: it checks that the browser can run it and that no other tab does, sizes the canvas to
// the screen, keeps the data folder in the browser's storage, and hands the phone's keyboard, touches and sound to
// the game.
'use strict';

(() => {
  // As on the desktop: $HOME/.local/share/wattmoor, with the browser's home.
  const dataFolder = '/home/web_user/.local/share/wattmoor';
  const languages = ['en', 'uk', 'ru', 'es', 'fr', 'it', 'pt', 'de'];
  const languageKey = 'wattmoor.language';
  const testing = new URLSearchParams(location.search).has('test');

  const $ = (id) => document.getElementById(id);
  const canvas = $('canvas');
  const phrases = {};
  let language = 'en';

  // ---- Words ----

  /** The page's phrases, `[Key]` then `xx: text` lines, as the game's own files have them. */
  function readPhrases(text) {
    let key = null;
    for (const raw of text.split('\n')) {
      const line = raw.trim();
      if (!line || line.startsWith('#')) continue;
      if (line.startsWith('[') && line.endsWith(']')) {
        key = line.slice(1, -1);
        phrases[key] = {};
      } else if (key && line[2] === ':') {
        phrases[key][line.slice(0, 2)] = line.slice(3).trim();
      }
    }
  }

  /** The game's choice once it has made one, else the browser's. */
  function chooseLanguage() {
    const wanted = [localStorage.getItem(languageKey), ...(navigator.languages || [navigator.language])];
    for (const name of wanted) {
      const short = String(name || '').slice(0, 2).toLowerCase();
      if (languages.includes(short)) return short;
    }
    return 'en';
  }

  function say() {
    document.documentElement.lang = language;
    for (const element of document.querySelectorAll('[data-phrase]')) {
      const texts = phrases[element.dataset.phrase] || {};
      element.textContent = texts[language] || texts.en || '';
    }
  }

  /** The game keeps its language among its preferences; the page needs it before the game has started. */
  function learnLanguage(FS) {
    try {
      const prefs = JSON.parse(FS.readFile(dataFolder + '/preferences.json', {encoding: 'utf8'}));
      if (typeof prefs.language === 'string' && languages.includes(prefs.language)) {
        localStorage.setItem(languageKey, prefs.language);
        if (prefs.language !== language) {
          language = prefs.language;
          say();
        }
      }
    } catch (error) {
      // No preferences yet, or no localStorage: the browser's language stays.
    }
  }

  // ---- Letters ----

  /**
   * The game's own fonts for the page's words, each a name and a weight, written here as the page is laid out
   * (tools/web/lay_out.py). The bundle's data leaves these out: the page fetches them once, draws with them, and puts
   * them where the game reads its fonts.
   */
  const pageFonts = [];
  let fontFiles;

  function fetchFonts() {
    return Promise.all(pageFonts.map(([name]) => fetch(`${name}.font`).then((response) => {
      if (!response.ok) throw new Error(`${name}: ${response.status}`);
      return response.arrayBuffer();
    })));
  }

  /** The page's words are drawn in these once they have come. */
  function drawWith(files) {
    return Promise.all(files.map((file, index) => {
      const face = new FontFace('Inter', file.slice(0), {weight: pageFonts[index][1]});
      document.fonts.add(face);
      return face.load();
    }));
  }

  /**
   * The game cannot write a word without them: where the page's fetch failed, they are fetched once more, now that
   * the game's script has come, and the game waits for them.
   */
  function placeFonts() {
    const FS = Module.FS;
    Module.addRunDependency('fonts');
    fontFiles.catch(() => {
      const again = fetchFonts();
      again.then(drawWith).catch(() => {});
      return again;
    }).then((files) => {
      FS.mkdirTree('/assets/fonts');
      files.forEach((file, index) => FS.writeFile(`/assets/fonts/${pageFonts[index][0]}.font`, new Uint8Array(file)));
    }).catch((error) => console.warn('The game has none of its letters', error))
      .finally(() => Module.removeRunDependency('fonts'));
  }

  /** The bundle tells how much of its data has come. */
  function setStatus(text) {
    const parts = /^Downloading data\.\.\. \((\d+)\/(\d+)\)/.exec(text);
    if (parts && +parts[2] > 0) $('loading').style.setProperty('--done', Math.min(1, parts[1] / parts[2]));
  }

  function show(id) {
    for (const notice of document.querySelectorAll('.notice')) notice.classList.toggle('shown', notice.id === id);
  }

  // ---- What the browser must have ----

  function hasWebGL() {
    try {
      const probe = document.createElement('canvas');
      return !!(probe.getContext('webgl2') || probe.getContext('webgl'));
    } catch (error) {
      return false;
    }
  }

  /** One game per browser: true once this tab holds it, for as long as the tab lives. */
  function holdTheGame() {
    if (navigator.locks && navigator.locks.request) {
      return new Promise((resolve) => {
        navigator.locks.request('wattmoor-game', {ifAvailable: true}, (lock) => {
          resolve(lock !== null);
          // Held until the tab goes.
          return lock !== null ? new Promise(() => {}) : undefined;
        }).catch(() => holdByHeartbeat().then(resolve));
      });
    }
    return holdByHeartbeat();
  }

  /**
   * Where there are no locks (a page that is not a secure context): a tab that plays writes the time every second,
   * and one written lately is alive. A hidden tab's timers may stop, so another may start meanwhile; the first finds
   * that tab's mark when it wakes, and gives the game up to it without a further copy, since the storage may now hold
   * newer saves than its own. A tab that goes leaves its mark, out of date, for the same reason.
   */
  function holdByHeartbeat() {
    const key = 'wattmoor.tab', me = String(Math.random()), beat = 1000;
    try {
      const mark = () => JSON.parse(localStorage.getItem(key) || 'null');
      const other = mark();
      if (other && Date.now() - other.at < 3 * beat) return Promise.resolve(false);
      const write = (at) => localStorage.setItem(key, JSON.stringify({id: me, at}));
      write(Date.now());
      stillHeld = () => {
        const holder = mark();
        return !holder || holder.id === me;
      };
      const timer = setInterval(() => {
        if (stillHeld()) return write(Date.now());
        clearInterval(timer);
        giveUp();
      }, beat);
      addEventListener('pagehide', () => mark()?.id === me && write(0));
    } catch (error) {
      // No localStorage at all: nothing can tell two tabs apart, and each plays.
    }
    return Promise.resolve(true);
  }

  /** Whether no other tab has played since this one began; the locks keep that true while the tab lives. */
  let stillHeld = () => true;

  /** Another tab plays: this one copies nothing more into the storage, and stops. */
  function giveUp() {
    if (gaveUp) return;
    gaveUp = true;
    document.body.dataset.state = 'elsewhere';
    show('elsewhere');
    showKeyboard(false);
    const context = audioContext();
    if (context) context.suspend().catch(() => {});
    if (Module.pauseMainLoop) Module.pauseMainLoop();
  }

  /** The game ended or broke before its first frame: rather than load for ever, the page says so. */
  function failedToStart() {
    if (firstFrameShown || gaveUp || document.body.dataset.state === 'failed') return;
    document.body.dataset.state = 'failed';
    show('failed');
  }

  // ---- The screen ----

  function isPortrait() { return innerHeight > innerWidth; }

  /** The page's loading screen stays until the game's first frame is on the canvas, which is empty until then. */
  let firstFrameShown = false;

  function fitScreen() {
    if (document.body.dataset.state === 'playing') show(isPortrait() ? 'turn' : firstFrameShown ? null : 'loading');
  }

  /** A page may ask for these only within a tap; a browser that refuses leaves the page as it was. */
  function askForFullScreen() {
    const root = document.documentElement;
    if (document.fullscreenElement || !root.requestFullscreen) return;
    root.requestFullscreen({navigationUI: 'hide'})
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  }

  // ---- Storage ----

  let syncing = false, again = false, queued = false, gaveUp = false;
  /** The game ended or broke: nothing more may be asked of it. */
  let broken = false;

  /**
   * Copies the data folder into the browser's storage; the writes of one frame go in one copy, and those that come
   * while it is made go in the next. Not on a timer: a hidden page's timers wait, and a hidden page may end.
   */
  function keepWrites() {
    if (queued) return;
    queued = true;
    queueMicrotask(() => {
      queued = false;
      copyToStorage(false);
    });
  }

  /** With `now`, the copy starts at once even while another is made, since the page may not live to see it end. */
  function copyToStorage(now) {
    if (gaveUp || !stillHeld()) return giveUp();
    // What the browser would not give at the start may still be in its storage: a copy of the folder without it
    // would delete it there. Nothing is kept until the page is opened again.
    if (refusedAtStart) return;
    if (syncing && !now) {
      again = true;
      return;
    }
    syncing = true;
    again = false;
    Module.FS.syncfs(false, (error) => {
      if (error) console.warn('The browser did not keep the saves', error);
      Module._wattmoor_storage_refused(error ? 1 : 0);
      syncing = false;
      learnLanguage(Module.FS);
      if (again) copyToStorage(false);
    });
  }

  /**
   * The bundle's storage copies the folder in one transaction of the browser's database, but hears only that it
   * completed: one the browser aborts (no room left) never answers, and a write it refused reads as done. Each copy
   * is made to answer once, with the refusal where there was one.
   */
  function answerEveryCopy(IDBFS) {
    const reconcile = IDBFS.reconcile;
    IDBFS.reconcile = (src, dst, callback) => {
      const database = src.type === 'remote' ? src.db : dst.db;
      let answered = false;
      const answer = (error) => {
        if (!answered) answered = true, callback(error);
      };
      database.transaction = function (...args) {
        const transaction = Object.getPrototypeOf(this).transaction.apply(this, args);
        transaction.addEventListener('error', (event) => answer(event.target.error || new Error('A write was refused')));
        transaction.addEventListener('abort', () => answer(transaction.error || new Error('The copy was aborted')));
        return transaction;
      };
      try {
        reconcile(src, dst, answer);
      } finally {
        delete database.transaction;
      }
    };
  }

  /** Before the game starts: the data folder as the browser kept it. */
  function mountDataFolder() {
    const FS = Module.FS;
    answerEveryCopy(FS.filesystems.IDBFS);
    FS.mkdirTree(dataFolder);
    FS.mount(FS.filesystems.IDBFS, {}, dataFolder);
    Module.addRunDependency('storage');
    FS.syncfs(true, (error) => {
      if (error) console.warn('The browser gave no saves', error);
      refusedAtStart = !!error;
      learnLanguage(FS);
      Module.removeRunDependency('storage');
    });
  }

  let refusedAtStart = false;

  /** The page may end at any moment once hidden: the game settles, and the copy goes out within this event. */
  function settle() {
    if (!Module.calledRun) return;
    if (Module._wattmoor_settle) Module._wattmoor_settle();
    copyToStorage(true);
  }

  // ---- The keyboard ----

  const field = $('keyboard');
  let typing = false;
  /** A finger is on the canvas: the focus for the game's field waits for its lift (`heardLift`). */
  let touching = false;

  /** While the game's field has the keyboard and the page's field lost its focus. */
  function focusAgain() {
    if (typing && document.activeElement !== field) field.focus({preventScroll: true});
  }

  function showKeyboard(shown) {
    typing = shown;
    if (shown) {
      field.value = '';
      if (!touching) field.focus({preventScroll: true});
    } else if (document.activeElement === field) {
      field.blur();
    }
  }

  /**
   * A phone raises its keyboard only for a focus given within a touch's own event, as iOS does, so the game hears a
   * finger's lift within it, and the field takes its focus there: afresh when it had it, as the keyboard the player
   * put away comes back for a tap of the game's field only so.
   */
  function heardLift(event) {
    if (Module.calledRun && !gaveUp && !broken) Module._wattmoor_hear_now();
    touching = event.targetTouches.length > 0;
    if (!typing) return;
    if (document.activeElement === field) field.blur();
    field.focus({preventScroll: true});
  }

  function listenToKeyboard() {
    // What a phone's keyboard commits arrives as input, without key presses for letters.
    const commit = () => {
      if (field.value) Module.ccall('wattmoor_type', null, ['string'], [field.value]);
      field.value = '';
    };
    field.addEventListener('input', (event) => {
      // A word being composed is the keyboard's until it commits it: emptied now, the keyboard would lose its place.
      if (event.isComposing) return;
      if (event.inputType === 'deleteContentBackward') Module._wattmoor_key(1);
      commit();
    });
    field.addEventListener('compositionend', commit);
    // Its own keys; the game's handlers on the window must not take them a second time.
    for (const type of ['keydown', 'keypress', 'keyup']) {
      field.addEventListener(type, (event) => {
        event.stopPropagation();
        // An Enter or Backspace within a word being composed picks or mends the word: the keyboard's own.
        if (type !== 'keydown' || event.isComposing) return;
        if (event.key === 'Enter') Module._wattmoor_key(0), event.preventDefault();
        else if (event.key === 'Backspace' && !field.value) Module._wattmoor_key(1), event.preventDefault();
      });
    }
    // A tap on the game takes the focus from the field: it goes back while the game's field has the keyboard.
    field.addEventListener('blur', () => {
      if (typing) setTimeout(focusAgain, 0);
    });
  }

  // ---- Sound ----

  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }

  function resumeSound() {
    const context = audioContext();
    if (context && context.state !== 'running' && !document.hidden && !gaveUp) context.resume().catch(() => {});
  }

  // ---- Sharing ----

  function share(path, subject, text) {
    const bytes = Module.FS.readFile(path);
    const name = path.slice(path.lastIndexOf('/') + 1);
    const file = new File([bytes], name, {type: 'image/png'});
    const data = {files: [file], title: subject, text};
    if (navigator.canShare && navigator.canShare(data)) {
      navigator.share(data).catch(() => {});
      return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(file);
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  }

  // ---- Updates ----

  /** Whether the bundle has all it loads (the game started, or failed to), and the worker that keeps it. */
  let loaded = false, keeper = null;

  /** A new version's worker waits until the page has loaded all of the version it started with. */
  function letUpdateIn() {
    if (loaded && keeper && keeper.waiting) keeper.waiting.postMessage('take over');
  }

  function bundleLoaded() {
    loaded = true;
    letUpdateIn();
  }

  // ---- The page's events ----

  function listen() {
    addEventListener('resize', fitScreen);
    if (screen.orientation) screen.orientation.addEventListener('change', fitScreen);
    // Nothing on the page takes a long press, a pinch or a second tap as its own.
    document.addEventListener('contextmenu', (event) => event.preventDefault());
    document.addEventListener('gesturestart', (event) => event.preventDefault());
    document.addEventListener('dblclick', (event) => event.preventDefault());
    canvas.addEventListener('touchmove', (event) => event.preventDefault(), {passive: false});
    canvas.addEventListener('touchstart', () => (touching = true), {passive: true});
    canvas.addEventListener('touchcancel', (event) => {
      touching = event.targetTouches.length > 0;
      focusAgain();
      if (!Module._wattmoor_cancel_touch) return;
      for (const touch of event.changedTouches) Module._wattmoor_cancel_touch(touch.identifier);
    });
    let firstTap = true;
    const onTap = () => {
      resumeSound();
      if (firstTap) askForFullScreen();
      firstTap = false;
    };
    // On the window, so that SDL's own listener on the canvas has queued the lift before the game hears it.
    addEventListener('touchend', (event) => {
      if (event.target !== canvas) return;
      onTap();
      heardLift(event);
    });
    canvas.addEventListener('mouseup', () => {
      onTap();
      focusAgain();
    });
    document.addEventListener('visibilitychange', () => {
      const context = audioContext();
      if (document.hidden) {
        if (context) context.suspend().catch(() => {});
        settle();
      } else {
        resumeSound();
      }
    });
    addEventListener('pagehide', settle);
  }

  function offerQueries() {
    window.wattmoor = {
      /** One of playtest's commands that only look; the same JSON line, rects in the canvas's pixels. */
      query(line) {
        if (!(self.Module && Module.calledRun)) return JSON.stringify({ok: false, error: 'The game has not started'});
        return Module.ccall('wattmoor_query', 'string', ['string'], [String(line)]);
      },
      state: () => document.body.dataset.state,
    };
  }

  // ---- The bundle ----

  // A page that is cross-origin isolated (its server sent the headers for it) may share memory with workers: there
  // the game draws its pictures on threads. Elsewhere the bundle without threads draws them within its frames. The
  // one with threads asks for a shared memory of these sizes, in pages of 64 KB, as the build links it (128 MB, able
  // to grow to 2 GB): a phone short of memory, or a browser that caps shared memory, refuses it.
  const sharedPages = {initial: 2048, maximum: 32768};

  /** The memory that the bundle with threads is given, or null where it cannot run. */
  function sharedMemory() {
    if (self.crossOriginIsolated !== true || typeof SharedArrayBuffer !== 'function') return null;
    try {
      const memory = new WebAssembly.Memory({...sharedPages, shared: true});
      return memory.buffer instanceof SharedArrayBuffer ? memory : null;
    } catch (error) {
      return null;
    }
  }

  /**
   * The bundle being loaded. The one with threads is only tried: until it has started (its code compiled and every
   * worker running it, before the data folder is mounted), a failure gives way to the one without, in this page;
   * what it had begun is stopped first, so that nothing of it reaches the game that plays. Once started, its
   * failures are the game's.
   */
  let bundle = null;

  function load(memory) {
    const threads = !!memory;
    const attempt = bundle = {script: threads ? 'wattmoor-threads.js' : 'wattmoor.js', threads, started: false,
      requests: [], workers: [], stop: new AbortController()};
    window.Module = gameModule(attempt, memory);
    const script = document.createElement('script');
    script.src = attempt.script;
    if (threads) {
      // The bundle's download of its data and its workers are begun while its script runs: they are stopped if the
      // bundle gives way, even where its script throws before it has all its workers. A worker that fails before
      // the bundle has started stops the start.
      const open = XMLHttpRequest.prototype.open, Made = Worker;
      XMLHttpRequest.prototype.open = function (...args) {
        attempt.requests.push(this);
        return open.apply(this, args);
      };
      self.Worker = function (...args) {
        const worker = new Made(...args);
        attempt.workers.push(worker);
        worker.addEventListener('error', () => gaveWay(attempt));
        return worker;
      };
      for (const type of ['load', 'error']) {
        script.addEventListener(type, () => {
          XMLHttpRequest.prototype.open = open;
          self.Worker = Made;
        });
      }
    }
    script.addEventListener('error', () => gaveWay(attempt) || failedToStart());
    document.body.appendChild(script);
  }

  /** The bundle with threads could not start: true once the one without loads in its place. */
  function gaveWay(attempt) {
    if (attempt !== bundle) return true;
    if (!attempt.threads || attempt.started) return false;
    console.warn('The game could not start with threads: it plays without');
    attempt.stop.abort();
    for (const request of attempt.requests) request.abort();
    for (const worker of attempt.workers) {
      worker.onerror = null;
      worker.terminate();
    }
    load(null);
    return true;
  }

  /** What the bundle with threads needs beyond the other: its memory, and its code compiled by the page. */
  function threadsModule(attempt, memory) {
    return {
      wasmMemory: memory,
      // Compiled here so that a bundle that gave way meanwhile goes no further. A host that sends the code without
      // its type cannot have it compiled as it comes.
      instantiateWasm(imports, receive) {
        const code = 'wattmoor-threads.wasm', signal = attempt.stop.signal;
        WebAssembly.instantiateStreaming(fetch(code, {signal}), imports)
          .catch(() => fetch(code, {signal}).then((response) => response.arrayBuffer())
            .then((bytes) => WebAssembly.instantiate(bytes, imports)))
          .then(({instance, module}) => attempt === bundle && receive(instance, module), () => gaveWay(attempt));
        return {};
      },
    };
  }

  /** The bundle has started: from here on it is the one that plays, and the one the service worker keeps. */
  function bundleStarted(attempt) {
    attempt.started = true;
    if ('serviceWorker' in navigator && isSecureContext) {
      navigator.serviceWorker.register(attempt.threads ? 'service-worker.js?threads' : 'service-worker.js')
        .then((kept) => {
          keeper = kept;
          kept.addEventListener('updatefound', () => kept.installing.addEventListener('statechange', letUpdateIn));
          letUpdateIn();
        }).catch(() => {});
    }
  }

  function gameModule(attempt, memory) {
    return {
      canvas,
      keepWrites,
      showKeyboard,
      share,
      firstFrameShown() {
        firstFrameShown = true;
        fitScreen();
      },
      preRun: [() => bundleStarted(attempt), mountDataFolder, placeFonts],
      setStatus,
      onRuntimeInitialized() {
        if (refusedAtStart) Module._wattmoor_storage_refused(1);
      },
      // The bundle calls these where the game gives up or its code cannot be had; a failed download of its data is
      // only a throw from its script, heard on the window (below). Either way the page loads nothing more of it.
      onAbort() {
        if (gaveWay(attempt)) return;
        broken = true;
        failedToStart();
        bundleLoaded();
      },
      quit(status, thrown) {
        broken = true;
        failedToStart();
        throw thrown;
      },
      postRun: [() => {
        // A tab that gave the game up while it loaded stops it now that its loop is going.
        if (gaveUp) return Module.pauseMainLoop();
        if (document.body.dataset.state === 'failed') return;
        document.body.dataset.state = 'playing';
        fitScreen();
        bundleLoaded();
      }],
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      ...(memory ? threadsModule(attempt, memory) : {}),
    };
  }

  // ---- Starting ----

  async function start() {
    language = chooseLanguage();
    document.body.dataset.state = 'loading';
    if (testing) offerQueries();
    fontFiles = fetchFonts();
    const letters = fontFiles.then(drawWith)
      .catch((error) => console.warn('The page has none of the game\'s letters', error));
    try {
      readPhrases(await (await fetch('page.txt')).text());
    } catch (error) {
      // Without its words the page still plays.
    }
    // The words wait for their letters, rather than show in others first; the game's bundle waits for neither.
    letters.then(say);
    if (!hasWebGL()) {
      document.body.dataset.state = 'unable';
      return show('unable');
    }
    if (!(await holdTheGame())) {
      document.body.dataset.state = 'elsewhere';
      return show('elsewhere');
    }
    listenToKeyboard();
    listen();
    addEventListener('error', (event) => {
      const attempt = bundle;
      if (event.filename && event.filename.endsWith('/' + attempt.script)) gaveWay(attempt) || failedToStart();
    });
    load(sharedMemory());
  }

  start();
})();
