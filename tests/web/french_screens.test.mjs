// The French edition through its own screens: every text that the page
// shows or speaks in French, in Canadian French typography and shown by the
// page's fonts, with no text of the English edition; the topics whose
// French table is not written marked "en anglais" and their rows in
// English; a right answer's explanation and a wrong answer's note in view
// at the four screen sizes; axe on every French screen; the top bar at 200%
// text; and each edition's module and teaching text holding its own tables.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import * as english from '../../ui/page/edition_en.js';
import { builtName, builtPattern,
  BANK_ROWS, FRENCH_DIR, FRENCH_TOPIC_LABEL, NO_BANKS, SITE_DIR, TOPIC_BANKS, TOPIC_BUTTON,
  appUrl, assertAccessible, closeOwnServer, launchBrowser, loadBanks, openApp, readScene,
  screenshot, startApp, tap,
} from './lib/harness.mjs';
import { frenchFaults } from './lib/french_typography.mjs';
import { SIZES, brokenWords, feedbackView, settle } from './lib/layout.mjs';
import { bringUp, pressFor, shownIndex } from './lib/rows.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks('en');
const frenchBanks = loadBanks('fr');
const LETTERS = 'abcd';

// A French phone at the French edition.
function openFrench(options = {}) {
  const { contextOptions = {}, ...rest } = options;
  return openApp(browser, { path: FRENCH_DIR, contextOptions: { locale: 'fr-CA', ...contextOptions }, ...rest });
}

// Whether the French edition carries topic `bank`'s English table (its
// French one not yet written): its rows are the English rows, cell for cell.
const carriedInEnglish = (bank) => JSON.stringify(frenchBanks[bank]) === JSON.stringify(banks[bank]);

// The texts of the page that are its own (not the tables'), as a student
// meets them: every text node, the title, and what is said in attributes.
function pageTexts(page) {
  return page.evaluate(() => {
    const table = ['QuestionText', 'Answer1Text', 'Answer2Text', 'Answer3Text', 'Answer4Text',
      'ExplanationText', 'Announcer'].map((id) => document.getElementById(id));
    const texts = [document.title];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (table.some((el) => el?.contains(node)) || node.parentElement.closest('script')) continue;
      // With scripts on, what a <noscript> holds is its markup as text.
      const text = node.parentElement.closest('noscript') ? node.data.replace(/<[^>]*>/g, '') : node.data;
      if (text.trim()) texts.push(text.trim());
    }
    for (const el of document.querySelectorAll('[aria-label], [data-active-word], meta[name="description"]')) {
      texts.push(el.getAttribute('aria-label') ?? el.getAttribute('data-active-word') ?? el.content);
    }
    return texts.filter(Boolean);
  });
}

// The English edition's own texts, of four characters or more, to look for
// on the French screens.
function englishTexts() {
  const out = new Set();
  const walk = (value) => {
    if (typeof value === 'string') out.add(value);
    else if (typeof value === 'function') walk(value.length === 2 ? value(12, 401) : value('b'));
    else if (value && typeof value === 'object') Object.values(value).forEach(walk);
  };
  for (const [name, value] of Object.entries(english)) {
    if (name !== 'EDITION' && name !== 'SITE_ROOT') walk(value);
  }
  // Words that both languages write alike.
  for (const same of ['Navigation', 'Question']) out.delete(same);
  return [...out].filter((text) => text.length >= 4);
}

function assertFrenchTexts(texts, screen) {
  const faults = texts.flatMap((text) => frenchFaults(text).map((f) => `${JSON.stringify(text)}: ${f}`));
  assert.deepEqual(faults, [], `${screen}: typography`);
  const all = texts.join('\n');
  const leftInEnglish = englishTexts().filter((text) => all.includes(text));
  assert.deepEqual(leftInEnglish, [], `${screen}: texts of the English edition`);
}

// Taps the four answers until the right one is found; returns it (1..4).
async function findRight(page, log) {
  for (const n of [1, 2, 3, 4]) {
    const from = log.mark();
    await tap(page, `[data-handler="Answer${n}Button"]`);
    if ((await log.waitForLines(1, from))[0] === 'Correct') return n;
  }
  throw new Error('no answer is right');
}

describe('the French screens speak French', () => {
  test('the question screen, an answer, the menu and the ended screen', async () => {
    const app = await openFrench();
    try {
      const { page, log } = app;
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'fr-CA');
      const first = await readScene(page);
      // Spelled out here: each text in its place.
      const shown = await page.evaluate(() => ({
        title: document.title,
        next: document.getElementById('NextControl').textContent,
        answerLabel: document.querySelector('#Answer2BGImage .visually-hidden').textContent,
        menuTitle: document.getElementById('MenuOrvaneText').textContent,
        close: document.getElementById('MenuCloseBtn').textContent,
        exit: document.getElementById('MenuExitButton').textContent,
        placeSpoken: document.getElementById('CyclePlace').getAttribute('aria-label'),
        referenceSpoken: document.getElementById('RowReference').getAttribute('aria-label'),
      }));
      const [bank, row] = first.reference.split(' ');
      assert.deepEqual(shown, {
        title: 'Entraînement à l’examen PPL',
        next: 'Suivante',
        answerLabel: 'Réponse b,',
        menuTitle: 'Choisir un sujet',
        close: 'Fermer',
        exit: 'Quitter le quiz',
        placeSpoken: 'Question 1 sur 401',
        referenceSpoken: `Référence de la question\u00a0: ${bank} ${row}`,
      });
      assert.equal(first.topic, FRENCH_TOPIC_LABEL.All);
      assert.equal(first.place, '1 sur 401');
      // The row reference names the row as the tables do, in both editions.
      assert.ok(TOPIC_BANKS.includes(bank) && Number(row) < BANK_ROWS[bank], first.reference);

      const right = await findRight(page, log);
      await tap(page, `[data-handler="Answer${right}Button"]`);
      let scene = await readScene(page);
      assert.equal(scene.panelTitle, `Pourquoi ${LETTERS[right - 1]} est la bonne réponse`);
      assert.equal(scene.announcer, scene.explanation ? `Bonne réponse. ${scene.explanation}` : 'Bonne réponse');
      assert.equal(await page.getAttribute(`[data-handler="Answer${right}Button"] .cue`, 'aria-label'),
        'Marquée juste');
      assertFrenchTexts(await pageTexts(page), 'after a right answer');
      const wrong = right === 1 ? 2 : 1;
      await tap(page, `[data-handler="Answer${wrong}Button"]`);
      scene = await readScene(page);
      if (scene.note) {
        assert.equal(scene.panelTitle, `Pourquoi ${LETTERS[wrong - 1]} n’est pas la bonne réponse`);
        assert.equal(scene.announcer, `Mauvaise réponse. ${scene.note}`);
      } else {
        assert.equal(scene.announcer, 'Mauvaise réponse');
      }
      const next = log.mark();
      await tap(page, '[data-handler="NextButton"]');
      await log.waitForLines(1, next);
      scene = await readScene(page);
      assert.match(scene.announcer, /^Question 2 sur 401\. .+ a\u00a0: .+ b\u00a0: .+ c\u00a0: .+ d\u00a0: .+$/s);

      await tap(page, '#TopicSelectButton');
      await page.locator('#MenuAllTopicBtn').waitFor({ state: 'visible' });
      const active = await page.evaluate(() => getComputedStyle(
        document.querySelector('.menu-topic[aria-current="true"]'), '::after').content);
      assert.equal(active, '"Actif"');
      assertFrenchTexts(await pageTexts(page), 'the open menu');
      await tap(page, '#MenuExitButton');
      await page.locator('#EndedScreen').waitFor({ state: 'visible' });
      assert.equal(await page.title(), 'Quiz terminé – Entraînement à l’examen PPL');
      assert.equal(await page.textContent('#EndedTitle'), 'Le quiz est terminé');
      assertFrenchTexts(await pageTexts(page), 'the ended screen');
      assert.deepEqual(log.errors(), []);
    } finally {
      await app.context.close();
    }
  });

  test('the load failure, and the teaching text not loaded', async () => {
    const app = await openFrench({ goto: false });
    try {
      const { page, context } = app;
      await context.route(builtPattern('ppl_quiz.wasm', 'fr/'), (route) => route.fulfill({ status: 404, body: 'gone' }));
      await page.goto(app.url);
      await page.locator('#LoadError').waitFor({ state: 'visible' });
      assert.equal(await page.textContent('#LoadErrorText'),
        'Le quiz n’a pas pu charger son programme (ppl_quiz.wasm). Vérifiez la connexion, puis réessayez.');
      assert.equal(await page.textContent('#RetryButton'), 'Réessayer');
      assert.equal(await page.textContent('#TopicSelectButtonText'), 'Non chargé');
      assertFrenchTexts(await pageTexts(page), 'the load failure');
      await assertAccessible(page, 'French load failure');
      await context.unroute(builtPattern('ppl_quiz.wasm', 'fr/'));

      // Teaching text that cannot be fetched is said once, in French.
      await context.route(builtPattern('teaching.json', 'fr/'), (route) => route.fulfill({ status: 404, body: 'gone' }));
      await startApp(app, { reload: true });
      assert.equal(await page.evaluate(() => document.getElementById('QuizScreen').dataset.teaching), 'failed');
      await page.locator('#OfflineNotice').waitFor({ state: 'visible' });
      assert.equal(await page.textContent('#OfflineNotice'), 'Explications non chargées.');
    } finally {
      await app.context.close();
    }
  });

  test('a browser without WebAssembly is told so in French', async () => {
    const app = await openFrench({ goto: false });
    try {
      await app.context.addInitScript(() => { delete globalThis.WebAssembly; });
      await app.page.goto(app.url);
      await app.page.locator('#LoadError').waitFor({ state: 'visible' });
      assert.equal(await app.page.textContent('#LoadErrorText'), 'Ce navigateur ne peut pas faire '
        + 'fonctionner le quiz\u00a0: son WebAssembly est absent ou trop ancien. Ouvrez l’application '
        + 'dans un navigateur à jour.');
      assert.equal(await app.page.isVisible('#RetryButton'), false);
    } finally {
      await app.context.close();
    }
  });

  test('the first visit says, once, that the quiz works offline', async () => {
    const app = await openFrench();
    try {
      await app.page.locator('#OfflineNotice').waitFor({ state: 'visible' });
      assert.equal(await app.page.textContent('#OfflineNotice'), 'Utilisable hors ligne.');
    } finally {
      await app.context.close();
    }
  });
});

describe('topics carried in English', { skip: !(banks && frenchBanks) && NO_BANKS }, () => {
  test('are marked in the menu, and their rows read as English', async () => {
    const app = await openFrench();
    try {
      const { page, log } = app;
      const marks = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('[data-topic]')]
        .map((b) => [b.dataset.topic, b.querySelector('.menu-topic-lang')?.textContent ?? ''])));
      const carried = TOPIC_BANKS.filter(carriedInEnglish);
      const expected = Object.fromEntries(TOPIC_BANKS.map((bank) => [bank, carried.includes(bank) ? 'en anglais' : '']));
      expected.All = carried.length === 3 ? 'en anglais' : carried.length ? 'en partie en anglais' : '';
      assert.deepEqual(marks, expected);

      for (const bank of TOPIC_BANKS) {
        await tap(page, '#TopicSelectButton');
        const from = log.mark();
        await tap(page, TOPIC_BUTTON[bank]);
        await log.waitForLines(1, from);
        const scene = await readScene(page);
        assert.equal(scene.topic, FRENCH_TOPIC_LABEL[bank]);
        const row = frenchBanks[bank][shownIndex(log)];
        assert.equal(scene.question, row.question, `${bank}: the French edition's row`);
        const langs = await page.evaluate(() => ['QuestionText', 'Answer1Text', 'Answer4Text']
          .map((id) => document.getElementById(id).getAttribute('lang')));
        const lang = carriedInEnglish(bank) ? 'en' : null;
        assert.deepEqual(langs, [lang, lang, lang], bank);
        // The new question as a screen reader hears it: the table's texts in
        // their language, the page's words in French.
        const next = log.mark();
        await page.keyboard.press('n');
        await log.waitForLines(1, next);
        const spoken = await page.evaluate(() => [...document.querySelectorAll('#Announcer [lang]')]
          .map((el) => el.lang));
        assert.deepEqual(spoken, lang ? ['en', 'en', 'en', 'en', 'en'] : [], bank);
        assert.match(await page.textContent('#Announcer'), /^Question 2 sur \d+\. /);
      }
      assert.deepEqual(log.errors(), []);
    } finally {
      await app.context.close();
    }
  });
});

describe('the page\'s fonts show every French character', { skip: !frenchBanks && NO_BANKS }, () => {
  test('of the page\'s texts and of the French tables, in both weights', async () => {
    const app = await openFrench();
    try {
      const { page } = app;
      await tap(page, '#TopicSelectButton');
      const chars = new Set((await pageTexts(page)).join(''));
      for (const bank of TOPIC_BANKS) {
        for (const row of frenchBanks[bank]) {
          for (const text of [row.question, ...row.answers, row.explanation, ...row.notes]) {
            for (const c of text) chars.add(c);
          }
        }
      }
      const missing = await page.evaluate((list) => {
        const family = getComputedStyle(document.body).fontFamily;
        const canvas = document.createElement('canvas');
        canvas.width = 64;
        canvas.height = 64;
        const ctx = canvas.getContext('2d', { willReadFrequently: true });
        const draw = (c, weight) => {
          ctx.clearRect(0, 0, 64, 64);
          ctx.font = `${weight} 40px ${family}`;
          ctx.fillText(c, 8, 48);
          return { pixels: ctx.getImageData(0, 0, 64, 64).data.join(), width: ctx.measureText(c).width };
        };
        const out = [];
        for (const weight of [400, 700]) {
          // A code point that no font has: what a missing glyph looks like.
          const none = draw('\u{10FFFD}', weight);
          for (const c of list) {
            const drawn = draw(c, weight);
            const blank = /\s/.test(c);
            if (blank ? !(drawn.width > 0) : drawn.pixels === none.pixels) {
              out.push(`U+${c.codePointAt(0).toString(16).toUpperCase().padStart(4, '0')} (${weight})`);
            }
          }
        }
        return out;
      }, [...chars]);
      assert.deepEqual(missing, []);
      assert.ok(chars.has('é') && chars.has('’') && chars.has('\u00a0'), 'the French texts were read');
    } finally {
      await app.context.close();
    }
  });
});

// The row of Met with the longest explanation in the French table: Met is
// the first table that the French edition writes.
function longestExplainedMet() {
  let best = 0;
  frenchBanks.Met.forEach((row, i) => {
    if ([...row.explanation].length > [...frenchBanks.Met[best].explanation].length) best = i;
  });
  return best;
}

describe('the explanation and the note in French, in view', { skip: !frenchBanks && NO_BANKS, concurrency: true }, () => {
  for (const viewport of SIZES) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`at ${size}`, async () => {
      const app = await openFrench({ contextOptions: { viewport, reducedMotion: 'reduce' } });
      try {
        const { page, log } = app;
        const index = longestExplainedMet();
        const row = frenchBanks.Met[index];
        await bringUp(app, 'Met', index);
        const lang = carriedInEnglish('Met') ? 'en' : null;

        assert.equal(await pressFor(page, log, String(row.key)), 'Correct');
        await settle(page);
        let scene = await readScene(page);
        assert.equal(scene.panelTitle, `Pourquoi ${LETTERS[row.key - 1]} est la bonne réponse`);
        assert.equal(scene.explanation, row.explanation);
        assert.equal(await page.getAttribute('#ExplanationText', 'lang'), lang);
        let view = await feedbackView(page);
        assert.ok(view.inView, `the explanation in view: ${JSON.stringify(view)}`);
        if (view.bothFit) assert.ok(view.answerInView, `the green answer too: ${JSON.stringify(view)}`);
        await screenshot(page, `fr-explained-${size}`);

        const wrong = [1, 2, 3, 4].filter((n) => n !== row.key)
          .reduce((a, b) => ([...row.notes[b - 1]].length > [...row.notes[a - 1]].length ? b : a));
        assert.equal(await pressFor(page, log, String(wrong)), 'Wrong');
        await settle(page);
        scene = await readScene(page);
        assert.equal(scene.panelTitle, `Pourquoi ${LETTERS[wrong - 1]} n’est pas la bonne réponse`);
        assert.equal(scene.note, row.notes[wrong - 1]);
        view = await feedbackView(page);
        assert.ok(view.inView, `the note in view: ${JSON.stringify(view)}`);
        if (view.bothFit) assert.ok(view.answerInView, `the red answer too: ${JSON.stringify(view)}`);
        await screenshot(page, `fr-noted-${size}`);
        assert.deepEqual(log.errors(), []);
      } finally {
        await app.context.close();
      }
    });
  }
});

describe('axe on the French screens', () => {
  for (const theme of ['dark', 'light']) {
    test(`${theme} theme: the question, a right and a wrong answer, the menu, the ended screen`, async () => {
      const app = await openFrench({ contextOptions: { colorScheme: theme } });
      try {
        const { page, log } = app;
        await assertAccessible(page, 'French question screen');
        const right = await findRight(page, log);
        await tap(page, `[data-handler="Answer${right}Button"]`);
        await assertAccessible(page, 'French screen after a right answer');
        await tap(page, `[data-handler="Answer${right === 1 ? 2 : 1}Button"]`);
        await assertAccessible(page, 'French screen after a wrong answer');
        await screenshot(page, `fr-wrong-answer-${theme}`);
        await tap(page, '#TopicSelectButton');
        await page.locator('#MenuAllTopicBtn').waitFor({ state: 'visible' });
        await assertAccessible(page, 'French open menu');
        await screenshot(page, `fr-menu-open-${theme}`);
        await tap(page, '#MenuExitButton');
        await page.locator('#EndedScreen').waitFor({ state: 'visible' });
        await assertAccessible(page, 'French ended screen');
        assert.deepEqual(log.errors(), []);
      } finally {
        await app.context.close();
      }
    });
  }
});

describe('the French top bar at 200% text', () => {
  const ROOT_PX = 32;
  for (const viewport of [{ width: 390, height: 844 }, { width: 360, height: 640 }]) {
    const size = `${viewport.width}x${viewport.height}`;
    test(`holds every topic's label whole at ${size}, and the menu its words`, async () => {
      const app = await openFrench({ contextOptions: { viewport }, goto: false });
      try {
        const { page, log } = app;
        const cdp = await app.context.newCDPSession(page);
        await cdp.send('Page.setFontSizes', { fontSizes: { standard: ROOT_PX, fixed: ROOT_PX } });
        await startApp(app);
        const broken = [];
        for (const bank of ['Gen', 'Met', 'Nav', 'All']) {
          await tap(page, '#TopicSelectButton');
          if (bank === 'Gen') broken.push(...await brokenWords(page, '#TopicMenu button, #TopicMenu a'));
          const from = log.mark();
          await tap(page, TOPIC_BUTTON[bank]);
          await log.waitForLines(1, from);
          const bar = await page.evaluate(() => {
            const label = document.getElementById('TopicSelectButtonText');
            const style = getComputedStyle(label);
            return {
              text: label.textContent,
              cut: label.scrollWidth > label.clientWidth + 1 || label.scrollHeight > label.clientHeight + 1,
              ellipsis: style.textOverflow === 'ellipsis',
              font: parseFloat(style.fontSize),
              height: document.querySelector('.top-bar').getBoundingClientRect().height,
              screen: window.innerHeight,
              sideways: document.scrollingElement.scrollWidth > window.innerWidth,
            };
          });
          assert.equal(bar.text, FRENCH_TOPIC_LABEL[bank]);
          assert.deepEqual([bar.cut, bar.ellipsis, bar.sideways], [false, false, false], JSON.stringify(bar));
          assert.ok(bar.font >= ROOT_PX - 0.5, `the label at ${bar.font}px`);
          if (viewport.height === 844) {
            assert.ok(bar.height <= bar.screen * 0.25, `${bank}: top bar ${bar.height}px of ${bar.screen}`);
          }
          broken.push(...await brokenWords(page, '.top-bar button'));
          if (bank === 'Gen') await screenshot(page, `fr-text200-${size}-gen`);
        }
        assert.deepEqual(broken, []);
      } finally {
        await app.context.close();
      }
    });
  }
});

describe('each edition\'s files hold its own tables', { skip: !(banks && frenchBanks) && NO_BANKS }, () => {
  test('the module: its edition\'s cells, and none of the other edition\'s', () => {
    const modules = {
      en: fs.readFileSync(path.join(SITE_DIR, builtName('ppl_quiz.wasm'))),
      fr: fs.readFileSync(path.join(SITE_DIR, builtName('ppl_quiz.wasm', FRENCH_DIR))),
    };
    const holds = (edition, text) => modules[edition].includes(Buffer.from(`${text}\0`, 'utf8'));
    const tables = { en: banks, fr: frenchBanks };
    for (const bank of TOPIC_BANKS) {
      for (const index of [0, Math.floor(BANK_ROWS[bank] / 2), BANK_ROWS[bank] - 1]) {
        for (const [edition, other] of [['en', 'fr'], ['fr', 'en']]) {
          const own = tables[edition][bank][index];
          const theirs = tables[other][bank][index];
          for (const text of [own.question, ...own.answers]) {
            assert.ok(holds(edition, text), `${edition} ${bank} ${index}: ${text}`);
          }
          for (const text of [theirs.question, ...theirs.answers].filter((t) => ![own.question, ...own.answers].includes(t))) {
            assert.ok(!holds(edition, text), `${edition} ${bank} ${index} holds the ${other} text ${text}`);
          }
        }
      }
    }
  });

  test('the French teaching text: every explanation and note of the French tables, exactly', async () => {
    const response = await fetch(new URL(builtName('teaching.json', FRENCH_DIR), await appUrl()));
    assert.equal(response.status, 200);
    const file = await response.json();
    assert.deepEqual(Object.keys(file), [...TOPIC_BANKS, 'cells']);
    assert.match(file.cells, /^[0-9a-f]{16}$/);
    for (const bank of TOPIC_BANKS) {
      assert.equal(file[bank].length, frenchBanks[bank].length);
      frenchBanks[bank].forEach((row, index) => {
        assert.deepEqual(file[bank][index], [row.explanation, ...row.notes], `${bank} row ${index}`);
      });
    }
  });
});
