// The question screen in the browser: start-up, the row on screen, answer
// feedback, Next, and the keyboard shortcuts.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, MENU_OBJECTS, NO_BANKS, REST_BG, REST_FG, RIGHT, WRONG,
  closeOwnServer, colouredAnswers, launchBrowser, loadBanks, openApp, readScene,
  rolledIndex, startApp, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();

function assertRowShown(scene, row) {
  assert.equal(scene.question, row.question);
  assert.deepEqual(scene.answers.map((a) => a.text), row.answers);
}

function assertResting(scene) {
  for (const [i, answer] of scene.answers.entries()) {
    assert.equal(answer.bg, REST_BG, `answer ${i + 1} background`);
    assert.equal(answer.fg, REST_FG, `answer ${i + 1} label`);
    assert.equal(answer.cue, '', `answer ${i + 1} mark`);
  }
}

describe('start-up', () => {
  let app;
  let scene;
  before(async () => {
    app = await openApp(browser);
    await app.log.fence(app.page);
    scene = await readScene(app.page);
  });
  after(async () => { await app?.context.close(); });

  test('logs one draw from the combined bank, then the question count, and nothing else', () => {
    const lines = app.log.lines();
    assert.equal(lines.length, 2, `start-up lines: ${JSON.stringify(lines)}`);
    const index = rolledIndex(lines[0]);
    assert.ok(index !== null && index >= 0 && index < BANK_ROWS.All, lines[0]);
    assert.equal(lines[1], 'Total Questions: 401');
    assert.deepEqual(app.log.errors(), []);
    assert.deepEqual(app.log.pageErrors, []);
  });

  test('shows the combined bank resting, with the menu closed', () => {
    assert.equal(scene.topic, 'Active Topic: All');
    assertResting(scene);
    for (const id of MENU_OBJECTS) assert.equal(scene.menu[id], true, `${id} hidden`);
    assert.deepEqual(scene.answers.map((a) => a.mark), ['a', 'b', 'c', 'd']);
    assert.equal(scene.ended, false);
  });

  test('shows the logged row, every text exactly as the bank holds it', { skip: !banks && NO_BANKS }, () => {
    const index = rolledIndex(app.log.lines()[0]);
    assertRowShown(scene, banks.All[index]);
  });
});

describe('answers and Next', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('tapping each answer colours only it; exactly one of the four is right', async () => {
    const { page, log } = app;
    const index = rolledIndex(log.lines()[0]);
    const results = [];
    for (const n of [1, 2, 3, 4]) {
      const from = log.mark();
      await tap(page, `[data-handler="Answer${n}Button"]`);
      const [line] = await log.waitForLines(1, from);
      const scene = await readScene(page);
      const coloured = colouredAnswers(scene);
      assert.equal(coloured.length, 1, `after tapping ${n}: ${JSON.stringify(coloured)}`);
      assert.equal(coloured[0].number, n);
      const expected = line === 'Correct' ? RIGHT : WRONG;
      assert.ok(line === 'Correct' || line === 'Wrong', line);
      assert.equal(coloured[0].bg, expected.bg);
      assert.equal(coloured[0].fg, expected.fg);
      // The scene's own cues follow the colour: a mark and a spoken result.
      assert.equal(coloured[0].cue, line === 'Correct' ? '✓' : '✗');
      assert.equal(coloured[0].state, line === 'Correct' ? 'right' : 'wrong');
      // Right: "Correct" and the row's explanation, shown below the answers;
      // wrong: "Wrong" and the note on that answer, and nothing of the key
      // revealed.
      const why = banks ? banks.All[index].explanation : scene.explanation;
      const note = banks ? banks.All[index].notes[n - 1] : scene.note;
      const said = line === 'Correct' ? why : note;
      assert.equal(scene.announcer, said ? `${line}.  ${said}` : line);
      assert.equal(scene.explanation, line === 'Correct' ? why : '');
      assert.equal(scene.note, line === 'Correct' ? '' : note);
      results.push(line);
    }
    assert.equal(results.filter((r) => r === 'Correct').length, 1, JSON.stringify(results));
    if (banks) assert.equal(results.indexOf('Correct') + 1, banks.All[index].key);
    await log.fence(page);
    assert.equal(log.lines().length, 2 + 4, 'one line per answer tap');
  });

  test('Next draws a new row and returns every answer to rest', async () => {
    const { page, log } = app;
    await tap(page, '[data-handler="Answer2Button"]');
    const from = log.mark();
    await tap(page, '[data-handler="NextButton"]');
    const [line] = await log.waitForLines(1, from);
    const index = rolledIndex(line);
    assert.ok(index !== null && index < BANK_ROWS.All, line);
    await log.fence(page);
    assert.deepEqual(log.lines(from), [line], 'Next logs only the draw');
    const scene = await readScene(page);
    assertResting(scene);
    assert.equal(scene.topic, 'Active Topic: All');
    if (banks) assertRowShown(scene, banks.All[index]);
  });

  test('no draw repeats an index of the current cycle', async () => {
    const { page, log } = app;
    const seen = new Set(log.lines().map(rolledIndex).filter((i) => i !== null));
    const from = log.mark();
    for (let i = 0; i < 40; i += 1) await tap(page, '[data-handler="NextButton"]');
    const drawn = (await log.waitForLines(40, from)).map(rolledIndex);
    for (const index of drawn) {
      assert.ok(!seen.has(index), `index ${index} drawn twice in one cycle`);
      seen.add(index);
    }
    assert.deepEqual(app.log.errors(), []);
    assert.deepEqual(app.log.pageErrors, []);
  });
});

describe('keyboard', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('1 to 4 answer, N goes to the next question, and Enter on no control does nothing', async () => {
    const { page, log } = app;
    await page.evaluate(() => document.activeElement?.blur());
    for (const n of [3, 1, 4, 2]) {
      const from = log.mark();
      await page.keyboard.press(String(n));
      const [line] = await log.waitForLines(1, from);
      assert.ok(line === 'Correct' || line === 'Wrong', line);
      const coloured = colouredAnswers(await readScene(page));
      assert.deepEqual(coloured.map((a) => a.number), [n]);
    }
    for (const key of ['n', 'N']) {
      const from = log.mark();
      await page.keyboard.press(key);
      const [line] = await log.waitForLines(1, from);
      assert.notEqual(rolledIndex(line), null, `${key}: ${line}`);
      assertResting(await readScene(page));
    }
    // Keys are never debounced: N pressed twice at once draws twice.
    const twice = log.mark();
    await page.keyboard.press('n');
    await page.keyboard.press('n');
    const lines = await log.waitForLines(2, twice);
    assert.ok(lines.every((line) => /^(Random Number Rolled: \d+|List of Called .*)$/.test(line)));
    // Enter and Space act only on a focused control.
    await page.evaluate(() => document.activeElement?.blur());
    const idle = log.mark();
    await page.keyboard.press('Enter');
    await page.keyboard.press('Space');
    await log.fence(page);
    assert.deepEqual(log.lines(idle), [], 'Enter and Space with no control focused');
  });

  test('T opens and closes the menu, Escape closes it and only then acts', async () => {
    const { page, log } = app;
    const from = log.mark();
    await page.keyboard.press('Escape');
    await log.fence(page);
    assert.equal((await readScene(page)).menuOpen, false, 'Escape leaves a closed menu closed');

    await page.keyboard.press('t');
    let scene = await readScene(page);
    assert.ok(MENU_OBJECTS.every((id) => scene.menu[id] === false), 'T shows all nine');
    // The open menu covers the question screen: its shortcuts wait.
    await page.keyboard.press('1');
    await page.keyboard.press('n');
    await page.keyboard.press('Escape');
    scene = await readScene(page);
    assert.ok(MENU_OBJECTS.every((id) => scene.menu[id] === true), 'Escape hides all nine');

    await page.keyboard.press('T');
    assert.equal((await readScene(page)).menuOpen, true);
    await page.keyboard.press('T');
    assert.equal((await readScene(page)).menuOpen, false);
    await log.fence(page);
    assert.deepEqual(log.lines(from), [], 'opening and closing the menu logs nothing');
  });

  test('Enter and Space on a focused control tap that control once', async () => {
    const { page, log } = app;
    await page.focus('[data-handler="Answer4Button"]');
    const from = log.mark();
    await page.keyboard.press('Enter');
    const [line] = await log.waitForLines(1, from);
    assert.ok(line === 'Correct' || line === 'Wrong', line);
    await log.fence(page);
    assert.equal(log.lines(from).length, 1);
    assert.deepEqual(colouredAnswers(await readScene(page)).map((a) => a.number), [4]);

    // Enter or Space on the focused Next button is one tap on Next, not two.
    for (const key of ['Enter', 'Space']) {
      await page.focus('[data-handler="NextButton"]');
      const next = log.mark();
      await page.keyboard.press(key);
      await log.waitForLines(1, next);
      await log.fence(page);
      assert.equal(log.lines(next).length, 1, `${key}: ${JSON.stringify(log.lines(next))}`);
    }
    assert.deepEqual(log.errors(), []);
  });
});
