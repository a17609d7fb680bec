// No ghost taps: a double touch on a control that opens or closes the menu
// must not reach the layer that the first touch uncovers, and two touches on
// one control in quick succession count as one tap.  Each case is two real
// touches at one point, 100 ms apart, at each phone size.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  MENU_OBJECTS, REST_BG, closeOwnServer, launchBrowser, openApp, readScene, rolledIndex, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const VIEWPORTS = [
  { width: 390, height: 844 },
  { width: 360, height: 640 },
  { width: 844, height: 390 },
];

async function centreOf(page, selector) {
  const box = await page.locator(selector).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

// Two touches at `point`, 100 ms apart, as a bouncing or double-tapping
// finger makes them.
async function doubleTouch(page, point) {
  await page.touchscreen.tap(point.x, point.y);
  await page.waitForTimeout(100);
  await page.touchscreen.tap(point.x, point.y);
}

async function openMenu(page) {
  await tap(page, '#TopicSelectButton');
  assert.equal((await readScene(page)).menuOpen, true);
  await page.waitForTimeout(450);  // the opening tap's own guard has passed
}

// A point of the dimmed backdrop, outside the menu's panel.
async function backdropPoint(page) {
  return page.evaluate(() => {
    const panel = document.querySelector('.menu-panel').getBoundingClientRect();
    return panel.left > 24 ? { x: 8, y: window.innerHeight / 2 }
      : { x: window.innerWidth / 2, y: Math.min(window.innerHeight - 8, panel.bottom + 16) };
  });
}

for (const viewport of VIEWPORTS) {
  describe(`at ${viewport.width}x${viewport.height}`, () => {
    let app;
    before(async () => { app = await openApp(browser, { contextOptions: { viewport } }); });
    after(async () => { await app?.context.close(); });

    const closers = [
      ['Close', async (page) => centreOf(page, '#MenuCloseBtn'), []],
      ['a topic (Nav)', async (page) => centreOf(page, '#MenuNavBtn'), ['draw']],
      ['the backdrop', backdropPoint, []],
    ];
    for (const [name, pointOf, expected] of closers) {
      test(`a double touch on ${name} closes the menu and answers nothing`, async () => {
        const { page, log } = app;
        await openMenu(page);
        const point = await pointOf(page);
        const from = log.mark();
        await doubleTouch(page, point);
        await log.fence(page);
        const lines = log.lines(from);
        assert.deepEqual(lines.map((l) => (rolledIndex(l) !== null ? 'draw' : l)), expected,
          JSON.stringify(lines));
        const scene = await readScene(page);
        assert.equal(scene.menuOpen, false);
        assert.ok(MENU_OBJECTS.every((id) => scene.menu[id]), 'all nine menu objects hidden');
        assert.ok(scene.answers.every((a) => a.bg === REST_BG), 'no answer was tapped');
        await page.waitForTimeout(450);
      });
    }

    test('a double touch on the topic-select button opens the menu and leaves it open', async () => {
      const { page, log } = app;
      const from = log.mark();
      await doubleTouch(page, await centreOf(page, '#TopicSelectButton'));
      await log.fence(page);
      assert.deepEqual(log.lines(from), []);
      assert.equal((await readScene(page)).menuOpen, true);
      await page.waitForTimeout(450);
      await tap(page, '#MenuCloseBtn');
    });

    test('two touches on Next 100 ms apart draw one question; later touches draw again', async () => {
      const { page, log } = app;
      await page.waitForTimeout(450);
      const point = await centreOf(page, '[data-handler="NextButton"]');
      const from = log.mark();
      await doubleTouch(page, point);
      await log.fence(page);
      const draws = log.lines(from).filter((l) => rolledIndex(l) !== null);
      assert.equal(draws.length, 1, JSON.stringify(log.lines(from)));
      // A tap after the 300 ms is a new tap.
      await page.waitForTimeout(350);
      const later = log.mark();
      await page.touchscreen.tap(point.x, point.y);
      await log.fence(page);
      assert.equal(log.lines(later).filter((l) => rolledIndex(l) !== null).length, 1);
    });

    test('two touches on one answer 100 ms apart are one answer tap', async () => {
      const { page, log } = app;
      await page.waitForTimeout(450);
      const from = log.mark();
      await doubleTouch(page, await centreOf(page, '[data-handler="Answer1Button"]'));
      await log.fence(page);
      const lines = log.lines(from);
      assert.equal(lines.length, 1, JSON.stringify(lines));
      assert.ok(lines[0] === 'Correct' || lines[0] === 'Wrong');
    });
  });
}
