// The browser build played as a phone: headless Chromium at 360 x 640 (density 2) with touch
// only opens the page, skips the first comic, plays chapter 1 level 1 by tapping its
// differences (where the level's content puts them), pinches to zoom and back, wins, reloads
// and finds the play position on level 2. Needs build/web (bash scripts/web).
//
// QW_WEB_SHOTS=DIR also saves the phone's screens there as PNGs and slows the network for the
// loading screen; QW_WEB_REPORT=FILE writes the figures (download, start-up, frame times) as
// JSON.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { existsSync, mkdirSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import {
  ask, centre, findObject, launchPhone, openPage, pinch, serveSite, siteDir, tap, waitFor,
} from './support/phone.mjs';

const shots = process.env.QW_WEB_SHOTS || '';
const report = {};

async function shot(page, name) {
  if (!shots) return;
  mkdirSync(shots, { recursive: true });
  await page.screenshot({ path: join(shots, `${name}.png`), scale: 'css' });
}

// The level's differences as its content file gives them: the DifPoint objects, each at its
// position in picture units (100 picture pixels, from the picture's centre, y up).
function differencesOf(content) {
  const out = [];
  const walk = (node) => {
    if ((node.components || []).some((c) => c.type === 'DifPoint')) {
      const [x, y] = node.position || [0, 0];
      out.push({ name: node.name, x: x * 100, y: y * 100 });
    }
    (node.children || []).forEach(walk);
  };
  walk(content);
  return out;
}

// Where a difference is on the page now: the picture's rectangle on screen (zoom and pan
// included) over the picture's size in pixels.
function onScreen(picture, size, dif) {
  return {
    x: picture.x + picture.width * (0.5 + dif.x / size[0]),
    y: picture.y + picture.height * (0.5 - dif.y / size[1]),
  };
}

function inside(rect, p) {
  return p.x > rect.x + 2 && p.x < rect.x + rect.width - 2 && p.y > rect.y + 2 &&
      p.y < rect.y + rect.height - 2;
}

async function readAsset(page, path) {
  return page.evaluate((p) => new TextDecoder().decode(Module.FS.readFile('/assets/' + p)), path);
}

async function pictures(page) {
  const frameA = await findObject(page, 'pictureA');
  const frameB = await findObject(page, 'pictureB');
  assert.ok(frameA && frameB, 'the level shows picture A and picture B');
  return {
    A: { view: frameA.rect, picture: (await findObject(page, 'picture', frameA.path + '/picture')).rect },
    B: { view: frameB.rect, picture: (await findObject(page, 'picture', frameB.path + '/picture')).rect },
  };
}

function siteSizes() {
  const size = (p) => statSync(join(siteDir, p)).size;
  const packs = readdirSync(join(siteDir, 'assets')).filter((f) => f.endsWith('.pack'));
  const packages = Object.fromEntries(packs.map((f) => [f.replace('.pack', ''), size(join('assets', f))]));
  return {
    wasm: size('index.wasm'), js: size('index.js'), html: size('index.html'), packages,
    total: size('index.wasm') + size('index.js') + size('index.html') +
        Object.values(packages).reduce((a, b) => a + b, 0),
  };
}

test('a phone plays chapter 1 level 1 by touch, and the next visit goes on at level 2', async (t) => {
  assert.ok(existsSync(join(siteDir, 'index.html')), `no page in ${siteDir}: run bash scripts/web`);
  const site = await serveSite();
  const { browser, context } = await launchPhone();
  const log = [];
  t.after(async () => {
    await browser.close();
    site.close();
  });
  try {
    // With screenshots, a phone's network (20 Mbit/s) shows the loading screen, and the timing
    // below is the phone's too.
    const startedAt = Date.now();
    const { page, cdp } = await openPage(context, site.url, log, shots ? 20e6 : 0);
    if (shots) {
      await page.waitForFunction(() => parseFloat(document.getElementById('qw-bar').style.width) > 20);
      await shot(page, 'web-loading');
    }

    // The boot, the clouds, then the first comic: skipped with a tap on its button.
    await page.waitForFunction(() => window.qwTimes && window.qwTimes.firstFrame > 0, null, { timeout: 60000 });
    report.firstFrameMs = Math.round(await page.evaluate(() => window.qwTimes.firstFrame));
    // The comic is made ready under the clouds; it takes taps once the clouds have gone.
    await waitFor(page, 'the first comic', (d) => d.screens.length === 1 && d.screens[0] === 'UIComicPanel');
    await shot(page, 'web-comic');
    const skip = await findObject(page, 'buttonSkip');
    assert.ok(skip, 'the comic has a skip button');
    await tap(cdp, centre(skip.rect));
    const playing = await waitFor(page, 'level 1 in play',
      (d) => d.level && d.level.chapter === 1 && d.level.level === 1 && d.state === 'Playing' &&
          d.screens.length === 1);
    report.firstPlayableMs = Math.round(await page.evaluate(() => performance.now()));
    report.network = shots ? '20 Mbit/s, 40 ms' : 'local';
    report.firstPlayableWallMs = Date.now() - startedAt;

    // Sound began with that first touch.
    const audio = await page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    assert.equal(audio, 'running', 'the first touch starts the sound');

    // The frame time of the level in play, untouched for three seconds.
    await ask(page, 'frameStats', true);
    await page.waitForTimeout(3000);
    report.levelFrames = await ask(page, 'frameStats', false);
    await shot(page, 'web-level');

    const size = JSON.parse(await readAsset(page, 'book/book.json')).pictureSize;
    const difs = differencesOf(JSON.parse(await readAsset(page, 'book/chapter1/level1.json')));
    assert.equal(difs.length, playing.level.differences, 'the content lists the level\'s differences');

    const found = () => waitFor(page, 'the find', (d) => d.level && d.level.found.length > foundCount, 5000);
    let foundCount = 0;
    const tapDifference = async (dif, on) => {
      await tap(cdp, onScreen(on.picture, size, dif));
      const d = await found();
      foundCount = d.level.found.length;
      assert.ok(d.level.found.includes(dif.name), `tapping ${dif.name} finds it`);
      await page.waitForTimeout(400);
    };

    // Two differences at the start, on picture A.
    let view = await pictures(page);
    await tapDifference(difs[0], view.A);
    await tapDifference(difs[1], view.B);

    // A pinch on picture A zooms both pictures in.
    const before = view.A.picture.width;
    await pinch(page, cdp, centre(view.A.view), 60, 110);
    await page.waitForTimeout(300);
    view = await pictures(page);
    const zoom = view.A.picture.width / before;
    assert.ok(zoom > 1.5 && zoom <= 2.001, `the pinch zooms picture A in (x${zoom.toFixed(2)})`);
    assert.ok(Math.abs(view.B.picture.width / before - zoom) < 0.01, 'picture B follows the zoom');
    report.pinchZoom = Number(zoom.toFixed(3));
    await shot(page, 'web-zoomed');

    // What the zoomed pictures show is tapped there; then a pinch back and the rest.
    const left = [];
    for (const dif of difs.slice(2)) {
      if (inside(view.A.view, onScreen(view.A.picture, size, dif))) await tapDifference(dif, view.A);
      else left.push(dif);
    }
    await pinch(page, cdp, centre(view.A.view), 110, 40);
    await page.waitForTimeout(300);
    view = await pictures(page);
    assert.ok(Math.abs(view.A.picture.width / before - 1) < 0.01, 'pinching in goes back to the whole picture');
    for (const dif of left) await tapDifference(dif, view.A);

    // Won: the level-complete screen, the completion saved in the browser.
    const won = await waitFor(page, 'the level-complete screen',
      (d) => d.screens.includes('UICompleteLevelPanel'), 15000);
    const wonAt = await page.evaluate(() => performance.now());
    assert.deepEqual(won.completed, [1, 1]);
    assert.deepEqual(won.play, [1, 2]);
    await page.waitForTimeout(1200);
    await shot(page, 'web-complete');
    // The completion was saved in the frame that won: its copy in IndexedDB is done by now or
    // soon.
    await page.waitForFunction((t0) => window.qwTimes.lastPersist > t0 - 1000, wonAt, { timeout: 10000 });

    // The next visit: the same progress, and level 2 starts.
    await page.reload();
    const again = await waitFor(page, 'the game after the reload', (d) => d.frame > 0, 60000);
    assert.deepEqual(again.play, [1, 2], 'the play position survives the reload');
    assert.deepEqual(again.completed, [1, 1]);
    await waitFor(page, 'level 2 in play',
      (d) => d.level && d.level.chapter === 1 && d.level.level === 2 && d.state === 'Playing', 60000);
    await page.waitForTimeout(800);
    await shot(page, 'web-level2');

    // Untouched, level 2 changes on screen once a second (the countdown and the clock's
    // hands): the frames between are neither drawn nor presented, though they all run.
    await waitFor(page, 'the clouds gone', (d) => d.screens.length === 1, 10000);
    await ask(page, 'frameStats', true);
    await page.waitForTimeout(2000);
    const idle = await ask(page, 'frameStats', false);
    report.idleLevelFrames = { frames: idle.frames, drawn: idle.drawn };
    assert.ok(idle.frames >= 10, `the frames go on in an untouched level (${idle.frames} in 2 s)`);
    assert.ok(idle.drawn <= 4, `an untouched level draws once a second (${idle.drawn} of ${idle.frames} drawn in 2 s)`);

    // A taller phone: the canvas stays the largest 9:16 box, centred, the wood around it.
    await page.setViewportSize({ width: 393, height: 852 });
    await waitFor(page, 'the canvas at its new size', (d) => d.size === '774x1376', 10000);
    const box = await page.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    });
    assert.deepEqual(box, { x: 3, y: 82, width: 387, height: 688 });
    await page.waitForTimeout(500);
    await shot(page, 'web-tall-phone');

    const errors = log.filter((l) => l.startsWith('error:') || l.startsWith('pageerror:'));
    assert.deepEqual(errors, [], 'the page logs no errors');
  } catch (e) {
    console.error(log.slice(-40).join('\n'));
    throw e;
  } finally {
    report.download = siteSizes();
    if (process.env.QW_WEB_REPORT) writeFileSync(process.env.QW_WEB_REPORT, JSON.stringify(report, null, 2) + '\n');
    console.log('web figures: ' + JSON.stringify(report));
  }
});
