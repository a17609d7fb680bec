// The question screen teaches: once the right answer is green, the row's
// explanation stands below the four answers (under the question, beside
// them, in landscape) and the screen reader hears "Correct" with it; a wrong
// tap shows only that answer's note and reveals nothing of the key.  The
// line above Next shows the place in the cycle ("n of N").  Checked at the
// three phone sizes.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, NO_BANKS, TOPIC_BUTTON, assertAccessible, closeOwnServer, launchBrowser,
  loadBanks, openApp, readScene, rolledIndex, screenshot, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();
const VIEWPORTS = [
  { name: 'portrait 390x844', width: 390, height: 844 },
  { name: 'small 360x640', width: 360, height: 640 },
  { name: 'landscape 844x390', width: 844, height: 390 },
];

// The row on screen, from the last draw line of the log.
function rowOnScreen(log, bank) {
  const index = log.lines().map(rolledIndex).filter((i) => i !== null).at(-1);
  return banks[bank][index];
}

async function press(page, log, key) {
  const from = log.mark();
  await page.keyboard.press(key);
  return (await log.waitForLines(1, from))[0];
}

for (const viewport of VIEWPORTS) {
  describe(`explanation at ${viewport.name}`, { skip: !banks && NO_BANKS }, () => {
    let app;
    before(async () => {
      app = await openApp(browser, { contextOptions: { viewport } });
    });
    after(async () => { await app?.context.close(); });

    test('wrong taps show their notes only; the right one shows its row’s explanation where no answer is', async () => {
      const { page, log } = app;
      const row = rowOnScreen(log, 'All');
      const wrong = [1, 2, 3, 4].filter((n) => n !== row.key);
      for (const n of wrong) {
        await tap(page, `[data-handler="Answer${n}Button"]`);
        const scene = await readScene(page);
        const note = row.notes[n - 1];
        assert.equal(scene.explanation, '', `after wrong answer ${n}`);
        assert.equal(scene.note, note, `after wrong answer ${n}`);
        assert.equal(scene.announcer, note ? `Wrong.  ${note}` : 'Wrong');
      }
      await tap(page, `[data-handler="Answer${row.key}Button"]`);
      const scene = await readScene(page);
      assert.equal(scene.explanation, row.explanation);
      assert.equal(scene.note, '');
      assert.equal(scene.panelTitle, row.explanation ? `Why ${'abcd'[row.key - 1]} is right` : '');
      assert.equal(scene.announcer, row.explanation ? `Correct.  ${row.explanation}` : 'Correct');
      // Below the fourth answer, or in a low landscape window under the
      // question and beside the answers: never over or between them.
      const place = await page.evaluate(() => {
        const rect = (id) => document.getElementById(id).getBoundingClientRect();
        const last = rect('Answer4BGImage');
        const first = rect('Answer1BGImage');
        const why = rect('Explanation');
        const question = rect('QuestionText');
        return {
          below: why.top >= last.bottom,
          beside: why.right <= first.left && why.top >= question.bottom,
        };
      });
      if (viewport.width > viewport.height) assert.ok(place.beside, 'under the question, beside the answers');
      else assert.ok(place.below, 'the explanation stands below answer d');
      await screenshot(page, `explained-by-tap-${viewport.width}x${viewport.height}`);
      await assertAccessible(page, `explained state at ${viewport.name}`);
    });

    test('a later wrong tap, Next and a topic choice each take the explanation away', async () => {
      const { page, log } = app;
      const showRight = async (bank) => {
        const row = rowOnScreen(log, bank);
        await press(page, log, String(row.key));
        assert.equal((await readScene(page)).explanation, row.explanation);
        return row;
      };
      const row = await showRight('All');
      await press(page, log, String(row.key === 1 ? 2 : 1));
      assert.equal((await readScene(page)).explanation, '', 'a wrong tap after the right one');

      await showRight('All');
      await press(page, log, 'n');
      assert.equal((await readScene(page)).explanation, '', 'after Next');

      await showRight('All');
      await tap(page, '#TopicSelectButton');
      await tap(page, TOPIC_BUTTON.Met);
      assert.equal((await readScene(page)).explanation, '', 'after a topic choice');
      await showRight('Met');
    });
  });
}

describe('place in the cycle', () => {
  test('"1 of 401" at start-up, counting up with Next, "1 of 115" for Met, N of N at a cycle’s end', async () => {
    const app = await openApp(browser);
    try {
      const { page, log } = app;
      assert.equal((await readScene(page)).place, '1 of 401');
      await tap(page, '[data-handler="NextButton"]');
      assert.equal((await readScene(page)).place, '2 of 401');
      await tap(page, '#TopicSelectButton');
      assert.equal((await readScene(page)).place, '2 of 401', 'opening the menu counts nothing');
      await tap(page, TOPIC_BUTTON.Met);
      assert.equal((await readScene(page)).place, '1 of 115');
      for (let n = 2; n <= BANK_ROWS.Met; n += 1) {
        await press(page, log, 'n');
        assert.equal((await readScene(page)).place, `${n} of 115`);
      }
      // The last draw emptied the history; the next one starts a new cycle.
      await log.fence(page);
      const lines = log.lines();
      assert.equal(lines.at(-2), 'List of Called Random Numbers Reset');
      await press(page, log, 'n');
      assert.equal((await readScene(page)).place, '1 of 115');
      // The place is announced with each new question, not as a score.
      assert.match((await readScene(page)).announcer, /^Question 1 of 115\.  /);
    } finally {
      await app.context.close();
    }
  });
});

describe('the longest explanation at 320 px', { skip: !banks && NO_BANKS }, () => {
  test('wraps whole with no sideways scrolling', async () => {
    const app = await openApp(browser, { contextOptions: { viewport: { width: 320, height: 640 } } });
    try {
      const { page } = app;
      let longest = '';
      for (const bank of ['Met', 'Nav', 'Gen']) {
        for (const row of banks[bank]) {
          if ([...row.explanation].length > [...longest].length) longest = row.explanation;
        }
      }
      assert.ok([...longest].length <= 300, `longest explanation ${[...longest].length} characters`);
      // Shown as the scene shows it, in its place below the answers.
      const layout = await page.evaluate((text) => {
        document.getElementById('ExplanationText').textContent = text;
        document.getElementById('Explanation').hidden = false;
        const why = document.getElementById('ExplanationText');
        return {
          pageWidth: document.scrollingElement.scrollWidth,
          width: window.innerWidth,
          right: why.getBoundingClientRect().right,
          clipped: why.scrollWidth > why.clientWidth + 1,
        };
      }, longest);
      assert.ok(layout.pageWidth <= layout.width, JSON.stringify(layout));
      assert.ok(layout.right <= layout.width && !layout.clipped, JSON.stringify(layout));
    } finally {
      await app.context.close();
    }
  });
});
