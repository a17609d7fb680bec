// Notices never cover a control or take its tap: on the first visit the
// "works offline" notice stands in the quiet line above Next, in the place
// of "n of N" and the reference, so it covers no control, a tap on answer d
// reaches answer d while it shows, and nothing moves when it comes or goes.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  closeOwnServer, launchBrowser, openApp, readScene, startApp, tap,
} from './lib/harness.mjs';
import { answerBoxes } from './lib/layout.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

// The notice's box and those of the controls it overlaps, and where the bars
// and Next stand.
function noticeLayout(page) {
  return page.evaluate(() => {
    const box = (el) => {
      const r = el.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    };
    // The part of a control that can be seen: its box cut by every
    // scrolling region around it.
    const seen = (el) => {
      const b = box(el);
      for (let up = el.parentElement; up; up = up.parentElement) {
        if (getComputedStyle(up).overflowY === 'visible') continue;
        const clip = box(up);
        b.left = Math.max(b.left, clip.left);
        b.top = Math.max(b.top, clip.top);
        b.right = Math.min(b.right, clip.right);
        b.bottom = Math.min(b.bottom, clip.bottom);
      }
      return b;
    };
    const notice = box(document.getElementById('OfflineNotice'));
    const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    const controls = [...document.querySelectorAll('button')].filter((b) => b.checkVisibility());
    return {
      notice,
      covered: controls.filter((b) => overlaps(seen(b), notice)).map((b) => b.id || b.dataset.handler),
      bars: ['.top-bar', '.bottom-bar', '#NextControl'].map((sel) => box(document.querySelector(sel))),
    };
  });
}

const CASES = [
  { viewport: { width: 360, height: 640 }, textPx: 16 },
  { viewport: { width: 844, height: 390 }, textPx: 16 },
  { viewport: { width: 360, height: 640 }, textPx: 32 },
];

for (const { viewport, textPx } of CASES) {
  describe(`the first visit at ${viewport.width}x${viewport.height}, ${textPx} px text`, () => {
    test('the offline notice covers no control, takes no tap, and moves nothing', async () => {
      const app = await openApp(browser, { contextOptions: { viewport }, goto: false });
      try {
        const { page, log } = app;
        // The browser's text size setting, before the page loads.
        const cdp = await app.context.newCDPSession(page);
        await cdp.send('Page.setFontSizes', { fontSizes: { standard: textPx, fixed: textPx } });
        await startApp(app);
        await page.locator('#OfflineNotice').waitFor({ state: 'visible' });
        const shown = await noticeLayout(page);
        const boxes = await answerBoxes(page);
        assert.deepEqual(shown.covered, [], JSON.stringify(shown));

        // A tap on answer d while the notice shows is answer d's.
        const from = log.mark();
        await tap(page, '[data-handler="Answer4Button"]');
        const [line] = await log.waitForLines(1, from);
        assert.ok(line === 'Correct' || line === 'Wrong', line);
        assert.equal((await readScene(page)).answers[3].state, line === 'Correct' ? 'right' : 'wrong');
        assert.equal(await page.locator('#OfflineNotice').isVisible(), true, 'the tap came while it showed');

        // When it goes, the bars, Next and the answers stay where they were.
        await page.locator('#OfflineNotice').waitFor({ state: 'hidden', timeout: 10_000 });
        const gone = await noticeLayout(page);
        assert.deepEqual(gone.bars, shown.bars);
        assert.deepEqual(await answerBoxes(page), boxes);
      } finally {
        await app.context.close();
      }
    });
  });
}
