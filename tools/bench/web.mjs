// The browser build's figures, in Debian's chromium headless, against the bare SDL page of the same build:
// the bundle's size over the wire on a first visit, the time from navigation to the menu's first frame, frames a
// second and the main thread's busy time at rest. A script, not a timed test.
//
//   scripts/web build && node tools/bench/web.mjs [seconds at rest, default 10]
//
// It serves build-web/site itself, on a free port, as scripts/web does.
import {spawn} from 'node:child_process';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {launch} from '../web/browser.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const seconds = Number(process.argv[2] || 10);
// A phone held sideways: 900 by 405 CSS pixels at 8/3, a canvas of 2400 by 1080.
const phone = {width: 900, height: 405, deviceScaleFactor: 8 / 3, isMobile: true, hasTouch: true, isLandscape: true};

function serve() {
    const port = 20000 + Math.floor(Math.random() * 20000);
    const server = spawn('python3', ['-B', path.join(root, 'tools/web/serve.py'), path.join(root, 'build-web/site'),
        '--port', String(port)], {stdio: ['ignore', 'pipe', 'inherit']});
    return new Promise((resolve, reject) => {
        server.stdout.once('data', () => resolve({server, origin: `http://localhost:${port}`}));
        server.once('exit', code => reject(new Error(`the server ended with ${code}`)));
    });
}

/// Whether the page shows more than one colour: the game's window shows one until the menu is drawn.
async function showsPicture(session) {
    const shot = await session.send('Page.captureScreenshot',
        {format: 'png', clip: {x: 0, y: 0, width: phone.width, height: phone.height, scale: 0.1}});
    return shot.data;
}

async function open(browser, url, untilDrawn) {
    const page = await browser.newPage();
    await page.setViewport(phone);
    const session = await page.createCDPSession();
    await session.send('Network.enable');
    await session.send('Network.setCacheDisabled', {cacheDisabled: true});
    await session.send('Performance.enable');
    let bytes = 0;
    session.on('Network.loadingFinished', event => { bytes += event.encodedDataLength; });
    const started = Date.now();
    await page.goto(url, {waitUntil: 'load'});
    let firstFrame = null;
    if (untilDrawn) {
        // The first shot is the cleared window; the menu is the first that differs from it, once it is whole.
        const empty = await showsPicture(session);
        while (Date.now() - started < 60000) {
            const shot = await showsPicture(session);
            if (shot !== empty) { firstFrame = (Date.now() - started) / 1000; break; }
        }
    }
    return {page, session, bytesOf: () => bytes, firstFrame};
}

/// Frames a second and the main thread's busy milliseconds a second, over `seconds` at rest.
async function atRest(page, session) {
    await new Promise(resolve => setTimeout(resolve, 3000));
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

const {server, origin} = await serve();
try {
    const browser = await launch();
    const game = await open(browser, `${origin}/`, true);
    const gameRest = await atRest(game.page, game.session);
    const bytes = game.bytesOf();
    await game.page.close();
    const bare = await open(browser, `${origin}/bare.html`, false);
    const bareRest = await atRest(bare.page, bare.session);
    await browser.close();
    const mb = value => (value / 1e6).toFixed(2);
    console.log(`Over the wire on a first visit: ${mb(bytes)} MB`);
    console.log(`Navigation to the menu's first frame: ${game.firstFrame?.toFixed(2) ?? 'not seen'} s`);
    console.log(`At rest, frames a second: menu ${gameRest.fps.toFixed(1)}, bare page ${bareRest.fps.toFixed(1)}`);
    console.log(`At rest, main thread busy ms a second: menu ${gameRest.busyMs.toFixed(1)}, bare page ` +
        `${bareRest.busyMs.toFixed(1)} (${(gameRest.busyMs / bareRest.busyMs).toFixed(1)}x)`);
} finally {
    server.kill();
}
