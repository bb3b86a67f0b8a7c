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

// A page that refuses and records every request other than its own file,
// data: and blob: URLs, and records console errors and uncaught errors:
// `faults` lists them all.
export async function OfflinePage(browser, file, viewport) {
  const page = await browser.newPage({ viewport });
  const faults = [];
  const own = new URL(`file://${file}`).href;
  await page.route('**/*', (route) => {
    const url = route.request().url();
    if (url.split('#')[0] === own) return route.continue();
    faults.push(`request refused: ${url}`);
    return route.abort();
  });
  page.on('request', (request) => {
    const url = request.url();
    if (!/^(data|blob):/.test(url) && url.split('#')[0] !== own) faults.push(`request: ${url}`);
  });
  page.on('console', (message) => {
    if (message.type() === 'error') faults.push(`console error: ${message.text()}`);
  });
  page.on('pageerror', (error) => faults.push(`page error: ${error.message}`));
  return { page, faults, url: own };
}
