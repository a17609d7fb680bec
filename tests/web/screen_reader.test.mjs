// What a screen reader hears, read from Chromium's accessibility tree: each
// answer as "Answer a, …" with no stray word (the circled letter is for the
// eye only) and its mark as its state; after Next and after a topic choice
// the new question with its four answers by letter; and "The quiz has
// ended" on the ended screen.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, TOPIC_BUTTON, closeOwnServer, launchBrowser, openApp, readScene, tap,
} from './lib/harness.mjs';
import { axNode } from './lib/ax.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const LETTERS = 'abcd';
const answerButton = (n) => `[data-handler="Answer${n}Button"]`;

describe('what a screen reader hears', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('each answer as "Answer a, …", and a marked one with its mark', async () => {
    const { page, log } = app;
    const scene = await readScene(page);
    for (const n of [1, 2, 3, 4]) {
      const node = await axNode(page, answerButton(n));
      assert.equal(node.role, 'button');
      assert.equal(node.name, `Answer ${LETTERS[n - 1]}, ${scene.answers[n - 1].text}`);
    }
    for (const n of [2, 3]) {
      const from = log.mark();
      await tap(page, answerButton(n));
      const [line] = await log.waitForLines(1, from);
      const mark = line === 'Correct' ? 'Marked correct' : 'Marked wrong';
      for (const m of [1, 2, 3, 4]) {
        const want = `Answer ${LETTERS[m - 1]}, ${scene.answers[m - 1].text}${m === n ? ` ${mark}` : ''}`;
        assert.equal((await axNode(page, answerButton(m))).name, want, `after answer ${n}`);
      }
    }
  });

  // The live region's words for the question on screen.
  async function assertQuestionHeard(page, place) {
    const scene = await readScene(page);
    assert.equal(scene.place, place);
    const region = await axNode(page, '#Announcer');
    assert.equal(region.role, 'status');
    const answers = scene.answers.map((a, i) => `${LETTERS[i]}: ${a.text}`);
    // (The tree gives the text with its runs of spaces as one, as it is read.)
    const spaced = (text) => text.replace(/\s+/g, ' ');
    assert.equal(spaced(region.text), spaced([`Question ${place}.`, scene.question, ...answers].join('  ')));
  }

  test('after Next and after a topic choice, the new question and its answers by letter', async () => {
    const { page, log } = app;
    const from = log.mark();
    await tap(page, '[data-handler="NextButton"]');
    await log.waitForLines(1, from);
    await assertQuestionHeard(page, `2 of ${BANK_ROWS.All}`);
    await tap(page, '#TopicSelectButton');
    const topic = log.mark();
    await tap(page, TOPIC_BUTTON.Nav);
    await log.waitForLines(1, topic);
    await assertQuestionHeard(page, `1 of ${BANK_ROWS.Nav}`);
  });

  test('"The quiz has ended" on the ended screen', async () => {
    const { page } = app;
    await tap(page, '#TopicSelectButton');
    await tap(page, '#MenuExitButton');
    await page.locator('#EndedScreen').waitFor({ state: 'visible' });
    const heading = await axNode(page, '#EndedTitle');
    assert.deepEqual({ role: heading.role, name: heading.name, focused: heading.focused },
      { role: 'heading', name: 'The quiz has ended', focused: true });
    // Nothing of the question screen is left for the screen reader.
    assert.equal(await axNode(page, '#NextControl').then((n) => n?.ignored ?? true), true);
  });
});
