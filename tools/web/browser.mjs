// Starts Debian's chromium headless for the browser build, with WebGL on SwiftShader, and never downloads a browser.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const folder of (process.env.PATH || '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
            const file = path.join(folder, name);
            if (fs.existsSync(file)) return file;
        }
    }
    throw new Error('No chromium on PATH: scripts/web installs it, or set CHROMIUM');
}

export async function launch(extra = []) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wattmoor-chromium-'));
    const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
        '--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', `--user-data-dir=${profile}`, ...extra];
    // Chromium refuses to start as root with its sandbox on; players are not root.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: findChromium(), args, headless: true});
    browser.on('disconnected', () => setTimeout(() => fs.rmSync(profile, {recursive: true, force: true, maxRetries: 5}), 500));
    return browser;
}
