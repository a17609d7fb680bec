// A wrong pick teaches: while a wrong answer is red its note from the row
// shows where the explanation shows, titled for that answer ("Why not b"),
// brought into view with the red answer, and the live region says "Wrong."
// with the note.  The right answer's explanation replaces it; Next, a topic
// choice or another tap hides it; a row whose note is empty shows nothing
// more than a red answer.  The rows are chosen from bankdump's CSV when the
// test runs, among those whose notes are written.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  NO_BANKS, TOPIC_BANKS, TOPIC_BUTTON, assertAccessible, closeOwnServer, launchBrowser, loadBanks,
  openApp, readScene, screenshot, tap,
} from './lib/harness.mjs';
import { SIZES, answerBoxes, feedbackView, settle } from './lib/layout.mjs';
import { bringUp, pressFor } from './lib/rows.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();
const LETTERS = 'abcd';
const length = (text) => [...text].length;

// The wrong answers (1..4) of `row` whose notes are written.
const notedWrong = (row) => [1, 2, 3, 4].filter((n) => n !== row.key && row.notes[n - 1] !== '');

// Rows of `bank` to try: the one with the longest note (the hardest to
// place) and the first and last rows with notes; null when none has one.
function rowsWithNotes(bank) {
  const noted = banks[bank].map((row, index) => ({ row, index })).filter(({ row }) => notedWrong(row).length);
  if (!noted.length) return null;
  const longest = noted.reduce((best, r) => (Math.max(...r.row.notes.map(length))
    > Math.max(...best.row.notes.map(length)) ? r : best));
  return [...new Map([noted[0], longest, noted.at(-1)].map((r) => [r.index, r])).values()];
}

// The first row of all banks with an empty note on a wrong answer, or null.
function rowWithAnEmptyNote() {
  for (const bank of TOPIC_BANKS) {
    const index = banks[bank].findIndex((row) => [1, 2, 3, 4].some((n) => n !== row.key && row.notes[n - 1] === ''));
    if (index >= 0) return { bank, index };
  }
  return null;
}

// A wrong answer `n` tapped: its note, titled for it, in view with the red
// answer where both fit, announced, nothing of the key shown, and no
// answer's box moved.
async function assertNoteShown(page, row, n, context) {
  const rest = await answerBoxes(page);
  await tap(page, `[data-handler="Answer${n}Button"]`);
  await settle(page);
  const scene = await readScene(page);
  const note = row.notes[n - 1];
  assert.equal(scene.note, note, context);
  assert.equal(scene.panelTitle, `Why not ${LETTERS[n - 1]}`, context);
  assert.equal(scene.explanation, '', `${context}: nothing of the key`);
  assert.equal(scene.announcer, `Wrong.  ${note}`, context);
  const view = await feedbackView(page);
  assert.ok(view.inView, `${context}: the note between the bars ${JSON.stringify(view)}`);
  if (view.bothFit) assert.ok(view.answerInView, `${context}: the red answer in view too`);
  const now = await answerBoxes(page);
  assert.deepEqual(now.map((a) => a.bg), rest.map((a) => a.bg), `${context}: no answer moved`);
}

describe('the note after a wrong pick', { skip: !banks && NO_BANKS }, () => {
  for (const bank of TOPIC_BANKS) {
    const rows = banks && rowsWithNotes(bank);
    test(`rows of ${bank}`, { skip: banks && !rows && `no row of ${bank} has notes yet` }, async () => {
      const app = await openApp(browser, { contextOptions: { viewport: { width: 360, height: 640 } } });
      try {
        const { page, log } = app;
        for (const { row, index } of rows) {
          await bringUp(app, bank, index);
          const wrong = notedWrong(row);
          for (const n of wrong) await assertNoteShown(page, row, n, `${bank} ${index}, answer ${n}`);
          // The same answer again keeps its note.
          await assertNoteShown(page, row, wrong[0], `${bank} ${index}, answer ${wrong[0]} again`);
          // The right answer's explanation replaces the note...
          await tap(page, `[data-handler="Answer${row.key}Button"]`);
          let scene = await readScene(page);
          assert.equal(scene.note, '');
          assert.equal(scene.explanation, row.explanation);
          // ...and a wrong tap brings a note back, which Next takes away.
          await assertNoteShown(page, row, wrong.at(-1), `${bank} ${index} after the right answer`);
          await pressFor(page, log, 'n');
          scene = await readScene(page);
          assert.deepEqual([scene.note, scene.panelTitle], ['', ''], 'Next hides the note');
        }
        // A topic choice hides it too.
        const { row, index } = rows[0];
        await bringUp(app, bank, index);
        await assertNoteShown(page, row, notedWrong(row)[0], `${bank} ${index}`);
        await tap(page, '#TopicSelectButton');
        await tap(page, TOPIC_BUTTON.All);
        assert.equal((await readScene(page)).note, '', 'a topic choice hides the note');
        assert.deepEqual(log.errors(), []);
      } finally {
        await app.context.close();
      }
    });
  }

  const empty = banks && rowWithAnEmptyNote();
  test('a wrong answer whose note is empty shows nothing more than red',
    { skip: banks && !empty && 'every wrong answer has its note' }, async () => {
      const app = await openApp(browser);
      try {
        const { page } = app;
        await bringUp(app, empty.bank, empty.index);
        const row = banks[empty.bank][empty.index];
        const n = [1, 2, 3, 4].find((m) => m !== row.key && row.notes[m - 1] === '');
        await tap(page, `[data-handler="Answer${n}Button"]`);
        const scene = await readScene(page);
        assert.deepEqual([scene.note, scene.explanation, scene.panelTitle], ['', '', '']);
        assert.equal(scene.announcer, 'Wrong');
        assert.equal(scene.answers[n - 1].state, 'wrong');
      } finally {
        await app.context.close();
      }
    });
});

// The note state at the four sizes, on the row with the longest note of all
// banks: in view, screenshot, and no axe violation.
describe('the note state at each size', { skip: !banks && NO_BANKS }, () => {
  const all = banks && TOPIC_BANKS.flatMap((bank) => (rowsWithNotes(bank) ?? []).map((r) => ({ bank, ...r })));
  const target = all?.length ? all.reduce((best, r) => (Math.max(...r.row.notes.map(length))
    > Math.max(...best.row.notes.map(length)) ? r : best)) : null;
  for (const viewport of SIZES) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`at ${size}`, { skip: banks && !target && 'no row has notes yet' }, async () => {
      const app = await openApp(browser, { contextOptions: { viewport } });
      try {
        await bringUp(app, target.bank, target.index);
        const n = target.row.notes.reduce((best, note, i) => (length(note) > length(target.row.notes[best]) ? i : best), 0) + 1;
        await assertNoteShown(app.page, target.row, n, `${target.bank} ${target.index} at ${size}`);
        await screenshot(app.page, `note-${size}`);
        await assertAccessible(app.page, `note state at ${size}`);
      } finally {
        await app.context.close();
      }
    });
  }
});
