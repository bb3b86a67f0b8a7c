// Measures the viewer page of a realistic track as a user meets it: its size
// and the time from opening it (from file://, in headless Chromium) to its
// first frame (body[data-state="shown"], the state the viewer test waits
// for, by the page's own clock from its opening), beside the page that the
// converter wrote of the same track before the page embedded a copy made
// for looking at (commit kBaseline): the full .glb beside the page, base64
// in lines of 76, and that commit's viewer script, taken from the
// repository's history. Prints both and their ratios, medians of several
// openings taken in turn; the figures are for docs/performance.md, not a
// test's verdict. Without the repository's history (git, the commit), it
// prints the page's own figures alone.
//   node measure-viewer.mjs SPEED.json [OPENINGS]
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { LaunchChromium, OfflinePage } from './chromium.mjs';

const kBaseline = '05789cc3b6387ab7ba9b5c5df9dc296a31899133';
const [speedFile, openings = '7'] = process.argv.slice(2);
const { page: compactPage } = JSON.parse(readFileSync(speedFile, 'utf8'));
const glbElement = 'id="morvane-track-glb">\n';

// The viewer script of the commit kBaseline, or null without git or the commit.
function BaselineScript() {
  try {
    return execFileSync('git', ['show', `${kBaseline}:web/viewer/viewer.bundle.js`],
      { cwd: dirname(fileURLToPath(import.meta.url)), encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'],
        maxBuffer: 1 << 26 });
  } catch {
    return null;
  }
}

// The page as the commit kBaseline wrote it: the same head and facts, the
// .glb beside the page, its script.
function BaselinePage(script) {
  const text = readFileSync(compactPage, 'utf8');
  const from = text.indexOf(glbElement) + glbElement.length;
  const base64 = readFileSync(compactPage.replace(/\.html$/, '.glb')).toString('base64');
  const lines = base64.match(/.{1,76}/g).join('\n');
  const file = compactPage.replace(/\.html$/, '-before-copy.html');
  writeFileSync(file, `${text.slice(0, from)}${lines}\n</script>\n<script>\n${script}</script>\n</body>\n</html>\n`);
  return file;
}

// When the page's body first says "shown", by the page's clock.
function WatchForShown() {
  new MutationObserver(() => {
    if (document.body.dataset.state === 'shown' && window.morvaneShownAt === undefined) {
      window.morvaneShownAt = performance.now();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-state'] });
}

async function FirstFrame(browser, file) {
  const { page, faults, url } = await OfflinePage(browser, file, { width: 640, height: 400 });
  await page.addInitScript(WatchForShown);
  await page.goto(url);
  await page.waitForSelector('body[data-state="shown"]', { timeout: 60000 });
  const elapsed = await page.evaluate(() => window.morvaneShownAt);
  await page.close();
  if (faults.length > 0) throw new Error(`${file}: ${faults.join('; ')}`);
  return elapsed;
}

const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
const script = BaselineScript();
const pages = { copy: compactPage, ...(script === null ? {} : { before: BaselinePage(script) }) };
const kinds = Object.keys(pages);
const times = Object.fromEntries(kinds.map((kind) => [kind, []]));
const browser = await LaunchChromium();
for (let k = 0; k < Number(openings); ++k) {
  for (const kind of k % 2 === 0 ? kinds : [...kinds].reverse()) {
    times[kind].push(await FirstFrame(browser, pages[kind]));
  }
}
await browser.close();
const size = (file) => readFileSync(file).length;
const mb = (bytes) => (bytes / 1e6).toFixed(2);
const ms = (kind) => `${median(times[kind]).toFixed(0)} ms`;
console.log(`viewer page of ${compactPage}:`);
if (!pages.before) {
  console.log(`  (no page to compare with: git or commit ${kBaseline} is missing)`);
  console.log(`  size: ${mb(size(pages.copy))} MB; first frame: ${ms('copy')} (median of ${openings})`);
} else {
  console.log(`  size: ${mb(size(pages.copy))} MB, before the copy (${kBaseline.slice(0, 7)}) ` +
    `${mb(size(pages.before))} MB: ${(size(pages.copy) / size(pages.before)).toFixed(3)} of it`);
  console.log(`  first frame: ${ms('copy')}, before the copy ${ms('before')} (medians of ${openings} ` +
    `paired openings): ${(median(times.copy) / median(times.before)).toFixed(3)} of it`);
}
