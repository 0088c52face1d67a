// The browser build's figures, in Debian's chromium headless, against the bare SDL page of the same build:
// the bundle's size over the wire on a first visit, the time from navigation to the menu's first frame on a first
// visit and on the next (from the service worker), frames a second and the main thread's busy time at rest on the
// menu and on the screens a first company reaches by touch (the office after founding, the workshop, a running
// sale), reached by the phone test's own touches. A script, not a timed test.
//
//   scripts/web build && node tools/bench/web.mjs [seconds at rest, default 10]
//
// It serves build-web/site itself, on a free port, as scripts/web does.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch} from '../web/browser.mjs';
import {sleep} from '../web/test/checks.mjs';
import {serve} from '../web/test/serve.mjs';
import {Phone, firstSale} from '../web/test/touch.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const seconds = Number(process.argv[2] || 10);
// A phone held sideways: 900 by 405 CSS pixels at 8/3, a canvas of 2400 by 1080.
const phone = {width: 900, height: 405, deviceScaleFactor: 8 / 3, isMobile: true, hasTouch: true, isLandscape: true};

/// Seconds from `navigate` to the game's start and to its first frame, which the page's loading screen covers until
/// it is drawn: {started, drawn}, each null if not seen.
async function untilDrawn(page, navigate) {
    const begun = Date.now();
    const after = async (seen) => {
        try {
            await page.waitForFunction(seen, {timeout: 60000, polling: 'raf'});
            return (Date.now() - begun) / 1000;
        } catch {
            return null;
        }
    };
    await navigate();
    const started = await after(() => document.body.dataset.state === 'playing');
    // A game that failed to start hides the loading screen too, behind its notice.
    const drawn = await after(() => document.body.dataset.state === 'playing' &&
        getComputedStyle(document.getElementById('loading')).display === 'none');
    return {started, drawn};
}

const moments = (times) => `${times.drawn?.toFixed(2) ?? 'not seen'} s (the game started at ` +
    `${times.started?.toFixed(2) ?? 'not seen'} s)`;

async function open(browser, url, drawn) {
    const page = await browser.newPage();
    await page.setViewport(phone);
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', {cacheDisabled: true});
    await session.send('Performance.enable');
    let bytes = 0;
    session.on('Network.loadingFinished', event => { bytes += event.encodedDataLength; });
    const navigate = () => page.goto(url, {waitUntil: 'load'});
    const firstFrame = drawn ? await untilDrawn(page, navigate) : (await navigate(), null);
    return {page, session, bytesOf: () => bytes, firstFrame};
}

/// Frames a second and the main thread's busy milliseconds a second, over `seconds` at rest.
async function atRest(page, session, settle = 3) {
    await sleep(settle);
    const busy = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics
        .map(metric => [metric.name, metric.value])).TaskDuration;
    const before = await busy();
    const frames = await page.evaluate(duration => new Promise(resolve => {
        let count = 0;
        const end = performance.now() + duration * 1000;
        const step = now => { if (now < end) { ++count; requestAnimationFrame(step); } else resolve(count); };
        requestAnimationFrame(step);
    }), seconds);
    const after = await busy();
    return {fps: frames / seconds, busyMs: (after - before) * 1000 / seconds};
}

/// The menu on a second visit: once the service worker has kept the bundle, the page is loaded again from it.
async function secondVisit(game) {
    await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise(resolve => setTimeout(resolve, 100));
    });
    const bytesBefore = game.bytesOf();
    const firstFrame = await untilDrawn(game.page, () => game.page.reload({waitUntil: 'load'}));
    const fromWorker = await game.page.evaluate(() => performance.getEntriesByType('resource')
        .filter(entry => /wattmoor\.(data|wasm)$/.test(entry.name)).every(entry => entry.workerStart > 0));
    return {firstFrame, fromWorker, bytes: game.bytesOf() - bytesBefore};
}

/// The office after founding, the workshop and a running sale, each at rest, reached by the phone test's touches.
async function screens(browser, origin) {
    const finger = await new Phone(browser, `${origin}?test`).open();
    const session = await finger.page.createCDPSession();
    await session.send('Performance.enable');
    await finger.started();
    const rest = {};
    const route = firstSale();
    const sale = route.indexOf('wait-for secretary/text 140');
    finger.onLine = async line => {
        if (line === 'press frame-paint/pot-0' && !rest.workshop) rest.workshop = await atRest(finger.page, session);
    };
    for (const line of route.slice(0, sale)) {
        await finger.play(line);
        if (line === 'run dismiss-3' && !rest.office) rest.office = await atRest(finger.page, session);
    }
    rest['running sale'] = await atRest(finger.page, session);
    // The sale ends with the secretary's word: were it already there, the sale was not running throughout.
    if (await finger.find('secretary/text')) console.log('The sale ended while it was measured: its figures are not a sale\'s');
    if (finger.errors.length) throw new Error(finger.errors.join('; '));
    await finger.close();
    return rest;
}

const server = await serve(path.join(root, 'build-web/site'));
const origin = server.url.replace(/\/$/, '');
try {
    const browser = await launch();
    const bare = await open(browser, `${origin}/bare.html`, false);
    const bareRest = await atRest(bare.page, bare.session);
    await bare.page.close();
    const game = await open(browser, `${origin}/`, true);
    const rest = {menu: await atRest(game.page, game.session)};
    const bytes = game.bytesOf();
    const again = await secondVisit(game);
    await game.page.close();
    Object.assign(rest, await screens(browser, origin));
    await browser.close();
    const mb = value => (value / 1e6).toFixed(2);
    console.log(`Over the wire on a first visit: ${mb(bytes)} MB`);
    console.log(`Navigation to the menu's first frame: ${moments(game.firstFrame)}`);
    console.log(`Navigation to the menu's first frame on the next visit: ${moments(again.firstFrame)}` +
        ` (${again.fromWorker ? 'from the service worker' : 'NOT from the service worker'}, ${mb(again.bytes)} MB` +
        ' over the wire)');
    console.log(`At rest, bare page: ${bareRest.fps.toFixed(1)} frames a second, ${bareRest.busyMs.toFixed(1)} ms ` +
        'busy a second');
    for (const [name, figures] of Object.entries(rest)) {
        console.log(`At rest, ${name}: ${figures.fps.toFixed(1)} frames a second, ${figures.busyMs.toFixed(1)} ms ` +
            `busy a second (${(figures.busyMs / bareRest.busyMs).toFixed(1)}x the bare page)`);
    }
} finally {
    await server.close();
}
