// The scene as a phone user meets it: accessibility (axe, WCAG 2 A and AA),
// touch targets, the layout of the longest texts at 320 px with a large text
// size, and the page's security policy.

import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { after, before, describe, test } from 'node:test';

import {
  BANK_ROWS, NO_BANKS, REST_BG, REST_FG, TOPIC_BUTTON, closeOwnServer, colouredAnswers, launchBrowser,
  assertAccessible, loadBanks, openApp, readScene, rolledIndex, screenshot, tap,
} from './lib/harness.mjs';

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); await closeOwnServer(); });

const banks = loadBanks();
const THEMES = ['dark', 'light'];


// Each screen in both themes: the page follows the system's light or dark
// setting, and axe finds nothing on either.
for (const theme of THEMES) describe(`accessibility, ${theme} theme`, () => {
  let app;
  before(async () => { app = await openApp(browser, { contextOptions: { colorScheme: theme } }); });
  after(async () => { await app?.context.close(); });

  test('the page, its bars and the browser\'s bar take the theme', async () => {
    const look = await app.page.evaluate(() => {
      const luminance = (css) => {
        const [r, g, b] = css.match(/\d+(\.\d+)?/g).slice(0, 3).map(Number)
          .map((c) => c / 255).map((c) => (c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4));
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
      };
      const colour = (selector, property) => getComputedStyle(document.querySelector(selector))[property];
      const themeColor = [...document.querySelectorAll('meta[name="theme-color"]')]
        .find((m) => matchMedia(m.media || 'all').matches)?.content;
      return {
        page: luminance(colour('body', 'backgroundColor')),
        ink: luminance(colour('body', 'color')),
        bar: luminance(colour('.top-bar', 'backgroundColor')),
        themeColor,
      };
    });
    if (theme === 'light') {
      assert.ok(look.page > 0.8 && look.bar > 0.8 && look.ink < 0.05, JSON.stringify(look));
      assert.equal(look.themeColor, '#ffffff');
    } else {
      assert.ok(look.page < 0.02 && look.bar < 0.02 && look.ink > 0.8, JSON.stringify(look));
      assert.equal(look.themeColor, '#1b1b1b');
    }
  });

  test('the question screen', async () => {
    await screenshot(app.page, `question-screen-${theme}`);
    await assertAccessible(app.page, 'question screen');
  });

  test('after a right and after a wrong answer', async () => {
    const { page, log } = app;
    // Find the right answer by tapping through the four.
    let right = null;
    for (const n of [1, 2, 3, 4]) {
      const from = log.mark();
      await tap(page, `[data-handler="Answer${n}Button"]`);
      if ((await log.waitForLines(1, from))[0] === 'Correct') right = n;
    }
    assert.ok(right, 'one answer is right');
    const wrong = right === 1 ? 2 : 1;

    await tap(page, `[data-handler="Answer${right}Button"]`);
    let scene = await readScene(page);
    assert.equal(colouredAnswers(scene)[0].cue, '✓');
    // The quiz's own colours, exactly, whatever the page's theme.
    assert.deepEqual(scene.answers.map((a) => [a.bg, a.fg]), scene.answers.map((a, i) => (
      i + 1 === right ? ['rgb(8, 66, 0)', 'rgb(30, 255, 0)'] : [REST_BG, REST_FG])));
    assert.equal(scene.announcer, scene.explanation ? `Correct.  ${scene.explanation}` : 'Correct');
    await screenshot(page, `right-answer-${theme}`);
    await assertAccessible(page, 'screen after a right answer');

    await tap(page, `[data-handler="Answer${wrong}Button"]`);
    scene = await readScene(page);
    assert.equal(colouredAnswers(scene)[0].cue, '✗');
    assert.deepEqual(colouredAnswers(scene).map((a) => [a.number, a.bg, a.fg]),
      [[wrong, 'rgb(92, 0, 0)', 'rgb(255, 117, 117)']]);
    assert.equal(scene.announcer, scene.note ? `Wrong.  ${scene.note}` : 'Wrong');
    await screenshot(page, `wrong-answer-${theme}`);
    await assertAccessible(page, 'screen after a wrong answer');
  });

  test('the open menu', async () => {
    const { page } = app;
    await tap(page, '#TopicSelectButton');
    await page.locator('#MenuAllTopicBtn').waitFor({ state: 'visible' });
    await screenshot(page, `menu-open-${theme}`);
    await assertAccessible(page, 'open menu');
    await tap(page, '#MenuCloseBtn');
  });

  test('the ended screen', async () => {
    const { page } = app;
    await tap(page, '#TopicSelectButton');
    await tap(page, '#MenuExitButton');
    await page.locator('#EndedScreen').waitFor({ state: 'visible' });
    await screenshot(page, `ended-${theme}`);
    await assertAccessible(page, 'ended screen');
    assert.deepEqual(app.log.errors(), []);
  });
});

describe('phone layout', () => {
  let app;
  before(async () => { app = await openApp(browser); });
  after(async () => { await app?.context.close(); });

  test('every control is a touch target of at least 48 px; topic on top, Next at the bottom', async () => {
    const { page } = app;
    const boxes = async (selector) => page.$$eval(selector, (els) => els.map((el) => {
      const r = el.getBoundingClientRect();
      return { id: el.id || el.dataset.handler, top: r.top, bottom: r.bottom, width: r.width, height: r.height };
    }));
    const screen = await boxes('#QuizScreen button[data-handler]');
    assert.equal(screen.length, 6);
    await tap(page, '#TopicSelectButton');
    const menu = await boxes('#TopicMenu button[data-handler]');
    assert.equal(menu.length, 6);
    await tap(page, '#MenuCloseBtn');
    for (const box of [...screen, ...menu]) {
      assert.ok(box.height >= 48 && box.width >= 48, `${box.id}: ${box.width}x${box.height}`);
    }
    const viewport = page.viewportSize();
    const topic = screen.find((b) => b.id === 'TopicSelectButton');
    const next = screen.find((b) => b.id === 'NextControl');
    assert.ok(topic.top < 80, `topic-select button at ${topic.top}px`);
    assert.ok(next.bottom <= viewport.height && next.top > viewport.height * 0.8,
      `Next at ${next.top}-${next.bottom}px of ${viewport.height}`);
    const answers = screen.filter((b) => /^Answer\dButton$/.test(b.id));
    assert.deepEqual(answers.map((b) => b.id),
      ['Answer1Button', 'Answer2Button', 'Answer3Button', 'Answer4Button']);
    for (let i = 1; i < answers.length; i += 1) assert.ok(answers[i].top > answers[i - 1].top);
  });

  test('the position marks a to d belong to the scene, outside the answer labels', async () => {
    const marks = await app.page.evaluate(() => [1, 2, 3, 4].map((n) => {
      const label = document.getElementById(`Answer${n}Text`);
      const mark = label.closest('button').querySelector('.answer-mark');
      return { mark: mark.textContent, inLabel: label.contains(mark) };
    }));
    assert.deepEqual(marks.map((m) => m.mark), ['a', 'b', 'c', 'd']);
    assert.ok(marks.every((m) => !m.inLabel));
  });

  test('the page allows only its own files, WebAssembly and its one start-up script, with no inline style', async () => {
    const response = await app.page.request.get(app.url);
    const html = await response.text();
    const csp = /<meta http-equiv="Content-Security-Policy" content="([^"]+)"/.exec(html)?.[1];
    assert.ok(csp, 'a Content-Security-Policy meta');
    assert.match(csp, /default-src 'self'/);
    assert.doesNotMatch(csp, /'unsafe-inline'|'unsafe-eval'|\*/);
    // The one inline script, which starts compiling the module, is allowed
    // by its hash and by nothing else.
    const inline = [...html.matchAll(/<script(?![^>]*\bsrc=)[^>]*>([^<]*)<\/script>/g)].map((m) => m[1]);
    assert.equal(inline.length, 1, 'one inline script');
    const hash = createHash('sha256').update(inline[0]).digest('base64');
    assert.match(csp, new RegExp(`script-src 'self' 'sha256-${hash.replace(/[+/=]/g, '\\$&')}' 'wasm-unsafe-eval'(;|$)`));
    assert.doesNotMatch(html, /\sstyle=|<style/, 'no inline style');
    assert.doesNotMatch(html, /\son[a-z]+=/, 'no inline event handlers');
    // The app ran under that policy with no violation (the harness turns
    // each into a console error).
    assert.deepEqual(app.log.errors(), []);
  });
});

// The longest question and the longest answer of all banks, each with the
// bank and row that hold it.
function longestTexts() {
  let question = null;
  let answer = null;
  for (const bank of ['Met', 'Nav', 'Gen']) {
    banks[bank].forEach((row, index) => {
      if (!question || [...row.question].length > [...question.text].length) {
        question = { bank, index, text: row.question };
      }
      row.answers.forEach((text, n) => {
        if (!answer || [...text].length > [...answer.text].length) answer = { bank, index, n, text };
      });
    });
  }
  return { question, answer };
}

describe('the longest texts at 320 px', { skip: !banks && NO_BANKS }, () => {
  // The default text size and the largest that phones commonly offer.
  for (const fontSize of [16, 24]) {
    test(`wrap whole with no sideways scrolling at a ${fontSize} px text size`, async () => {
      const app = await openApp(browser, {
        contextOptions: { viewport: { width: 320, height: 640 } }, goto: false,
      });
      try {
        const { page, log } = app;
        // The browser's default font size is the phone's text size setting.
        const cdp = await app.context.newCDPSession(page);
        await cdp.send('Page.setFontSizes', { fontSizes: { standard: fontSize, fixed: fontSize } });
        await page.goto(app.url);
        await log.waitFor((e) => e.text === 'Total Questions: 401', 0, 'start-up');
        const rootSize = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
        assert.equal(rootSize, fontSize, 'the page follows the text size setting');

        const { question, answer } = longestTexts();
        for (const target of [question, answer]) {
          // Choose the bank that holds the text and go through its cycle
          // until the row comes up.
          await tap(page, '#TopicSelectButton');
          let from = log.mark();
          await tap(page, TOPIC_BUTTON[target.bank]);
          for (let draws = 0; ; draws += 1) {
            assert.ok(draws <= BANK_ROWS[target.bank], 'the row comes up within one cycle');
            const [line] = (await log.waitForLines(1, from)).filter((l) => rolledIndex(l) !== null);
            if (rolledIndex(line) === target.index) break;
            from = log.mark();
            await page.keyboard.press('n');  // the quick way through the cycle
          }
          const scene = await readScene(page);
          assert.equal(target === question ? scene.question : scene.answers[target.n].text, target.text);

          const layout = await page.evaluate(() => {
            const doc = document.scrollingElement;
            const ids = ['QuestionText', 'Answer1Text', 'Answer2Text', 'Answer3Text', 'Answer4Text',
              'TopicSelectButtonText'];
            return {
              scrollWidth: doc.scrollWidth,
              width: window.innerWidth,
              height: window.innerHeight,
              labels: ids.map((id) => {
                const el = document.getElementById(id);
                const r = el.getBoundingClientRect();
                return { id, left: r.left, right: r.right, clipped: el.scrollWidth > el.clientWidth + 1 };
              }),
              questionFont: parseFloat(getComputedStyle(document.getElementById('QuestionText')).fontSize),
              rootFont: parseFloat(getComputedStyle(document.documentElement).fontSize),
              next: document.querySelector('[data-handler="NextButton"]').getBoundingClientRect().toJSON(),
            };
          });
          assert.ok(layout.scrollWidth <= layout.width, `page ${layout.scrollWidth}px wide in ${layout.width}px`);
          for (const label of layout.labels) {
            assert.ok(label.left >= 0 && label.right <= layout.width && !label.clipped,
              `${label.id}: ${JSON.stringify(label)}`);
          }
          assert.ok(layout.questionFont >= fontSize, `question text ${layout.questionFont}px, root ${layout.rootFont}px`);
          assert.ok(layout.next.bottom <= layout.height && layout.next.top >= 0,
            'Next stays on screen, within reach');
          const name = `longest-${target === question ? 'question' : 'answer'}-320px-text${fontSize}`;
          // A viewport shot of the text: a full-page shot would resize the
          // viewport and drop the text size setting.
          await page.locator(target === question ? '#QuestionText' : `#Answer${target.n + 1}Text`)
            .scrollIntoViewIfNeeded();
          await screenshot(page, name);
        }
        assert.deepEqual(log.errors(), []);
      } finally {
        await app.context.close();
      }
    });
  }
});
