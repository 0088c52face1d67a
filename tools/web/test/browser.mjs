// Debian's chromium, headless, holding a phone sideways: 900 by 405 CSS pixels at a ratio of 8/3, so that the
// canvas is 2400 by 1080, with touch and a phone's user agent.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

export const sideways = {width: 900, height: 405, deviceScaleFactor: 8 / 3, isMobile: true, hasTouch: true,
  isLandscape: true};
export const upright = {...sideways, width: 405, height: 900, isLandscape: false};
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/126.0.0.0 Mobile Safari/537.36';

export function chromiumPath() {
  for (const candidate of [process.env.CHROMIUM, '/usr/bin/chromium', '/usr/bin/chromium-browser']) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  throw new Error('No chromium: scripts/setup installs it');
}

/** A browser with a profile of its own, which goes with it. */
export async function launch({webgl = true} = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wattmoor-chromium-'));
  const args = [
    `--user-data-dir=${profile}`, '--no-first-run', '--disable-quic', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-default-apps', '--mute-audio',
    '--autoplay-policy=user-gesture-required',
    // WebGL without a graphics card: ANGLE over SwiftShader, drawn on the processor.
    ...(webgl ? ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist']
      : ['--disable-webgl', '--disable-3d-apis']),
  ];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: true, args,
    defaultViewport: null, protocolTimeout: 600000});
  browser.on('disconnected', () => fs.rmSync(profile, {recursive: true, force: true}));
  return browser;
}

/** A tab held as a phone. */
export async function phoneTab(browser) {
  const page = await browser.newPage();
  await page.setUserAgent(phoneAgent);
  await page.emulate({viewport: sideways, userAgent: phoneAgent});
  return page;
}

/** Turns the phone: the viewport, and the orientation the page is told of. */
export async function turn(page, viewport) {
  await page.setViewport(viewport);
}
