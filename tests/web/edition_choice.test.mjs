// Which edition opens, and keeping it: a phone whose first preferred
// language is French opens the French edition at the site's address, any
// other the English one; the address carries the choice (fr/ for French,
// ?lang=en for English), so a reload keeps it and nothing is stored; the
// menu offers the other edition in one tap, leaving no history entry
// behind; each edition's installed app opens in that edition, offline too.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import { builtName,
  FRENCH_DIR, FRENCH_TOPIC_LABEL, TOPIC_LABEL, appUrl, closeOwnServer, launchBrowser, openApp,
  pollPage, readScene, rolledIndex, screenshot, startApp, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

// A phone whose preferred languages are `languages`, in order.
function phoneSpeaking(languages) {
  return {
    contextOptions: { locale: languages[0] },
    async prepare(context) {
      await context.addInitScript((list) => {
        Object.defineProperty(Navigator.prototype, 'languages', { get: () => list, configurable: true });
      }, languages);
    },
  };
}

async function openPhone(languages, { path = '', closeRequests = true } = {}) {
  const phone = phoneSpeaking(languages);
  const app = await openApp(browser, { contextOptions: phone.contextOptions, goto: false });
  await phone.prepare(app.context);
  if (!closeRequests) await app.context.addInitScript(() => { delete window.CloseWatcher; });
  app.url = new URL(path, app.url).href;
  return app;
}

// The edition on screen: its folder, the page's language and the topic
// label, which the quiz itself sets.
async function editionShown(page) {
  const base = await appUrl();
  const url = new URL(page.url());
  return {
    path: url.pathname.slice(new URL(base).pathname.length) + url.search,
    lang: await page.evaluate(() => document.documentElement.lang),
    label: (await readScene(page)).topic,
  };
}

const ENGLISH = { lang: 'en', label: TOPIC_LABEL.All };
const FRENCH = { lang: 'fr-CA', label: FRENCH_TOPIC_LABEL.All };

describe('which edition opens', () => {
  const cases = [
    { languages: ['fr-CA'], path: '', opens: FRENCH, at: FRENCH_DIR },
    { languages: ['fr'], path: '', opens: FRENCH, at: FRENCH_DIR },
    { languages: ['fr-FR', 'en-CA'], path: '', opens: FRENCH, at: FRENCH_DIR },
    { languages: ['en-CA', 'fr-CA'], path: '', opens: ENGLISH, at: '' },
    { languages: ['en-US'], path: '', opens: ENGLISH, at: '' },
    { languages: ['de-DE', 'fr-CA'], path: '', opens: ENGLISH, at: '' },
    { languages: ['fr-CA'], path: '?lang=en', opens: ENGLISH, at: '?lang=en' },
    { languages: ['en-CA'], path: '?lang=fr', opens: FRENCH, at: FRENCH_DIR },
    { languages: ['en-CA'], path: FRENCH_DIR, opens: FRENCH, at: FRENCH_DIR },
  ];
  for (const { languages, path, opens, at } of cases) {
    test(`a phone set to ${languages.join(', ')} at "${path || './'}" opens ${opens.lang}`, async () => {
      const app = await openPhone(languages, { path });
      try {
        const asked = [];
        app.page.on('request', (request) => asked.push(new URL(request.url()).pathname));
        await startApp(app);
        assert.deepEqual(await editionShown(app.page), { path: at, ...opens });
        // Each edition waits for its own module only: a French phone sent
        // from the site's address never fetches the English module.
        const base = new URL(await appUrl()).pathname;
        const modules = asked.filter((p) => /\/ppl_quiz\.[0-9a-f]+\.wasm$/.test(p));
        assert.deepEqual(modules, [`${base}${builtName('ppl_quiz.wasm', opens === FRENCH ? FRENCH_DIR : '')}`]);
        assert.deepEqual(app.log.errors(), []);
        assert.deepEqual(app.log.pageErrors, []);
      } finally {
        await app.context.close();
      }
    });
  }
});

// Opens the menu and taps the other edition; resolves once that edition's
// quiz has started.
async function switchEdition(app) {
  const { page, log } = app;
  await tap(page, '#TopicSelectButton');
  const from = log.mark();
  await tap(page, '#EditionSwitch');
  await log.waitFor((e) => e.text.startsWith('Total Questions: '), from, 'the other edition\'s start');
  await page.waitForFunction(() => document.getElementById('QuizScreen')?.dataset.teaching !== 'loading');
}

describe('the menu offers the other edition', () => {
  test('in its own language, one tap away, and each way back and forth', async () => {
    const app = await openPhone(['en-CA']);
    try {
      const { page } = app;
      await startApp(app);
      await tap(page, '#TopicSelectButton');
      const offer = async () => page.evaluate(() => {
        const link = document.getElementById('EditionSwitch');
        return { text: link.textContent, lang: link.lang, visible: link.checkVisibility() };
      });
      assert.deepEqual(await offer(), { text: 'Français', lang: 'fr-CA', visible: true });
      await screenshot(page, 'menu-open-english-offers-french');
      await tap(page, '#MenuCloseBtn');

      await switchEdition(app);
      assert.deepEqual(await editionShown(page), { path: FRENCH_DIR, ...FRENCH });
      const scene = await readScene(page);
      assert.equal(scene.menuOpen, false, 'the new edition starts with the menu closed');
      assert.match(scene.place, /^1 sur 401$/);
      await tap(page, '#TopicSelectButton');
      assert.deepEqual(await offer(), { text: 'English', lang: 'en', visible: true });
      await screenshot(page, 'menu-open-french-offers-english');
      await tap(page, '#MenuCloseBtn');

      await switchEdition(app);
      assert.deepEqual(await editionShown(page), { path: '?lang=en', ...ENGLISH });
      assert.deepEqual(app.log.errors(), []);
    } finally {
      await app.context.close();
    }
  });

  for (const closeRequests of [true, false]) {
    test(`takes the page's place in the history (${closeRequests ? 'close requests'
      : 'a history entry for the menu'}): one Back then leaves the app`, async () => {
      const app = await openPhone(['en-CA'], { closeRequests });
      try {
        const { page } = app;
        const previous = new URL('manifest.webmanifest', app.url).href;
        await page.goto(previous);
        await startApp(app);
        const length = await page.evaluate(() => history.length);
        await switchEdition(app);
        await switchEdition(app);
        // With close requests the menu adds no entry, and neither does the
        // switch; where the menu added one, it is left behind the page
        // (Back has taken it), and the next menu's entry replaces it.
        if (closeRequests) assert.equal(await page.evaluate(() => history.length), length);
        await page.goBack();
        await page.waitForURL(previous);
      } finally {
        await app.context.close();
      }
    });
  }
});

describe('a reload keeps the edition', () => {
  const cases = [
    { languages: ['fr-CA'], switches: 0, keeps: FRENCH, at: FRENCH_DIR },
    { languages: ['fr-CA'], switches: 1, keeps: ENGLISH, at: '?lang=en' },
    { languages: ['en-CA'], switches: 0, keeps: ENGLISH, at: '' },
    { languages: ['en-CA'], switches: 1, keeps: FRENCH, at: FRENCH_DIR },
  ];
  for (const { languages, switches, keeps, at } of cases) {
    test(`a phone set to ${languages[0]}, ${switches ? 'after the switch' : 'as opened'}: ${keeps.lang}`, async () => {
      const app = await openPhone(languages);
      try {
        await startApp(app);
        for (let i = 0; i < switches; i += 1) await switchEdition(app);
        await startApp(app, { reload: true });
        assert.deepEqual(await editionShown(app.page), { path: at, ...keeps });
        // Nothing is stored: the choice lives in the address alone.
        const stored = await app.page.evaluate(async () => ({
          local: localStorage.length,
          session: sessionStorage.length,
          cookies: document.cookie,
        }));
        assert.deepEqual(stored, { local: 0, session: 0, cookies: '' });
      } finally {
        await app.context.close();
      }
    });
  }
});

// The manifest that the page of `app` links, with its addresses resolved.
async function linkedManifest(page) {
  const href = await page.evaluate(() => document.querySelector('link[rel="manifest"]').href);
  const manifest = await (await page.request.get(href)).json();
  const resolve = (address) => new URL(address, href).href;
  return {
    ...manifest,
    href,
    start: resolve(manifest.start_url),
    scope: resolve(manifest.scope),
    icons: manifest.icons.map((icon) => resolve(icon.src)),
  };
}

describe('each edition installed', () => {
  test('its manifest names it in its language and starts it at its own address', async () => {
    const base = await appUrl();
    const manifests = {};
    for (const [edition, path] of [['en', ''], ['fr', FRENCH_DIR]]) {
      const app = await openPhone([edition === 'fr' ? 'fr-CA' : 'en-CA'], { path });
      try {
        await startApp(app, { teaching: false });
        manifests[edition] = await linkedManifest(app.page);
        for (const icon of manifests[edition].icons) {
          const png = await app.page.request.get(icon);
          assert.equal(png.status(), 200, icon);
        }
      } finally {
        await app.context.close();
      }
    }
    const { en, fr } = manifests;
    assert.equal(en.lang, 'en');
    assert.equal(fr.lang, 'fr-CA');
    assert.equal(fr.name, 'Entraînement à l’examen PPL');
    assert.equal(fr.short_name, 'Examen PPL');
    assert.match(fr.description, /^Exercez-vous aux questions à choix multiple/);
    assert.equal(en.name, 'PPL Exam Drill');
    assert.equal(fr.start, new URL(FRENCH_DIR, base).href);
    assert.equal(en.start, new URL('?lang=en', base).href);
    // Both editions lie in both apps' scope, so the menu's switch stays in
    // the installed app's window; they are two apps.
    assert.equal(fr.scope, base);
    assert.equal(en.scope, base);
    assert.notEqual(fr.id, en.id);
  });

  for (const [edition, phone, path] of [['fr', 'en-CA', FRENCH_DIR], ['en', 'fr-CA', '?lang=en']]) {
    test(`the ${edition} app starts in its edition with no network, on a phone set to ${phone},`
      + ' and the switch works offline too', async () => {
      const app = await openPhone([phone], { path });
      try {
        const { page, context, log } = app;
        await startApp(app);
        const { start } = await linkedManifest(page);
        await pollPage(page, () => navigator.serviceWorker.controller !== null, null, 'the service worker');
        await pollPage(page, async () => {
          const names = await caches.keys();
          return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 10;
        }, null, 'the cache');

        await context.setOffline(true);
        // A launch of the installed app: its start address.
        const from = log.mark();
        await page.goto(start);
        await log.waitFor((e) => e.text === 'Total Questions: 401', from, 'the start-up offline');
        const shown = await editionShown(page);
        assert.equal(shown.lang, edition === 'fr' ? 'fr-CA' : 'en');
        assert.equal(shown.label, edition === 'fr' ? FRENCH.label : ENGLISH.label);
        const next = log.mark();
        await tap(page, '[data-handler="NextButton"]');
        await log.waitFor((e) => rolledIndex(e.text) !== null, next, 'a draw offline');

        // Offline, a path in the French edition's folder that is not the
        // app's leads to that edition's start (any other path to the site's
        // start, as the English tests check).
        if (edition === 'fr') {
          const lost = log.mark();
          await page.goto(new URL('no-such-page', start).href);
          await log.waitFor((e) => e.text === 'Total Questions: 401', lost, 'the edition\'s start offline');
          assert.equal(page.url(), start);
        }

        await switchEdition(app);
        assert.equal((await editionShown(page)).lang, edition === 'fr' ? 'en' : 'fr-CA');
        assert.notEqual((await readScene(page)).question, '');
        await page.waitForFunction(() => document.getElementById('QuizScreen').dataset.teaching === 'ready');
        assert.deepEqual(log.errors(), []);
        await context.setOffline(false);
      } finally {
        await app.context.close();
      }
    });
  }
});
