// Which question this is: the line above Next names the row on screen as an
// instructor finds it in the tables and in bankdump's spreadsheet, its topic
// bank and its row number there ("Met 50"), also for a row of the combined
// bank.  Checked against bankdump's CSV over a whole cycle of the combined
// bank and for rows of each topic bank.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, NO_BANKS, TOPIC_BANKS, TOPIC_BUTTON, closeOwnServer, launchBrowser, loadBanks, openApp,
  readScene, tap,
} from './lib/harness.mjs';
import { axNode } from './lib/ax.mjs';
import { everyRow, pressFor, shownIndex } from './lib/rows.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();

// The topic row that the reference on screen names, checked to be the row
// on screen, text for text.
function namedRow(scene) {
  const match = /^(Met|Nav|Gen) (\d+)$/.exec(scene.reference);
  assert.ok(match, `a reference of a topic bank and a row: ${JSON.stringify(scene.reference)}`);
  const row = banks[match[1]][Number(match[2])];
  assert.ok(row, `${scene.reference} is a row of ${match[1]}.csv`);
  assert.equal(scene.question, row.question, scene.reference);
  assert.deepEqual(scene.answers.map((a) => a.text), row.answers, scene.reference);
  return { bank: match[1], index: Number(match[2]), row };
}

describe('the row’s reference', { skip: !banks && NO_BANKS }, () => {
  test('every row of the combined bank names the topic row that it repeats', { timeout: 300_000 }, async () => {
    const app = await openApp(browser, { contextOptions: { reducedMotion: 'reduce' } });
    try {
      const named = new Set();
      await everyRow(app, BANK_ROWS.All, async (index) => {
        const scene = await readScene(app.page);
        const { bank, index: topicIndex, row } = namedRow(scene);
        assert.equal(row.explanation, banks.All[index].explanation, `All ${index}`);
        assert.deepEqual(row.notes, banks.All[index].notes, `All ${index}`);
        named.add(`${bank} ${topicIndex}`);
      });
      // Each of the 401 combined rows names a different topic row.
      assert.equal(named.size, BANK_ROWS.All);
      for (const bank of TOPIC_BANKS) {
        assert.equal([...named].filter((r) => r.startsWith(`${bank} `)).length, BANK_ROWS[bank], bank);
      }
    } finally {
      await app.context.close();
    }
  });

  test('a topic bank’s row names itself, quietly and for a screen reader too', async () => {
    const app = await openApp(browser);
    try {
      const { page, log } = app;
      for (const bank of TOPIC_BANKS) {
        await tap(page, '#TopicSelectButton');
        await tap(page, TOPIC_BUTTON[bank]);
        for (let draw = 0; draw < 3; draw += 1) {
          if (draw > 0) await pressFor(page, log, 'n');
          const scene = await readScene(page);
          assert.equal(scene.reference, `${bank} ${shownIndex(log)}`);
          namedRow(scene);
        }
      }
      const node = await axNode(page, '#RowReference');
      assert.equal(node.name, `Question reference ${(await readScene(page)).reference}`);
      // Quiet: smaller and softer than the question's text.
      const look = await page.evaluate(() => {
        const size = (id) => parseFloat(getComputedStyle(document.getElementById(id)).fontSize);
        return { reference: size('RowReference'), question: size('QuestionText') };
      });
      assert.ok(look.reference < look.question, JSON.stringify(look));
    } finally {
      await app.context.close();
    }
  });
});
