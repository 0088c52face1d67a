// The page around the game, in a phone-shaped chromium, with a stand-in for the game's bundle: what it does with the
// phone's keyboard, touches, storage, language, a second tab, an upright phone and a browser without WebGL.
//
//   node tools/web/test/page.mjs WEB_ICONS_PROGRAM
//
// Prints "N passed, N failed" last, and ends with 1 when anything failed.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch, phoneTab, sideways, upright} from './browser.mjs';
import {check, expect, finish, sleep} from './checks.mjs';
import {serve} from './serve.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const dataFolder = '/home/web_user/.local/share/wattmoor';

/** The page as the build lays it out, with the stand-in where either bundle goes. */
function layOut() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wattmoor-page-'));
  for (const bundle of ['wattmoor.js', 'wattmoor-threads.js'])
    fs.copyFileSync(path.join(here, 'stand-in/wattmoor.js'), path.join(folder, bundle));
  execFileSync('python3', [path.join(root, 'tools/web/lay_out.py'), folder, process.argv[2] || 'web_icons']);
  return folder;
}

async function open(browser, url) {
  const page = await phoneTab(browser);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(() => window.wattmoor && window.wattmoor.state() !== 'loading', {timeout: 20000});
  page.errors = errors;
  return page;
}

const shown = (id) => `getComputedStyle(document.getElementById('${id}')).display !== 'none'`;

async function main() {
  const folder = layOut();
  const server = await serve(folder);
  const url = `${server.url}?test`;
  const browser = await launch();
  try {
    const page = await open(browser, url);
    const touch = await page.createCDPSession();

    await check('the page plays sideways, full size, and nothing on it takes a pinch, a long press or a selection',
      async () => {
        expect('the state', await page.evaluate(() => window.wattmoor.state()), 'playing');
        expect('the canvas', await page.evaluate(() => {
          const box = document.getElementById('canvas').getBoundingClientRect();
          return [box.width, box.height, devicePixelRatio.toFixed(3)];
        }), [900, 405, (8 / 3).toFixed(3)]);
        expect('its styles', await page.evaluate(() => {
          const canvas = getComputedStyle(document.getElementById('canvas'));
          const body = getComputedStyle(document.body);
          return [canvas.touchAction, body.overscrollBehaviorY, body.userSelect];
        }), ['none', 'none', 'none']);
        expect('the zoom allowed', await page.evaluate(() => document.querySelector('meta[name=viewport]').content
          .includes('user-scalable=no') && document.querySelector('meta[name=viewport]').content.includes('viewport-fit=cover')), true);
        expect('a long press\'s menu prevented', await page.evaluate(() => {
          const event = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
          document.getElementById('canvas').dispatchEvent(event);
          return event.defaultPrevented;
        }), true);
        expect('the query offered', JSON.parse(await page.evaluate(() => window.wattmoor.query('controls'))).ok, true);
      });

    await check('the phone\'s keyboard types into the game, with Enter and Backspace, and only once', async () => {
      await page.evaluate(() => {
        window.keysOnTheWindow = 0;
        addEventListener('keydown', () => ++window.keysOnTheWindow);
        Module.showKeyboard(true);
      });
      expect('the focus', await page.evaluate(() => document.activeElement.id), 'keyboard');
      await touch.send('Input.insertText', {text: 'Moor Motörs'});
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Enter');
      // A phone's keyboard composes a word before it commits it.
      for (const word of ['W', 'Wa', 'Wat']) await touch.send('Input.imeSetComposition', {text: word, selectionStart: word.length, selectionEnd: word.length});
      await touch.send('Input.insertText', {text: 'Watt'});
      expect('what the game got', await page.evaluate(() => [window.handed.typed, window.handed.keys]),
        ['Moor MotörsWatt', [1, 0]]);
      expect('keys the window heard', await page.evaluate(() => window.keysOnTheWindow), 0);
      await page.evaluate(() => Module.showKeyboard(false));
      expect('the field focused after', await page.evaluate(() => document.activeElement.id === 'keyboard'), false);
    });

    await check('a cancelled touch is handed to the game', async () => {
      const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: box.width / 2, y: box.height / 2}]});
      await touch.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
      expect('cancels', await page.evaluate(() => window.handed.cancels), 1);
    });

    await check('a burst of writes is one copy into storage, and a refused one is told to the game', async () => {
      const before = await page.evaluate(() => window.handed.syncs);
      await page.evaluate(() => { for (let write = 0; write < 10; ++write) Module.keepWrites(); });
      await sleep(0.3);
      const copies = (await page.evaluate(() => window.handed.syncs)) - before;
      if (copies < 1 || copies > 2) throw new Error(`${copies} copies for a burst of ten writes`);
      await page.evaluate(() => { window.refuseStorage = true; Module.keepWrites(); });
      await sleep(0.3);
      expect('refused', await page.evaluate(() => window.handed.refused.at(-1)), 1);
      await page.evaluate(() => { window.refuseStorage = false; Module.keepWrites(); });
      await sleep(0.3);
      expect('kept again', await page.evaluate(() => window.handed.refused.at(-1)), 0);
    });

    await check('hiding the page settles the game and copies the saves out within the event', async () => {
      const handed = await page.evaluate(() => {
        const before = [window.handed.settles, window.handed.syncs];
        window.dispatchEvent(new PageTransitionEvent('pagehide'));
        return [window.handed.settles - before[0], window.handed.syncs - before[1]];
      });
      expect('settles and copies begun before the event returned', handed, [1, 1]);
    });

    await check('a picture is shared through the browser\'s sheet, or downloaded where it has none', async () => {
      const shared = await page.evaluate(async (folder) => {
        const file = `${folder}/gallery/bike 1.png`;
        Module.FS.writeFile(file, new Uint8Array([0x89, 0x50, 0x4e, 0x47]));
        const seen = [];
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () { seen.push(['download', this.download]); };
        Object.defineProperty(navigator, 'canShare', {value: undefined, configurable: true});
        Module.share(file, 'My bike', 'Built in Wattmoor');
        Object.defineProperty(navigator, 'canShare', {value: (data) => data.files.length === 1, configurable: true});
        Object.defineProperty(navigator, 'share', {configurable: true, value: async (data) => {
          seen.push(['share', data.files[0].name, data.files[0].type, data.files[0].size, data.title, data.text]);
        }});
        Module.share(file, 'My bike', 'Built in Wattmoor');
        HTMLAnchorElement.prototype.click = click;
        return seen;
      }, dataFolder);
      expect('what the page did', shared,
        [['download', 'bike 1.png'], ['share', 'bike 1.png', 'image/png', 4, 'My bike', 'Built in Wattmoor']]);
    });

    await check('upright the page asks to turn the phone, and sideways it plays again', async () => {
      await page.setViewport(upright);
      await page.waitForFunction(shown('turn'), {timeout: 5000});
      expect('it says', await page.evaluate(() => document.getElementById('turn').textContent),
        'Turn your phone on its side to play');
      await page.setViewport(sideways);
      await page.waitForFunction(`!(${shown('turn')})`, {timeout: 5000});
    });

    await check('the page speaks the game\'s language once the game has chosen one', async () => {
      await page.evaluate((folder) => {
        Module.FS.writeFile(`${folder}/preferences.json`, JSON.stringify({language: 'de'}));
        Module.keepWrites();
      }, dataFolder);
      await page.waitForFunction(() => document.documentElement.lang === 'de', {timeout: 5000});
      expect('it says', await page.evaluate(() => document.getElementById('turn').textContent),
        'Dreh dein Handy quer, um zu spielen');
    });

    await check('a second tab says the game is open in another, in its language, and starts nothing', async () => {
      const second = await open(browser, url);
      expect('its state', await second.evaluate(() => window.wattmoor.state()), 'elsewhere');
      expect('shown', await second.evaluate(shown('elsewhere')), true);
      expect('it says', await second.evaluate(() => document.getElementById('elsewhere').textContent),
        'Das Spiel ist in einem anderen Tab geöffnet. Spiel dort weiter oder schließe ihn und lade diese Seite neu.');
      expect('the bundle loaded', await second.evaluate(() => 'handed' in window), false);
      await second.close();
    });

    await check('once the first tab is gone, another plays', async () => {
      await page.close();
      const next = await open(browser, url);
      expect('its state', await next.evaluate(() => window.wattmoor.state()), 'playing');
      await next.evaluate(() => localStorage.clear());
      await next.close();
    });

    await check('after the first visit the page starts with no network', async () => {
      const page = await open(browser, url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload({waitUntil: 'load'});
      await page.setOfflineMode(true);
      await page.reload({waitUntil: 'load'});
      await page.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'playing', {timeout: 10000});
      expect('it says', await page.evaluate(() => document.getElementById('turn').textContent),
        'Turn your phone on its side to play');
      expect('isolated', await page.evaluate(() => crossOriginIsolated), true);
      await page.close();
    });

    await check('the page threw nothing', async () => {
      if (page.errors.length) throw new Error(page.errors.join('; '));
    });
  } finally {
    await browser.close();
  }

  const withoutWebGL = await launch({webgl: false});
  try {
    await check('without WebGL the page says the browser cannot run the game, and starts nothing', async () => {
      const page = await open(withoutWebGL, url);
      expect('its state', await page.evaluate(() => window.wattmoor.state()), 'unable');
      expect('it says', await page.evaluate(() => document.getElementById('unable').textContent),
        'This browser cannot run the game: it has no WebGL. Try another browser, or turn on hardware acceleration.');
      expect('the bundle loaded', await page.evaluate(() => 'handed' in window), false);
    });
  } finally {
    await withoutWebGL.close();
    await server.close();
    fs.rmSync(folder, {recursive: true, force: true});
  }

  finish();
}

await main();
