// The paths a student takes, in every engine that phones run: Firefox (ESR,
// over WebDriver BiDi) and WebKit (WebKitGTK's MiniBrowser, over WebDriver
// classic).  Chromium runs the whole suite in tests/web/; this one table of
// paths runs in each engine here, in a fresh browser per path.

import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, RIGHT, SITE_DIR, TOPIC_LABEL, WRONG, loadBanks, readScene,
} from '../lib/harness.mjs';
import * as firefox from './firefox.mjs';
import { atHumanPace, until } from './session.mjs';
import { startSite } from './site.mjs';
import * as webkit from './webkit.mjs';

const PORTRAIT = { width: 390, height: 844 };
const LANDSCAPE = { width: 844, height: 390 };
const ENGINES = [firefox, webkit];
const banks = loadBanks();

// ---- What the paths share --------------------------------------------------

// Waits for the quiz's first question and its teaching text, then listens
// for page errors from here on.
async function started(session) {
  await until(session, () => {
    const screen = document.getElementById('QuizScreen');
    return screen?.classList.contains('ready') && screen.dataset.teaching !== 'loading'
      && document.getElementById('QuestionText').textContent !== '';
  }, null, 'the first question');
  await session.evaluate(() => {
    window.pageErrors = [];
    addEventListener('error', (event) => window.pageErrors.push(String(event.message)));
    addEventListener('unhandledrejection', (event) => window.pageErrors.push(String(event.reason)));
  });
}

async function noPageErrors(session) {
  assert.deepEqual(await session.evaluate(() => window.pageErrors ?? []), []);
}

// The bank row on screen (in the bank that the topic label names).
async function rowOnScreen(session) {
  const scene = await readScene(session);
  const bank = Object.keys(TOPIC_LABEL).find((b) => TOPIC_LABEL[b] === scene.topic);
  const row = banks[bank].find((r) => r.question === scene.question
    && r.answers.every((a, i) => a === scene.answers[i].text));
  assert.ok(row, `${session.engine}: the question on screen is a row of ${bank}`);
  return { scene, bank, row };
}

const answerButton = (n) => `[data-handler="Answer${n}Button"]`;

// The panel below the answers stands wholly between the two bars or, when
// it is taller than the room between them, starts at the top of that room.
async function panelInView(session) {
  return until(session, () => {
    const panel = document.getElementById('Explanation').getBoundingClientRect();
    const top = document.querySelector('.top-bar').getBoundingClientRect().bottom;
    const bottom = document.querySelector('.bottom-bar').getBoundingClientRect().top;
    if (panel.height === 0) return false;
    if (panel.height > bottom - top) return Math.abs(panel.top - top) <= 2;
    return panel.top >= top - 1 && panel.bottom <= bottom + 1;
  }, null, 'the teaching panel in view');
}

const menuOpen = (session) => session.evaluate(() => !document.getElementById('MenuAllTopicBtn').hidden);

async function openMenu(session) {
  await session.click('#TopicSelectButton');
  await until(session, () => !document.getElementById('MenuAllTopicBtn').hidden, null, 'the open menu');
}

async function menuClosed(session, how) {
  await until(session, () => document.getElementById('MenuAllTopicBtn').hidden, null,
    `the menu closed by ${how}`);
}

// ---- The table of paths ------------------------------------------------------

const PATHS = {
  async 'start-up and the first question'(session, site) {
    await session.goto(site.url);
    await started(session);
    const { scene, bank } = await rowOnScreen(session);
    assert.equal(bank, 'All');
    assert.equal(scene.topic, 'Active Topic: All');
    assert.match(scene.place, new RegExp(`\\b${BANK_ROWS.All}\\b`));
    assert.match(scene.reference, /^(Met|Nav|Gen) \d+$/);
    assert.deepEqual(scene.answers.map((a) => a.mark), ['a', 'b', 'c', 'd']);
    await noPageErrors(session);
  },

  async 'a wrong pick, its note and its announcement'(session, site) {
    await session.goto(site.url);
    await started(session);
    const { row } = await rowOnScreen(session);
    const wrong = row.key === 1 ? 2 : 1;
    await session.click(answerButton(wrong));
    await until(session, () => document.getElementById('Explanation').dataset.kind === 'note'
      && !document.getElementById('Explanation').hidden, null, 'the note');
    const after = await readScene(session);
    assert.equal(after.note, row.notes[wrong - 1]);
    assert.equal(after.announcer, `Wrong.  ${row.notes[wrong - 1]}`);
    assert.deepEqual([after.answers[wrong - 1].bg, after.answers[wrong - 1].fg], [WRONG.bg, WRONG.fg]);
    assert.equal(after.answers[wrong - 1].cue, '✗');
    await panelInView(session);
    await noPageErrors(session);
  },

  async 'the right answer, its explanation in view in portrait and in landscape'(session, site) {
    for (const size of [PORTRAIT, LANDSCAPE]) {
      await session.resize(size);
      await session.goto(site.url);
      await started(session);
      const { row } = await rowOnScreen(session);
      await session.click(answerButton(row.key));
      await until(session, () => document.getElementById('Explanation').dataset.kind === 'explanation'
        && !document.getElementById('Explanation').hidden, null, 'the explanation');
      const scene = await readScene(session);
      assert.equal(scene.explanation, row.explanation);
      assert.equal(scene.announcer, `Correct.  ${row.explanation}`);
      assert.deepEqual([scene.answers[row.key - 1].bg, scene.answers[row.key - 1].fg], [RIGHT.bg, RIGHT.fg]);
      await panelInView(session);
    }
    await noPageErrors(session);
  },

  async 'Next through the whole meteorology cycle with no repeat'(session, site) {
    await session.goto(site.url);
    await started(session);
    await openMenu(session);
    await session.click('#MenuMetBtn');
    await until(session, () => document.getElementById('TopicSelectButtonText').textContent
      === 'Active Topic: Met', null, 'the Met label');
    const seen = [(await rowOnScreen(session)).row.question];
    while (seen.length < BANK_ROWS.Met) {
      const previous = seen[seen.length - 1];
      await session.click('#NextControl');
      const question = await until(session, (prev) => {
        const text = document.getElementById('QuestionText').textContent;
        return text !== prev && text;
      }, previous, 'the next question');
      seen.push(question);
    }
    assert.equal(new Set(seen).size, BANK_ROWS.Met, 'no question repeats within the cycle');
    const met = new Set(banks.Met.map((r) => r.question));
    assert.ok(seen.every((q) => met.has(q)), 'every question is a Met row');
    await noPageErrors(session);
  },

  async 'the menu: open, the active topic marked, a switch, Close, a tap outside, Back'(session, site) {
    await session.goto(site.url);
    await started(session);
    const history = await session.evaluate(() => history.length);
    await openMenu(session);
    assert.equal(await session.evaluate(() => document.getElementById('MenuAllTopicBtn')
      .getAttribute('aria-current')), 'true');
    await session.click('#MenuNavBtn');
    await menuClosed(session, 'a topic switch');
    assert.equal((await readScene(session)).topic, 'Active Topic: Nav');
    assert.equal((await rowOnScreen(session)).bank, 'Nav');

    await openMenu(session);
    assert.equal(await session.evaluate(() => document.getElementById('MenuNavBtn')
      .getAttribute('aria-current')), 'true');
    await session.click('#MenuCloseBtn');
    await menuClosed(session, 'Close');

    await openMenu(session);
    await session.tapAt(6, 6);  // the backdrop over the top bar's corner
    await menuClosed(session, 'a tap outside the panel');

    // Back: a close request where the engine has close watchers (Escape on a
    // desktop, the system Back on a phone), else the history entry that the
    // open menu added.
    await openMenu(session);
    if (await session.evaluate(() => 'CloseWatcher' in window)) {
      assert.equal(await session.evaluate(() => history.length), history, 'no history entry');
      await session.key('Escape');
    } else {
      await session.back();
    }
    await menuClosed(session, 'Back');
    const scene = await readScene(session);
    assert.equal(scene.topic, 'Active Topic: Nav', 'still in the app, on its topic');
    assert.equal(await menuOpen(session), false);
    await noPageErrors(session);
  },

  async 'Exit and the ended screen'(session, site) {
    // A window with a page before the app: no script may close it, so the
    // ended screen stays.
    await session.goto(`${site.url}icons/icon-192.png`);
    await session.goto(site.url);
    await started(session);
    await openMenu(session);
    await session.click('#MenuExitButton');
    await until(session, () => !document.getElementById('EndedScreen').hidden, null, 'the ended screen');
    const ended = await session.evaluate(() => ({
      title: document.querySelector('.ended-title')?.textContent ?? '',
      text: document.querySelector('.ended-text')?.textContent ?? '',
      quiz: !document.getElementById('QuizScreen').hidden,
    }));
    assert.ok(ended.title.length > 0 && ended.text.length > 0, JSON.stringify(ended));
    assert.equal(ended.quiz, false, 'the quiz screen is gone');
  },

  async 'the offline reload through the service worker'(session, site) {
    await session.goto(site.url);
    await started(session);
    await until(session, async () => {
      if (!navigator.serviceWorker?.controller) return false;
      const names = await caches.keys();
      return names.length > 0 && (await (await caches.open(names[0])).keys()).length > 0;
    }, null, 'the service worker in control with its cache', 60_000).catch(async () => {
      // The first load registers the worker; it takes control of the next.
      await session.reload();
      await started(session);
      return until(session, () => Boolean(navigator.serviceWorker?.controller), null,
        'the service worker in control', 60_000);
    });
    site.setOffline(true);
    try {
      await session.reload();
      await started(session);
      const { scene } = await rowOnScreen(session);
      assert.equal(scene.topic, 'Active Topic: All');
      assert.equal(await session.evaluate(() => document.getElementById('LoadError').hidden), true);
      await noPageErrors(session);
    } finally {
      site.setOffline(false);
    }
  },

  async 'a failed load, then Try again'(session, site) {
    site.failing(/\/ppl_quiz[^/]*\.wasm$/);
    try {
      await session.goto(site.url);
      await until(session, () => !document.getElementById('LoadError').hidden, null, 'the load failure');
      const failure = await session.evaluate(() => ({
        text: document.getElementById('LoadErrorText').textContent,
        retry: !document.getElementById('RetryButton').hidden,
      }));
      assert.match(failure.text, /ppl_quiz/);
      assert.equal(failure.retry, true);
    } finally {
      site.failing(null);
    }
    await session.click('#RetryButton');
    await started(session);
    assert.equal((await readScene(session)).topic, 'Active Topic: All');
  },

  async '200% text: the top bar in a quarter of the screen, no label cut'(session, site) {
    await session.goto(site.url);
    await started(session);
    await session.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
    const fit = await until(session, () => new Promise((resolve) => requestAnimationFrame(() => {
      const ids = ['TopicSelectButtonText', 'QuestionText', 'Answer1Text', 'Answer2Text', 'Answer3Text',
        'Answer4Text'];
      resolve({
        bar: document.querySelector('.top-bar').getBoundingClientRect().height,
        height: innerHeight,
        cut: ids.filter((id) => {
          const el = document.getElementById(id);
          return el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1;
        }),
        sideways: document.documentElement.scrollWidth > innerWidth + 1,
      });
    })), null, 'the layout at 200%');
    assert.ok(fit.bar <= fit.height / 4, JSON.stringify(fit));
    assert.deepEqual(fit.cut, []);
    assert.equal(fit.sideways, false);
    const { row } = await rowOnScreen(session);
    await session.click(answerButton(row.key));
    await until(session, () => !document.getElementById('Explanation').hidden, null, 'the explanation');
    await panelInView(session);
    await noPageErrors(session);
  },
};

// ---- Each engine runs the table ----------------------------------------------

let site;
before(async () => { site = await startSite(SITE_DIR); });
after(async () => { await site?.close(); });

for (const engine of ENGINES) {
  describe(engine.name, () => {
    test('is installed', () => {
      assert.ok(engine.available(), `${engine.name} is not installed (tools/web_prereqs.sh engines)`);
    });
    for (const [name, path] of Object.entries(PATHS)) {
      test(name, { skip: !banks && 'no bank CSV (tests/web/run makes it)' }, async () => {
        const session = atHumanPace(await engine.open(PORTRAIT));
        try {
          await path(session, site);
        } finally {
          await session.close();
        }
      });
    }
  });
}
