// The browser build's figures, in Debian's chromium headless, against the bare SDL page of the same build:
// the bundle's size over the wire on a first visit, the time from navigation to the menu's first frame on a first
// visit and on the next (from the service worker), frames a second and the main thread's busy time at rest on the
// menu and on the screens a first company reaches by touch (the office after founding, the workshop, a running
// sale), reached by the phone test's own touches, and on the factory office, the stock chart, the map and a launch,
// each reached by touch from the company its route starts from, laid in the browser's storage as an earlier visit
// would have left it (tools/web/test/touch.mjs; desktop playtest prepares it); and the time from a tap to a screen
// drawn with all its new pictures (the office after founding, the workshop). A script, not a timed test.
//
//   scripts/web build && node tools/bench/web.mjs [seconds at rest, default 10] [threads|plain, default both]
//
// It serves build-web/site itself, on a free port, as scripts/web does: with the headers that make the page
// cross-origin isolated for the bundle with threads, without them for the one without.
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch} from '../web/browser.mjs';
import {sleep} from '../web/test/checks.mjs';
import {serve} from '../web/test/serve.mjs';
import {Phone, firstSale, phoneOn} from '../web/test/touch.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const seconds = Number(process.argv[2] || 10);
const bundles = process.argv[3] ? [process.argv[3]] : ['plain', 'threads'];
// Any other word would be measured as the bundle without threads, and named so.
if (!['plain', 'threads'].includes(bundles[0])) throw new Error(`There is no bundle ${bundles[0]}: threads or plain`);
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

/// The browser's own session, which sees its processes.
let processes = null;

/// Seconds of processor that the GPU process has used, where WebGL's drawing is done (in software here).
async function gpuSeconds() {
    const {processInfo} = await processes.send('SystemInfo.getProcessInfo');
    const gpu = processInfo.filter(process => process.type.toLowerCase() === 'gpu');
    // With no GPU process to be seen, WebGL's drawing would be counted nowhere, and its figure read as none.
    if (!gpu.length) throw new Error(`The browser shows no GPU process among ${processInfo.map(process => process.type)}`);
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
    const firstFrame = await untilDrawn(game.page, () => game.page.reload({waitUntil: 'load'}));
    const fromWorker = await game.page.evaluate(() => performance.getEntriesByType('resource')
        .filter(entry => /wattmoor(-threads)?\.(data|wasm)$/.test(entry.name)).every(entry => entry.workerStart > 0));
    const isolated = await game.page.evaluate(() => crossOriginIsolated);
    return {firstFrame, fromWorker, isolated, bytes: game.bytesOf() - bytesBefore};
}

/// Seconds from the finger's last lift to `wanted` on screen with every picture drawn at its size.
async function untilPictured(finger, lifted, wanted) {
    while (!(await finger.find(wanted))) {
        if (Date.now() - lifted > 30000) throw new Error(`${wanted} did not come`);
        await sleep(0.01);
    }
    await finger.pictured();
    return (Date.now() - lifted) / 1000;
}

/// The office after founding, the workshop and a running sale, each at rest, reached by the phone test's touches;
/// and how long the office and the workshop took to open.
async function screens(browser, origin) {
    const finger = await new Phone(browser, `${origin}?test`).open();
    const session = await finger.page.createCDPSession();
    await session.send('Performance.enable');
    await finger.started();
    let lifted = 0;
    const touch = finger.finger.bind(finger);
    finger.finger = async (type, point) => {
        await touch(type, point);
        if (type === 'touchEnd') lifted = Date.now();
    };
    const rest = {}, opening = {};
    const route = firstSale();
    const sale = route.indexOf('wait-for secretary/text 140');
    finger.onLine = async line => {
        if (line === 'press frame-paint/pot-0' && !rest.workshop) rest.workshop = await atRest(finger.page, session);
    };
    for (const line of route.slice(0, sale)) {
        await finger.play(line);
        if (line === 'press secretary-choice/sign' && !opening.office)
            opening.office = await untilPictured(finger, lifted, 'secretary/text');
        if (line === 'run name-bike' && !opening.workshop)
            opening.workshop = await untilPictured(finger, lifted, 'workshop/frames/carousel');
        if (line === 'run dismiss-3' && !rest.office) rest.office = await atRest(finger.page, session);
    }
    rest['running sale'] = await atRest(finger.page, session);
    // The sale ends with the secretary's word: were it already there, the sale was not running throughout.
    if (await finger.find('secretary/text')) console.log('The sale ended while it was measured: its figures are not a sale\'s');
    if (finger.errors.length) throw new Error(finger.errors.join('; '));
    await finger.close();
    return {rest, opening};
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

/// One bundle, from a server that makes the page cross-origin isolated for the one with threads.
async function measure(bundle) {
    const server = await serve(path.join(root, 'build-web/site'), {isolated: bundle === 'threads'});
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
        const loaded = await game.page.evaluate(() => performance.getEntriesByType('resource')
            .map(entry => new URL(entry.name).pathname.split('/').pop()).filter(name => /^wattmoor/.test(name)));
        const again = await secondVisit(game);
        await game.page.close();
        const {rest: screensAtRest, opening} = await screens(browser, origin);
        Object.assign(rest, screensAtRest);
        Object.assign(rest, await laidCompanies(browser, server.url));
        await browser.close();
        const mb = value => (value / 1e6).toFixed(2);
        console.log(`The bundle ${bundle === 'threads' ? 'with threads, the page cross-origin isolated' :
            'without threads, the page not isolated'}: ${loaded.join(', ')}`);
        console.log(`Over the wire on a first visit: ${mb(bytes)} MB`);
        console.log(`Navigation to the menu's first frame: ${moments(game.firstFrame)}`);
        console.log(`Navigation to the menu's first frame on the next visit: ${moments(again.firstFrame)}` +
            ` (${again.fromWorker ? 'from the service worker' : 'NOT from the service worker'}, ${mb(again.bytes)} MB` +
            ` over the wire, ${again.isolated ? '' : 'not '}cross-origin isolated)`);
        const gpu = figures => `; GPU process ${figures.gpuMs.toFixed(1)} ms a second`;
        console.log(`At rest, bare page: ${bareRest.fps.toFixed(1)} frames a second, ${bareRest.busyMs.toFixed(1)} ms ` +
            `busy a second${gpu(bareRest)}`);
        for (const [name, figures] of Object.entries(rest)) {
            console.log(`At rest, ${name}: ${figures.fps.toFixed(1)} frames a second, ${figures.busyMs.toFixed(1)} ms ` +
                `busy a second (${(figures.busyMs / bareRest.busyMs).toFixed(1)}x the bare page)${gpu(figures)}`);
        }
        for (const [name, opened] of Object.entries(opening))
            console.log(`From the tap to the ${name} drawn with all its pictures: ${opened.toFixed(2)} s`);
    } finally {
        await server.close();
    }
}

for (const bundle of bundles) await measure(bundle);
