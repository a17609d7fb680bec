// Nothing moves under the thumb.  Marking an answer (✓ or ✗, with its
// colours, and the explanation or note that follows) changes no answer's
// box: over every row of the combined bank at 390 and 360 px, each of the
// four answers is tapped in turn and all four boxes are compared with the
// row at rest.  And Next resets every scrolling region, so that the new
// question and answer a start in view, also after the student has scrolled
// to read an explanation.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, closeOwnServer, launchBrowser, openApp, readScene, tap,
} from './lib/harness.mjs';
import { answerBoxes, settle } from './lib/layout.mjs';
import { everyRow, pressFor, shownIndex } from './lib/rows.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const same = (a, b) => ['x', 'y', 'width', 'height'].every((k) => Math.abs(a[k] - b[k]) <= 0.5);

describe('marking an answer moves no answer', { concurrency: true }, () => {
  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`every row, every answer marked, at ${size}`, { timeout: 600_000 }, async (t) => {
      const app = await openApp(browser, { contextOptions: { viewport, reducedMotion: 'reduce' } });
      try {
        const { page, log } = app;
        const moved = [];
        const marks = { Correct: 0, Wrong: 0 };
        await everyRow(app, BANK_ROWS.All, async (index) => {
          const rest = await answerBoxes(page);
          for (const n of [1, 2, 3, 4]) {
            marks[await pressFor(page, log, String(n))] += 1;
            const now = await answerBoxes(page);
            now.forEach((box, i) => {
              for (const part of ['button', 'bg', 'text']) {
                if (!same(box[part], rest[i][part])) {
                  moved.push({ index, marked: n, answer: i + 1, part, rest: rest[i][part], now: box[part] });
                }
              }
            });
          }
        });
        const count = (parts) => {
          const hits = moved.filter((m) => parts.includes(m.part));
          return `${new Set(hits.map((m) => `${m.index}:${m.marked}`)).size} markings in `
            + `${new Set(hits.map((m) => m.index)).size} rows`;
        };
        t.diagnostic(`${size}: ${marks.Correct} answers marked right and ${marks.Wrong} wrong; `
          + `an answer's box changed after ${count(['button', 'bg'])}, `
          + `an answer text's box after ${count(['text'])}`);
        assert.equal(marks.Correct, BANK_ROWS.All, 'one right answer per row');
        assert.equal(marks.Wrong, 3 * BANK_ROWS.All);
        assert.deepEqual(moved.slice(0, 3), [], `${moved.length} boxes changed`);
      } finally {
        await app.context.close();
      }
    });
  }
});

// Scrolls every scrolling region that the student sees to its end, as a
// student who has read down to the last line.
function scrollEverythingDown(page) {
  return page.evaluate(() => {
    for (const el of [document.scrollingElement, ...document.querySelectorAll('body *')]) {
      if (el.clientHeight > 2 && el.scrollHeight > el.clientHeight) el.scrollTop = el.scrollHeight;
    }
  });
}

// The regions that are scrolled away from their start, and whether the
// question's first line and answer a stand between the bars.  Where the
// question and answer a together are taller than the scrolling region's
// room (the longest question with the longest answer on a small screen),
// no start can show both whole: answer a must then begin between the bars.
function startView(page) {
  return page.evaluate(() => {
    const rect = (el) => el.getBoundingClientRect();
    const top = rect(document.querySelector('.top-bar')).bottom;
    const bottom = rect(document.querySelector('.bottom-bar')).top;
    const question = rect(document.getElementById('QuestionText'));
    const first = rect(document.getElementById('Answer1BGImage'));
    const quiz = document.querySelector('.quiz');
    const style = getComputedStyle(quiz);
    const room = quiz.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const fits = first.bottom - question.top <= room + 1;
    const scrolled = [document.scrollingElement, ...document.querySelectorAll('body *')]
      .filter((el) => el.clientHeight > 2 && el.scrollTop > 0).map((el) => el.id || el.className || el.tagName);
    return {
      scrolled,
      questionStarts: question.top >= top - 1 && question.top < bottom,
      answerAInView: first.top >= top - 1 && (fits ? first.bottom <= bottom + 1 : first.top < bottom),
    };
  });
}

describe('Next resets every scrolling region', () => {
  for (const viewport of [{ width: 844, height: 390 }, { width: 360, height: 640 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`after an explanation was read and everything scrolled, at ${size}`, async (t) => {
      const app = await openApp(browser, { contextOptions: { viewport } });
      try {
        const { page, log } = app;
        const bad = [];
        for (let i = 0; i < 15; i += 1) {
          // Read the explanation (the right answer by trying each), then
          // scroll everything to its end.
          for (const n of [1, 2, 3, 4]) {
            if (await pressFor(page, log, String(n)) === 'Correct') break;
          }
          await settle(page);
          await scrollEverythingDown(page);
          const from = log.mark();
          await tap(page, '[data-handler="NextButton"]');
          await log.waitForLines(1, from);
          await settle(page);
          const view = await startView(page);
          if (view.scrolled.length || !view.questionStarts || !view.answerAInView) {
            bad.push({ draw: i, index: shownIndex(log), ...view });
          }
          assert.equal((await readScene(page)).explanation, '');
        }
        t.diagnostic(`${size}: ${15 - bad.length} of 15 new questions started at the top with answer a in view`);
        assert.deepEqual(bad, []);
      } finally {
        await app.context.close();
      }
    });
  }
});
