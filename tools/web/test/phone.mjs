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
import {Phone, firstSale} from './touch.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
const bundle = path.resolve(process.argv[2] || path.join(root, 'build-web/site'));
const shots = path.resolve(process.argv[3] || path.join(root, 'build-web/shots'));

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
      const second = await new Phone(browser, url, shots).open();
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
      phone = await new Phone(browser, url, shots).open();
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
      if (tab.errors.length) throw new Error(tab.errors.join('; '));
    });
  } finally {
    await again.close();
  }

  // A browser whose storage has no room left, as a phone's full disk or a private window's small share leaves it.
  const full = await launch();
  try {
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
  } finally {
    await full.close();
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
