// Bringing rows of a bank onto the screen through the app itself: the row
// on screen from the log, a key press and the line it logs, one pass
// through a whole cycle, and one row sought out by drawing until it comes.

import assert from 'node:assert/strict';

import { BANK_ROWS, TOPIC_BUTTON, rolledIndex, tap } from './harness.mjs';

// The row index on screen: that of the last draw line in the log.
export function shownIndex(log) {
  return log.lines().map(rolledIndex).filter((i) => i !== null).at(-1);
}

// Presses `key` and waits for the verdict or draw line that it brings.
export async function pressFor(page, log, key) {
  const from = log.mark();
  await page.keyboard.press(key);
  const at = await log.waitFor((e) => e.type === 'log'
    && (e.text === 'Correct' || e.text === 'Wrong' || rolledIndex(e.text) !== null), from,
  `the line of key ${key}`);
  return log.entries[at].text;
}

// One pass through the active bank's cycle of `count` rows, starting with
// the row on screen (the first of a cycle: right after start-up or a topic
// choice): `visit(index)` runs for each row, then N draws the next.
export async function everyRow({ page, log }, count, visit) {
  const seen = new Set();
  for (let draw = 0; draw < count; draw += 1) {
    if (draw > 0) await pressFor(page, log, 'n');
    const index = shownIndex(log);
    assert.ok(!seen.has(index), `row ${index} came twice in one cycle`);
    seen.add(index);
    await visit(index, draw);
  }
  assert.equal(seen.size, count, 'one whole cycle');
}

// Chooses `bank` in the menu and draws until row `index` is on screen.
export async function bringUp({ page, log }, bank, index) {
  await tap(page, '#TopicSelectButton');
  const from = log.mark();
  await tap(page, TOPIC_BUTTON[bank]);
  await log.waitFor((e) => rolledIndex(e.text) !== null, from, 'the topic’s first draw');
  for (let draws = 0; shownIndex(log) !== index; draws += 1) {
    assert.ok(draws < BANK_ROWS[bank], `row ${index} of ${bank} comes up within one cycle`);
    await pressFor(page, log, 'n');
  }
}
