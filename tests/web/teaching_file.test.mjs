// The teaching text travels apart from the cells: the module holds the
// questions and answers, teaching.json every explanation and note, word for
// word as the tables hold them.  An answer tapped before the file arrives
// gets its explanation or note as soon as it does; a file that cannot be
// fetched leaves the quiz working and says so once, in plain words.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { builtName, builtPattern,
  NO_BANKS, SITE_DIR, TOPIC_BANKS, appUrl, closeOwnServer, launchBrowser, loadBanks, openApp,
  pollPage, readScene, startApp, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();

// The row on screen, from its reference ("Met 50"), as bankdump wrote it.
async function rowOnScreen(page) {
  const { reference } = await readScene(page);
  const [bank, row] = reference.split(' ');
  return banks[bank][Number(row)];
}

// The app started with teaching.json held back until `release()` lets it
// through, and the row on screen.
async function startHeld() {
  const app = await openApp(browser, { goto: false });
  let release;
  const held = new Promise((resolve) => { release = resolve; });
  try {
    await app.context.route(builtPattern('teaching.json'), async (route) => { await held; await route.continue(); });
    await startApp(app, { teaching: false });
    return { app, page: app.page, release, row: await rowOnScreen(app.page) };
  } catch (error) {
    await app.context.close();
    throw error;
  }
}

const teachingState = (page) => page.evaluate(() => document.getElementById('QuizScreen').dataset.teaching);
const teachingReady = (page) => pollPage(page, () => document.getElementById('QuizScreen').dataset.teaching === 'ready', null, 'the teaching text');

// The first wrong answer (1..4) of `row` that has a note.
const notedWrong = (row) => [1, 2, 3, 4].find((n) => n !== row.key && row.notes[n - 1]);

describe('the split', () => {
  test('teaching.json holds every explanation and note of the tables, exactly', { skip: !banks && NO_BANKS }, async () => {
    const response = await fetch(new URL(builtName('teaching.json'), await appUrl()));
    assert.equal(response.status, 200);
    const file = await response.json();
    assert.deepEqual(Object.keys(file), [...TOPIC_BANKS, 'cells']);
    assert.match(file.cells, /^[0-9a-f]{16}$/);
    for (const bank of TOPIC_BANKS) {
      assert.equal(file[bank].length, banks[bank].length, `${bank}: one entry per row`);
      banks[bank].forEach((row, index) => {
        assert.deepEqual(file[bank][index], [row.explanation, ...row.notes], `${bank} row ${index}`);
      });
    }
  });

  test('the module holds the cells but none of the teaching text', { skip: !banks && NO_BANKS }, () => {
    const module = fs.readFileSync(path.join(SITE_DIR, builtName('ppl_quiz.wasm')));
    const holds = (text) => module.includes(Buffer.from(`${text}\0`, 'utf8'));
    for (const bank of TOPIC_BANKS) {
      for (const index of [0, banks[bank].length - 1]) {
        const row = banks[bank][index];
        assert.ok(holds(row.question), `${bank} row ${index}: the question is in the module`);
        assert.ok(!holds(row.explanation), `${bank} row ${index}: the explanation is not`);
        for (const note of row.notes.filter(Boolean)) assert.ok(!holds(note), `${bank} row ${index}: a note is not`);
      }
    }
  });
});

describe('the teaching text arrives after the first question', () => {
  test('answers tapped before it arrives get their explanation and note when it does', { skip: !banks && NO_BANKS }, async () => {
    const { app, page, release, row } = await startHeld();
    try {
      const wrong = notedWrong(row);

      // A wrong answer first: red at once, its note once the text is here.
      await tap(page, `[data-handler="Answer${wrong}Button"]`);
      let scene = await readScene(page);
      assert.equal(scene.answers[wrong - 1].state, 'wrong', 'the quiz answers at once');
      assert.equal(scene.note, '', 'no note yet');
      assert.equal(await teachingState(page), 'loading');

      release();
      await teachingReady(page);
      scene = await readScene(page);
      assert.equal(scene.note, row.notes[wrong - 1]);

      // Later answers have theirs at once.
      await tap(page, `[data-handler="Answer${row.key}Button"]`);
      scene = await readScene(page);
      assert.equal(scene.explanation, row.explanation);
      assert.equal(scene.answers[row.key - 1].state, 'right');
    } finally {
      await app.context.close();
    }
  });

  test('the right answer tapped while it is held back: the explanation shows and is announced when it comes', { skip: !banks && NO_BANKS }, async () => {
    const { app, page, release, row } = await startHeld();
    try {
      await tap(page, `[data-handler="Answer${row.key}Button"]`);
      assert.equal((await readScene(page)).explanation, '');
      release();
      await teachingReady(page);
      const scene = await readScene(page);
      assert.equal(scene.explanation, row.explanation);
      assert.equal(scene.announcer, `Correct.  ${row.explanation}`);
    } finally {
      await app.context.close();
    }
  });

  test('a teaching file that cannot be fetched: the quiz goes on and says so once', { skip: !banks && NO_BANKS }, async () => {
    const app = await openApp(browser, { goto: false });
    try {
      const { page, context } = app;
      await context.route(builtPattern('teaching.json'), (route) => route.fulfill({ status: 503, body: 'busy' }));
      await startApp(app);
      await pollPage(page, () => document.getElementById('QuizScreen').dataset.teaching === 'failed', null, 'the failed fetch');
      const notice = await page.evaluate(() => {
        const element = document.getElementById('OfflineNotice');
        return { shown: !element.hidden, text: element.textContent };
      });
      assert.equal(notice.shown, true);
      assert.match(notice.text, /explanations/i);

      // The quiz works: right and wrong answers colour, Next draws.
      const row = await rowOnScreen(page);
      await tap(page, `[data-handler="Answer${row.key}Button"]`);
      const scene = await readScene(page);
      assert.equal(scene.answers[row.key - 1].state, 'right');
      assert.equal(scene.explanation, '', 'nothing to show');
      const from = app.log.mark();
      await tap(page, '#NextControl');
      await app.log.waitFor((e) => e.text.startsWith('Random Number Rolled: '), from, 'the next draw');

      // The next start tries again, and this time the text is here.
      await context.unroute(builtPattern('teaching.json'));
      await startApp(app, { reload: true });
      await teachingReady(page);
    } finally {
      await app.context.close();
    }
  });
});
