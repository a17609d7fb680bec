// The topic menu in the browser: opening and closing, each topic choice, and
// a whole cycle of draws through one bank.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, MENU_OBJECTS, REST_BG, REST_FG, TOPIC_BUTTON, TOPIC_LABEL,
  closeOwnServer, colouredAnswers, launchBrowser, loadBanks, openApp, readScene,
  rolledIndex, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();

const allMenu = (scene, hidden) => MENU_OBJECTS.every((id) => scene.menu[id] === hidden);

describe('the topic menu', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('the topic-select button and the close button open and close all nine objects', async () => {
    const { page, log } = app;
    await tap(page, '[data-handler="Answer1Button"]');
    const before = await readScene(page);
    const from = log.mark();

    await tap(page, '#TopicSelectButton');
    let scene = await readScene(page);
    assert.ok(allMenu(scene, false), `open: ${JSON.stringify(scene.menu)}`);
    for (const id of MENU_OBJECTS) {
      assert.ok(await page.locator(`#${id}`).isVisible(), `${id} visible`);
    }
    assert.equal(await page.getAttribute('#TopicSelectButton', 'aria-expanded'), 'true');

    await tap(page, '#MenuCloseBtn');
    scene = await readScene(page);
    assert.ok(allMenu(scene, true), `closed: ${JSON.stringify(scene.menu)}`);
    assert.equal(await page.getAttribute('#TopicSelectButton', 'aria-expanded'), 'false');

    // Open and close again from the topic-select button alone.
    await tap(page, '#TopicSelectButton');
    assert.ok(allMenu(await readScene(page), false));
    await tap(page, '#MenuCloseBtn');

    await log.fence(page);
    assert.deepEqual(log.lines(from), [], 'the menu logs nothing');
    const after = await readScene(page);
    assert.deepEqual({ ...after, menu: null }, { ...before, menu: null },
      'question, answers, colours and topic stay as they were');
  });

  test('while the menu is open it covers the question screen', async () => {
    const { page } = app;
    await tap(page, '#TopicSelectButton');
    const covered = await page.evaluate(() => {
      const next = document.querySelector('[data-handler="NextButton"]').getBoundingClientRect();
      const hit = document.elementFromPoint(next.x + next.width / 2, next.y + next.height / 2);
      return {
        inert: document.getElementById('QuizScreen').inert,
        onNext: hit?.closest('[data-handler="NextButton"]') != null,
      };
    });
    assert.equal(covered.inert, true);
    assert.equal(covered.onNext, false, 'a tap on Next lands on the menu');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'MenuMetBtn',
      'focus moves into the menu');
    await tap(page, '#MenuCloseBtn');
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'TopicSelectButton',
      'focus returns to the topic-select button');
  });

  for (const bank of ['Met', 'Nav', 'Gen', 'All']) {
    test(`choosing ${bank} relabels, closes the menu and shows a row of that bank`, async () => {
      const { page, log } = app;
      await tap(page, '[data-handler="Answer3Button"]');
      await tap(page, '#TopicSelectButton');
      const from = log.mark();
      await tap(page, TOPIC_BUTTON[bank]);
      const [line] = await log.waitForLines(1, from);
      await log.fence(page);
      assert.deepEqual(log.lines(from), [line], 'a topic choice logs only its draw');
      const index = rolledIndex(line);
      assert.ok(index !== null && index < BANK_ROWS[bank], `${line} in ${bank}`);

      const scene = await readScene(page);
      assert.equal(scene.topic, TOPIC_LABEL[bank]);
      assert.ok(allMenu(scene, true), 'the menu closed');
      assert.deepEqual(colouredAnswers(scene), [], 'answers at rest');
      for (const answer of scene.answers) {
        assert.equal(answer.bg, REST_BG);
        assert.equal(answer.fg, REST_FG);
      }
      if (banks) {
        assert.equal(scene.question, banks[bank][index].question);
        assert.deepEqual(scene.answers.map((a) => a.text), banks[bank][index].answers);
      }
    });
  }
});

describe('a whole cycle of one bank', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('Nav shows each of its 107 rows once, with the reset line before the last draw', async () => {
    const { page, log } = app;
    const rows = BANK_ROWS.Nav;
    await tap(page, '#TopicSelectButton');
    const from = log.mark();
    await tap(page, TOPIC_BUTTON.Nav);
    await log.waitForLines(1, from);
    for (let i = 1; i < rows; i += 1) await tap(page, '[data-handler="NextButton"]');
    const lines = await log.waitForLines(rows + 1, from);
    await log.fence(page);
    assert.equal(log.lines(from).length, rows + 1, 'one line per draw and one reset line');

    const resetAt = lines.indexOf('List of Called Random Numbers Reset');
    assert.equal(resetAt, rows - 1, 'the reset line comes right before the 107th draw');
    const drawn = lines.filter((l) => l !== lines[resetAt]).map(rolledIndex);
    assert.equal(drawn.length, rows);
    assert.ok(drawn.every((i) => i !== null), JSON.stringify(lines));
    assert.deepEqual([...drawn].sort((a, b) => a - b), [...Array(rows).keys()],
      'every row of the bank exactly once');
    if (banks) {
      const scene = await readScene(page);
      assert.equal(scene.question, banks.Nav[drawn[rows - 1]].question);
    }

    // The next cycle starts over: any row may come next, and no reset line.
    const next = log.mark();
    await tap(page, '[data-handler="NextButton"]');
    const [line] = await log.waitForLines(1, next);
    assert.notEqual(rolledIndex(line), null, line);
    assert.deepEqual(log.errors(), []);
    assert.deepEqual(log.pageErrors, []);
  });
});
