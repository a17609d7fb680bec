// The draw comes straight from the browser's cryptographic source, one
// 32-bit word at a time: a word from the top of the range, past the last
// whole run of N results, would favour the low rows, so it is drawn again;
// every other word gives its remainder.  The page's words are scripted here
// and the start-up draw over the 401 rows of the combined bank is read from
// its log line.  (2^32 = 10,710,805 x 401 + 256, so the top 256 words are
// the ones drawn again.)

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { closeOwnServer, launchBrowser, openApp, rolledIndex, startApp } from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const TOP = 0xffffffff;
const CASES = [
  { name: 'the top word is drawn again', words: [TOP, 7], row: 7 },
  { name: 'the first word past the last whole run is drawn again', words: [TOP - 254, 3], row: 3 },
  { name: 'the last word of the last whole run is kept', words: [TOP - 255], row: 400 },
  { name: 'a word gives its remainder', words: [401 * 5 + 12], row: 12 },
];

describe('the start-up draw from the page’s random words', () => {
  for (const { name, words, row } of CASES) {
    test(name, async () => {
      const app = await openApp(browser, { goto: false });
      try {
        await app.context.addInitScript((scripted) => {
          const real = crypto.getRandomValues.bind(crypto);
          crypto.getRandomValues = (array) => {
            if (scripted.length > 0 && array instanceof Uint32Array && array.length === 1) {
              array[0] = scripted.shift();
              return array;
            }
            return real(array);
          };
        }, words);
        const from = await startApp(app, { teaching: false });
        const [rolled] = app.log.lines(from);
        assert.equal(rolledIndex(rolled), row, rolled);
      } finally {
        await app.context.close();
      }
    });
  }
});
