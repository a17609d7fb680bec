// The teaching file is bound to the module of its own build: the page
// fetches it by its content name with the integrity hash that the build
// recorded, and takes it only when it was written for the module's cells.
// Another build's file, or a changed one, served under the expected name,
// is refused as a failed fetch is ("Explanations not loaded."), and no row
// shows a text that was not written for it.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { checkedTeaching } from '../../ui/page/teaching.js';
import {
  NO_BANKS, SITE_DIR, builtName, builtPattern, closeOwnServer, launchBrowser, loadBanks, openApp,
  pollPage, readScene, startApp, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();
const englishFile = () => fs.readFileSync(path.join(SITE_DIR, builtName('teaching.json')));
const frenchFile = () => fs.readFileSync(path.join(SITE_DIR, builtName('teaching.json', 'fr/')));

// The English teaching file with one explanation reworded: the same shape,
// the same cells' fingerprint, other bytes.
function changedFile() {
  const data = JSON.parse(englishFile());
  data.Met[0][0] = `${data.Met[0][0]}  (edited on the way)`;
  return Buffer.from(JSON.stringify(data));
}

const SWAPS = {
  'another build\'s teaching file (the French tables\')': frenchFile,
  'a changed teaching file': changedFile,
};

describe('a teaching file that is not the build\'s own is refused', () => {
  for (const [name, body] of Object.entries(SWAPS)) {
    test(name, { skip: !banks && NO_BANKS }, async () => {
      const app = await openApp(browser, { goto: false });
      try {
        const { page, context } = app;
        await context.route(builtPattern('teaching.json'), (route) => route.fulfill({
          status: 200, contentType: 'application/json; charset=utf-8', body: body(),
        }));
        await startApp(app);
        await pollPage(page, () => document.getElementById('QuizScreen').dataset.teaching === 'failed',
          null, 'the refusal');
        assert.equal(await page.textContent('#OfflineNotice'), 'Explanations not loaded.');

        // The quiz goes on, and the right answer shows no text at all.
        const { reference } = await readScene(page);
        const [bank, row] = reference.split(' ');
        const key = banks[bank][Number(row)].key;
        await tap(page, `[data-handler="Answer${key}Button"]`);
        const scene = await readScene(page);
        assert.equal(scene.answers[key - 1].state, 'right');
        assert.equal(scene.explanation, '');
        assert.equal(scene.announcer, 'Correct');
      } finally {
        await app.context.close();
      }
    });
  }
});

// The page's own check, after the browser's: a file whose shape is right but
// whose cells' fingerprint is another module's.
describe('the cells\' fingerprint', () => {
  const quiz = { cellsDigest: () => '0123456789abcdef' };
  const rows = [['why', 'a', '', 'c', 'd']];
  const file = (cells) => ({ Met: rows, Nav: rows, Gen: rows, cells });
  const cases = [
    ['the module\'s own', file('0123456789abcdef'), true],
    ['another module\'s', file('fedcba9876543210'), false],
    ['none', file(undefined), false],
    ['a number', file(81985529216486895), false],
  ];
  for (const [name, data, taken] of cases) {
    test(`${name}: ${taken ? 'taken' : 'refused'}`, () => {
      assert.equal(checkedTeaching(data, quiz) !== null, taken);
    });
  }
});
