// Debian's chromium, headless, holding a phone sideways: 900 by 405 CSS pixels at a ratio of 8/3, so that the
// canvas is 2400 by 1080, with touch and a phone's user agent.
import {launch as launchChromium} from '../browser.mjs';

export const sideways = {width: 900, height: 405, deviceScaleFactor: 8 / 3, isMobile: true, hasTouch: true,
  isLandscape: true};
export const upright = {...sideways, width: 405, height: 900, isLandscape: false};
const phoneAgent = 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
  'Chrome/126.0.0.0 Mobile Safari/537.36';

/** With WebGL on the processor, or with none at all. */
export function launch({webgl = true} = {}) {
  return launchChromium(['--mute-audio', ...(webgl ? [] : ['--disable-webgl', '--disable-3d-apis'])]);
}

/** Runs `use` with a browser launched with `options` for it alone, and closes the browser however `use` ends. */
export async function withBrowser(options, use) {
  const browser = await launch(options);
  try {
    return await use(browser);
  } finally {
    await browser.close();
  }
}

/** A tab held as a phone. */
export async function phoneTab(browser) {
  const page = await browser.newPage();
  await page.emulate({viewport: sideways, userAgent: phoneAgent});
  return page;
}
