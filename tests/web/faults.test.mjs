// The fault boundary in the browser: a scene that leaves a widget unbound or
// names a handler that does not exist.  The error goes to console.error, the
// steps before it stay done, and the app goes on taking taps.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  MENU_OBJECTS, closeOwnServer, launchBrowser, openApp, readScene, rolledIndex,
  tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

// Serves the scene with `edit` applied to index.html.
async function openEditedScene(edit) {
  const app = await openApp(browser, { goto: false });
  await app.context.route(/\/(index\.html)?(\?.*)?$/, async (route) => {
    const response = await route.fetch();
    const html = await response.text();
    const edited = edit(html);
    assert.notEqual(edited, html, 'the edit changed the scene');
    await route.fulfill({ response, body: edited });
  });
  const from = app.log.mark();
  await app.page.goto(app.url);
  return { app, from };
}

test('an unbound answer label: the handler stops at it, logs the error, and the app goes on', async () => {
  const { app } = await openEditedScene((html) => html.replace(' id="Answer3Text"', ''));
  try {
    const { page, log } = app;
    // Start-up draws and logs, then stops where it first needs the label.
    await log.waitFor((e) => e.type === 'error' && e.text.startsWith('start-up stopped'), 0, 'the start-up error');
    assert.ok(log.errors().includes('scene has no element with id Answer3Text'), JSON.stringify(log.errors()));
    assert.ok(log.errors().some((e) => e === 'start-up stopped: widget reference Answer3Text is not bound'),
      JSON.stringify(log.errors()));
    assert.notEqual(rolledIndex(log.lines()[0]), null, 'the draw before the fault stays done');
    assert.ok(!log.lines().some((l) => l.startsWith('Total Questions: ')), 'start-up stopped early');

    // Next draws (that step is before the fault), then stops at the colours.
    const from = log.mark();
    await tap(page, '[data-handler="NextButton"]');
    await log.waitFor((e) => e.type === 'error' && e.text.startsWith('NextButton stopped'), from, 'the Next error');
    assert.notEqual(rolledIndex(log.lines(from)[0]), null);
    assert.equal(log.errors(from)[0], 'NextButton stopped: widget reference Answer3Text is not bound');

    // The menu needs no answer label: it works as ever.
    const menuFrom = log.mark();
    await tap(page, '#TopicSelectButton');
    const hidden = await page.evaluate(
      (ids) => ids.map((id) => document.getElementById(id).hidden), MENU_OBJECTS);
    assert.ok(hidden.every((h) => h === false), 'the menu opened');
    await tap(page, '#MenuCloseBtn');
    await log.fence(page);
    assert.deepEqual(log.errors(menuFrom), []);
    assert.deepEqual(log.pageErrors, [], 'a fault is no page error');
  } finally {
    await app.context.close();
  }
});

test('a control that names no handler is reported and the rest of the scene works', async () => {
  const { app } = await openEditedScene(
    (html) => html.replace('data-handler="GenTopicButton"', 'data-handler="GeneralTopicButton"'));
  try {
    const { page, log } = app;
    await log.waitForLine('Total Questions: 401', 0);
    assert.deepEqual(log.errors(), [
      'scene control names no handler of the quiz: GeneralTopicButton',
      'scene has no control for handler GenTopicButton',
    ]);
    await tap(page, '#TopicSelectButton');
    const from = log.mark();
    await tap(page, '#MenuGenBtn');
    await log.fence(page);
    assert.deepEqual(log.lines(from), [], 'the unbound control does nothing');
    await tap(page, '#MenuNavBtn');
    assert.equal((await readScene(page)).topic, 'Active Topic: Nav');
    assert.deepEqual(log.pageErrors, []);
  } finally {
    await app.context.close();
  }
});

// A name longer than any handler's comes across cut short (the quiz reads at
// most 63 bytes of it), and so matches no handler, even when its start is
// a handler's name.
test('a control whose handler name is too long is reported, cut short', async () => {
  const long = `NextButton${'x'.repeat(90)}`;
  const { app } = await openEditedScene(
    (html) => html.replace('data-handler="NextButton"', `data-handler="${long}"`));
  try {
    await app.log.waitForLine('Total Questions: 401', 0);
    assert.deepEqual(app.log.errors(), [
      `scene control names no handler of the quiz: ${long.slice(0, 63)}`,
      'scene has no control for handler NextButton',
    ]);
  } finally {
    await app.context.close();
  }
});
