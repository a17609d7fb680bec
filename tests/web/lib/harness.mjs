// Shared pieces of the browser tests: the browser, the app's address, a page
// of the app with its console captured, the scene's state as the user sees
// it, and the question banks as bankdump writes them.
//
// Environment:
//   BASE_URL       address of a running server of the app (tests/web/run sets
//                  it); when unset the tests serve SITE_DIR themselves
//   SITE_DIR       the built app (default build/wasm/site)
//   BANK_CSV_DIR   folder with Met.csv, Nav.csv, Gen.csv and All.csv from
//                  bankdump --explain, and the French edition's in fr/
//                  (bankdump --edition fr --explain); checks against the
//                  bank texts skip without it
//   CHROMIUM       the browser to drive (default: chromium on PATH)

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import assert from 'node:assert/strict';

import AxeBuilder from '@axe-core/playwright';
import { chromium } from 'playwright-core';

import { startServer } from '../../../ui/site/serve.mjs';
import { findOnPath } from './system.mjs';

export const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const SITE_DIR = path.resolve(process.env.SITE_DIR || path.join(REPO, 'build/wasm/site'));
export const RESULTS_DIR = path.join(REPO, 'test-results');

// The name that the build gave `file` ('ppl_quiz.wasm') of the edition in
// folder `dir` ('' or 'fr/'): the build names it after its content,
// name.<hash>.ext.  Returns the path below the site's root.
export function builtName(file, dir = '') {
  const dot = file.lastIndexOf('.');
  const stem = file.slice(0, dot).replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
  const pattern = new RegExp(`^${stem}\\.[0-9a-f]{12}\\${file.slice(dot)}$`);
  const found = fs.readdirSync(path.join(SITE_DIR, dir)).filter((name) => pattern.test(name));
  if (found.length !== 1) throw new Error(`${SITE_DIR}/${dir}: ${found.length} files named as ${file}`);
  return `${dir}${found[0]}`;
}

// A route pattern for `file` under its content name, in any folder or in `dir`.
export function builtPattern(file, dir = '') {
  const dot = file.lastIndexOf('.');
  return `**/${dir}${file.slice(0, dot)}.*${file.slice(dot)}`;
}

export const PHONE = { viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true };

// Rows of each bank, and the label that the topic-select button shows for it.
export const BANK_ROWS = { Met: 115, Nav: 107, Gen: 179, All: 401 };
// The topic banks, in the combined bank's order.
export const TOPIC_BANKS = ['Met', 'Nav', 'Gen'];
export const TOPIC_LABEL = {
  Met: 'Active Topic: Met',
  Nav: 'Active Topic: Nav',
  Gen: 'Active Topic: Gen',
  All: 'Active Topic: All',
};
export const TOPIC_BUTTON = { Met: '#MenuMetBtn', Nav: '#MenuNavBtn', Gen: '#MenuGenBtn', All: '#MenuAllTopicBtn' };
// The French edition's label for each bank (a no-break space before the
// colon), and the folder of the site that holds that edition.
export const FRENCH_TOPIC_LABEL = {
  Met: 'Sujet actif\u00a0: Météo',
  Nav: 'Sujet actif\u00a0: Navigation',
  Gen: 'Sujet actif\u00a0: Connaissances générales',
  All: 'Sujet actif\u00a0: Tous',
};
export const FRENCH_DIR = 'fr/';

export const MENU_OBJECTS = [
  'MenuBG1Img', 'MneuBG2Img', 'MenuCloseBtn', 'MenuMetBtn', 'MenuNavBtn',
  'MenuGenBtn', 'MenuAllTopicBtn', 'MenuExitButton', 'MenuOrvaneText',
];

export const REST_BG = 'rgb(58, 58, 58)';
export const REST_FG = 'rgb(255, 255, 255)';
export const RIGHT = { bg: 'rgb(8, 66, 0)', fg: 'rgb(30, 255, 0)' };
export const WRONG = { bg: 'rgb(92, 0, 0)', fg: 'rgb(255, 117, 117)' };

const WAIT_MS = 60_000;


export async function launchBrowser() {
  const executablePath = process.env.CHROMIUM || findOnPath(['chromium', 'chromium-browser']);
  if (!executablePath) throw new Error('no chromium on PATH; set CHROMIUM to the browser to drive');
  const args = [
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--disable-gpu',
  ];
  // Chromium refuses to start as root with its sandbox on.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath, headless: true, args });
}

// The app's address: the running server named by BASE_URL, or one that this
// test process starts on a free port.
let ownServer = null;
export async function appUrl() {
  if (process.env.BASE_URL) return process.env.BASE_URL;
  if (!ownServer) {
    if (!fs.existsSync(path.join(SITE_DIR, 'index.html'))) {
      throw new Error(`${SITE_DIR} holds no built app: run tests/web/run or build the wasm preset`);
    }
    ownServer = await startServer({ root: SITE_DIR, port: 0 });
  }
  return ownServer.url;
}

export async function closeOwnServer() {
  if (ownServer) await ownServer.close();
  ownServer = null;
}

const FENCE = '__test_fence__ ';

// The console of one page: every message in order, with waits on what the
// page itself writes.  Lines that start with FENCE are the tests' own markers.
export class ConsoleRecord {
  constructor(page) {
    this.entries = [];
    this.pageErrors = [];
    this.waiters = new Set();
    this.fences = 0;
    page.on('console', (message) => {
      this.entries.push({ type: message.type(), text: message.text() });
      for (const waiter of this.waiters) waiter();
    });
    page.on('pageerror', (error) => this.pageErrors.push(String(error)));
  }

  mark() { return this.entries.length; }

  // The app's console.log lines from entry `from` on.
  lines(from = 0) {
    return this.entries.slice(from)
      .filter((e) => e.type === 'log' && !e.text.startsWith(FENCE))
      .map((e) => e.text);
  }

  errors(from = 0) {
    return this.entries.slice(from).filter((e) => e.type === 'error').map((e) => e.text);
  }

  // Resolves with the index of the first entry at or after `from` that
  // `predicate` accepts.
  waitFor(predicate, from = 0, what = 'a console line') {
    return new Promise((resolve, reject) => {
      const check = () => {
        for (let i = from; i < this.entries.length; i += 1) {
          if (predicate(this.entries[i])) {
            this.waiters.delete(check);
            clearTimeout(timer);
            resolve(i);
            return true;
          }
        }
        return false;
      };
      const timer = setTimeout(() => {
        this.waiters.delete(check);
        reject(new Error(`timed out waiting for ${what}; console so far:\n${
          this.entries.slice(from).map((e) => `  ${e.type}: ${e.text}`).join('\n')}`));
      }, WAIT_MS);
      if (!check()) this.waiters.add(check);
    });
  }

  waitForLine(text, from = 0) {
    return this.waitFor((e) => e.type === 'log' && e.text === text, from, JSON.stringify(text));
  }

  // Waits until `count` app lines have arrived since `from`.
  async waitForLines(count, from) {
    await this.waitFor(() => this.lines(from).length >= count, from, `${count} log lines`);
    return this.lines(from);
  }

  // Everything the page logged before this call has arrived once the
  // page's own marker line has.
  async fence(page) {
    this.fences += 1;
    const text = `${FENCE}${this.fences}`;
    const from = this.mark();
    await page.evaluate((line) => console.log(line), text);
    await this.waitFor((e) => e.text === text, from, 'the fence line');
  }
}

// A page of the app in a fresh browser context, at the site's address or
// at `path` below it (FRENCH_DIR: the French edition).
export async function openApp(browser, options = {}) {
  const { contextOptions = {}, goto = true, path: below = '' } = options;
  const context = await browser.newContext({ ...PHONE, ...contextOptions });
  // A violation of the page's Content-Security-Policy becomes a console error.
  await context.addInitScript(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`CSP violation: ${event.violatedDirective} ${event.blockedURI}`);
    });
  });
  const page = await context.newPage();
  const log = new ConsoleRecord(page);
  const app = { context, page, log, url: new URL(below, await appUrl()).href };
  if (goto) await startApp(app);
  return app;
}

// Loads (or reloads) the app and waits for its start-up step to finish and,
// unless `teaching` is false, for the teaching text (explanations and
// notes), which the page fetches once the first question is on screen, to
// have arrived or failed.
export async function startApp(app, { reload = false, teaching = true } = {}) {
  const from = app.log.mark();
  if (reload) await app.page.reload();
  else await app.page.goto(app.url);
  await app.log.waitFor((e) => e.type === 'log' && e.text.startsWith('Total Questions: '), from,
    'the start-up line "Total Questions: "');
  if (teaching) {
    await app.page.waitForFunction(
      () => document.getElementById('QuizScreen')?.dataset.teaching !== 'loading', null,
      { timeout: WAIT_MS });
  }
  return from;
}

// The scene as the user sees it.
export function readScene(page) {
  return page.evaluate((menuIds) => {
    const byId = (id) => document.getElementById(id);
    const panel = byId('Explanation');
    const panelShows = (kind) => (!panel.hidden && panel.dataset.kind === kind
      ? byId('ExplanationText').textContent : '');
    const answers = [1, 2, 3, 4].map((n) => {
      const bg = byId(`Answer${n}BGImage`);
      const label = byId(`Answer${n}Text`);
      const button = bg.closest('button');
      const cue = button.querySelector('.cue');
      return {
        text: label.textContent,
        bg: getComputedStyle(bg).backgroundColor,
        fg: getComputedStyle(label).color,
        mark: button.querySelector('.answer-mark').textContent,
        cue: cue.hidden ? '' : cue.textContent,
        state: button.dataset.cue || 'rest',
      };
    });
    const menu = Object.fromEntries(menuIds.map((id) => [id, byId(id).hidden]));
    return {
      question: byId('QuestionText').textContent,
      answers,
      topic: byId('TopicSelectButtonText').textContent,
      menu,
      menuOpen: !byId('MenuAllTopicBtn').hidden,
      announcer: byId('Announcer').textContent,
      // The panel after an answer: the explanation of a green answer or the
      // note on a red one ('' while it shows the other or nothing).
      explanation: panelShows('explanation'),
      note: panelShows('note'),
      panelTitle: byId('Explanation').hidden ? '' : byId('ExplanationTitle').textContent,
      reference: byId('RowReference')?.textContent ?? '',
      place: byId('CyclePlace').textContent,
      ended: !byId('EndedScreen').hidden,
    };
  }, MENU_OBJECTS);
}

export function colouredAnswers(scene) {
  return scene.answers
    .map((a, i) => ({ ...a, number: i + 1 }))
    .filter((a) => a.bg !== REST_BG || a.fg !== REST_FG);
}

// The index from a "Random Number Rolled: " line, or null.
export function rolledIndex(line) {
  const match = /^Random Number Rolled: (\d+)$/.exec(line);
  return match ? Number(match[1]) : null;
}

// RFC 4180: quoted fields may hold commas, doubled quotes and line breaks.
export function parseCsv(text) {
  const rows = [];
  let row = [];
  let field = '';
  let quoted = false;
  for (let i = 0; i < text.length; i += 1) {
    const c = text[i];
    if (quoted) {
      if (c === '"' && text[i + 1] === '"') { field += '"'; i += 1; } else if (c === '"') quoted = false;
      else field += c;
    } else if (c === '"') quoted = true;
    else if (c === ',') { row.push(field); field = ''; } else if (c === '\r' && text[i + 1] === '\n') {
      row.push(field); rows.push(row); row = []; field = ''; i += 1;
    } else field += c;
  }
  if (field !== '' || row.length > 0) { row.push(field); rows.push(row); }
  return rows;
}

// The columns of bankdump --explain.
const BANK_CSV_HEADER =
  'question,answer1,answer2,answer3,answer4,key,flag,explanation,note1,note2,note3,note4';

// The four banks of an edition ('en' or 'fr') from BANK_CSV_DIR as arrays
// of row objects, or null.
const banksCache = new Map();
export function loadBanks(edition = 'en') {
  if (!banksCache.has(edition)) banksCache.set(edition, readBanks(edition));
  return banksCache.get(edition);
}

function readBanks(edition) {
  const root = process.env.BANK_CSV_DIR;
  if (!root) return null;
  const dir = edition === 'en' ? root : path.join(root, edition);
  const banks = {};
  for (const name of Object.keys(BANK_ROWS)) {
    const file = path.join(dir, `${name}.csv`);
    if (!fs.existsSync(file)) return null;
    const [header, ...rows] = parseCsv(fs.readFileSync(file, 'utf8'));
    if (header.join(',') !== BANK_CSV_HEADER) {
      throw new Error(`${file}: unexpected header ${header.join(',')}`);
    }
    banks[name] = rows.map((cells) => ({
      question: cells[0],
      answers: cells.slice(1, 5),
      key: Number(cells[5]),
      flag: cells[6],
      explanation: cells[7],
      // The notes on answers 1 to 4 ('' for the key, and for a row whose
      // notes are not written yet).
      notes: cells.slice(8, 12),
    }));
  }
  return banks;
}

export const NO_BANKS = 'bank CSV not available (set BANK_CSV_DIR; tests/web/run makes it with bankdump)';

export function bankOfLabel(label) {
  return Object.keys(TOPIC_LABEL).find((bank) => TOPIC_LABEL[bank] === label) ?? null;
}

// Evaluates `fn` (which may be async) in the page until it returns a truthy
// value: for states that the page reaches in its own time, such as a
// service worker's cache.  (Playwright's waitForFunction does not await.)
export async function pollPage(page, fn, arg, what) {
  const deadline = Date.now() + WAIT_MS;
  for (;;) {
    const value = await page.evaluate(fn, arg);
    if (value) return value;
    if (Date.now() > deadline) throw new Error(`timed out waiting for ${what}`);
    await new Promise((resolve) => { setTimeout(resolve, 50); });
  }
}

// A tap as a person makes it: the scene counts two touches on one control
// within 300 ms as one tap and ignores a touch at the place of a tap that
// opened or closed the menu for 400 ms, so taps that are meant as separate
// taps are spaced further apart than that.
export const TAP_SPACING_MS = 450;
const lastTapAt = new WeakMap();
export async function tap(page, selector, options = {}) {
  const since = Date.now() - (lastTapAt.get(page) ?? 0);
  if (since < TAP_SPACING_MS) await page.waitForTimeout(TAP_SPACING_MS - since);
  await page.tap(selector, options);
  lastTapAt.set(page, Date.now());
}

// A tap on a control that may close the window (Exit, where the browser
// lets a script close it): the window closing while the tap is still being
// made is that tap's outcome, not a failed tap.
export async function tapThatMayClose(page, selector) {
  await tap(page, selector).catch((error) => {
    if (!page.isClosed() && !/has been closed/.test(String(error?.message))) throw error;
  });
}

export async function screenshot(page, name, options = {}) {
  fs.mkdirSync(RESULTS_DIR, { recursive: true });
  await page.screenshot({ path: path.join(RESULTS_DIR, `${name}.png`), ...options });
}

// axe finds no WCAG 2 A or AA violation on the page as it stands.
export async function assertAccessible(page, screen) {
  const results = await new AxeBuilder({ page }).withTags(['wcag2a', 'wcag2aa']).analyze();
  const found = results.violations.map((v) => ({
    id: v.id,
    impact: v.impact,
    nodes: v.nodes.map((n) => `${n.target.join(' ')}: ${n.failureSummary}`),
  }));
  assert.deepEqual(found, [], `axe violations on the ${screen}:\n${JSON.stringify(found, null, 2)}`);
}
