// Saves a picture of a page of the project's own, opened from file:// in
// headless Chromium with the network refused, once it says it is shown
// (body[data-state]); fails on a refused request or an error.
//   node screenshot.mjs PAGE.html PICTURE.png [WIDTHxHEIGHT] [FRAGMENT]
import { resolve } from 'node:path';
import { LaunchChromium, OfflinePage } from './chromium.mjs';

const [file, picture, size = '1024x640', fragment = ''] = process.argv.slice(2);
const [width, height] = size.split('x').map(Number);
const browser = await LaunchChromium();
const { page, faults, url } = await OfflinePage(browser, resolve(file), { width, height });
await page.goto(fragment ? `${url}#${fragment}` : url);
await page.waitForSelector('body[data-state]', { timeout: 60000 });
// A few frames more, so that the picture is the settled one.
await page.waitForTimeout(500);
await page.screenshot({ path: picture });
await browser.close();
if (faults.length > 0) {
  console.error(faults.join('\n'));
  process.exit(1);
}
