// The game in a phone's browser, played by touch alone: Debian's chromium holds a phone sideways, finds each control
// through the page's `?test` queries, which only look, and touches it. It founds a company, designs and sells the
// first batch, and finds the same coins and hearts after a reload, and again with the tab closed mid-sale; a second
// tab must refuse to play; the phone is turned upright and back; shots of the screens go to the shots folder.
//
//   node tools/web/test/phone.mjs [BUNDLE_FOLDER] [SHOTS_FOLDER]     (build-web/site, build-web/shots)
//
// Prints "N passed, N failed" last, and ends with 1 when anything failed.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch, phoneTab, sideways, upright} from './browser.mjs';
import {check, finish, sleep} from './checks.mjs';
import {serve} from './serve.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const bundle = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const shots = path.resolve(process.argv[3] || path.join(root, 'build-web/shots'));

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

/** The new player's road from the menu to the end of the first sale. */
function firstSale() {
  const lines = commandLines(fs.readFileSync(path.join(root, 'tests/play/hub-new-player.play'), 'utf8'));
  return lines.slice(0, lines.indexOf('expect currentLap == 1') + 1);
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

class Phone {
  constructor(browser, url) {
    this.browser = browser;
    this.url = url;
  }

  async open() {
    this.page = await phoneTab(this.browser);
    this.touch = await this.page.createCDPSession();
    this.errors = [];
    this.page.on('pageerror', (error) => this.errors.push(String(error)));
    await this.page.goto(this.url, {waitUntil: 'load'});
    return this;
  }

  async state() { return this.page.evaluate(() => window.wattmoor && window.wattmoor.state()); }

  async started(seconds = 120) {
    await this.page.waitForFunction(
      () => window.wattmoor && window.wattmoor.state() !== 'loading' && window.wattmoor.query('controls').includes('"ok":true'),
      {timeout: seconds * 1000, polling: 200});
    const state = await this.state();
    if (state !== 'playing') throw new Error(`The page is ${state}, not playing`);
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

  /** Until it is on screen, usable if a control, and still for a moment. */
  async waitFor(wanted, seconds = 30) {
    const deadline = Date.now() + seconds * 1000;
    let last = null;
    for (;;) {
      await this.dismissOffline(wanted);
      const node = await this.find(wanted);
      const ready = node && (node.kind === 'label' || (node.usable && node.hit));
      const place = ready && JSON.stringify(node.hit || node.rect);
      if (ready && place === last) return node;
      last = place;
      if (Date.now() > deadline) {
        throw new Error(`${wanted} did not come${node ? `: ${JSON.stringify(node)}` : ''}; usable are: ${
          (await this.query('controls')).paths.join(' ')}`);
      }
      await sleep(0.1);
    }
  }

  /**
   * This machine reaches no network, so the game's probe finds none, and says so as it would on a phone out of reach:
   * the player taps it away.
   */
  async dismissOffline(wanted) {
    if (wanted.startsWith('offline/')) return;
    const notice = await this.find('offline/ok');
    if (notice && notice.usable && notice.hit) {
      const [x, y, width, height] = notice.hit;
      await this.tapAt([x + width / 2, y + height / 2]);
      await sleep(0.5);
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

  async tapAt(pixel) {
    const point = await this.toPage(pixel);
    await this.finger('touchStart', point);
    await sleep(0.06);
    await this.finger('touchEnd');
    await sleep(0.1);
  }

  async press(wanted, seconds) {
    const node = await this.waitFor(wanted, seconds);
    const [x, y, width, height] = node.hit;
    await this.tapAt([x + width / 2, y + height / 2]);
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
    await sleep(0.1);
  }

  /** As a phone's keyboard does: the page's field has the focus, and the text comes without key presses. */
  async type(text) {
    const focused = await this.page.evaluate(() => document.activeElement && document.activeElement.id);
    if (focused !== 'keyboard') throw new Error(`The phone's keyboard is not up for the field (focus on ${focused})`);
    await this.touch.send('Input.insertText', {text});
    await sleep(0.1);
  }

  async shoot(name) {
    fs.mkdirSync(shots, {recursive: true});
    await this.page.screenshot({path: path.join(shots, `${name}.png`)});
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
      case 'press': return this.press(words[0], words[1] ? Number(words[1]) : undefined);
      case 'wait-for': return this.waitFor(words[0], words[1] ? Number(words[1]) : undefined);
      case 'wait': return sleep(Number(words[0]));
      case 'run':
        if (!recipes[`run ${words[0]}`]) throw new Error(`There is no run ${words[0]}`);
        for (const inner of recipes[`run ${words[0]}`]) await this.play(inner);
        return;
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
  }
}

// ---- The browser's storage ----

/** Where the page keeps the data folder; its path names the browser's database too. */
const dataFolder = '/home/web_user/.local/share/wattmoor';

/**
 * In a page of the game's site: the paths of the files that the browser keeps for it. With `cutSaves`, each save
 * loses its last byte first, as a write cut short would leave it.
 */
function storedFiles(folder, cutSaves) {
  return new Promise((resolve, reject) => {
    const opened = indexedDB.open(folder);
    opened.onerror = () => reject(opened.error);
    opened.onsuccess = () => {
      const database = opened.result;
      if (!database.objectStoreNames.contains('FILE_DATA')) return resolve([]);
      const files = database.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
      const keys = [];
      files.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) return;
        const key = String(cursor.key);
        keys.push(key);
        if (cutSaves && key.startsWith(`${folder}/saves/`) && key.endsWith('.ink')) {
          const entry = cursor.value;
          entry.contents = entry.contents.subarray(0, entry.contents.length - 1);
          cursor.update(entry);
        }
        cursor.continue();
      };
      files.transaction.oncomplete = () => resolve(keys);
      files.transaction.onerror = () => reject(files.transaction.error);
    };
  });
}

// ---- The checks ----


async function main() {
  if (!fs.existsSync(path.join(bundle, 'index.html'))) {
    console.log(`There is no bundle in ${bundle}: scripts/web build makes it\n0 passed, 1 failed`);
    process.exit(1);
  }
  const server = await serve(bundle);
  const url = `${server.url}?test`;
  const browser = await launch();
  let phone = null;
  const saved = {};
  try {
    await check('the page starts at the phone\'s device pixels', async () => {
      phone = await new Phone(browser, url).open();
      await phone.started();
      const size = await phone.canvasSize();
      if (size[0] !== 2400 || size[1] !== 1080) throw new Error(`The canvas is ${size.join('x')}, not 2400x1080`);
      const hit = (await phone.waitFor('menu/new-game')).hit;
      if (hit[0] + hit[2] > 2400 || hit[1] + hit[3] > 1080) throw new Error(`New game reaches past the canvas: ${hit}`);
    });

    await check('a company is founded, its first bike designed and its first batch sold, by touch', async () => {
      const route = firstSale();
      const sale = route.indexOf('wait-for secretary/text 140');
      // The workshop as the first colour is picked, within the run that designs the bike.
      phone.onLine = async (line) => line === 'press frame-paint/pot-0' && phone.shoot('workshop');
      for (const [index, line] of route.entries()) {
        await phone.play(line);
        if (line === 'run dismiss-3') await phone.shoot('office');
        if (index === sale - 1) await sleep(3), await phone.shoot('sale');
      }
      await phone.shoot('after-the-sale');
      saved.coins = await phone.get('coinsCost');
      saved.hearts = await phone.get('heartAmount');
    });

    await check('after a reload the company has the same coins and hearts', async () => {
      if (saved.coins === undefined) throw new Error('The first sale was not played');
      await sleep(1);
      await phone.page.reload({waitUntil: 'load'});
      await phone.started();
      await phone.press('menu/continue');
      await phone.waitFor('topbar/coins');
      const coins = await phone.get('coinsCost'), hearts = await phone.get('heartAmount');
      if (coins !== saved.coins || hearts !== saved.hearts)
        throw new Error(`${coins} coins and ${hearts} hearts, not ${saved.coins} and ${saved.hearts}`);
      await phone.shoot('office-again');
    });

    await check('a second tab says the game is open in another and touches nothing', async () => {
      const before = JSON.stringify([await phone.get('coinsCost'), await phone.get('heartAmount')]);
      const second = await new Phone(browser, url).open();
      await second.page.waitForFunction(() => window.wattmoor.state() === 'elsewhere', {timeout: 20000, polling: 100});
      const text = await second.page.evaluate(() => {
        const notice = document.getElementById('elsewhere');
        return getComputedStyle(notice).display !== 'none' ? notice.textContent : '';
      });
      if (!text.includes('another tab')) throw new Error(`The second tab says '${text}'`);
      const loaded = await second.page.evaluate(() => !!window.Module.calledRun);
      await second.close();
      if (loaded) throw new Error('The second tab started the game');
      const after = JSON.stringify([await phone.get('coinsCost'), await phone.get('heartAmount')]);
      if (after !== before) throw new Error(`The first tab's game changed: ${before} to ${after}`);
    });

    await check('upright the page asks to turn the phone, and sideways it plays again', async () => {
      await phone.page.bringToFront();
      await phone.page.setViewport(upright);
      await phone.page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display !== 'none',
        {timeout: 10000, polling: 100});
      await phone.shoot('upright');
      await phone.page.setViewport(sideways);
      await phone.page.waitForFunction(() => getComputedStyle(document.getElementById('turn')).display === 'none',
        {timeout: 10000, polling: 100});
      await phone.page.waitForFunction(() => document.getElementById('canvas').width === 2400, {timeout: 10000, polling: 100});
      await phone.waitFor('topbar/settings');
    });

    await check('a damaged save in the browser\'s storage is set aside, and the player is told', async () => {
      await phone.close();
      // The page's own origin, without the game: the storage as the browser keeps it.
      const storage = await phoneTab(browser);
      await storage.goto(`${server.url}page.txt`);
      const files = await storage.evaluate(storedFiles, dataFolder, true);
      await storage.close();
      if (!files.some((key) => key.endsWith('.ink'))) throw new Error('There was no save in the browser\'s storage');
      phone = await new Phone(browser, url).open();
      await phone.started();
      await phone.press('menu/continue');
      await phone.waitFor('unreadable/ok');
      await phone.play('expect-text unreadable could not be opened');
      await phone.press('unreadable/ok');
      await sleep(1);
      const look = await phoneTab(browser);
      await look.goto(`${server.url}page.txt`);
      let copies = [];
      for (let tries = 0; tries < 50 && !copies.length; ++tries, await sleep(0.1)) {
        copies = (await look.evaluate(storedFiles, dataFolder, false)).filter((key) => key.includes('/damaged/save-'));
      }
      await look.close();
      if (!copies.length) throw new Error('No copy of the damaged save was kept in the browser\'s storage');
    });

    await check('the page threw nothing', async () => {
      if (phone.errors.length) throw new Error(phone.errors.join('; '));
    });
  } finally {
    await browser.close();
  }

  // A new browser, with its storage empty: a new company whose tab is closed while its first batch sells.
  const again = await launch();
  try {
    await check('a tab closed mid-sale opens again on the company as before the batch, and the player goes on', async () => {
      const route = firstSale();
      const sale = route.indexOf('wait-for secretary/text 140');
      const paid = route.lastIndexOf('press batch/confirm', sale);
      let tab = await new Phone(again, url).open();
      await tab.started();
      let beforeBatch = null;
      for (const [index, line] of route.slice(0, sale).entries()) {
        if (index === paid) beforeBatch = await tab.balance();
        await tab.play(line);
      }
      await sleep(3);
      // As when the player swipes the tab away: a sale is booked whole at its end, so the company comes back as it
      // was before the batch, neither paid for nor sold.
      await tab.close();
      tab = await new Phone(again, url).open();
      await tab.started();
      await tab.press('menu/continue');
      await tab.waitFor('topbar/coins');
      const reopened = await tab.balance();
      await tab.shoot('reopened-mid-sale');
      if (JSON.stringify(reopened) !== JSON.stringify(beforeBatch))
        throw new Error(`${JSON.stringify(reopened)}, not ${JSON.stringify(beforeBatch)} as before the batch`);
      // The bike stays in the company; the way to the next batch is through the workshop, with a new bike.
      await tab.play('run name-bike');
      await tab.waitFor('workshop/frames/carousel');
      await tab.shoot('workshop-again');
      if (tab.errors.length) throw new Error(tab.errors.join('; '));
    });
  } finally {
    await again.close();
  }

  const browserless = await launch({webgl: false});
  try {
    await check('without WebGL the page says the browser cannot run the game', async () => {
      const page = await phoneTab(browserless);
      await page.goto(url, {waitUntil: 'load'});
      await page.waitForFunction(() => window.wattmoor.state() === 'unable', {timeout: 20000, polling: 100});
      const text = await page.evaluate(() => document.getElementById('unable').textContent);
      if (!text.includes('WebGL')) throw new Error(`It says '${text}'`);
    });
  } finally {
    await browserless.close();
    await server.close();
  }

  finish();
}

await main();
