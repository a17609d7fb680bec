// Loading as a student meets it: when the quiz's program cannot load, the
// page says what failed and offers "Try again"; it blames the browser only
// when the browser lacks WebAssembly; once the app is cached for offline use
// it says so, once; and a path of the site that is not the app's gets the
// server's answer (or, offline, the app at its start), never a broken page.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { builtPattern,
  closeOwnServer, launchBrowser, openApp, pollPage, startApp,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

function failureText(page) {
  return page.evaluate(() => ({
    shown: !document.getElementById('LoadError').hidden,
    text: document.getElementById('LoadErrorText').textContent,
    retry: !document.getElementById('RetryButton').hidden,
    topic: document.getElementById('TopicSelectButtonText').textContent,
  }));
}

describe('the program does not load', () => {
  for (const file of ['ppl_quiz.wasm']) {
    test(`${file} missing: a plain message, the file named, and Try again that works`, async () => {
      const app = await openApp(browser, { goto: false });
      try {
        const { page, context } = app;
        await context.route(builtPattern(file), (route) => route.fulfill({ status: 404, body: 'gone' }));
        await page.goto(app.url);
        await page.locator('#LoadError').waitFor({ state: 'visible' });
        const failure = await failureText(page);
        assert.match(failure.text, /could not load its program \(ppl_quiz\.wasm\)/);
        assert.doesNotMatch(failure.text, /browser/i, 'not the browser’s fault');
        assert.equal(failure.retry, true);
        assert.notEqual(failure.topic, 'Loading…');
        assert.equal(await page.evaluate(() => document.activeElement?.id), 'RetryButton');

        // The network is back: Try again starts the quiz.
        await context.unroute(builtPattern(file));
        const from = app.log.mark();
        await page.click('#RetryButton');
        await app.log.waitForLine('Total Questions: 401', from);
        assert.equal((await failureText(page)).shown, false);
      } finally {
        await app.context.close();
      }
    });
  }

  test('a browser without WebAssembly is named as the cause, with no Try again', async () => {
    const app = await openApp(browser, { goto: false });
    try {
      await app.context.addInitScript(() => { delete globalThis.WebAssembly; });
      await app.page.goto(app.url);
      await app.page.locator('#LoadError').waitFor({ state: 'visible' });
      const failure = await failureText(app.page);
      assert.match(failure.text, /This browser cannot run the quiz/);
      assert.equal(failure.retry, false);
    } finally {
      await app.context.close();
    }
  });

  test('with the loader itself missing, the page says so after a while and links a reload', async () => {
    const app = await openApp(browser, { goto: false });
    try {
      const { page, context } = app;
      await context.route(builtPattern('main.js'), (route) => route.fulfill({ status: 404, body: 'gone' }));
      await page.goto(app.url);
      await page.locator('.load-stalled').waitFor({ state: 'visible', timeout: 40_000 });
      assert.match(await page.textContent('.load-stalled'), /has not started/);
      assert.equal(await page.getAttribute('.load-stalled a', 'href'), './');
    } finally {
      await app.context.close();
    }
  });
});

describe('offline use', () => {
  test('the page says once, quietly, that the quiz now works offline', async () => {
    const app = await openApp(browser);
    try {
      const { page } = app;
      await page.locator('#OfflineNotice').waitFor({ state: 'visible' });
      assert.equal(await page.textContent('#OfflineNotice'), 'Now works offline.');
      assert.equal(await page.getAttribute('#OfflineNotice', 'role'), 'status');
      // The next visit runs from the cache and says nothing.
      await startApp(app, { reload: true });
      await page.waitForTimeout(500);
      assert.equal(await page.locator('#OfflineNotice').isVisible(), false);
    } finally {
      await app.context.close();
    }
  });

  test('other paths get the server’s answer, or offline the app at its start, never a broken page', async () => {
    const app = await openApp(browser);
    try {
      const { page, context } = app;
      await pollPage(page, () => navigator.serviceWorker.controller !== null, null,
        'the service worker in control');
      for (const other of ['foo/bar', 'icons/', 'foo/index.html']) {
        const response = await page.goto(new URL(other, app.url).href);
        assert.equal(response.status(), 404, `${other}: the server's 404`);
        assert.equal(await page.locator('#QuizScreen').count(), 0, `${other}: not the app's page`);
      }
      await context.setOffline(true);
      const from = app.log.mark();
      await page.goto(new URL('foo/bar', app.url).href);
      await app.log.waitForLine('Total Questions: 401', from);
      assert.equal(page.url(), app.url, 'sent to the start URL');
      assert.deepEqual(app.log.errors(from), []);
      await context.setOffline(false);
    } finally {
      await app.context.close();
    }
  });
});
