// Exit and Back.  Exit closes the window wherever the browser lets a script
// close it: in a window with no page before the app (as an installed app's
// window opens), also after the menu has been opened and closed, since the
// menu takes no history entry where close requests exist.  Where the window
// cannot close, the ended screen says so plainly and one Back leaves the
// app.  Each case runs with the menu hearing Back through a close request
// (this Chromium) and through a history entry (a browser without
// CloseWatcher).

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  PHONE, appUrl, closeOwnServer, launchBrowser, openApp, startApp, tap, tapThatMayClose,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const withoutCloseRequests = () => { delete window.CloseWatcher; };

// A window that opens straight at the app, with nothing before it in its
// history, as an installed app's window does (a page that the test opens
// starts at about:blank, which would be a page before the app).
async function openFreshWindow({ closeRequests }) {
  const context = await browser.newContext(PHONE);
  if (!closeRequests) await context.addInitScript(withoutCloseRequests);
  const probe = await context.newPage();
  const session = await context.newCDPSession(probe);
  const { targetInfo } = await session.send('Target.getTargetInfo');
  await probe.close();
  const opened = context.waitForEvent('page');
  const browserSession = await browser.newBrowserCDPSession();
  await browserSession.send('Target.createTarget',
    { url: await appUrl(), browserContextId: targetInfo.browserContextId });
  await browserSession.detach();
  const page = await opened;
  await page.waitForFunction(
    () => document.getElementById('TopicSelectButtonText')?.textContent === 'Active Topic: All');
  return { context, page };
}

// A tab in which the student came to the app from another page.
async function openAfterAnotherPage({ closeRequests }) {
  const app = await openApp(browser, { goto: false });
  if (!closeRequests) await app.context.addInitScript(withoutCloseRequests);
  const previous = new URL('manifest.webmanifest', app.url).href;
  await app.page.goto(previous);
  await startApp(app);
  return { ...app, previous };
}

// Opens and closes the menu once, then opens it and taps Exit.
async function exitThroughTheMenu(page) {
  await tap(page, '#TopicSelectButton');
  await tap(page, '#MenuCloseBtn');
  await tap(page, '#TopicSelectButton');
  await tapThatMayClose(page, '#MenuExitButton');
}

// The ended screen of a window that stayed open: it says why, plainly.
async function assertStaysOpenSaid(page) {
  await page.locator('#EndedScreen').waitFor({ state: 'visible' });
  await page.locator('#EndedStaysOpen').waitFor({ state: 'visible' });
  assert.match(await page.textContent('#EndedStaysOpen'), /close it yourself, or press Back/);
}

for (const closeRequests of [true, false]) {
  const path = closeRequests ? 'close requests' : 'a history entry';
  describe(`exit, the menu hearing Back through ${path}`, () => {
    test('in a window with nothing before the app, the window closes where the browser allows it', async () => {
      const { context, page } = await openFreshWindow({ closeRequests });
      try {
        const closed = new Promise((resolve) => { page.once('close', () => resolve(true)); });
        await exitThroughTheMenu(page);
        const outcome = await Promise.race([closed,
          page.locator('#EndedScreen').waitFor({ state: 'visible' }).then(() => false)]);
        if (closeRequests) {
          assert.equal(outcome, true, 'the window closed');
        } else if (!outcome) {
          // The menu's history entry, left before closing, still counts in
          // this browser: the window stays, and says so; the app's entry is
          // the first, so one Back leaves the app.
          await assertStaysOpenSaid(page);
          assert.equal(await page.evaluate(() => navigation.currentEntry.index), 0);
        }
      } finally {
        await context.close();
      }
    });

    test('in a tab that came from another page, the ended screen says so and one Back leaves', async () => {
      const app = await openAfterAnotherPage({ closeRequests });
      try {
        const { page } = app;
        await exitThroughTheMenu(page);
        await assertStaysOpenSaid(page);
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'EndedTitle');
        await page.goBack();
        await page.waitForURL(app.previous);
      } finally {
        await app.context.close();
      }
    });
  });
}
