// The built site served by Debian's nginx with the configuration that the
// build wrote (build/wasm/deploy/nginx-site.conf), as a school would publish
// it: a student's start-up, answer, offline and failed-load paths work as
// they do against serve.mjs, and every file carries the headers of the one
// list (ui/site/headers.mjs), as it does from serve.mjs.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { checkDeployment } from '../../tools/check_deploy.mjs';
import {
  NO_BANKS, RESULTS_DIR, SITE_DIR, appUrl, builtPattern, closeOwnServer, launchBrowser,
  loadBanks, openApp, pollPage, readScene, startApp, tap,
} from './lib/harness.mjs';
import { nginxBinary, startNginx } from './lib/nginx.mjs';

const SITE_CONFIG = path.join(path.dirname(SITE_DIR), 'deploy', 'nginx-site.conf');
const banks = loadBanks();

let browser;
let nginx;
before(async () => {
  browser = await launchBrowser();
  nginx = await startNginx(SITE_CONFIG);
});
after(async () => {
  await browser?.close();
  await nginx?.close();
  await closeOwnServer();
});

async function openOnNginx() {
  const app = await openApp(browser, { goto: false });
  app.url = nginx.url;
  return app;
}

describe('served by nginx', { skip: !nginxBinary() && 'no nginx' }, () => {
  test('the configuration is the build\'s, for this very site', () => {
    const config = fs.readFileSync(SITE_CONFIG, 'utf8');
    assert.match(config, new RegExp(`^\\s*root ${SITE_DIR.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')};$`, 'm'));
    assert.match(config, /gzip_static on;/);
    assert.match(config, /brotli_static on;/);
  });

  test('every file carries the headers of the list, as from serve.mjs', async () => {
    const fromNginx = await checkDeployment(nginx.url, SITE_DIR);
    const fromServe = await checkDeployment(await appUrl(), SITE_DIR);
    assert.deepEqual(fromNginx, []);
    assert.deepEqual(fromServe, []);
    // The headers of each file as nginx sends them, for the record.
    const lines = [];
    for (const file of ['', 'index.html', 'sw.js', 'manifest.webmanifest', 'icons/icon-192.png',
      ...fs.readdirSync(SITE_DIR).filter((f) => /\.[0-9a-f]{12}\./.test(f) && !/\.(br|gz)$/.test(f))]) {
      const response = await fetch(new URL(file, nginx.url), { headers: { 'accept-encoding': 'br, gzip' } });
      await response.arrayBuffer();
      lines.push(`/${file}  ${response.status}`,
        ...[...response.headers].filter(([name]) => name !== 'date').map(([n, v]) => `  ${n}: ${v}`), '');
    }
    fs.mkdirSync(RESULTS_DIR, { recursive: true });
    fs.writeFileSync(path.join(RESULTS_DIR, 'nginx-headers.txt'), `${lines.join('\n')}\n`);
  });

  test('start-up, and the right answer with its explanation', { skip: !banks && NO_BANKS }, async () => {
    const app = await openOnNginx();
    try {
      await startApp(app);
      const { reference } = await readScene(app.page);
      const [bank, row] = reference.split(' ');
      const { key, explanation } = banks[bank][Number(row)];
      await tap(app.page, `[data-handler="Answer${key}Button"]`);
      const scene = await readScene(app.page);
      assert.equal(scene.answers[key - 1].state, 'right');
      assert.equal(scene.explanation, explanation);
      assert.deepEqual(app.log.errors(), []);
    } finally {
      await app.context.close();
    }
  });

  test('offline, the reload comes from the service worker', async () => {
    const app = await openOnNginx();
    try {
      const { page, context } = app;
      await startApp(app);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 60_000 });
      await pollPage(page, async () => (await caches.keys()).length > 0, null, 'the offline cache');
      await context.setOffline(true);
      await startApp(app, { reload: true });
      assert.equal(await page.evaluate(() => document.getElementById('LoadError').hidden), true);
      await context.setOffline(false);
    } finally {
      await app.context.close();
    }
  });

  test('a failed load, then Try again', async () => {
    const app = await openOnNginx();
    try {
      const { page, context } = app;
      await context.route(builtPattern('ppl_quiz.wasm'), (route) => route.fulfill({ status: 404, body: 'gone' }));
      await page.goto(app.url);
      await page.locator('#LoadError').waitFor({ state: 'visible' });
      assert.match(await page.textContent('#LoadErrorText'), /ppl_quiz\.wasm/);
      await context.unroute(builtPattern('ppl_quiz.wasm'));
      const from = app.log.mark();
      await page.click('#RetryButton');
      await app.log.waitForLine('Total Questions: 401', from);
    } finally {
      await app.context.close();
    }
  });
});

