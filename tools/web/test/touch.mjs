// A finger on a phone's glass: a tab of Debian's chromium held sideways, whose controls are found through the page's
// `?test` queries, which only look, and touched where a finger would; and the new player's road to the first sale.
// The phone test plays with it, and so does the bench, so that both touch the screens alike.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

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

/** The new player's road from the menu to the end of the first sale. */
export function firstSale() {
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

export class Phone {
  /** `shots` is the folder that `shoot` writes to. */
  constructor(browser, url, shots) {
    this.browser = browser;
    this.url = url;
    this.shots = shots;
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
    fs.mkdirSync(this.shots, {recursive: true});
    await this.page.screenshot({path: path.join(this.shots, `${name}.png`)});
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
