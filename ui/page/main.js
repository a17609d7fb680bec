// The page's loader: loads the compiled quiz, wires the page adapter, the
// taps, the keyboard, the scene's cues and the menu's switch to the other
// edition to it, and starts it.  Each edition's page has its own loader,
// bundled with that edition's texts (edition.js).  When the
// quiz cannot load, it says what failed and offers to try again.  The
// service worker that keeps the app usable offline is registered here too.

import { createAnnouncer } from './announcer.js';
import * as TEXT from './edition.js';
import { endRun } from './ending.js';
import { attachKeys } from './keys.js';
import { showLoadFailure } from './load_failure.js';
import { createMenuCues } from './menu_cues.js';
import { showNotice } from './notice.js';
import { registerOffline } from './offline.js';
import { createPage } from './page.js';
import { createQuestionCues } from './question_cues.js';
import { createQuizBridge } from './quiz_bridge.js';
import { instantiateQuiz } from './quiz_module.js';
import { nameTabIcon } from './tab_icon.js';
import { createTaps } from './taps.js';
import { createTeaching } from './teaching.js';

/* global PPL_MODULE_FILE, PPL_TEACHING_FILE, PPL_TEACHING_INTEGRITY */
// The names of the edition's module and teaching file, which carry a hash
// of their content, and the teaching file's integrity hash: written in by
// the build.

const byId = (id) => document.getElementById(id);
const DRAWING = new Set(['NextButton', 'MetTopicButton', 'NavTopicButton', 'GenTopicButton',
  'AllTopicButton']);
const ANSWERING = new Set(['Answer1Button', 'Answer2Button', 'Answer3Button', 'Answer4Button']);

// The compiled quiz's code, compiled while it downloads.  A host that does
// not send the application/wasm type still works, compiling after the
// download.
async function compileQuiz() {
  const url = PPL_MODULE_FILE;
  try {
    // Begun by boot.js as the page was parsed.
    if (self.pplQuizCompiled) return await self.pplQuizCompiled;
  } catch {
    // compiled again below, which also tells why it failed
  }
  try {
    return await WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' }));
  } catch {
    const response = await fetch(url, { credentials: 'same-origin' });
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    return WebAssembly.compile(await response.arrayBuffer());
  }
}

async function start() {
  if (typeof WebAssembly !== 'object') {
    showLoadFailure({ browser: true });
    return;
  }
  let compiled;
  try {
    compiled = await compileQuiz();
  } catch (error) {
    // Code that downloads whole but does not compile asks for WebAssembly
    // features (exceptions) that this browser lacks.
    const browser = error instanceof WebAssembly.CompileError;
    showLoadFailure({ browser, file: 'ppl_quiz.wasm', error });
    return;
  }

  const controlOf = new Map();  // control element -> its number in the quiz
  let quiz = null;
  let ended = false;
  const announce = createAnnouncer(byId('Announcer'));

  // One tap on one control, then the scene's cues catch up with it.
  let questionCues = null;
  let menuCues = null;

  // The quit request: no more taps, then the window closes where it can.
  function end() {
    if (ended) return;
    ended = true;
    quiz?.end();
    endRun({ leaveMenu: () => menuCues?.leave() });
  }

  function deliver(control, element) {
    if (ended || !quiz) return;
    quiz.tap(control);
    if (ended) return;
    const handler = element.dataset.handler;
    menuCues.refresh();
    questionCues.refresh({ answered: ANSWERING.has(handler), drew: DRAWING.has(handler) });
  }

  const taps = createTaps({ deliver, menuOpen: () => quiz?.menuOpen() ?? false });
  const page = createPage({
    onQuit: end,
    onBind: (control, element) => {
      controlOf.set(element, control);
      taps.bind(control, element);
    },
  });

  let module;
  try {
    module = instantiateQuiz(compiled, page);
  } catch (error) {
    showLoadFailure({ file: 'ppl_quiz.wasm', error });
    return;
  }
  quiz = createQuizBridge(module);
  const teaching = createTeaching(quiz, { file: PPL_TEACHING_FILE, integrity: PPL_TEACHING_INTEGRITY });
  const screen = byId('QuizScreen');
  screen.dataset.teaching = teaching.state();
  questionCues = createQuestionCues({ quiz, teaching, announce });
  const close = byId('MenuCloseBtn');
  menuCues = createMenuCues({
    quiz,
    closeMenu: () => deliver(controlOf.get(close), close),
  });

  // The menu's way to the other edition: that edition's address takes this
  // one's place in the session history (so that one Back still leaves the
  // app), once the menu has let go of Back and of its own history entry.
  const other = byId('EditionSwitch');
  other?.addEventListener('click', (event) => {
    event.preventDefault();
    menuCues.leave().then(() => window.location.replace(other.href));
  });

  // A tap on the dimmed backdrop, outside the panel, closes the menu.
  byId('TopicMenu').addEventListener('click', (event) => {
    if (event.target.closest('.menu-panel') || !controlOf.has(close)) return;
    taps.tapAs(controlOf.get(close), close, event);
  });
  attachKeys({
    press: (element) => {
      if (controlOf.has(element)) deliver(controlOf.get(element), element);
    },
    menuOpen: () => quiz.menuOpen(),
    ended: () => ended,
    escapeClosesMenu: !menuCues.answersEscape,
  });
  byId('RestartButton').addEventListener('click', () => window.location.reload());

  quiz.start();
  menuCues.refresh();
  questionCues.refresh();
  byId('QuizScreen').classList.add('ready');
  byId('QuizMain').removeAttribute('aria-busy');
  // The frame that first shows a question, for tools/web_measure.mjs.
  requestAnimationFrame(() => performance.mark('ppl:question-visible'));
  // The start-up step's log lines follow once the first question is painted
  // (or soon, in a tab that is not drawn).
  await new Promise((resolve) => {
    requestAnimationFrame(() => setTimeout(resolve));
    setTimeout(resolve, 250);
  });
  page.releaseLog();

  // The teaching text, off the first question's path: fetched now, and
  // shown as soon as it is here (for an answer already tapped too).
  teaching.onSettled((state) => {
    screen.dataset.teaching = state;
    if (ended) return;
    if (state === 'failed') showNotice(TEXT.teachingNotLoaded);
    else questionCues.refresh({ taught: true });
  });
  teaching.load();
}

// The tab's icon is named once the page's own files have loaded, and the
// service worker, which caches every file of the app, is registered once
// the first question is on screen: neither download then competes with the
// question's.
window.addEventListener('load', nameTabIcon, { once: true });
start().finally(registerOffline);
