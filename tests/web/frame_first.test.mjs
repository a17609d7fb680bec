// The frame paints at once: before any script has run, the page and the
// stylesheet alone show the top bar, a quiet placeholder where the question
// will be, four answer boxes and Next.  When the first question arrives
// nothing that was painted moves: the browser records no layout shift.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { builtPattern, RESULTS_DIR, closeOwnServer, launchBrowser, openApp } from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const SIZES = [
  { name: 'portrait 390x844', viewport: { width: 390, height: 844 } },
  { name: 'landscape 844x390', viewport: { width: 844, height: 390 } },
];

// The boxes of the frame's parts, as the user sees them.
function frameBoxes(page) {
  return page.evaluate(() => {
    const box = (element) => {
      if (!element) return null;
      const r = element.getBoundingClientRect();
      const shown = r.width > 0 && r.height > 0 && getComputedStyle(element).visibility === 'visible';
      return shown ? { x: r.x, y: r.y, width: r.width, height: r.height } : null;
    };
    return {
      topBar: box(document.querySelector('.top-bar')),
      next: box(document.getElementById('NextControl')),
      placeholder: box(document.querySelector('.placeholder-question')),
      boxes: [...document.querySelectorAll('.placeholder-answers li')].map(box),
      question: box(document.getElementById('QuestionText')),
      answers: [1, 2, 3, 4].map((n) => box(document.getElementById(`Answer${n}BGImage`))),
      painted: performance.getEntriesByName('first-contentful-paint').length > 0,
      shifts: window.__layoutShifts ?? null,
    };
  });
}

describe('the frame before the scripts', () => {
  for (const size of SIZES) {
    test(`${size.name}: painted from the page alone, and nothing shifts when the question comes`, async () => {
      const app = await openApp(browser, { goto: false, contextOptions: { viewport: size.viewport } });
      try {
        const { page, context } = app;
        // Every layout shift the browser records, from the first frame on.
        await context.addInitScript(() => {
          window.__layoutShifts = [];
          new PerformanceObserver((list) => {
            for (const entry of list.getEntries()) window.__layoutShifts.push(entry.value);
          }).observe({ type: 'layout-shift', buffered: true });
        });
        // No script of the app runs until the test lets the loader through.
        let release;
        const held = new Promise((resolve) => { release = resolve; });
        await context.route(builtPattern('main.js'), async (route) => { await held; await route.continue(); });
        await page.goto(app.url, { waitUntil: 'commit' });
        await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
        await page.waitForTimeout(200);

        const frame = await frameBoxes(page);
        const height = size.viewport.height;
        assert.ok(frame.topBar && frame.topBar.y >= 0, 'the top bar is painted');
        assert.ok(frame.next && frame.next.y + frame.next.height <= height + 0.5, 'Next is painted, in view');
        assert.ok(frame.placeholder, 'the question’s placeholder is painted');
        assert.equal(frame.boxes.filter(Boolean).length, 4, 'four answer boxes are painted');
        assert.equal(frame.question, null, 'no question yet');
        // Through the DevTools protocol: Playwright's own screenshot waits for
        // the page's load, which the held loader keeps from coming.
        const cdp = await context.newCDPSession(page);
        const { data } = await cdp.send('Page.captureScreenshot', { format: 'png' });
        fs.mkdirSync(RESULTS_DIR, { recursive: true });
        fs.writeFileSync(path.join(RESULTS_DIR, `frame-before-scripts-${size.viewport.width}x${height}.png`),
          Buffer.from(data, 'base64'));

        release();
        await app.log.waitFor((e) => e.text.startsWith('Total Questions: '), 0, 'the start-up line');
        await page.waitForFunction(() => document.getElementById('QuizScreen').classList.contains('ready'));
        await page.evaluate(() => new Promise((resolve) => { requestAnimationFrame(() => setTimeout(resolve, 100)); }));

        const ready = await frameBoxes(page);
        assert.ok(ready.question, 'the question is on screen');
        assert.equal(ready.answers.filter(Boolean).length, 4, 'the four answers are on screen');
        assert.deepEqual(ready.topBar, frame.topBar, 'the top bar did not move');
        assert.deepEqual(ready.next, frame.next, 'Next did not move');
        assert.deepEqual(ready.shifts, [], 'the browser recorded no layout shift (CLS 0)');
      } finally {
        await app.context.close();
      }
    });
  }
});

// The tab's icon waits for the page's load, so that on a slow network its
// bytes do not come ahead of the compiled quiz's: the page as served names
// none.  It is named before the load ends, so the browser never asks for a
// default /favicon.ico.
describe('the tab icon', () => {
  test('is named by the loader once the page has loaded, and no default icon is asked for', async () => {
    const app = await openApp(browser, { goto: false });
    try {
      const { page } = app;
      const served = await (await page.request.get(app.url)).text();
      assert.doesNotMatch(served, /rel="?icon/, 'the page as served names no tab icon');
      const asked = [];
      page.on('request', (request) => {
        const { pathname } = new URL(request.url());
        if (/icon|favicon/.test(pathname)) asked.push(pathname);
      });
      await page.goto(app.url);
      await page.waitForTimeout(1000);
      assert.equal(await page.getAttribute('link[rel="icon"]', 'href'), 'icons/icon-192.png');
      assert.deepEqual(asked, ['/icons/icon-192.png']);
    } finally {
      await app.context.close();
    }
  });
});
