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

const profiles = new Map();

/** The browser, and its profile with it. */
export async function close(browser) {
  await browser.close();
  try {
    fs.rmSync(profiles.get(browser), {recursive: true, force: true, maxRetries: 10, retryDelay: 100});
  } catch (error) {
    // A file that the browser's last process still writes stays among the temporary ones.
  }
  profiles.delete(browser);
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
  profiles.set(browser, profile);
  return browser;
}

/** A tab held as a phone. */
export async function phoneTab(browser) {
  const page = await browser.newPage();
  await page.setUserAgent(phoneAgent);
  await page.emulate({viewport: sideways, userAgent: phoneAgent});
  return page;
}
