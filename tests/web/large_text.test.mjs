// At 200% text size, set as the browser's text size and as a larger root
// font: no word of a control breaks inside or sticks out of it, no label is
// shrunk or cut short, the top bar takes at most a quarter of a 390x844
// screen, and at 360x640 the question, the answers and Next stay usable.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, closeOwnServer, launchBrowser, openApp, readScene, screenshot, startApp, tap,
} from './lib/harness.mjs';
import { brokenWords, settle } from './lib/layout.mjs';
import { everyRow } from './lib/rows.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const ROOT_PX = 32;  // 200% of the browsers' 16 px

// The two ways a student gets large text: the browser's own text size
// setting (the default font size), and a page whose root font is larger.
const METHODS = {
  'text size setting': {
    async open(viewport) {
      const app = await openApp(browser, { contextOptions: { viewport }, goto: false });
      const cdp = await app.context.newCDPSession(app.page);
      await cdp.send('Page.setFontSizes', { fontSizes: { standard: ROOT_PX, fixed: ROOT_PX } });
      await startApp(app);
      return app;
    },
  },
  'root font 200%': {
    async open(viewport) {
      const app = await openApp(browser, { contextOptions: { viewport } });
      await app.page.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
      return app;
    },
  },
};

// Labels that the quiz sets whole: none may be cut short, shrunk or
// ellipsized.
function labelFits(page) {
  return page.evaluate(() => {
    const root = parseFloat(getComputedStyle(document.documentElement).fontSize);
    const ids = ['TopicSelectButtonText', 'QuestionText', 'Answer1Text', 'Answer2Text', 'Answer3Text',
      'Answer4Text'];
    return ids.map((id) => {
      const el = document.getElementById(id);
      const style = getComputedStyle(el);
      return {
        id,
        cut: el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1,
        ellipsis: style.textOverflow === 'ellipsis',
        shrunk: parseFloat(style.fontSize) < root - 0.5,
      };
    }).filter((l) => l.cut || l.ellipsis || l.shrunk);
  });
}

function bars(page) {
  return page.evaluate(() => {
    const rect = (sel) => document.querySelector(sel).getBoundingClientRect();
    const top = rect('.top-bar');
    const bottom = rect('.bottom-bar');
    const next = rect('.bottom-bar .next-button');
    return {
      root: parseFloat(getComputedStyle(document.documentElement).fontSize),
      height: window.innerHeight,
      topBar: top.height,
      band: bottom.top - Math.max(top.bottom, 0),
      next: { top: next.top, bottom: next.bottom, height: next.height },
      sideways: document.scrollingElement.scrollWidth > window.innerWidth,
    };
  });
}

for (const [method, { open }] of Object.entries(METHODS)) {
  describe(`200% text, ${method}`, () => {
    for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
      const size = `${viewport.width}x${viewport.height}`;
      test(`at ${size}`, async (t) => {
        const app = await open(viewport);
        try {
          const { page, log } = app;
          const layout = await bars(page);
          assert.equal(layout.root, ROOT_PX, 'the page follows the larger text');
          const share = layout.topBar / layout.height;
          // Words of every control: the question screen with an answer
          // marked, the open menu, the ended screen.
          await tap(page, '[data-handler="Answer1Button"]');
          await settle(page);
          const broken = await brokenWords(page, '#QuizScreen button');
          await screenshot(page, `text200-${method.split(' ')[0]}-${size}`);
          await tap(page, '#TopicSelectButton');
          broken.push(...await brokenWords(page, '#TopicMenu button'));
          await screenshot(page, `text200-menu-${method.split(' ')[0]}-${size}`);
          await tap(page, '#MenuCloseBtn');
          const examples = broken.slice(0, 6).map((b) => `${b.control} "${b.word}"`).join(', ');
          t.diagnostic(`${size}, ${method}: top bar ${Math.round(share * 100)}% of the screen; `
            + `${broken.length} words of the controls broken or sticking out${examples ? `: ${examples}` : ''}`);
          assert.deepEqual(broken, []);
          assert.deepEqual(await labelFits(page), []);
          assert.equal(layout.sideways, false, 'no sideways scrolling');
          if (viewport.height === 844) assert.ok(share <= 0.25, `top bar ${layout.topBar}px`);

          // Usable: room to read between the bars, Next whole and large,
          // and every answer reachable by a tap.
          assert.ok(layout.band >= layout.height * 0.45, JSON.stringify(layout));
          assert.ok(layout.next.top >= 0 && layout.next.bottom <= layout.height
            && layout.next.height >= 48, JSON.stringify(layout.next));
          for (const n of [1, 2, 3, 4]) {
            const from = log.mark();
            await tap(page, `[data-handler="Answer${n}Button"]`);
            const [line] = await log.waitForLines(1, from);
            assert.ok(line === 'Correct' || line === 'Wrong', line);
          }
          const from = log.mark();
          await tap(page, '[data-handler="NextButton"]');
          await log.waitForLines(1, from);
          assert.equal((await readScene(page)).answers.filter((a) => a.state !== 'rest').length, 0);

          // The ended screen's control, where the window stays open.
          await tap(page, '#TopicSelectButton');
          await tap(page, '#MenuExitButton');
          await page.locator('#EndedScreen').waitFor({ state: 'visible' });
          assert.deepEqual(await brokenWords(page, '#EndedScreen button'), []);
        } finally {
          await app.context.close();
        }
      });
    }
  });
}

// The answers are controls too: every row's four, at both widths.
describe('200% text, every row’s answers', { concurrency: true }, () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`keep their words whole at ${size}`, { timeout: 600_000 }, async (t) => {
      const app = await METHODS['text size setting'].open(viewport);
      try {
        const broken = [];
        await everyRow(app, BANK_ROWS.All, async (index) => {
          for (const word of await brokenWords(app.page, '.answers button')) broken.push({ index, ...word });
        });
        t.diagnostic(`${size}: ${broken.length} words of the 1,604 answers broken or sticking out`
          + `${broken.length ? `: ${broken.slice(0, 6).map((b) => `row ${b.index} "${b.word}"`).join(', ')}` : ''}`);
        assert.deepEqual(broken, []);
      } finally {
        await app.context.close();
      }
    });
  }
});
