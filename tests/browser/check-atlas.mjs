// Opens the atlas page that morvane-convert wrote into a folder of
// converted tracks, from file:// in headless Chromium with every request
// other than the folder's own files refused, and fails on any refused
// request, console error or page error, on a number of cards other than the
// tracks expected and those of atlas.json, and on a converted track's card
// whose map image did not load (the browser reports its natural size).
//   node check-atlas.mjs ATLAS-FOLDER TRACK-COUNT
import { readFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { LaunchChromium, OfflinePage } from './chromium.mjs';

const [folderArgument, expectedArgument] = process.argv.slice(2);
const folder = resolve(folderArgument);
const expected = Number(expectedArgument);
const kept = JSON.parse(readFileSync(join(folder, 'atlas.json'), 'utf8')).cards;

const browser = await LaunchChromium();
const { page, faults, url } = await OfflinePage(browser, join(folder, 'index.html'),
  { width: 1280, height: 800 }, folder);
await page.goto(url);
const cards = await page.evaluate(async () => {
  const images = Array.from(document.images);
  await Promise.all(images.map((image) => image.decode().catch(() => {})));
  return Array.from(document.querySelectorAll('article.card'), (card) => {
    const image = card.querySelector('img');
    return {
      name: card.querySelector('h2').textContent,
      failed: card.classList.contains('failed'),
      map: image ? { src: image.getAttribute('src'), width: image.naturalWidth, height: image.naturalHeight } : null,
    };
  });
});
await browser.close();

const problems = [...faults];
if (cards.length !== expected || kept.length !== expected) {
  problems.push(`${cards.length} cards on the page and ${kept.length} in atlas.json, not ${expected}`);
}
for (const card of cards) {
  if (card.failed) {
    problems.push(`${card.name}: the track failed`);
  } else if (!card.map || card.map.width === 0 || card.map.height === 0) {
    problems.push(`${card.name}: its map ${card.map ? card.map.src : ''} did not load`);
  } else {
    console.log(`${card.name}: map ${card.map.src}, ${card.map.width} x ${card.map.height}`);
  }
}
for (const problem of problems) console.log(problem);
process.exit(problems.length === 0 ? 0 : 1);
