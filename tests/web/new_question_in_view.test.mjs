// A new question is always in view: Next and a topic choice bring it to the
// top of the screen and tell the screen reader, with its answers; in a low
// landscape window the question stands beside the answers, so the whole
// question and the first answer are in view together for every navigation
// row, and the menu fits on the screen.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, TOPIC_BUTTON, assertAccessible, closeOwnServer, launchBrowser, openApp, readScene,
  screenshot, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

// Scrolls the page and every scrolling column of the scene to its end, as a
// student who has read down to the last answer.
function scrollToBottom(page) {
  return page.evaluate(() => {
    window.scrollTo(0, document.scrollingElement.scrollHeight);
    for (const el of document.querySelectorAll('#QuizMain, #QuizMain *')) {
      if (el.scrollHeight > el.clientHeight) el.scrollTop = el.scrollHeight;
    }
  });
}

// What the screen reader hears of a new question: its place, the question
// and the four answers by letter.
function spokenQuestion(scene) {
  const [n, total] = scene.place.split(' of ');
  return [`Question ${n} of ${total}.`, scene.question,
    ...scene.answers.map((a) => `${a.mark}: ${a.text}`)].join('  ');
}

// Where the question and the first answer stand against the visible area
// between the top bar and the bottom bar.
function questionView(page) {
  return page.evaluate(() => {
    const rect = (el) => el.getBoundingClientRect();
    const top = rect(document.querySelector('.top-bar')).bottom;
    const bottom = rect(document.querySelector('.bottom-bar')).top;
    const question = document.getElementById('QuestionText');
    const q = rect(question);
    const a = rect(document.getElementById('Answer1BGImage'));
    return {
      questionTop: q.top,
      questionWhole: q.top >= top - 1 && q.bottom <= bottom + 1
        && question.scrollHeight <= question.clientHeight + 1,
      firstAnswerInView: a.top >= top - 1 && a.bottom <= bottom + 1,
      barTop: top,
      barBottom: bottom,
    };
  });
}

for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 },
  { width: 844, height: 390 }]) {
  describe(`at ${viewport.width}x${viewport.height}`, () => {
    let app;
    before(async () => { app = await openApp(browser, { contextOptions: { viewport } }); });
    after(async () => { await app?.context.close(); });

    test('after scrolling to the bottom, Next brings the new question to the top and announces it', async () => {
      const { page } = app;
      for (let i = 0; i < 5; i += 1) {
        await scrollToBottom(page);
        await tap(page, '[data-handler="NextButton"]');
        const view = await questionView(page);
        assert.ok(view.questionTop >= view.barTop - 1 && view.questionTop < view.barTop + 40,
          `draw ${i}: question at ${view.questionTop}px, top bar ends at ${view.barTop}px`);
        const scene = await readScene(page);
        assert.equal(scene.announcer, spokenQuestion(scene), `draw ${i}`);
      }
    });

    test('a topic choice brings its first question to the top and announces it', async () => {
      const { page } = app;
      await scrollToBottom(page);
      await tap(page, '#TopicSelectButton');
      await tap(page, TOPIC_BUTTON.Gen);
      const view = await questionView(page);
      assert.ok(view.questionTop >= view.barTop - 1 && view.questionTop < view.barTop + 40,
        `question at ${view.questionTop}px`);
      const scene = await readScene(page);
      assert.equal(scene.announcer, spokenQuestion(scene));
      assert.match(scene.announcer, new RegExp(`^Question 1 of ${BANK_ROWS.Gen}\\.  `));
    });
  });
}

describe('landscape 844x390', () => {
  let app;
  before(async () => {
    app = await openApp(browser, { contextOptions: { viewport: { width: 844, height: 390 } } });
  });
  after(async () => { await app?.context.close(); });

  test('every Nav row shows the whole question and the first answer without scrolling', async () => {
    const { page, log } = app;
    await tap(page, '#TopicSelectButton');
    await tap(page, TOPIC_BUTTON.Nav);
    const seen = new Set();
    for (let draw = 0; draw < BANK_ROWS.Nav; draw += 1) {
      if (draw > 0) {
        const from = log.mark();
        await page.keyboard.press('n');
        await log.waitForLines(1, from);
      }
      const scene = await readScene(page);
      seen.add(scene.question);
      const view = await questionView(page);
      assert.ok(view.questionWhole, `question not wholly in view: ${JSON.stringify(view)} ${scene.question}`);
      assert.ok(view.firstAnswerInView, `first answer not in view: ${JSON.stringify(view)} ${scene.question}`);
    }
    assert.equal(seen.size, BANK_ROWS.Nav, 'one whole cycle: every Nav row once');
  });

  test('the menu fits, every button on screen', async () => {
    const { page } = app;
    await tap(page, '#TopicSelectButton');
    const boxes = await page.$$eval('#TopicMenu button', (els) => els.map((el) => {
      const r = el.getBoundingClientRect();
      return { id: el.id, top: r.top, bottom: r.bottom, height: window.innerHeight };
    }));
    for (const box of boxes) {
      assert.ok(box.top >= 0 && box.bottom <= box.height, JSON.stringify(box));
    }
    await assertAccessible(page, 'menu in landscape');
    await tap(page, '#MenuCloseBtn');
  });

  test('the explained state in landscape is accessible', async () => {
    const { page, log } = app;
    for (const n of [1, 2, 3, 4]) {
      const from = log.mark();
      await page.keyboard.press(String(n));
      if ((await log.waitForLines(1, from))[0] === 'Correct') break;
    }
    await screenshot(page, 'explained-landscape');
    await assertAccessible(page, 'explained state in landscape');
  });
});
