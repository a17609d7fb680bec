// A few hundred random taps and keys, anywhere on the screen, each checked
// against a model of the quiz: the lines it logs, the row on screen, the
// answer colours and the menu.  No page error and no console error may occur.

import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import {
  BANK_ROWS, MENU_OBJECTS, REST_BG, REST_FG, RIGHT, TAP_SPACING_MS, WRONG, bankOfLabel,
  closeOwnServer, colouredAnswers, launchBrowser, loadBanks, openApp, readScene, rolledIndex,
} from './lib/harness.mjs';
import { settle } from './lib/layout.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();
const ACTIONS = 300;
const TOPICS = {
  MetTopicButton: 'Met', NavTopicButton: 'Nav', GenTopicButton: 'Gen', AllTopicButton: 'All',
};

// A small deterministic generator, so that a failing run can be repeated
// with the seed it prints.
function generator(seed) {
  let state = seed >>> 0;
  return (n) => {
    state = (state * 1664525 + 1013904223) >>> 0;
    return Math.floor((state / 2 ** 32) * n);
  };
}

// What a tap at (x, y) or a key would reach, as the page stands now.
function probe(page, point) {
  return page.evaluate((p) => {
    const handlerOf = (el) => el?.closest('button[data-handler]')?.dataset.handler ?? null;
    const visible = [...document.querySelectorAll('button[data-handler]')]
      .filter((b) => b.checkVisibility() && !b.closest('[inert]'))
      .map((b) => {
        const r = b.getBoundingClientRect();
        // How far the point is from the control's box (0 inside it).
        const gap = p ? Math.hypot(Math.max(r.left - p.x, 0, p.x - r.right),
          Math.max(r.top - p.y, 0, p.y - r.bottom)) : null;
        return { handler: b.dataset.handler, id: b.id, x: r.x + r.width / 2, y: r.y + r.height / 2, gap };
      })
      .filter((b) => b.y > 0 && b.y < window.innerHeight);
    const hit = p ? document.elementFromPoint(p.x, p.y) : null;
    return {
      atPoint: handlerOf(hit),
      // The dimmed backdrop around the open menu's panel acts as Close.
      onBackdrop: !!hit?.closest('#TopicMenu') && !hit.closest('.menu-panel'),
      nearest: p ? Math.min(...visible.map((b) => b.gap)) : null,
      focused: handlerOf(document.activeElement),
      visible,
    };
  }, point);
}

test(`${ACTIONS} random taps and keys keep the quiz consistent`, { timeout: 600_000 }, async (t) => {
  const seed = Number(process.env.RANDOM_TAPS_SEED || Date.now() % 1_000_000);
  t.diagnostic(`seed ${seed} (RANDOM_TAPS_SEED repeats it)`);
  const pick = generator(seed);
  const app = await openApp(browser);
  const { page, log } = app;
  const viewport = page.viewportSize();

  // The model: active bank, the draws of the current cycle, the row shown.
  let bank = 'All';
  let shown = rolledIndex(log.lines()[0]);
  let cycle = new Set([shown]);
  let menuOpen = false;
  let lastAnswer = null;  // { number, line } of the last answer tap since a new row
  let performed = 0;
  let lastTap = 0;

  const draw = (lines, what) => {
    const rows = BANK_ROWS[bank];
    const index = rolledIndex(lines.at(-1));
    assert.ok(index !== null && index < rows, `${what}: ${JSON.stringify(lines)}`);
    assert.ok(!cycle.has(index), `${what}: index ${index} repeats within a cycle of ${bank}`);
    const completes = cycle.size + 1 === rows;
    assert.deepEqual(lines.slice(0, -1), completes ? ['List of Called Random Numbers Reset'] : [],
      `${what}: ${JSON.stringify(lines)}`);
    cycle = completes ? new Set() : new Set([...cycle, index]);
    shown = index;
    lastAnswer = null;
  };

  const expectHandler = (handler, lines) => {
    const what = `${handler} (${JSON.stringify(lines)})`;
    if (!handler) {
      assert.deepEqual(lines, [], 'a tap on no control logs nothing');
    } else if (/^Answer\dButton$/.test(handler)) {
      assert.equal(lines.length, 1, what);
      assert.ok(lines[0] === 'Correct' || lines[0] === 'Wrong', what);
      lastAnswer = { number: Number(handler[6]), line: lines[0] };
    } else if (handler === 'NextButton') {
      draw(lines, what);
    } else if (handler === 'TopicMenuCtr') {
      assert.deepEqual(lines, [], what);
      menuOpen = !menuOpen;
    } else if (TOPICS[handler]) {
      bank = TOPICS[handler];
      cycle = new Set();
      assert.equal(lines.length, 1, what);
      draw(lines, what);
      menuOpen = false;
    } else {
      assert.fail(`unexpected handler ${handler}`);
    }
  };

  for (let action = 0; action < ACTIONS; action += 1) {
    // Taps come as a person's separate taps (see the tap spacing in the
    // harness), aimed at what the screen shows once it is still (an answer
    // may have scrolled its explanation into view); keys are never held
    // back.
    const since = Date.now() - lastTap;
    if (since < TAP_SPACING_MS) await page.waitForTimeout(TAP_SPACING_MS - since);
    await settle(page);
    const roll = pick(100);
    let handler = null;
    let act;
    let desc = '';
    if (roll < 15) {
      // A key; Enter and Space activate the focused control.
      const key = ['1', '2', '3', '4', 'n', 't', 'Escape', 'Enter', ' '][pick(9)];
      const { focused } = await probe(page, null);
      if ((key === 'Enter' || key === ' ') && focused === 'ExitAppMenuBtn') continue;
      if (/^[1-4]$/.test(key)) handler = menuOpen ? null : `Answer${key}Button`;
      else if (key === 'n') handler = menuOpen ? null : 'NextButton';
      else if (key === 't') handler = 'TopicMenuCtr';
      else if (key === 'Escape') handler = menuOpen ? 'TopicMenuCtr' : null;
      else handler = focused;
      desc = `key ${JSON.stringify(key)}`;
      act = () => page.keyboard.press(key === ' ' ? 'Space' : key);
    } else if (roll < 35) {
      // A tap at a random point of the screen: on a control, or on none.
      const point = { x: pick(viewport.width), y: pick(viewport.height) };
      const { atPoint, nearest, onBackdrop } = await probe(page, point);
      if (atPoint === 'ExitAppMenuBtn') continue;
      // The browser moves a touch that lands just beside a control onto it;
      // keep the points that are plainly on one or plainly off all.
      if (!atPoint && nearest < 40) continue;
      handler = atPoint ?? (onBackdrop ? 'TopicMenuCtr' : null);
      desc = `tap at ${point.x},${point.y}`;
      act = () => page.touchscreen.tap(point.x, point.y);
    } else {
      // A tap on one of the controls on screen.
      const { visible } = await probe(page, null);
      const choices = visible.filter((c) => c.handler !== 'ExitAppMenuBtn');
      const target = choices[pick(choices.length)];
      const { atPoint } = await probe(page, target);
      handler = atPoint;
      desc = `tap on ${target.handler}`;
      act = () => page.touchscreen.tap(target.x, target.y);
    }

    performed += 1;
    const from = log.mark();
    await act();
    if (desc.startsWith('tap')) lastTap = Date.now();
    await log.fence(page);
    try {
      expectHandler(handler, log.lines(from));
    } catch (error) {
      error.message = `action ${action}, ${desc}, seed ${seed}: ${error.message}`;
      throw error;
    }

    const scene = await readScene(page);
    const context = `after action ${action} (${handler}), seed ${seed}`;
    assert.equal(bankOfLabel(scene.topic), bank, context);
    assert.ok(MENU_OBJECTS.every((id) => scene.menu[id] === !menuOpen), `menu ${context}`);
    const coloured = colouredAnswers(scene);
    if (lastAnswer) {
      assert.deepEqual(coloured.map((a) => a.number), [lastAnswer.number], context);
      const colours = lastAnswer.line === 'Correct' ? RIGHT : WRONG;
      assert.equal(coloured[0].bg, colours.bg, context);
      assert.equal(coloured[0].fg, colours.fg, context);
    } else {
      assert.deepEqual(coloured, [], `answers at rest ${context}`);
      assert.ok(scene.answers.every((a) => a.bg === REST_BG && a.fg === REST_FG), context);
    }
    if (banks) {
      const row = banks[bank][shown];
      assert.equal(scene.question, row.question, context);
      assert.deepEqual(scene.answers.map((a) => a.text), row.answers, context);
      if (lastAnswer) {
        assert.equal(lastAnswer.line === 'Correct', lastAnswer.number === row.key, context);
      }
    }
  }
  t.diagnostic(`${performed} taps and keys performed`);
  assert.ok(performed >= ACTIONS * 0.6, `only ${performed} actions were performed`);
  assert.deepEqual(log.pageErrors, [], 'no page error');
  assert.deepEqual(log.errors(), [], 'no console error');
  await app.context.close();
});
