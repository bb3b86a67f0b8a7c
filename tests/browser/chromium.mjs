// Debian's Chromium, started headless through playwright-core for the
// project's browser tests and screenshots. WebGL comes from Chromium's
// software renderer (SwiftShader), as a machine without a GPU has no other.
import { chromium } from 'playwright-core';

export const kChromium = process.env.MORVANE_CHROMIUM || '/usr/bin/chromium';

export function LaunchChromium() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: kChromium, headless: true, args });
}

// A page that refuses and records every request other than its own file
// (with `folder`, any file below that folder: the atlas's maps), data: and
// blob: URLs, and records console errors and uncaught errors: `faults`
// lists them all.
export async function OfflinePage(browser, file, viewport, folder = null) {
  const page = await browser.newPage({ viewport });
  const faults = [];
  const own = new URL(`file://${file}`).href;
  const below = folder === null ? null : new URL(`file://${folder}/`).href;
  const isOwn = (url) => {
    const bare = url.split('#')[0];
    return bare === own || (below !== null && bare.startsWith(below));
  };
  await page.route('**/*', (route) => {
    const url = route.request().url();
    if (isOwn(url)) return route.continue();
    faults.push(`request refused: ${url}`);
    return route.abort();
  });
  page.on('request', (request) => {
    const url = request.url();
    if (!/^(data|blob):/.test(url) && !isOwn(url)) faults.push(`request: ${url}`);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
  return { page, faults, url: own };
}
