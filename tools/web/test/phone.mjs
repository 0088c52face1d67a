// The game in a phone's browser, played by touch alone: Debian's chromium holds a phone sideways, finds each control
// through the page's `?test` queries, which only look, and touches it. It founds a company, designs and sells the
// first batch, and finds the same coins and hearts after a reload, and again with the tab closed mid-sale; a second
// tab must refuse to play; the phone is turned upright and back; a company of an earlier visit, laid in the browser's
// storage, is continued and its map opened; shots of the screens go to the shots folder. Served with the headers that
// make the page cross-origin isolated, it plays the bundle with threads; served without them, the bundle without
// threads founds a company and draws the office with its pictures; and an isolated page whose browser refuses the
// memory of the bundle with threads, or whose workers fail, plays the one without.
//
//   node tools/web/test/phone.mjs [BUNDLE_FOLDER] [SHOTS_FOLDER]     (build-web/site, build-web/shots)
//
// Prints "N passed, N failed" last, and ends with 1 when anything failed.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

import {phoneTab, sideways, upright, withBrowser} from './browser.mjs';
import {check, finish, sleep} from './checks.mjs';
import {withServer} from './serve.mjs';
import {Phone, dataFolder, firstSale, phoneOn} from './touch.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const bundle = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const shots = path.resolve(process.argv[3] || path.join(root, 'build-web/shots'));

// ---- The browser's storage ----

/**
 * In a page of the game's site: the paths and modes of the files and folders that the browser keeps for it. With
 * `cutSaves`, each save loses its last byte first, as a write cut short would leave it.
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
        keys.push({path: key, mode: cursor.value.mode});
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

/**
 * Runs `use(read)` in a tab of the game's site at `site` without the game, the storage as the browser keeps it;
 * `read(cutSaves)` gives its stored files as storedFiles does.
 */
async function inStorage(browser, site, use) {
  const tab = await phoneTab(browser);
  try {
    await tab.goto(`${site}page.txt`);
    return await use((cutSaves) => tab.evaluate(storedFiles, dataFolder, cutSaves));
  } finally {
    await tab.close();
  }
}

// ---- The workers ----

/**
 * In the game's page: counts what its threads' workers ask of the page's thread from now on, in
 * `window.askedOfThePage`, and gives how many workers there are. A worker that asks waits for the page, which may
 * be waiting for it.
 */
function watchWorkers() {
  const threads = window.Module.PThread;
  window.askedOfThePage = [];
  const workers = [...threads.unusedWorkers, ...threads.runningWorkers];
  for (const worker of workers) {
    const handle = worker.onmessage;
    worker.onmessage = (event) => {
      if (event.data && event.data.cmd !== 'loaded') window.askedOfThePage.push(event.data.cmd);
      return handle.call(worker, event);
    };
  }
  return workers.length;
}

// ---- The checks ----

/**
 * Pixels just under the office's top bar, over the wall, the window and the workshop, where the bar's soft shadow
 * falls: there the scene is darkened by a dark shade, in colours no purer than the brick's or the teal wall's. A shade
 * that reached the screen wrong shows as a bright blue, cyan, violet or magenta glow instead.
 */
const underTheBar = [[400, 128], [1200, 128], [2000, 128]];
const purest = 120;  // Of the brightest channel over the darkest; the teal wall under the shadow has 75.

/** Every check, each browser of them launched for its own, against the game's own server. */
async function play(server) {
  const url = `${server.url}?test`;
  await withBrowser({}, async (browser) => {
    let phone = null;
    const saved = {};
    await check('the page starts at the phone\'s device pixels', async () => {
      phone = await new Phone(browser, url, shots).open();
      await phone.started();
      const size = await phone.canvasSize();
      if (size[0] !== 2400 || size[1] !== 1080) throw new Error(`The canvas is ${size.join('x')}, not 2400x1080`);
      const hit = (await phone.waitFor('menu/new-game')).hit;
      if (hit[0] + hit[2] > 2400 || hit[1] + hit[3] > 1080) throw new Error(`New game reaches past the canvas: ${hit}`);
    });

    await check('a touch that the browser cancels as soon as it began presses nothing', async () => {
      const node = await phone.waitFor('menu/new-game');
      const [x, y, width, height] = node.hit;
      const point = await phone.toPage([x + width / 2, y + height / 2]);
      // As a swipe from the display's edge that the system takes for its own: both reach the game in one frame.
      await Promise.all([phone.finger('touchStart', point), phone.finger('touchCancel')]);
      await sleep(1);
      if (await phone.find('founding/name')) throw new Error('The cancelled touch pressed New game');
    });

    await check('a cross-origin isolated page plays the bundle with threads, its workers started', async () => {
      const loaded = await phone.bundle();
      if (!loaded.isolated || loaded.name !== 'threads') throw new Error(`It plays ${JSON.stringify(loaded)}`);
      const workers = await phone.page.evaluate(watchWorkers);
      if (workers < 2) throw new Error(`The page runs ${workers} workers`);
    });

    await check('a company is founded, its first bike designed and its first batch sold, by touch', async () => {
      const route = firstSale();
      const sale = route.indexOf('wait-for secretary/text 140');
      // The workshop as the first colour is picked, within the run that designs the bike.
      phone.onLine = async (line) => line === 'press frame-paint/pot-0' && phone.shoot('workshop');
      for (const [index, line] of route.entries()) {
        await phone.play(line);
        if (line === 'run dismiss-3') {
          await phone.shoot('office');
          saved.shadow = await Promise.all(underTheBar.map((at) => phone.colorAt(at)));
        }
        if (index === sale - 1) await sleep(3), await phone.shoot('sale');
      }
      await phone.shoot('after-the-sale');
      saved.coins = await phone.get('coinsCost');
      saved.hearts = await phone.get('heartAmount');
    });

    await check('the office\'s top bar casts a dark shadow, not a coloured glow', async () => {
      if (!saved.shadow) throw new Error('The office was not shown');
      const glowing = saved.shadow.filter((color) => Math.max(...color) - Math.min(...color) > purest);
      if (glowing.length) throw new Error(`Under the bar: ${saved.shadow.map((color) => `(${color})`).join(' ')}`);
    });

    await check('the workers drew every picture of it without waiting for the page\'s thread', async () => {
      const asked = await phone.page.evaluate(() => window.askedOfThePage);
      if (asked.length) throw new Error(`The workers asked the page's thread ${asked.length} times: ${asked[0]}`);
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
      const second = await new Phone(browser, url, shots).open();
      await second.page.waitForFunction(() => window.wattmoor.state() === 'elsewhere', {timeout: 20000, polling: 100});
      const text = await second.page.evaluate(() => {
        const notice = document.getElementById('elsewhere');
        return getComputedStyle(notice).display !== 'none' ? notice.textContent : '';
      });
      if (!text.includes('another tab')) throw new Error(`The second tab says '${text}'`);
      const loaded = await second.page.evaluate(() => !!(window.Module && window.Module.calledRun));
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
      const files = await inStorage(browser, server.url, (read) => read(true));
      if (!files.some((file) => file.path.endsWith('.ink'))) throw new Error('There was no save in the browser\'s storage');
      phone = await new Phone(browser, url, shots).open();
      await phone.started();
      await phone.press('menu/continue');
      await phone.waitFor('unreadable/ok');
      await phone.play('expect-text unreadable could not be opened');
      await phone.press('unreadable/ok');
      await sleep(1);
      const copies = await inStorage(browser, server.url, async (read) => {
        let copies = [];
        for (let tries = 0; tries < 50 && !copies.length; ++tries, await sleep(0.1))
          copies = (await read(false)).filter((file) => file.path.includes('/damaged/save-'));
        return copies;
      });
      if (!copies.length) throw new Error('No copy of the damaged save was kept in the browser\'s storage');
    });

    await check('the page threw nothing', async () => {
      if (phone.errors.length) throw new Error(phone.errors.join('; '));
    });
  });

  // A new browser, with its storage empty: a new company whose tab is closed while its first batch sells.
  await withBrowser({}, async (again) => {
    await check('a tab closed mid-sale opens again on the company as before the batch, and the player goes on', async () => {
      const route = firstSale();
      const sale = route.indexOf('wait-for secretary/text 140');
      const paid = route.lastIndexOf('press batch/confirm', sale);
      let tab = await new Phone(again, url, shots).open();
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
      tab = await new Phone(again, url, shots).open();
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
      await tab.close();
      if (tab.errors.length) throw new Error(tab.errors.join('; '));
    });

    await check('a company left by an earlier visit is continued, and its map opened, by touch', async () => {
      const map = await phoneOn(again, server.url, 'expansion-map', shots);
      await map.shoot('map');
      // The company as it was laid: its branches and stations on the map, and the name of its sharing company.
      for (const line of ['expect-text map/branches 3', 'expect-text map/stations 2',
        'expect sharingCompanyName == Freewheel']) await map.play(line);
      // Laid as the game keeps its own company in this browser: each folder and file that both have, in one mode.
      const own = await inStorage(again, server.url, (read) => read(false));
      const laid = new Map((await map.page.evaluate(storedFiles, dataFolder, false))
        .map((file) => [file.path, file.mode]));
      await map.close();
      for (const {path: kept, mode} of own) {
        if (laid.has(kept) && laid.get(kept) !== mode)
          throw new Error(`${kept} is laid as ${laid.get(kept).toString(8)}, kept by the game as ${mode.toString(8)}`);
      }
      if (map.errors.length) throw new Error(map.errors.join('; '));
    });
  });

  // A browser whose storage has no room left, as a phone's full disk or a private window's small share leaves it.
  await withBrowser({}, async (full) => {
    await check('where the browser\'s storage is full, the player is told the company is not saved', async () => {
      const tab = await new Phone(full, url, shots).open();
      await tab.started();
      await tab.touch.send('Storage.overrideQuotaForOrigin', {origin: new URL(url).origin, quotaSize: 1});
      const route = firstSale();
      for (const line of route.slice(0, route.indexOf('press founding/found') + 1)) await tab.play(line);
      await tab.waitFor('unsaved/ok', 20);
      await tab.play('expect-text unsaved cannot be saved');
      await tab.shoot('not-saved');
    });
  });

  // A host that sends no isolation headers: the page must choose the bundle without threads by itself.
  await withServer(bundle, {isolated: false}, (plainServer) => withBrowser({}, async (plainBrowser) => {
    await check('a page that is not cross-origin isolated plays the bundle without threads, pictures and all', async () => {
      const tab = await new Phone(plainBrowser, `${plainServer.url}?test`, shots).open();
      await tab.started();
      const loaded = await tab.bundle();
      if (loaded.isolated || loaded.name !== 'plain') throw new Error(`It plays ${JSON.stringify(loaded)}`);
      const route = firstSale();
      if (!route.includes('press founding/name')) throw new Error('The road no longer taps the name\'s field');
      for (const line of route.slice(0, route.indexOf('run dismiss-3') + 1)) {
        // The name's field tapped by a quick finger, whose press the game hears with its lift, within the lift.
        if (line === 'press founding/name') await tab.press('founding/name', undefined, {quick: true});
        else await tab.play(line);
      }
      await tab.waitFor('topbar/coins');
      await tab.pictured();
      await tab.shoot('office-without-threads');
      if (tab.errors.length) throw new Error(tab.errors.join('; '));
    });

    await check('a cross-origin isolated page whose browser refuses the shared memory, or whose workers fail, plays ' +
      'the bundle without threads', async () => {
      const ways = {
        // As a phone short of memory, or a browser that caps shared memory, answers the bundle with threads.
        'memory refused': (page) => page.evaluateOnNewDocument(() => {
          const Memory = WebAssembly.Memory;
          WebAssembly.Memory = function (sizes) {
            if (sizes.shared) throw new RangeError('WebAssembly.Memory(): could not allocate memory');
            return new Memory(sizes);
          };
        }),
        // Its script has run and begun its download and its workers, which then fail to load.
        'workers failed': async (page) => {
          await page.setRequestInterception(true);
          page.on('request', (request) => (request.url().endsWith('/wattmoor-threads.worker.js') ? request.abort()
            : request.continue()));
        },
      };
      for (const [how, prepare] of Object.entries(ways)) {
        // Each in a profile of its own: a worker kept by the one before would serve what the page is refused here.
        const context = await plainBrowser.createBrowserContext();
        const tab = await new Phone(context, url, shots).open(prepare);
        await tab.started();
        const loaded = await tab.bundle();
        if (!loaded.isolated || loaded.name !== 'plain') throw new Error(`${how}: it plays ${JSON.stringify(loaded)}`);
        await tab.press('menu/new-game');
        await tab.waitFor('founding/name');
        const locks = await tab.page.evaluate(async () =>
          (await navigator.locks.query()).held.filter((lock) => lock.name === 'wattmoor-game').length);
        if (locks !== 1) throw new Error(`${how}: the page holds the game ${locks} times`);
        await tab.close();
        await context.close();
        if (tab.errors.length) throw new Error(`${how}: ${tab.errors.join('; ')}`);
      }
    });
  }));

  await withBrowser({webgl: false}, async (browserless) => {
    await check('without WebGL the page says the browser cannot run the game', async () => {
      const page = await phoneTab(browserless);
      await page.goto(url, {waitUntil: 'load'});
      await page.waitForFunction(() => window.wattmoor.state() === 'unable', {timeout: 20000, polling: 100});
      const text = await page.evaluate(() => document.getElementById('unable').textContent);
      if (!text.includes('WebGL')) throw new Error(`It says '${text}'`);
    });
  });
}

async function main() {
  if (!fs.existsSync(path.join(bundle, 'index.html'))) {
    console.log(`There is no bundle in ${bundle}: scripts/web build makes it\n0 passed, 1 failed`);
    process.exit(1);
  }
  await withServer(bundle, {}, play);
  finish();
}

await main();
