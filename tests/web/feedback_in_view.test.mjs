// The explanation reaches the student: when the right answer turns green,
// the whole explanation stands between the top bar and the Next bar, and
// the green answer with it wherever the band can hold both.  Every row of
// the combined bank is placed through the app itself (one whole cycle of
// Next) at each of four screen sizes; the scroll that brings it into view is
// smooth, and instant when the student asks for reduced motion.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, NO_BANKS, closeOwnServer, launchBrowser, loadBanks, openApp, screenshot,
} from './lib/harness.mjs';
import { SIZES, feedbackView, settle } from './lib/layout.mjs';
import { everyRow, pressFor, shownIndex } from './lib/rows.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();

// The row of the combined bank with the longest explanation, shown in the
// screenshots.
function longestExplained() {
  let best = 0;
  banks.All.forEach((row, i) => {
    if ([...row.explanation].length > [...banks.All[best].explanation].length) best = i;
  });
  return best;
}

describe('the explanation in view, every row', { skip: !banks && NO_BANKS, concurrency: true }, () => {
  for (const viewport of SIZES) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`at ${size}`, { timeout: 600_000 }, async (t) => {
      const app = await openApp(browser, { contextOptions: { viewport, reducedMotion: 'reduce' } });
      try {
        const { page, log } = app;
        const misses = [];
        const answerMisses = [];
        let inView = 0;
        let bothFit = 0;
        let bothShown = 0;
        const shot = longestExplained();
        await everyRow(app, BANK_ROWS.All, async (index) => {
          const row = banks.All[index];
          assert.equal(await pressFor(page, log, String(row.key)), 'Correct');
          await settle(page);
          const view = await feedbackView(page);
          assert.equal(view.shown, row.explanation !== '', `row ${index}: the panel shows`);
          if (view.inView) inView += 1;
          else misses.push({ index, ...view });
          if (view.bothFit) {
            bothFit += 1;
            if (view.answerInView && view.inView) bothShown += 1;
            else answerMisses.push({ index, ...view });
          }
          if (index === shot) await screenshot(page, `explained-${size}`);
        });
        t.diagnostic(`${size}: explanation wholly between the bars in ${inView} of ${BANK_ROWS.All}; `
          + `green answer in view too in ${bothShown} of the ${bothFit} rows whose band holds both`);
        assert.deepEqual(misses.slice(0, 5), [], `${misses.length} explanations out of view`);
        assert.deepEqual(answerMisses.slice(0, 5), [],
          `${answerMisses.length} green answers out of view where both fit`);
        assert.deepEqual(log.errors(), []);
      } finally {
        await app.context.close();
      }
    });
  }
});

// The scroll positions of every scrolling region of the page.
function scrollState(page) {
  return page.evaluate(() => [document.scrollingElement, ...document.querySelectorAll('body *')]
    .filter((el) => el.scrollHeight > el.clientHeight)
    .map((el) => el.scrollTop).join(','));
}

// The answer `key` and what followed it: whether any region scrolled, and
// the feedback panel's place on screen at every frame until all is still.
async function panelPath(page, log, key) {
  const before = await scrollState(page);
  await page.evaluate(() => {
    const samples = [];
    window.panelSamples = samples;
    const frame = () => {
      const panel = document.getElementById('Explanation');
      samples.push(panel.hidden ? null : Math.round(panel.getBoundingClientRect().top));
      if (samples.length < 120) requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  });
  const line = await pressFor(page, log, key);
  await settle(page);
  const samples = await page.evaluate(() => window.panelSamples.filter((s) => s !== null));
  return { line, samples, distinct: new Set(samples).size, scrolled: before !== await scrollState(page) };
}

describe('the scroll into view', { skip: !banks && NO_BANKS }, () => {
  // At the smallest size most explanations start below the Next bar.
  const viewport = { width: 320, height: 568 };
  for (const reducedMotion of ['no-preference', 'reduce']) {
    test(`is ${reducedMotion === 'reduce' ? 'instant with reduced motion' : 'smooth'}`, async () => {
      const app = await openApp(browser, { contextOptions: { viewport, reducedMotion } });
      try {
        const { page, log } = app;
        let moved = null;
        for (let draw = 0; draw < 30 && !moved; draw += 1) {
          if (draw > 0) await pressFor(page, log, 'n');
          const path = await panelPath(page, log, String(banks.All[shownIndex(log)].key));
          assert.equal(path.line, 'Correct');
          if (path.scrolled) moved = path;
        }
        assert.ok(moved, 'some explanation of 30 rows needed a scroll at 320x568');
        const view = await feedbackView(page);
        assert.ok(view.inView, JSON.stringify(view));
        if (reducedMotion === 'reduce') {
          assert.equal(moved.distinct, 1, `no frame between start and end: ${moved.samples.join(' ')}`);
        } else {
          assert.ok(moved.distinct >= 4, `frames between start and end: ${moved.samples.join(' ')}`);
        }
      } finally {
        await app.context.close();
      }
    });
  }
});
