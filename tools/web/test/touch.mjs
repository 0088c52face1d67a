// A finger on a phone's glass: a tab of Debian's chromium held sideways, whose controls are found through the page's
// `?test` queries, which only look, and touched where a finger would; the new player's road to the first sale; and
// the companies that the other screens' routes start from, laid in the browser's storage as an earlier visit of the
// game would have left them. The phone test plays with it, and so does the bench, so that both touch the screens alike.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';

import {phoneTab} from './browser.mjs';
import {sleep} from './checks.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');

// ---- The routes, as playtest has them ----

function commandLines(text) {
  return text.split('\n').map((line) => line.trim()).filter((line) => line && !line.startsWith('#'));
}

function readRecipes() {
  const folder = path.join(root, 'tools/playtest/recipes');
  const recipes = {};
  let current = null;
  for (const file of fs.readdirSync(folder).filter((name) => name.endsWith('.txt')).sort()) {
    for (const line of commandLines(fs.readFileSync(path.join(folder, file), 'utf8'))) {
      if (line.startsWith('[') && line.endsWith(']')) recipes[line.slice(1, -1)] = current = [];
      else if (current) current.push(line);
    }
  }
  return recipes;
}

const recipes = readRecipes();
const probeUrl = JSON.parse(fs.readFileSync(path.join(root, 'assets/configuration.json'), 'utf8')).probe.url;

/** A screen's route as playtest plays it, with its visits opened, each ending on a second's rest unless held. */
function routeTo(screen) {
  const lines = recipes[`screen ${screen}`];
  if (!lines) throw new Error(`There is no screen ${screen}`);
  const steps = lines.filter((line) => line !== 'hold')
    .flatMap((line) => (line.startsWith('visit ') ? routeTo(line.slice(6)) : [line]));
  return lines.at(-1) === 'hold' ? steps : [...steps, 'wait 1'];
}

/**
 * A screen's route cut where the finger takes over: `company` is its stage and the lines right after it that set the
 * company up, which playtest plays into a data folder; `touches` is the rest, from the main menu's Continue. A route
 * from the main menu of a new player has no company.
 */
export function routeFrom(screen) {
  const steps = routeTo(screen);
  if (!steps[0].startsWith('stage ')) return {company: [], touches: steps[0] === 'reset' ? steps.slice(1) : steps};
  let end = 1;
  while (end < steps.length && /^(set|pref|rocket) /.test(steps[end])) ++end;
  return {company: steps.slice(0, end), touches: ['continue', ...steps.slice(end)]};
}

/** The new player's road from the menu to the end of the first sale. */
export function firstSale() {
  const lines = commandLines(fs.readFileSync(path.join(root, 'tests/play/hub-new-player.play'), 'utf8'));
  return lines.slice(0, lines.indexOf('expect currentLap == 1') + 1);
}

// ---- A company from an earlier visit ----

/** Where the page keeps the data folder; its path names the browser's database too. */
export const dataFolder = '/home/web_user/.local/share/wattmoor';

/**
 * The data folder that desktop playtest leaves when it has played a screen's company lines and quit, on a clock set
 * to now, so that the company was saved a moment ago. Its caller deletes it.
 */
export function prepareCompany(screen) {
  const playtest = process.env.PLAYTEST || path.join(root, 'build/playtest');
  if (!fs.existsSync(playtest)) throw new Error(`There is no ${playtest}: scripts/web build makes it`);
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wattmoor-company-'));
  const script = path.join(folder, 'company.txt');
  fs.writeFileSync(script, routeFrom(screen).company.join('\n') + '\n');
  const now = new Date().toISOString().replace(/\.\d+Z$/, 'Z');
  const data = path.join(folder, 'data');
  try {
    execFileSync(playtest, ['--data', data, '--now', now, script], {stdio: ['ignore', 'pipe', 'pipe']});
  } catch (error) {
    throw new Error(`playtest could not prepare ${screen}: ${String(error.stdout).trim().split('\n').at(-1)}`);
  }
  return folder;
}

/** What desktop playtest leaves in its data folder that the game in a browser has not: the lock and the cache. */
const desktopOnly = ['.lock', 'cache'];

/**
 * The files and folders of a data folder, their modes and their times, as the game in a browser keeps them. It makes
 * its folders with every permission, and the browser's file system grants them all, as it has no umask; its files it
 * makes with the owner's alone, as on the desktop.
 */
function storedEntries(folder, inside = '') {
  return fs.readdirSync(path.join(folder, inside), {withFileTypes: true})
    .filter((entry) => !(inside === '' && desktopOnly.includes(entry.name)))
    .flatMap((entry) => {
      const name = path.posix.join(inside, entry.name);
      const stat = fs.statSync(path.join(folder, name));
      const mode = entry.isDirectory() ? fs.constants.S_IFDIR | 0o777 : stat.mode;
      const kept = {name, mode, time: stat.mtimeMs};
      if (entry.isDirectory()) return [kept, ...storedEntries(folder, name)];
      return [{...kept, contents: fs.readFileSync(path.join(folder, name)).toString('base64')}];
    });
}

/**
 * In a page of the game's site: the browser's storage for the data folder, emptied and filled with these entries as
 * the browser's file system keeps them, one record a path in the database named after the folder.
 */
function layEntries(folder, entries) {
  // The version at which the game's file system opens its database, and the shape it gives it then.
  const version = 21;
  return new Promise((resolve, reject) => {
    const opened = indexedDB.open(folder, version);
    opened.onerror = () => reject(opened.error);
    opened.onupgradeneeded = () => {
      const database = opened.result;
      const files = database.objectStoreNames.contains('FILE_DATA') ? opened.transaction.objectStore('FILE_DATA')
        : database.createObjectStore('FILE_DATA');
      if (!files.indexNames.contains('timestamp')) files.createIndex('timestamp', 'timestamp', {unique: false});
    };
    opened.onsuccess = () => {
      const database = opened.result;
      const transaction = database.transaction('FILE_DATA', 'readwrite');
      const files = transaction.objectStore('FILE_DATA');
      files.clear();
      for (const {name, mode, time, contents} of entries) {
        const record = {timestamp: new Date(time), mode};
        if (contents !== undefined) record.contents = Uint8Array.from(atob(contents), (letter) => letter.charCodeAt(0));
        files.put(record, `${folder}/${name}`);
      }
      transaction.oncomplete = () => (database.close(), resolve());
      transaction.onerror = () => reject(transaction.error);
    };
  });
}

/**
 * The company a screen's route starts from, in the browser's storage of `browser` (a browser or one of its contexts),
 * laid from a page of the game's site at `site` before the game's page opens, so that the game finds it at its start
 * as after a reload.
 */
export async function layCompany(browser, site, screen) {
  const folder = prepareCompany(screen);
  try {
    const page = await browser.newPage();
    await page.goto(new URL('page.txt', site).href);
    await page.evaluate(layEntries, dataFolder, storedEntries(path.join(folder, 'data')));
    await page.close();
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

/**
 * A phone on the screen, in a browser context of its own whose storage holds the screen's company: the page opens
 * on the main menu and the finger plays the route from there. Closing the phone closes the context.
 */
export async function phoneOn(browser, site, screen, shots) {
  const context = await browser.createBrowserContext();
  await layCompany(context, site, screen);
  const phone = await new Phone(context, `${new URL(site).origin}/?test`, shots).open();
  phone.context = context;
  await phone.started();
  await phone.play(`visit ${screen}`);
  return phone;
}

// ---- Paths, as playtest matches them ----

function matches(full, wanted) {
  if (full === wanted) return 3;
  const have = full.split('/'), want = wanted.split('/');
  if (have.at(-1) !== want.at(-1)) return 0;
  if (full.endsWith('/' + wanted)) return 2;
  let at = have.length - 1;
  for (let index = want.length - 2; index >= 0; --index) {
    do --at; while (at >= 0 && have[at] !== want[index]);
    if (at < 0) return 0;
  }
  return 1;
}

// ---- A finger on the glass ----

/**
 * In the game's page, before its scripts: the event that the page's field last took its focus within, in
 * `window.keyboardFocusedWithin`, 'none' where it was given outside any. A phone such as an iPhone raises its
 * keyboard only for a focus given while a touch's event is handled.
 */
export function noteKeyboardFocus() {
  const focus = HTMLElement.prototype.focus;
  HTMLElement.prototype.focus = function (...options) {
    const given = this.id === 'keyboard' && document.activeElement !== this;
    focus.apply(this, options);
    if (given && document.activeElement === this) {
      window.keyboardFocusedWithin = window.event ? window.event.type : 'none';
    }
  };
}

export class Phone {
  /** `shots` is the folder that `shoot` writes to. */
  constructor(browser, url, shots) {
    this.browser = browser;
    this.url = url;
    this.shots = shots;
  }

  /** `prepare(page)` is given the tab before it opens the page, to change what the page will find there. */
  async open(prepare) {
    this.page = await phoneTab(this.browser);
    await this.page.evaluateOnNewDocument(noteKeyboardFocus);
    if (prepare) await prepare(this.page);
    this.touch = await this.page.createCDPSession();
    this.errors = [];
    this.page.on('pageerror', (error) => this.errors.push(String(error)));
    // The game's probe of the network, which this machine does not reach: its answer, a notice over the screen,
    // comes when the browser gives up, sooner or later, and takes a tap meant for what lies under it.
    this.asking = new Set();
    this.page.on('request', (request) => request.url() === probeUrl && this.asking.add(request));
    this.page.on('requestfinished', (request) => this.asking.delete(request));
    this.page.on('requestfailed', (request) => this.asking.delete(request) && (this.refused = true));
    await this.page.goto(this.url, {waitUntil: 'load'});
    return this;
  }

  async state() { return this.page.evaluate(() => window.wattmoor && window.wattmoor.state()); }

  /**
   * Until the game plays and its first frame has taken the place of the loading screen, as a player sees it. The
   * game's controls are there a little before that, under the loading screen, which takes the touches meant for them.
   */
  async started(seconds = 120) {
    await this.page.waitForFunction(
      () => window.wattmoor && window.wattmoor.state() !== 'loading' && window.wattmoor.query('controls').includes('"ok":true'),
      {timeout: seconds * 1000, polling: 200});
    const playing = async () => {
      const state = await this.state();
      if (state !== 'playing') throw new Error(`The page is ${state}, not playing`);
    };
    await playing();
    await this.page.waitForFunction(() => !document.getElementById('loading').classList.contains('shown'),
      {timeout: seconds * 1000, polling: 100});
    // The loading screen also gives way to the page's notice where the game failed or another tab took it.
    await playing();
  }

  /** What of the page lies over the canvas's device pixel, so that a finger there touches it: null if nothing does. */
  async coverAt(pixel) {
    const {x, y} = await this.toPage(pixel);
    return this.page.evaluate((left, top) => {
      const under = document.elementFromPoint(left, top);
      return !under || under.id === 'canvas' ? null : under.closest('[id]')?.id || under.tagName.toLowerCase();
    }, x, y);
  }

  async query(line) {
    const answer = JSON.parse(await this.page.evaluate((text) => window.wattmoor.query(text), line));
    if (!answer.ok) throw new Error(`${line}: ${answer.error}`);
    return answer;
  }

  async get(name) { return (await this.query(`get ${name}`)).value; }

  /** What the company has, as saved: its coins and hearts. */
  async balance() { return {coins: await this.get('coinsCost'), hearts: await this.get('heartAmount')}; }

  /** The one the player would mean, of those on screen, or null. */
  async find(wanted) {
    const name = wanted.split('/').at(-1).replace(/#\d+$/, '');
    const nodes = (await this.query(`ui ${name}`)).nodes;
    let best = null, bestMatch = 0;
    for (const node of nodes) {
      const match = matches(node.path, wanted);
      const better = match > bestMatch || (match === bestMatch && match > 0 && node.hit && !best.hit);
      if (better) best = node, bestMatch = match;
    }
    return best;
  }

  /**
   * Until it is on screen, usable if a control, and still: neither it nor a list around it slides, fades or scrolls,
   * and a frame of the game later it is where it was. A slow phone draws few frames, and what was looked at twice
   * between two of them only seems still.
   */
  async waitFor(wanted, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    let last = null;
    for (;;) {
      await this.dismissOffline(wanted);
      const node = await this.find(wanted);
      const usable = node && !node.settling && (node.kind === 'label' || (node.usable && node.hit));
      const cover = usable && node.touch ? await this.coverAt(node.touch) : null;
      const ready = usable && !cover && (await this.query('pictures')).shown;
      const place = ready && JSON.stringify(node.hit || node.rect);
      if (ready && place === last) return node;
      last = place;
      if (Date.now() > deadline) {
        throw new Error(`${wanted} did not come${node ? `: ${JSON.stringify(node)}` : ''}${
          cover ? `, under the page's ${cover}` : ''}; usable are: ${
          (await this.query('controls')).paths.join(' ')}`);
      }
      await (ready ? this.nextFrame() : sleep(0.1));
    }
  }

  /**
   * Until the window shows the game's scene: before its first frame, while its pictures are made, the scene before
   * stays on the glass, and the game does not hear a finger aimed at that.
   */
  async shown(seconds = 30) {
    await this.untilFrame((frame) => frame.shown, seconds, 'The screen was not shown');
  }

  /** Once the game has played a frame from now: the page's next two animation frames, the game's one between. */
  async nextFrame() {
    await this.page.evaluate(() => new Promise((done) => {
      // A hidden page draws no frames, and its game stands still.
      const stop = setTimeout(done, 1000);
      requestAnimationFrame(() => requestAnimationFrame(() => (clearTimeout(stop), done())));
    }));
  }

  /**
   * This machine reaches no network, so the game's probe finds none, and says so as it would on a phone out of reach:
   * the player taps it away. While the probe is under way the finger waits, and once the browser has given up it
   * waits for the notice to come, so that the notice never comes between a look and a tap.
   */
  async dismissOffline(wanted) {
    if (wanted.startsWith('offline/')) return;
    const deadline = Date.now() + 30 * 1000;
    while (this.asking.size && Date.now() < deadline) await sleep(0.05);
    if (this.refused) {
      this.refused = false;
      while (Date.now() < deadline && !(await this.find('offline/ok'))) await sleep(0.05);
    }
    // Under another notice it waits for that one to be closed first.
    const notice = await this.find('offline/ok');
    if (!notice || !notice.reachable) return;
    await this.press('offline/ok');
    while (Date.now() < deadline && await this.find('offline/ok')) await sleep(0.1);
  }

  /**
   * The game looks for the network as it enters the company, and says within a moment that it found none: the
   * finger taps that away before it goes on, as it does on the way to any control.
   */
  async awaitProbe(seconds = 3) {
    for (const deadline = Date.now() + seconds * 1000; Date.now() < deadline; await sleep(0.1)) {
      const notice = await this.find('offline/ok');
      if (notice && notice.usable && notice.hit) return this.press('offline/ok').then(() => sleep(0.5));
    }
  }

  /** What a label says, or all the labels inside a panel or a control. */
  async textOf(wanted) {
    const node = await this.find(wanted);
    if (node && node.kind === 'label') return node.text;
    const name = wanted.split('/').at(-1);
    const inside = (await this.query(`ui ${name}`)).nodes.filter((each) =>
      each.path === name || each.path.includes(`${name}/`) || each.path.endsWith(`/${name}`));
    return inside.map((each) => each.text).filter(Boolean).join(' ');
  }

  /** From the canvas's device pixels to the page's CSS pixels. */
  async toPage([x, y]) {
    const {left, top, ratio} = await this.page.evaluate(() => {
      const box = document.getElementById('canvas').getBoundingClientRect();
      return {left: box.left, top: box.top, ratio: devicePixelRatio};
    });
    return {x: left + x / ratio, y: top + y / ratio};
  }

  async finger(type, point) {
    await this.touch.send('Input.dispatchTouchEvent', {type, touchPoints: point ? [{...point, id: 1}] : []});
  }

  /** With `quick`, as a quick finger: the lift comes with the press, both within one frame of the game. */
  async tapAt(pixel, {quick = false} = {}) {
    const point = await this.toPage(pixel);
    if (quick) {
      await Promise.all([this.finger('touchStart', point), this.finger('touchEnd')]);
    } else {
      await this.finger('touchStart', point);
      await sleep(0.06);
      await this.finger('touchEnd');
    }
    await this.heard();
  }

  /**
   * A tenth of a second, and until the game has played a frame since the finger was lifted: what comes next looks at
   * the screen the tap made, even when a frame takes longer than that.
   */
  async heard() {
    const lifted = Date.now();
    await this.nextFrame();
    await sleep(Math.max(0.1 - (Date.now() - lifted) / 1000, 0));
  }

  /**
   * As playtest's `tap`: at once, where it is now, locked or not, once the screen it is on is shown; it fails if it is
   * not on screen or something covers it wherever it answers.
   */
  async tap(wanted) {
    await this.shown();
    const node = await this.find(wanted);
    if (!node) throw new Error(`${wanted} is not on screen`);
    if (!node.touch) throw new Error(`${node.path} is covered, or takes no taps`);
    const cover = await this.coverAt(node.touch);
    if (cover) throw new Error(`${node.path} is under the page's ${cover}`);
    await this.tapAt(node.touch);
  }

  /** As playtest's `press`: once it has come and is still. `how` as for `tapAt`. */
  async press(wanted, seconds, how) {
    await this.tapAt((await this.waitFor(wanted, seconds)).touch, how);
  }

  /** The knob, where it is, moved by the finger to the value. */
  async slide(wanted, value) {
    const node = await this.waitFor(wanted);
    const {min, max, from, to} = node.slider;
    const share = (number) => (max > min ? Math.min(Math.max((number - min) / (max - min), 0), 1) : 0);
    const at = (fraction) => [from[0] + (to[0] - from[0]) * fraction, from[1]];
    const target = value === 'max' ? 1.02 : value === 'min' ? -0.02 : share(Number(value));
    const start = await this.toPage(at(share(node.slider.value)));
    await this.finger('touchStart', start);
    for (let step = 1; step <= 8; ++step) {
      await sleep(0.03);
      await this.finger('touchMove', await this.toPage(at(share(node.slider.value) +
        (target - share(node.slider.value)) * step / 8)));
    }
    await sleep(0.05);
    await this.finger('touchEnd');
    await this.heard();
  }

  /**
   * As a phone's keyboard does: the page's field has the focus, given within the touch that selected the game's
   * field, and the text comes without key presses.
   */
  async type(text) {
    const [focused, given] = await this.page.evaluate(() =>
      [document.activeElement && document.activeElement.id, window.keyboardFocusedWithin]);
    if (focused !== 'keyboard') throw new Error(`The phone's keyboard is not up for the field (focus on ${focused})`);
    if (given !== 'touchend') throw new Error(`The page's field took its focus within ${given}, not a touch's lift`);
    await this.touch.send('Input.insertText', {text});
    await this.heard();
  }

  async shoot(name) {
    fs.mkdirSync(this.shots, {recursive: true});
    await this.page.screenshot({path: path.join(this.shots, `${name}.png`)});
  }

  /**
   * Red, green and blue of the canvas's device pixel, as a shot of the page shows it: the first pixel of a shot
   * whose corner is there. A PNG's first pixel is stored as it is whatever its row's filter, so inflating its data
   * is all the reading it needs.
   */
  async colorAt(pixel) {
    const {x, y} = await this.toPage(pixel);
    const png = await this.page.screenshot({clip: {x, y, width: 1, height: 1}});
    const data = [];
    for (let at = 8; at < png.length;) {
      const length = png.readUInt32BE(at), type = png.toString('ascii', at + 4, at + 8);
      if (type === 'IDAT') data.push(png.subarray(at + 8, at + 8 + length));
      at += 12 + length;
    }
    return Array.from(zlib.inflateSync(Buffer.concat(data)).subarray(1, 4));
  }

  /** Until a frame has drawn every picture on screen, at the size it wants; the seconds that took. */
  async pictured(seconds = 30) {
    return this.untilFrame((frame) => !frame.lacking, seconds, 'The pictures were not drawn');
  }

  /** Until the game's `pictures` answer holds, looked at every 20 ms; the seconds that took. */
  async untilFrame(holds, seconds, failure) {
    const started = Date.now();
    while (!holds(await this.query('pictures'))) {
      if (Date.now() - started > seconds * 1000) throw new Error(`${failure} in ${seconds} s`);
      await sleep(0.02);
    }
    return (Date.now() - started) / 1000;
  }

  /**
   * The bundle the page plays, 'threads' or 'plain', the last whose code it fetched (one with threads that gave way
   * comes before), and whether the page is cross-origin isolated.
   */
  async bundle() {
    return this.page.evaluate(() => {
      const names = {'wattmoor-threads.wasm': 'threads', 'wattmoor.wasm': 'plain'};
      const files = performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname);
      const code = files.map((file) => names[file.slice(file.lastIndexOf('/') + 1)]).filter(Boolean);
      return {isolated: crossOriginIsolated, name: code.at(-1) || 'none'};
    });
  }

  async canvasSize() {
    return this.page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  }

  /** One line of a playtest script, done by touch; what would set or tap from outside has no place here. */
  async play(line) {
    if (this.onLine) await this.onLine(line);
    const [command, ...words] = line.split(' ');
    const rest = words.join(' ');
    switch (command) {
      case 'tap': return this.tap(words[0]);
      case 'press': return this.press(words[0], words[1] ? Number(words[1]) : undefined);
      case 'continue':
        await this.press('menu/continue');
        await this.waitFor('topbar/coins');
        return this.awaitProbe();
      case 'wait-for': return this.waitFor(words[0], words[1] ? Number(words[1]) : undefined);
      case 'wait': return sleep(Number(words[0]));
      case 'run':
        if (!recipes[`run ${words[0]}`]) throw new Error(`There is no run ${words[0]}`);
        for (const inner of recipes[`run ${words[0]}`]) await this.play(inner);
        return;
      case 'visit': {
        // The company the route starts from is the one the browser kept: the finger plays the rest.
        const {touches} = routeFrom(words[0]);
        for (const inner of touches) await this.play(inner);
        return;
      }
      case 'slide': return this.slide(words[0], words[1]);
      case 'type': return this.type(rest);
      case 'expect-text': {
        const wanted = words.slice(1).join(' ');
        const text = await this.textOf(words[0]);
        if (!text.includes(wanted)) throw new Error(`${words[0]} says '${text}', without '${wanted}'`);
        return;
      }
      case 'expect-hidden': {
        const node = await this.find(words[0]);
        if (node) throw new Error(`${node.path} is shown`);
        return;
      }
      case 'expect-locked': {
        const node = await this.find(words[0]);
        if (!node || node.usable) throw new Error(`${words[0]} is not locked`);
        return;
      }
      case 'expect': return this.expect(words[0], words[1], words.slice(2).join(' '));
      default: throw new Error(`The phone cannot do ${line}`);
    }
  }

  async expect(name, relation, text) {
    const actual = await this.get(name);
    const wanted = text === 'true' ? true : text === 'false' ? false : Number.isNaN(Number(text)) ? text : Number(text);
    const holds = {'==': actual === wanted, '!=': actual !== wanted, '<': actual < wanted, '<=': actual <= wanted,
      '>': actual > wanted, '>=': actual >= wanted}[relation];
    if (!holds) throw new Error(`${name} is ${JSON.stringify(actual)}, not ${relation} ${text}`);
  }

  async close() {
    await this.page.close({runBeforeUnload: false});
    if (this.context) await this.context.close();
  }
}
