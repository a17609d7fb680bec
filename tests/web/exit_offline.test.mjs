// Leaving the quiz, and the installed app: the manifest, the service worker's
// cache, a start with no network, and a new build replacing the old cache.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { after, before, describe, test } from 'node:test';

import { CACHE_PREFIX, listFiles, writeServiceWorker } from '../../ui/site/build_site.mjs';
import { startServer } from '../../ui/site/serve.mjs';
import { builtName,
  BANK_ROWS, MENU_OBJECTS, REPO, SITE_DIR, closeOwnServer, launchBrowser, openApp,
  pollPage, readScene, rolledIndex, screenshot, startApp,
  tap, tapThatMayClose,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

async function openMenuAndExit(page) {
  await tap(page, '#TopicSelectButton');
  await tapThatMayClose(page, '#MenuExitButton');
}

describe('exit', () => {
  test('where the page stays open: no more taps, the ended screen, and a new run', async () => {
    const app = await openApp(browser);
    try {
      const { page, log } = app;
      // Pick another topic and answer, so that the new run visibly starts over.
      await tap(page, '#TopicSelectButton');
      await tap(page, '#MenuGenBtn');
      await tap(page, '[data-handler="Answer2Button"]');

      const from = log.mark();
      await openMenuAndExit(page);
      await page.locator('#EndedScreen').waitFor({ state: 'visible' });
      const scene = await readScene(page);
      assert.equal(scene.ended, true);
      assert.equal(await page.locator('#QuizScreen').isVisible(), false);
      assert.equal(await page.locator('#TopicMenu').isVisible(), false);
      assert.match(await page.textContent('#EndedScreen'), /quiz has ended/i);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'EndedTitle');
      await screenshot(page, 'ended-screen');

      // The host delivers nothing more: neither keys nor the controls.
      for (const key of ['1', 'n', 't', 'Enter']) {
        await page.evaluate(() => document.activeElement?.blur());
        await page.keyboard.press(key);
      }
      await page.evaluate(() => document.querySelector('[data-handler="NextButton"]').click());
      await page.evaluate(() => document.getElementById('MenuMetBtn').click());
      await log.fence(page);
      assert.deepEqual(log.lines(from), [], 'nothing logged after the exit tap');
      assert.equal((await readScene(page)).ended, true);

      // A new run is a fresh load: the combined bank, the menu closed.
      const restart = log.mark();
      await tap(page, '#RestartButton');
      await log.waitForLine('Total Questions: 401', restart);
      const lines = log.lines(restart);
      assert.equal(lines.length, 2, JSON.stringify(lines));
      assert.ok(rolledIndex(lines[0]) < BANK_ROWS.All);
      const fresh = await readScene(page);
      assert.equal(fresh.topic, 'Active Topic: All');
      assert.equal(fresh.ended, false);
      assert.ok(MENU_OBJECTS.every((id) => fresh.menu[id]), 'menu hidden');
      assert.deepEqual(log.errors(), []);
      assert.deepEqual(log.pageErrors, []);
    } finally {
      await app.context.close();
    }
  });

  test('in a window that a script opened, the exit closes the window', async () => {
    const app = await openApp(browser);
    try {
      const [popup] = await Promise.all([
        app.context.waitForEvent('page'),
        app.page.evaluate((url) => { window.open(url, '_blank'); }, app.url),
      ]);
      const popupLines = [];
      popup.on('console', (m) => popupLines.push(m.text()));
      await popup.waitForFunction(
        () => document.getElementById('TopicSelectButtonText')?.textContent === 'Active Topic: All');
      const closed = popup.waitForEvent('close');
      await openMenuAndExit(popup);
      await closed;
      assert.equal(popup.isClosed(), true);
      assert.ok(popupLines.includes('Total Questions: 401'), JSON.stringify(popupLines));
    } finally {
      await app.context.close();
    }
  });
});

function paeth(left, up, upLeft) {
  const p = left + up - upLeft;
  const [dl, du, dul] = [Math.abs(p - left), Math.abs(p - up), Math.abs(p - upLeft)];
  if (dl <= du && dl <= dul) return left;
  return du <= dul ? up : upLeft;
}

// An 8-bit palette, RGB or RGBA PNG as rows of pixels (the icons the build
// draws are palette images).
function decodePng(bytes) {
  assert.equal(bytes.subarray(1, 4).toString('latin1'), 'PNG');
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  let palette = null;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.subarray(at + 4, at + 8).toString('latin1');
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.equal(body[8], 8, 'bit depth');
      channels = { 2: 3, 3: 1, 6: 4 }[body[9]];
      assert.ok(channels, `colour type ${body[9]}`);
    } else if (type === 'PLTE') palette = body;
    else if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y += 1) {
    const filter = raw[y * (stride + 1)];
    const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let i = 0; i < stride; i += 1) {
      const left = i >= channels ? line[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      assert.ok(predictor !== undefined, `filter ${filter}`);
      line[i] = (line[i] + predictor) & 0xff;
    }
    rows.push(line);
    previous = line;
  }
  const pixel = (x, y) => (channels === 1
    ? [...palette.subarray(rows[y][x] * 3, rows[y][x] * 3 + 3)]
    : [...rows[y].subarray(x * channels, x * channels + 3)]);
  return { width, height, pixel };
}

// A maskable icon keeps its drawing inside the central circle of 80% of the
// width: outside it every pixel is the full-bleed background.
function assertDrawnInsideSafeZone(image, name) {
  const background = image.pixel(0, 0).join();
  const centre = image.width / 2;
  let drawn = 0;
  for (let y = 0; y < image.height; y += 1) {
    for (let x = 0; x < image.width; x += 1) {
      const outside = Math.hypot(x + 0.5 - centre, y + 0.5 - centre) > 0.4 * image.width;
      const plain = image.pixel(x, y).join() === background;
      if (outside) assert.ok(plain, `${name}: pixel ${x},${y} outside the safe zone is drawn`);
      else if (!plain) drawn += 1;
    }
  }
  assert.ok(drawn > image.width * image.height * 0.05, `${name}: the drawing is missing`);
}

describe('installable and offline', () => {
  test('the manifest names the app, its icons (one maskable), standalone, any orientation', async () => {
    const app = await openApp(browser, { goto: false });
    try {
      const response = await app.page.goto(new URL('manifest.webmanifest', app.url).href);
      assert.match(response.headers()['content-type'], /^application\/manifest\+json(;|$)/);
      const manifest = await response.json();
      for (const field of ['name', 'short_name', 'id', 'scope', 'start_url', 'theme_color', 'background_color']) {
        assert.ok(manifest[field], `manifest.${field}`);
      }
      assert.equal(manifest.display, 'standalone');
      // The scene has a landscape layout, so the app does not lock portrait.
      assert.ok(!manifest.orientation || manifest.orientation === 'any', manifest.orientation);
      const icons = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`).sort();
      assert.deepEqual(icons, ['192x192 any', '512x512 any', '512x512 maskable']);
      for (const icon of manifest.icons) {
        const png = await app.page.request.get(new URL(icon.src, response.url()).href);
        assert.equal(png.headers()['content-type'], 'image/png');
        const image = decodePng(await png.body());
        const [w, h] = icon.sizes.split('x').map(Number);
        assert.equal(image.width, w, `${icon.src} width`);
        assert.equal(image.height, h, `${icon.src} height`);
        if (icon.purpose === 'maskable') assertDrawnInsideSafeZone(image, icon.src);
      }
      const wasm = await app.page.request.get(new URL(builtName('ppl_quiz.wasm'), app.url).href);
      assert.equal(wasm.headers()['content-type'], 'application/wasm');
    } finally {
      await app.context.close();
    }
  });

  test('after the first visit every file is cached and the app starts with no network', async () => {
    const app = await openApp(browser);
    try {
      const { page, context, log } = app;
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      const cached = await page.evaluate(async () => {
        const names = await caches.keys();
        const cache = await caches.open(names[0]);
        const keys = await cache.keys();
        return { names, urls: keys.map((r) => new URL(r.url).pathname) };
      });
      assert.equal(cached.names.length, 1);
      assert.ok(cached.names[0].startsWith(CACHE_PREFIX), cached.names[0]);
      const siteFiles = listFiles(SITE_DIR).filter((f) => f !== 'sw.js');
      const base = new URL(app.url).pathname;
      assert.deepEqual(cached.urls.sort(), [base, ...siteFiles.map((f) => base + f)].sort());

      await context.setOffline(true);
      const from = await startApp(app, { reload: true });
      const lines = log.lines(from);
      assert.equal(lines.at(-1), 'Total Questions: 401');
      const scene = await readScene(page);
      assert.equal(scene.topic, 'Active Topic: All');
      assert.notEqual(scene.question, '');
      const next = log.mark();
      await tap(page, '[data-handler="NextButton"]');
      await log.waitFor((e) => rolledIndex(e.text) !== null, next, 'a draw');
      assert.deepEqual(log.errors(), []);
      assert.deepEqual(log.pageErrors, []);
      // The network is really off: what the app did not cache cannot load.
      const reachable = await page.evaluate(
        () => fetch(`not-cached-${Date.now()}.txt`).then(() => true, () => false));
      assert.equal(reachable, false);
      await context.setOffline(false);
    } finally {
      await app.context.close();
    }
  });

  test('a new build replaces the old cache', async () => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ppl-quiz-builds-'));
    const buildA = path.join(work, 'a');
    const buildB = path.join(work, 'b');
    fs.cpSync(SITE_DIR, buildA, { recursive: true });
    fs.cpSync(SITE_DIR, buildB, { recursive: true });
    const template = path.join(REPO, 'ui/page/sw.js');
    const { cacheName: nameA } = writeServiceWorker(buildA, template);
    fs.appendFileSync(path.join(buildB, builtName('style.css')), '\n/* build B */\n');
    const { cacheName: nameB } = writeServiceWorker(buildB, template);
    assert.notEqual(nameA, nameB);

    const server = await startServer({ root: buildA, port: 0 });
    const app = await openApp(browser, { goto: false });
    try {
      const { page } = app;
      app.url = server.url;
      await startApp(app);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      assert.deepEqual(await page.evaluate(() => caches.keys()), [nameA]);

      server.setRoot(buildB);
      await startApp(app, { reload: true });
      await pollPage(page, async (name) => (await caches.keys()).join() === name, nameB,
        `the cache of build B alone`);
      await startApp(app, { reload: true });
      const css = await page.evaluate((file) => fetch(file).then((r) => r.text()), builtName('style.css'));
      assert.match(css, /build B/);
      assert.deepEqual(app.log.errors(), []);
    } finally {
      await app.context.close();
      await server.close();
      fs.rmSync(work, { recursive: true, force: true });
    }
  });
});
