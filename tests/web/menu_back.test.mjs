// The menu as a student uses it: the active topic marked, a tap on the
// dimmed backdrop closes it, and the browser's Back closes it while the
// student stays in the app, with no history entry left behind however the
// menu closed, through a close request or, where the browser has none, a
// history entry.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  TOPIC_BUTTON, assertAccessible, closeOwnServer, launchBrowser, openApp, readScene, screenshot,
  startApp, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

function marks(page) {
  return page.evaluate(() => [...document.querySelectorAll('#TopicMenu [data-topic]')]
    .map((b) => ({
      topic: b.dataset.topic,
      current: b.getAttribute('aria-current'),
      mark: getComputedStyle(b, '::after').content,
    })));
}

describe('the active topic', () => {
  test('is marked in the menu, for screen readers and on screen', async () => {
    const app = await openApp(browser);
    try {
      const { page } = app;
      for (const topic of ['All', 'Nav', 'Met', 'All']) {
        if (topic !== 'All' || (await readScene(page)).topic !== 'Active Topic: All') {
          await tap(page, '#TopicSelectButton');
          await tap(page, TOPIC_BUTTON[topic]);
        }
        await tap(page, '#TopicSelectButton');
        const found = await marks(page);
        for (const m of found) {
          assert.equal(m.current, m.topic === topic ? 'true' : null, `${topic}: ${JSON.stringify(m)}`);
          assert.equal(m.mark, m.topic === topic ? '"Active"' : 'none', `${topic}: ${JSON.stringify(m)}`);
        }
        if (topic === 'Nav') {
          await screenshot(page, 'menu-active-topic');
          await assertAccessible(page, 'menu with the marked topic');
        }
        await tap(page, '#MenuCloseBtn');
      }
    } finally {
      await app.context.close();
    }
  });
});

// The two ways the menu hears Back: a close request (CloseWatcher, which
// this Chromium has: Android's Back and Escape send one), and, in a browser
// without close requests, a history entry that Back pops.
const BACK_PATHS = {
  'close request': async () => openApp(browser),
  'history entry': async () => {
    const app = await openApp(browser, { goto: false });
    await app.context.addInitScript(() => { delete window.CloseWatcher; });
    await startApp(app);
    return app;
  },
};

// Sends Back as the path hears it: Escape is this browser's close request
// (the keyboard shortcuts leave it to the menu's watcher), else the
// browser's Back button.
async function back(page, path) {
  if (path === 'close request') await page.keyboard.press('Escape');
  else await page.goBack();
}

describe('closing the menu', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('a tap on the backdrop closes it, as Close does, and logs nothing', async () => {
    const { page, log } = app;
    await tap(page, '#TopicSelectButton');
    const from = log.mark();
    const point = await page.evaluate(() => {
      const panel = document.querySelector('.menu-panel').getBoundingClientRect();
      return { x: window.innerWidth / 2, y: Math.min(window.innerHeight - 8, panel.bottom + 20) };
    });
    await page.waitForTimeout(450);
    await page.touchscreen.tap(point.x, point.y);
    await log.fence(page);
    assert.equal((await readScene(page)).menuOpen, false);
    assert.deepEqual(log.lines(from), []);
    // A tap on the panel itself, off its buttons, leaves it open.
    await tap(page, '#TopicSelectButton');
    await page.waitForTimeout(450);
    const title = await page.locator('#MenuOrvaneText').boundingBox();
    await page.touchscreen.tap(title.x + 4, title.y + title.height / 2);
    assert.equal((await readScene(page)).menuOpen, true);
    await tap(page, '#MenuCloseBtn');
  });
});

for (const [path, open] of Object.entries(BACK_PATHS)) {
  describe(`Back through a ${path}`, () => {
    let app;
    before(async () => { app = await open(); });
    after(async () => { await app?.context.close(); });

    test('Back while the menu is open closes it and the student stays in the app', async () => {
      const { page, log } = app;
      const before = await readScene(page);
      const url = page.url();
      const length = await page.evaluate(() => history.length);
      await tap(page, '#TopicSelectButton');
      // A close request needs no history entry, so the window stays one
      // that a script may close.
      const opened = await page.evaluate(() => history.length);
      assert.equal(opened, path === 'close request' ? length : length + 1, 'history entries');
      const from = log.mark();
      await back(page, path);
      await page.waitForFunction(() => document.getElementById('MenuAllTopicBtn').hidden);
      await log.fence(page);
      assert.equal(page.url(), url);
      assert.deepEqual(log.lines(from), [], 'no reload, no draw');
      const after = await readScene(page);
      assert.equal(after.question, before.question);
      assert.equal(after.menuOpen, false);
      assert.equal(await page.evaluate(() => document.activeElement?.id), 'TopicSelectButton');
    });

    test('no history entry is left behind, however the menu closed', async () => {
      const { page } = app;
      // A page before the app in the history, to see where one Back goes.
      const previous = new URL('manifest.webmanifest', app.url).href;
      await page.goto(previous);
      await startApp(app);
      const closers = [
        async () => tap(page, '#MenuCloseBtn'),
        async () => page.keyboard.press('Escape'),
        async () => page.keyboard.press('t'),
        async () => tap(page, TOPIC_BUTTON.Gen),
      ];
      for (const close of closers) {
        await tap(page, '#TopicSelectButton');
        await close();
        assert.equal((await readScene(page)).menuOpen, false);
      }
      // One Back now leaves the app for the page before it: nothing of the
      // menu stayed in the history.
      await page.waitForTimeout(200);
      await page.goBack();
      await page.waitForURL(previous);
    });
  });
}
