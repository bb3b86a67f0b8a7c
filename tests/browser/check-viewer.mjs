// Opens the viewer pages that morvane-viewer-pages wrote, each from file://
// in headless Chromium with every request other than data: and blob: URLs
// refused, and fails on any refused request, console error or page error,
// on a page that does not show its track, and on a screenshot whose pixels
// do not show it: the background must not fill the picture, and where a
// page lists the colour of the middle of the picture (a track of one
// solid-coloured square, seen from the fragment's camera), that colour
// must be there. The page's copy of the track, as the page decodes it, must
// show what the .glb beside it holds: the same draws (a mesh's, or a group's
// of a mesh of several materials) with the same materials and triangle
// counts, and a few triangles at the same places within the copy's
// quantisation step. Where a page lists the triangles of
// its levels of detail, the page must draw at least the high level's at
// first, and its buttons must add the medium and the low level's, and take
// them away again.
//   node check-viewer.mjs PAGES.json SCREENSHOT-FOLDER
import { mkdirSync, readFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { LaunchChromium, OfflinePage } from './chromium.mjs';

const kViewport = { width: 640, height: 400 };
const kBackground = [0x1d, 0x23, 0x30];  // the viewer's background colour
// How far a channel may be from the expected value: filtering and the
// conversion to the screen's colours may move it a little.
const kTolerance = 8;
// The largest share of the picture below the corner panels (kPanelRows)
// that the background may take.
const kMostBackground = 0.97;
const kPanelRows = 90;

const [pagesFile, shots] = process.argv.slice(2);
const pages = JSON.parse(readFileSync(pagesFile, 'utf8'));
mkdirSync(shots, { recursive: true });

function Near(pixel, colour) {
  return colour.every((channel, k) => Math.abs(pixel[k] - channel) <= kTolerance);
}

// What the screenshot shows, measured by the browser itself, which decodes
// it from a data: URL: the colour of its middle pixel and the share of its
// rows from `firstRow` down that is near the background colour.
async function Measure(page, png, firstRow) {
  return page.evaluate(async ({ base64, background, tolerance, row }) => {
    const image = new Image();
    image.src = `data:image/png;base64,${base64}`;
    await image.decode();
    const { naturalWidth: width, naturalHeight: height } = image;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const data = context.getImageData(0, 0, width, height).data;
    let count = 0;
    for (let at = row * width * 4; at < data.length; at += 4) {
      if ([0, 1, 2].every((k) => Math.abs(data[at + k] - background[k]) <= tolerance)) ++count;
    }
    const middle = ((height >> 1) * width + (width >> 1)) * 4;
    return { middle: Array.from(data.slice(middle, middle + 3)), background: count / ((height - row) * width) };
  }, { base64: png.toString('base64'), background: kBackground, tolerance: kTolerance, row: firstRow });
}

// The coarsest step of the copy's quantised positions, in the track's units.
const kQuantisationStep = 1 / 256;

// What the page shows against what three.js makes of the .glb beside it,
// both taken apart in the page: every draw in scene order (a mesh, or each
// group of a mesh of several materials), with its material and its
// triangles in world space.
async function CompareWithGlb(page, glbFile) {
  const glb = readFileSync(glbFile).toString('base64');
  return page.evaluate(async ({ base64, step }) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    // The .glb's lower levels join its track as the page's do.
    const loaded = await window.morvaneViewer.LoadGlb(bytes.buffer);
    const full = loaded.scene;
    for (const scene of loaded.scenes.filter((other) => other !== loaded.scene)) {
      for (const node of [...scene.children]) full.add(node);
    }
    const { viewer } = window.morvaneViewer;
    // The animated objects back at their first frame, where the .glb's nodes stand.
    viewer.playing = false;
    for (const mixer of viewer.mixers) mixer.setTime(0);
    const shown = viewer.track;
    const drawsOf = (root) => {
      root.updateMatrixWorld(true);
      const draws = [];
      root.traverse((mesh) => {
        if (!mesh.isMesh) return;
        if (!Array.isArray(mesh.material)) {
          draws.push({ mesh, material: mesh.material, start: 0, count: mesh.geometry.index.count });
          return;
        }
        for (const { start, count, materialIndex } of mesh.geometry.groups) {
          draws.push({ mesh, material: mesh.material[materialIndex], start, count });
        }
      });
      return draws;
    };
    const corner = ({ mesh, start }, i) => {
      const index = mesh.geometry.index.getX(start + i);
      const p = mesh.geometry.attributes.position;
      const v = { x: p.getX(index), y: p.getY(index), z: p.getZ(index) };
      const e = mesh.matrixWorld.elements;
      return [e[0] * v.x + e[4] * v.y + e[8] * v.z + e[12], e[1] * v.x + e[5] * v.y + e[9] * v.z + e[13],
        e[2] * v.x + e[6] * v.y + e[10] * v.z + e[14]];
    };
    const near = (a, b) => a.every((value, k) => Math.abs(value - b[k]) <= step);
    // The same corners in the same order, from any of them.
    const sameTriangle = (a, b) => [0, 1, 2].some((turn) => [0, 1, 2].every((k) => near(a[k], b[(k + turn) % 3])));
    const material = (m) => JSON.stringify({ name: m.name, type: m.type, colour: m.color.getHexString(),
      map: m.map ? [m.map.image.width, m.map.image.height] : null, alphaTest: m.alphaTest, side: m.side });
    const want = drawsOf(full);
    const got = drawsOf(shown);
    const problems = [];
    if (got.length !== want.length) return [`${got.length} draws shown, the .glb has ${want.length}`];
    want.forEach((w, d) => {
      const g = got[d];
      if (material(g.material) !== material(w.material)) {
        problems.push(`draw ${d}: material ${material(g.material)}, the .glb's ${material(w.material)}`);
      }
      const triangles = w.count / 3;
      if (g.count / 3 !== triangles) {
        problems.push(`draw ${d}: ${g.count / 3} triangles, the .glb's ${triangles}`);
        return;
      }
      for (const t of new Set([0, triangles >> 1, triangles - 1])) {
        const of = (draw) => [0, 1, 2].map((k) => corner(draw, 3 * t + k));
        if (!sameTriangle(of(g), of(w))) {
          problems.push(`draw ${d}, triangle ${t}: ${JSON.stringify(of(g))}, the .glb's ${JSON.stringify(of(w))}`);
        }
      }
    });
    return problems;
  }, { base64: glb, step: kQuantisationStep });
}

// The triangles the page drew in its last frame, a few frames after now.
async function Triangles(page) {
  await page.evaluate(() => new Promise((done) => {
    let frames = 3;
    const next = () => (--frames === 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  return Number(await page.evaluate(() => document.body.dataset.triangles));
}

// The levels of detail on screen, switched by the page's buttons, with the
// animation stopped so that every frame draws the same.
async function CheckLevels(page, levels) {
  const problems = [];
  await page.getByRole('button', { name: 'Animate' }).click();
  const shown = await Triangles(page);
  if (!(shown >= levels.high)) {
    problems.push(`draws ${shown} triangles, fewer than the high level's ${levels.high}`);
  }
  const steps = [['Medium detail', levels.medium], ['Low detail', levels.low],
    ['Medium detail', -levels.medium], ['Low detail', -levels.low]];
  let expected = shown;
  for (const [button, added] of steps) {
    await page.getByRole('button', { name: button }).click();
    expected += added;
    const drawn = await Triangles(page);
    if (drawn !== expected) {
      problems.push(`after "${button}" draws ${drawn} triangles, not ${expected}`);
    }
  }
  return problems;
}

async function CheckPage(browser, entry) {
  const problems = [];
  const { page, faults, url } = await OfflinePage(browser, entry.page, kViewport);
  await page.goto(entry.fragment ? `${url}#${entry.fragment}` : url);
  await page.waitForSelector('body[data-state]', { timeout: 60000 });
  const state = await page.evaluate(() => document.body.dataset.state);
  if (state !== 'shown') problems.push(`the page says "${state}"`);
  else problems.push(...await CompareWithGlb(page, entry.page.replace(/\.html$/, '.glb')));
  // A few more frames, so that the picture is the settled one.
  await page.evaluate(() => new Promise((done) => {
    let frames = 5;
    const next = () => (--frames === 0 ? done() : requestAnimationFrame(next));
    requestAnimationFrame(next);
  }));
  const png = await page.screenshot({ path: join(shots, `${basename(entry.page, '.html')}.png`) });
  const { middle, background } = await Measure(page, png, kPanelRows);
  if (background > kMostBackground) {
    problems.push(`the background fills ${(background * 100).toFixed(1)} % of the picture`);
  }
  if (entry.middle && !Near(middle, entry.middle)) {
    problems.push(`the middle of the picture is ${middle}, not the track's ${entry.middle}`);
  }
  if (entry.levels) problems.push(...(await CheckLevels(page, entry.levels)));
  await page.close();
  return [...faults, ...problems];
}

const browser = await LaunchChromium();
let failed = 0;
for (const entry of pages) {
  const problems = await CheckPage(browser, entry);
  for (const problem of problems) console.log(`${entry.page}: ${problem}`);
  if (problems.length > 0) ++failed;
  else console.log(`${entry.page}: shown`);
}
await browser.close();
console.log(`${pages.length - failed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
