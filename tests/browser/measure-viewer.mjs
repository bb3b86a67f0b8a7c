// Measures the viewer page of a realistic track as a user meets it: its size
// and the time from opening it (from file://, in headless Chromium) to its
// first frame (body[data-state="shown"], the state the viewer test waits
// for), by the page's own clock (the viewer's mark "morvane-shown", from
// the page's opening), beside the same page embedding the full .glb beside
// it instead of its copy made for looking at, as pages were made before the
// copy. Prints both and their ratios, medians of several openings taken in
// turn; the figures are for docs/performance.md, not a test's verdict.
//   node measure-viewer.mjs SPEED.json [OPENINGS]
import { readFileSync, writeFileSync } from 'node:fs';
import { LaunchChromium, OfflinePage } from './chromium.mjs';

const [speedFile, openings = '7'] = process.argv.slice(2);
const { page: compactPage } = JSON.parse(readFileSync(speedFile, 'utf8'));
const glbElement = 'id="morvane-track-glb">\n';

// The same page with the .glb beside it embedded, base64 in lines of 76.
function FullPage() {
  const text = readFileSync(compactPage, 'utf8');
  const from = text.indexOf(glbElement) + glbElement.length;
  const to = text.indexOf('</script>', from);
  const base64 = readFileSync(compactPage.replace(/\.html$/, '.glb')).toString('base64');
  const lines = base64.match(/.{1,76}/g).join('\n');
  const file = compactPage.replace(/\.html$/, '-full-glb.html');
  writeFileSync(file, `${text.slice(0, from)}${lines}\n${text.slice(to)}`);
  return file;
}

async function FirstFrame(browser, file) {
  const { page, faults, url } = await OfflinePage(browser, file, { width: 640, height: 400 });
  await page.goto(url);
  await page.waitForSelector('body[data-state="shown"]', { timeout: 60000 });
  const elapsed = await page.evaluate(() => performance.getEntriesByName('morvane-shown')[0].startTime);
  await page.close();
  if (faults.length > 0) throw new Error(`${file}: ${faults.join('; ')}`);
  return elapsed;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const pages = { copy: compactPage, full: FullPage() };
const times = { copy: [], full: [] };
const browser = await LaunchChromium();
for (let k = 0; k < Number(openings); ++k) {
  for (const kind of k % 2 === 0 ? ['copy', 'full'] : ['full', 'copy']) {
    times[kind].push(await FirstFrame(browser, pages[kind]));
  }
}
await browser.close();
const size = (file) => readFileSync(file).length;
const mb = (bytes) => (bytes / 1e6).toFixed(2);
console.log(`viewer page of ${compactPage}:`);
console.log(`  size: ${mb(size(pages.copy))} MB with its copy, ${mb(size(pages.full))} MB with the full .glb: ` +
  `${(size(pages.copy) / size(pages.full)).toFixed(3)} of it`);
console.log(`  first frame: ${median(times.copy).toFixed(0)} ms with its copy, ${median(times.full).toFixed(0)} ms ` +
  `with the full .glb (medians of ${openings}): ${(median(times.copy) / median(times.full)).toFixed(3)} of it`);
