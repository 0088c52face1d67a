// The browser build's figures, in Debian's chromium headless, against the bare SDL page of the same build:
// the bundle's size over the wire on a first visit, the time from navigation to the menu's first frame on a first
// visit and on the next (from the service worker), frames a second and the main thread's busy time at rest on the
// menu and on the screens a first company reaches by touch (the office after founding, the workshop, a running
// sale), reached by the phone test's own touches, and on the factory office, the stock chart, the map and a launch,
// each reached by touch from the company its route starts from, laid in the browser's storage as an earlier visit
// would have left it (tools/web/test/touch.mjs; desktop playtest prepares it). A script, not a timed test.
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
import {Phone, firstSale, phoneOn} from '../web/test/touch.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const seconds = Number(process.argv[2] || 10);
// A phone held sideways: 900 by 405 CSS pixels at 8/3, a canvas of 2400 by 1080.
const phone = {width: 900, height: 405, deviceScaleFactor: 8 / 3, isMobile: true, hasTouch: true, isLandscape: true};

/// A small shot of the page: the game's window shows one colour until the menu is drawn.
async function shot(session) {
    return (await session.send('Page.captureScreenshot',
        {format: 'png', clip: {x: 0, y: 0, width: phone.width, height: phone.height, scale: 0.1}})).data;
}

/// Seconds from `navigate` to the first shot that differs from the cleared window, or null.
async function untilDrawn(session, navigate) {
    const started = Date.now();
    await navigate();
    const empty = await shot(session);
    while (Date.now() - started < 60000) {
        if (await shot(session) !== empty) return (Date.now() - started) / 1000;
    }
    return null;
}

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
    const firstFrame = drawn ? await untilDrawn(session, navigate) : (await navigate(), null);
    return {page, session, bytesOf: () => bytes, firstFrame};
}

/// The browser's own session, which sees its processes.
let processes = null;

/// Seconds of processor that the GPU process has used, where WebGL's drawing is done (in software here).
async function gpuSeconds() {
    const {processInfo} = await processes.send('SystemInfo.getProcessInfo');
    const gpu = processInfo.filter(process => process.type.toLowerCase() === 'gpu');
    return gpu.reduce((sum, process) => sum + process.cpuTime, 0);
}

/// Frames a second, and the main thread's and the GPU process's busy milliseconds a second, over `seconds` at rest.
async function atRest(page, session, settle = 3) {
    await sleep(settle);
    const busy = async () => Object.fromEntries((await session.send('Performance.getMetrics')).metrics
        .map(metric => [metric.name, metric.value])).TaskDuration;
    const before = await busy(), gpuBefore = await gpuSeconds();
    const frames = await page.evaluate(duration => new Promise(resolve => {
        let count = 0;
        const end = performance.now() + duration * 1000;
        const step = now => { if (now < end) { ++count; requestAnimationFrame(step); } else resolve(count); };
        requestAnimationFrame(step);
    }), seconds);
    const after = await busy(), gpuAfter = await gpuSeconds();
    return {fps: frames / seconds, busyMs: (after - before) * 1000 / seconds,
        gpuMs: (gpuAfter - gpuBefore) * 1000 / seconds};
}

/// The menu on a second visit: once the service worker has kept the bundle, the page is loaded again from it.
async function secondVisit(game) {
    await game.page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        while (!navigator.serviceWorker.controller) await new Promise(resolve => setTimeout(resolve, 100));
    });
    const bytesBefore = game.bytesOf();
    const firstFrame = await untilDrawn(game.session, () => game.page.reload({waitUntil: 'load'}));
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

/// The screens that a new company does not reach in a bench's time, each from a company laid in the browser.
const laidScreens = {'factory office': 'hub-factory', chart: 'management-stock-positions', map: 'expansion-map',
    launch: 'expansion-rocket-flight'};

async function laidCompanies(browser, site) {
    const rest = {};
    for (const [name, screen] of Object.entries(laidScreens)) {
        const finger = await phoneOn(browser, site, screen);
        const session = await finger.page.createCDPSession();
        await session.send('Performance.enable');
        rest[name] = await atRest(finger.page, session);
        if (finger.errors.length) throw new Error(`${screen}: ${finger.errors.join('; ')}`);
        await finger.close();
    }
    return rest;
}

const server = await serve(path.join(root, 'build-web/site'));
const origin = server.url.replace(/\/$/, '');
try {
    const browser = await launch();
    processes = await browser.target().createCDPSession();
    const bare = await open(browser, `${origin}/bare.html`, false);
    const bareRest = await atRest(bare.page, bare.session);
    await bare.page.close();
    const game = await open(browser, `${origin}/`, true);
    const rest = {menu: await atRest(game.page, game.session)};
    const bytes = game.bytesOf();
    const again = await secondVisit(game);
    await game.page.close();
    Object.assign(rest, await screens(browser, origin));
    Object.assign(rest, await laidCompanies(browser, server.url));
    await browser.close();
    const mb = value => (value / 1e6).toFixed(2);
    console.log(`Over the wire on a first visit: ${mb(bytes)} MB`);
    console.log(`Navigation to the menu's first frame: ${game.firstFrame?.toFixed(2) ?? 'not seen'} s`);
    console.log(`Navigation to the menu's first frame on the next visit: ${again.firstFrame?.toFixed(2) ?? 'not seen'}` +
        ` s (${again.fromWorker ? 'from the service worker' : 'NOT from the service worker'}, ${mb(again.bytes)} MB` +
        ' over the wire)');
    const gpu = figures => `; GPU process ${figures.gpuMs.toFixed(1)} ms a second`;
    console.log(`At rest, bare page: ${bareRest.fps.toFixed(1)} frames a second, ${bareRest.busyMs.toFixed(1)} ms ` +
        `busy a second${gpu(bareRest)}`);
    for (const [name, figures] of Object.entries(rest)) {
        console.log(`At rest, ${name}: ${figures.fps.toFixed(1)} frames a second, ${figures.busyMs.toFixed(1)} ms ` +
            `busy a second (${(figures.busyMs / bareRest.busyMs).toFixed(1)}x the bare page)${gpu(figures)}`);
    }
} finally {
    await server.close();
}
