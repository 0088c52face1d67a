// The page around the game, in a phone-shaped chromium, with a stand-in for the game's bundle: what it does with the
// phone's keyboard, touches, storage, language, a second tab, an upright phone and a browser without WebGL, and how
// its notices show their words in every language.
//
//   node tools/web/test/page.mjs WEB_ICONS_PROGRAM ASSETS_FOLDER
//
// Prints "N passed, N failed" last, and ends with 1 when anything failed.
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {phoneTab, sideways, upright, withBrowser} from './browser.mjs';
import {check, expect, finish, sleep} from './checks.mjs';
import {serve, withServer} from './serve.mjs';
import {noteKeyboardFocus} from './touch.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../../..');
const layOutScript = path.join(root, 'tools/web/lay_out.py');
const dataFolder = '/home/web_user/.local/share/wattmoor';
const assets = process.argv[3] || 'assets';
const languages = ['en', 'uk', 'ru', 'es', 'fr', 'it', 'pt', 'de'];
// A phone's cut-outs, in CSS pixels: held sideways the camera is on the left, upright on top; its rounded corners
// reach in at the sides too, where an upright notice is as wide as the screen.
const cutOuts = {
  sideways: {top: 0, right: 24, bottom: 14, left: 44},
  upright: {top: 44, right: 16, bottom: 24, left: 16},
};
// The game's smallest letters and touch, 30 and 128 of the 1080 units on the short side of 405 CSS pixels.
const smallestLetters = 30 * 405 / 1080, fingertip = 128 * 405 / 1080;

/** The page as the build lays it out, with the stand-in where either bundle goes. */
function layOut() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'wattmoor-page-'));
  for (const bundle of ['wattmoor.js', 'wattmoor-threads.js'])
    fs.copyFileSync(path.join(here, 'stand-in/wattmoor.js'), path.join(folder, bundle));
  layOutAgain(folder);
  return folder;
}

/** The page laid out again around what the folder holds now, as a new build: a new version. */
function layOutAgain(folder) {
  execFileSync('python3', [layOutScript, folder, process.argv[2] || 'web_icons', assets]);
}

/** Runs `use(host, context, site)` with a site of its own, laid out and served, and a browser context of its own. */
async function withSite(browser, use) {
  const site = layOut();
  const host = await serve(site);
  const context = await browser.createBrowserContext();
  try {
    return await use(host, context, site);
  } finally {
    await context.close();
    await host.close();
    fs.rmSync(site, {recursive: true, force: true});
  }
}

/**
 * Whether the page has said its words, all at once: they wait for their letters, which may come after the page has
 * chosen what it shows.
 */
const said = `document.querySelector('[data-phrase]').textContent !== ''`;

/** With `locks: false`, as a page that is not a secure context: without the browser's locks. */
async function open(browser, url, {locks = true} = {}) {
  const page = await phoneTab(browser);
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  if (!locks) await page.evaluateOnNewDocument(() => delete Navigator.prototype.locks);
  await page.goto(url, {waitUntil: 'load'});
  await page.waitForFunction(`window.wattmoor && window.wattmoor.state() !== 'loading' && ${said}`, {timeout: 20000});
  page.errors = errors;
  return page;
}

const shown = (id) => `getComputedStyle(document.getElementById('${id}')).display !== 'none'`;
const words = (id) => document.querySelector(`#${id} p[data-phrase]`).textContent;

/** Held for the tab's life: the browser forgets the cut-outs with the session that set them. */
async function cutOut(page, insets) {
  page.cutOuts ??= await page.createCDPSession();
  await page.cutOuts.send('Emulation.setSafeAreaInsetsOverride', {insets});
}

// Beside the phone held either way, a tablet and a desktop window, which have no cut-outs.
const noCutOuts = {top: 0, right: 0, bottom: 0, left: 0};
const tablet = {width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true};
const desktop = {width: 1280, height: 720, deviceScaleFactor: 1, isMobile: false, hasTouch: false, isLandscape: true};
const shapes = [[sideways, cutOuts.sideways], [upright, cutOuts.upright], [tablet, noCutOuts], [desktop, noCutOuts]];

/** Turns the phone, with its cut-outs. */
async function hold(page, view) {
  await cutOut(page, view === upright ? cutOuts.upright : cutOuts.sideways);
  await page.setViewport(view);
}

/**
 * What is wrong with how a notice shows its words, as the browser laid them out: each in the game's letters, none
 * smaller than the game's smallest, none cut, all inside the display's cut-outs, and its button a fingertip.
 */
function faultsOf(page, id, insets) {
  return page.evaluate((id, insets, smallest, fingertip) => {
    const notice = document.getElementById(id);
    if (getComputedStyle(notice).display === 'none') return [`${id} is hidden`];
    const faults = [];
    const loaded = [...document.fonts].filter((face) => face.family === 'Inter' && face.status === 'loaded')
      .map((face) => face.weight);
    const safe = {left: insets.left, top: insets.top, right: innerWidth - insets.right,
      bottom: innerHeight - insets.bottom};
    for (const element of notice.querySelectorAll('[data-phrase], img, svg, .window')) {
      const box = element.getBoundingClientRect();
      const name = element.dataset.phrase || element.className.baseVal || element.className || element.tagName;
      if (box.left < safe.left - 0.5 || box.top < safe.top - 0.5 || box.right > safe.right + 0.5 ||
          box.bottom > safe.bottom + 0.5) {
        const corners = [box.left, box.top, box.right, box.bottom].map(Math.round);
        faults.push(`${name} at ${corners} is outside the safe area`);
      }
      if (element.scrollWidth > element.clientWidth + 1 || element.scrollHeight > element.clientHeight + 1)
        faults.push(`${name} is cut`);
      if (!element.dataset.phrase) continue;
      const style = getComputedStyle(element);
      if (!element.textContent.trim()) faults.push(`${name} is empty`);
      if (parseFloat(style.fontSize) < smallest) faults.push(`${name} is ${style.fontSize}`);
      if (!style.fontFamily.startsWith('Inter') || !loaded.includes(style.fontWeight))
        faults.push(`${name} is not in the game's letters (${style.fontFamily} ${style.fontWeight})`);
      if (element.classList.contains('button') && (box.width < fingertip || box.height < fingertip))
        faults.push(`${name} is ${Math.round(box.width)} by ${Math.round(box.height)}`);
    }
    return faults;
  }, id, insets, smallestLetters, fingertip);
}

/** The faults of a notice that the page shows from its start (its id its state), in every language and shape. */
async function faultsEverywhere(page, id) {
  const faults = [];
  for (const language of languages) {
    await page.evaluate((language) => localStorage.setItem('wattmoor.language', language), language);
    for (const [view, insets] of shapes) {
      await cutOut(page, insets);
      await page.setViewport(view);
      await page.reload({waitUntil: 'load'});
      // The page is in English before it has said any words.
      await page.waitForFunction(`document.documentElement.lang === '${language}' &&
        window.wattmoor.state() === '${id}' && ${said}`, {timeout: 5000});
      const where = `${language}, ${view.width} by ${view.height}`;
      faults.push(...(await faultsOf(page, id, insets)).map((fault) => `${where}: ${fault}`));
    }
  }
  return faults;
}

/** The page's language as the game would choose it, through the preferences it writes. */
async function chooseLanguage(page, language) {
  await page.evaluate((folder, language) => {
    Module.FS.writeFile(`${folder}/preferences.json`, JSON.stringify({language}));
    Module.keepWrites();
  }, dataFolder, language);
  await page.waitForFunction((language) => document.documentElement.lang === language, {timeout: 5000}, language);
}

/** The page's own fonts, as the site is laid out with them. */
const fonts = execFileSync('python3', [layOutScript, '--fonts'], {encoding: 'utf8'}).trim().split('\n');
const fontSizes = fonts.map((name) => fs.statSync(path.join(assets, 'fonts', `${name}.font`)).size);
const fontsGiven = (page) => page.evaluate((fonts) =>
  fonts.map((name) => Module.FS.readFile(`/assets/fonts/${name}.font`).length), fonts);

/** A tab whose requests for the fonts go to `answer(request, tries)`, the tries of that font counted from 1. */
async function fontsTab(context, url, answer, {locks = true} = {}) {
  const tab = await phoneTab(context);
  if (!locks) await tab.evaluateOnNewDocument(() => delete Navigator.prototype.locks);
  await tab.setRequestInterception(true);
  const tries = new Map();
  tab.asked = [];
  tab.on('request', (request) => {
    const file = path.basename(new URL(request.url()).pathname);
    tab.asked.push(file);
    if (!file.endsWith('.font')) return request.continue();
    tries.set(file, (tries.get(file) || 0) + 1);
    answer(request, tries.get(file));
  });
  await tab.goto(url, {waitUntil: 'domcontentloaded'});
  return tab;
}

/** Every check, against the page laid out in `folder` and served by `server`. */
async function play(folder, server) {
  const url = `${server.url}?test`;
  await withBrowser({}, async (browser) => {
    // The stand-in shows the game's first frame only when `handed.showFirstFrame()` is called.
    const page = await open(browser, `${url}&holdFirstFrame`);
    await hold(page, sideways);
    const touch = await page.createCDPSession();

    await check('the page\'s loading screen covers the game until its first frame, its bar filling as the data comes',
      async () => {
        expect('the state', await page.evaluate(() => window.wattmoor.state()), 'playing');
        expect('loading shown', await page.evaluate(shown('loading')), true);
        // The game's own loading screen, in its words.
        expect('it says', await page.evaluate(words, 'loading'), 'Opening the workshop…');
        const filled = () => page.evaluate(() => {
          const bar = document.querySelector('#loading .bar');
          const fill = bar.firstElementChild.getBoundingClientRect().width;
          return Math.round(100 * fill / bar.getBoundingClientRect().width);
        });
        await page.evaluate(() => Module.setStatus('Downloading data... (3000/4000)'));
        await page.waitForFunction(() => document.getElementById('loading').style.getPropertyValue('--done') !== '');
        await sleep(0.4);
        expect('the bar filled', await filled(), 75);
        // What the bundle says of its other waits moves nothing.
        await page.evaluate(() => Module.setStatus('Please wait... (1/2)'));
        await sleep(0.4);
        expect('the bar still filled', await filled(), 75);
        await page.evaluate(() => window.handed.showFirstFrame());
        expect('loading shown after the first frame', await page.evaluate(shown('loading')), false);
      });

    await check('the page hands the game the letters it draws its own words with', async () => {
      expect('the fonts given', await fontsGiven(page), fontSizes);
    });

    await check('the page plays sideways, as large as the cut-outs leave it, and nothing on it takes a pinch, a long ' +
      'press or a selection', async () => {
        expect('the state', await page.evaluate(() => window.wattmoor.state()), 'playing');
        expect('the canvas', await page.evaluate(() => {
          const box = document.getElementById('canvas').getBoundingClientRect();
          return [box.width, box.height, devicePixelRatio.toFixed(3)];
        }), [900 - cutOuts.sideways.left - cutOuts.sideways.right, 405 - cutOuts.sideways.top - cutOuts.sideways.bottom,
          (8 / 3).toFixed(3)]);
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

    await check('a web server that can read the page can read every file of it', async () => {
      const mode = (name) => fs.statSync(path.join(folder, name)).mode & 0o777;
      const unlike = fs.readdirSync(folder).filter((name) => mode(name) !== mode('index.html'));
      expect('the files kept otherwise than the page', unlike, []);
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

    await check('an Enter that picks the word being composed goes to the keyboard, not to the game', async () => {
      await page.evaluate(() => Module.showKeyboard(true));
      const before = await page.evaluate(() => [window.handed.typed.length, window.handed.keys.length]);
      await touch.send('Input.imeSetComposition', {text: 'Vol', selectionStart: 3, selectionEnd: 3});
      await page.evaluate(() => document.getElementById('keyboard').dispatchEvent(new KeyboardEvent('keydown',
        {key: 'Enter', keyCode: 229, isComposing: true, bubbles: true, cancelable: true})));
      await touch.send('Input.insertText', {text: 'Volt'});
      expect('what the game got', await page.evaluate(([typed, keys]) =>
        [window.handed.typed.slice(typed), window.handed.keys.slice(keys)], before), ['Volt', []]);
      await page.evaluate(() => Module.showKeyboard(false));
    });

    await check('the phone\'s keyboard comes up within the lift of the tap that selects the game\'s field, and again ' +
      'for a tap of the field while it has it', async () => {
      await page.evaluate(noteKeyboardFocus);
      const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
      const finger = (type) => touch.send('Input.dispatchTouchEvent',
        {type, touchPoints: type === 'touchEnd' ? [] : [{x: box.width / 2, y: box.height / 2}]});
      const keyboard = () => page.evaluate(() => [document.activeElement.id, window.keyboardFocusedWithin,
        window.handed.heard]);
      const heard = await page.evaluate(() => window.handed.heard);
      // The game selects its field as the finger comes down, in a frame: the focus waits for the lift.
      await finger('touchStart');
      await page.evaluate(() => Module.showKeyboard(true));
      expect('the field focused while the finger is down', (await keyboard())[0] === 'keyboard', false);
      await finger('touchEnd');
      expect('the focus after the lift, and the lifts heard', await keyboard(), ['keyboard', 'touchend', heard + 1]);
      // A press and its lift that the game hears together, within the lift.
      await page.evaluate(() => {
        Module.showKeyboard(false);
        window.whenHeard = () => Module.showKeyboard(true);
      });
      await finger('touchStart');
      await finger('touchEnd');
      expect('the focus after a quick tap', await keyboard(), ['keyboard', 'touchend', heard + 2]);
      // The player put the keyboard away, the field keeping its focus: a tap of the game's field gives it afresh.
      await page.evaluate(() => {
        window.whenHeard = null;
        window.keyboardFocusedWithin = 'nothing yet';
      });
      await finger('touchStart');
      await finger('touchEnd');
      expect('the focus after a second tap', await keyboard(), ['keyboard', 'touchend', heard + 3]);
      await page.evaluate(() => Module.showKeyboard(false));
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

    await check('where the browser gave no saves at the start, nothing is copied over the ones it keeps', async () => {
      const refusing = await browser.createBrowserContext();
      const tab = await phoneTab(refusing);
      await tab.evaluateOnNewDocument(() => { window.refuseStorage = true; });
      await tab.goto(url, {waitUntil: 'load'});
      await tab.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'playing', {timeout: 20000});
      expect('what the game heard, and the copies after the storage came back', await tab.evaluate(async () => {
        window.refuseStorage = false;
        Module.keepWrites();
        window.dispatchEvent(new PageTransitionEvent('pagehide'));
        await new Promise((done) => setTimeout(done, 100));
        return [window.handed.refused, window.handed.syncs];
      }), [[1], 0]);
      await refusing.close();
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

    await check('in every language the loading screen, the turning phone and the second tab\'s notice fit, in the ' +
      'game\'s letters, inside the cut-outs, and the notice\'s button reloads at a touch', async () => {
      const faults = [];
      const more = async (language, id, insets, tab = page) =>
        faults.push(...(await faultsOf(tab, id, insets)).map((fault) => `${language}: ${fault}`));
      // The loading screen, shown again as before the first frame.
      for (const language of languages) {
        await chooseLanguage(page, language);
        await page.evaluate(() => document.getElementById('loading').classList.add('shown'));
        await more(language, 'loading', cutOuts.sideways);
        await page.evaluate(() => document.getElementById('loading').classList.remove('shown'));
        await hold(page, upright);
        await page.waitForFunction(shown('turn'), {timeout: 5000});
        await more(language, 'turn', cutOuts.upright);
        await hold(page, sideways);
        await page.waitForFunction(`!(${shown('turn')})`, {timeout: 5000});
        const second = await open(browser, url);
        await hold(second, sideways);
        await more(language, 'elsewhere', cutOuts.sideways, second);
        await hold(second, upright);
        await more(language, 'elsewhere', cutOuts.upright, second);
        if (language === 'en') {
          await hold(second, sideways);
          const button = await second.evaluate(() =>
            document.querySelector('#elsewhere .button').getBoundingClientRect().toJSON());
          await second.evaluate(() => { window.beforeTheTap = true; });
          const finger = await second.createCDPSession();
          const at = [{x: button.x + button.width / 2, y: button.y + button.height / 2}];
          const reloaded = second.waitForNavigation({waitUntil: 'load'});
          await finger.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: at});
          await finger.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
          await reloaded;
          await second.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'elsewhere');
          expect('the page again after the tap', await second.evaluate(() => window.beforeTheTap === undefined), true);
        }
        await second.close();
      }
      await chooseLanguage(page, 'en');
      if (faults.length) throw new Error(faults.join('; '));
    });

    await check('upright the page asks to turn the phone, and sideways it plays again', async () => {
      await page.setViewport(upright);
      await page.waitForFunction(shown('turn'), {timeout: 5000});
      expect('it says', await page.evaluate(words, 'turn'), 'Turn your phone on its side to play');
      await page.setViewport(sideways);
      await page.waitForFunction(`!(${shown('turn')})`, {timeout: 5000});
    });

    await check('the page speaks the game\'s language once the game has chosen one', async () => {
      await page.evaluate((folder) => {
        Module.FS.writeFile(`${folder}/preferences.json`, JSON.stringify({language: 'de'}));
        Module.keepWrites();
      }, dataFolder);
      await page.waitForFunction(() => document.documentElement.lang === 'de', {timeout: 5000});
      expect('it says', await page.evaluate(words, 'turn'), 'Dreh dein Handy quer, um zu spielen');
    });

    await check('a second tab says the game is open in another, in its language, and starts nothing', async () => {
      const second = await open(browser, url);
      expect('its state', await second.evaluate(() => window.wattmoor.state()), 'elsewhere');
      expect('shown', await second.evaluate(shown('elsewhere')), true);
      expect('it says', await second.evaluate(words, 'elsewhere'),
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
      // A server of its own, gone before the page is opened again: the browser's offline mode leaves the worker's
      // own fetches to the network, where a file the worker did not keep would still be found.
      await withSite(browser, async (host, context) => {
        const page = await open(context, `${host.url}?test`);
        await page.evaluate(() => navigator.serviceWorker.ready);
        await page.reload({waitUntil: 'load'});
        await host.close();
        await page.setOfflineMode(true);
        await page.reload({waitUntil: 'load'});
        await page.waitForFunction(`window.wattmoor && window.wattmoor.state() === 'playing' && ${said}`,
          {timeout: 10000});
        expect('it says', await page.evaluate(words, 'turn'), 'Turn your phone on its side to play');
        expect('the fonts given', await fontsGiven(page), fontSizes);
        expect('isolated', await page.evaluate(() => crossOriginIsolated), true);
      });
    });

    await check('a new version waits while a page of the one before loads, and comes in once it has', async () => {
      await withSite(browser, async (host, context, site) => {
        const build = (data) => {
          fs.writeFileSync(path.join(site, 'wattmoor.data'), data);
          layOutAgain(site);
        };
        build('first');
        const tab = await open(context, `${host.url}?test`);
        await tab.waitForFunction(() => navigator.serviceWorker.controller, {timeout: 10000});
        // What the bundle fetches once it has begun loading, before it starts.
        const data = () => tab.evaluate(async () => (await fetch('wattmoor.data')).text());
        await tab.goto(`${host.url}?test&holdStart`, {waitUntil: 'load'});
        build('second');
        await tab.evaluate(async () => {
          const kept = await navigator.serviceWorker.getRegistration();
          await kept.update();
          while (kept.installing) await new Promise((done) => setTimeout(done, 50));
        });
        await sleep(0.5);
        expect('the data of the loading page', await data(), 'first');
        await tab.evaluate(() => window.handed.start());
        await tab.waitForFunction(async () => !(await navigator.serviceWorker.getRegistration()).waiting,
          {timeout: 10000});
        await tab.reload({waitUntil: 'load'});
        expect('the data after a reload', await data(), 'second');
      });
    });

    await check('without locks, a tab asleep while another started gives the game up to it when it wakes', async () => {
      const context = await browser.createBrowserContext();
      const first = await open(context, url, {locks: false});
      expect('the first', await first.evaluate(() => window.wattmoor.state()), 'playing');
      const lifecycle = await first.createCDPSession();
      await lifecycle.send('Page.setWebLifecycleState', {state: 'frozen'});
      await sleep(3.5);
      const second = await open(context, url, {locks: false});
      expect('the second', await second.evaluate(() => window.wattmoor.state()), 'playing');
      await lifecycle.send('Page.setWebLifecycleState', {state: 'active'});
      await first.waitForFunction(() => window.wattmoor.state() === 'elsewhere', {timeout: 5000});
      await first.bringToFront();
      expect('copies and sounds after it woke', await first.evaluate(async () => {
        const before = window.handed.syncs;
        let resumed = 0;
        Module.SDL2 = {audioContext: {state: 'suspended', suspend: async () => {}, resume: async () => ++resumed}};
        Module.keepWrites();
        document.dispatchEvent(new Event('visibilitychange'));
        window.dispatchEvent(new PageTransitionEvent('pagehide'));
        await new Promise((done) => setTimeout(done, 100));
        return [window.handed.syncs - before, resumed];
      }), [0, 0]);
      expect('the second, still', await second.evaluate(() => window.wattmoor.state()), 'playing');
      await second.close();
      const third = await open(context, url, {locks: false});
      expect('a third, once the second went', await third.evaluate(() => window.wattmoor.state()), 'playing');
      await context.close();
    });

    await check('where the fonts fail to come the page fetches them again, and the game gets its letters', async () => {
      const context = await browser.createBrowserContext();
      const tab = await fontsTab(context, url, (request, tries) => (tries === 1 ? request.abort() : request.continue()));
      await tab.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'playing', {timeout: 10000});
      expect('the fonts given', await fontsGiven(tab), fontSizes);
      await context.close();
    });

    await check('the game\'s bundle does not wait for the page\'s fonts, nor the game start without them', async () => {
      const context = await browser.createBrowserContext();
      const held = [];
      const tab = await fontsTab(context, url, (request) => held.push(request));
      await tab.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'loading');
      await sleep(1);
      expect('the bundle asked for', tab.asked.some((file) => /^wattmoor(-threads)?\.js$/.test(file)), true);
      expect('the game started', await tab.evaluate(() => window.wattmoor.state()), 'loading');
      for (const request of held) await request.continue();
      await tab.waitForFunction(() => window.wattmoor.state() === 'playing', {timeout: 10000});
      expect('the fonts given', await fontsGiven(tab), fontSizes);
      await context.close();
    });

    await check('without locks, a tab that gives the game up while it loads does not start it', async () => {
      const context = await browser.createBrowserContext();
      const held = [];
      const tab = await fontsTab(context, url, (request) => held.push(request), {locks: false});
      await tab.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'loading');
      // Another tab began to play meanwhile.
      await tab.evaluate(() => localStorage.setItem('wattmoor.tab', JSON.stringify({id: 'another', at: Date.now()})));
      await tab.waitForFunction(() => window.wattmoor.state() === 'elsewhere', {timeout: 5000});
      for (const request of held) await request.continue();
      await tab.waitForFunction(() => Module.calledRun, {timeout: 10000});
      await sleep(0.2);
      expect('its state', await tab.evaluate(() => window.wattmoor.state()), 'elsewhere');
      expect('shown', await tab.evaluate(shown('elsewhere')), true);
      expect('the game paused', await tab.evaluate(() => window.handed.paused), true);
      await context.close();
    });

    await check('where the game fails to start the page says so, fitting in every language and shape, and does not ' +
      'load for ever', async () => {
      const faults = [];
      for (const how of ['failMain', 'failData', 'failAbort', 'failCode']) {
        const context = await browser.createBrowserContext();
        const tab = await phoneTab(context);
        await tab.goto(`${url}&${how}`, {waitUntil: 'load'});
        await tab.waitForFunction(() => window.wattmoor && window.wattmoor.state() === 'failed', {timeout: 5000});
        await sleep(0.2);
        expect(`${how}: its state`, await tab.evaluate(() => window.wattmoor.state()), 'failed');
        expect(`${how}: loading shown`, await tab.evaluate(shown('loading')), false);
        // A bundle that had started is the game: its failure is not a bundle's that gives way.
        if (how === 'failCode') expect(`${how}: bundles run`, await tab.evaluate(() => window.handed.bundles.length), 1);
        if (how === 'failData') faults.push(...(await faultsEverywhere(tab, 'failed')));
        await context.close();
      }
      if (faults.length) throw new Error(faults.join('; '));
    });

    await check('where the bundle with threads cannot start, the page plays the one without, once, and keeps it',
      async () => {
        // How it fails, and the bundles that ran; the first row is a browser that lets it start.
        const ways = [
          ['starts', 'wattmoor-threads.js'],
          ['memory refused', 'wattmoor.js'],
          ['script not loaded', 'wattmoor.js'],
          ['throw', 'wattmoor-threads.js wattmoor.js'],
          ['abort', 'wattmoor-threads.js wattmoor.js'],
          ['worker', 'wattmoor-threads.js wattmoor.js'],
        ];
        const faults = [];
        for (const [how, bundles] of ways) {
          const context = await browser.createBrowserContext();
          const tab = await phoneTab(context);
          const errors = [];
          tab.on('pageerror', (error) => errors.push(String(error)));
          if (how === 'memory refused') {
            await tab.evaluateOnNewDocument(() => {
              const Memory = WebAssembly.Memory;
              WebAssembly.Memory = function (sizes) {
                if (sizes.shared) throw new RangeError('WebAssembly.Memory(): could not allocate memory');
                return new Memory(sizes);
              };
            });
          }
          if (how === 'script not loaded') {
            await tab.setRequestInterception(true);
            tab.on('request', (request) => (request.url().endsWith('/wattmoor-threads.js') ? request.abort()
              : request.continue()));
          }
          await tab.goto(`${url}&threadsFail=${how}`, {waitUntil: 'load'});
          await tab.waitForFunction(() => window.wattmoor.state() !== 'loading', {timeout: 10000});
          await sleep(0.3);
          const seen = await tab.evaluate(async () => {
            const locks = (await navigator.locks.query()).held.filter((lock) => lock.name === 'wattmoor-game');
            const kept = await navigator.serviceWorker.getRegistration();
            const worker = kept && (kept.installing || kept.waiting || kept.active);
            const handed = window.handed || {bundles: []};
            return {state: window.wattmoor.state(), bundles: handed.bundles.join(' '), mounts: handed.mounts,
              runs: handed.runs, stopped: handed.stopped, locks: locks.length,
              kept: worker ? new URL(worker.scriptURL).search : 'nothing'};
          });
          const wanted = {state: 'playing', bundles, mounts: 1, runs: 1, stopped: ['throw', 'worker'].includes(how) ? 1 : 0, locks: 1,
            kept: how === 'starts' ? '?threads' : ''};
          if (JSON.stringify(seen) !== JSON.stringify(wanted)) faults.push(`${how}: ${JSON.stringify(seen)}`);
          // The bundle's own throw is heard as it is; the page adds none.
          const thrown = how === 'throw' ? ['Error: The workers could not be made'] : [];
          if (JSON.stringify(errors) !== JSON.stringify(thrown)) faults.push(`${how}: ${errors.join('; ')}`);
          await context.close();
        }
        if (faults.length) throw new Error(faults.join('; '));
      });

    await check('the page threw nothing', async () => {
      if (page.errors.length) throw new Error(page.errors.join('; '));
    });
  });

  await withBrowser({webgl: false}, async (withoutWebGL) => {
    await check('without WebGL the page says the browser cannot run the game, and starts nothing', async () => {
      const page = await open(withoutWebGL, url);
      expect('its state', await page.evaluate(() => window.wattmoor.state()), 'unable');
      expect('it says', await page.evaluate(words, 'unable'),
        'This browser cannot run the game: it has no WebGL. Try another browser, or turn on hardware acceleration.');
      expect('the bundle loaded', await page.evaluate(() => 'handed' in window), false);
    });

    await check('without WebGL the notice fits in every language, on a phone held either way, a tablet and a desktop',
      async () => {
        const page = await open(withoutWebGL, url);
        const faults = await faultsEverywhere(page, 'unable');
        if (faults.length) throw new Error(faults.join('; '));
      });
  });
}

async function main() {
  const folder = layOut();
  try {
    await withServer(folder, {}, (server) => play(folder, server));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
  finish();
}

await main();
