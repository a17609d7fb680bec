// What the page says when the quiz cannot start: which part failed, in
// plain words, and a button that tries again.  Only a browser without
// WebAssembly is named as the browser's fault.

import * as TEXT from './edition.js';


export function showLoadFailure({ browser = false, file = '', error = null }) {
  if (error) console.error(`The quiz could not start: ${error}`);
  const message = browser ? TEXT.browserCannot : TEXT.programNotLoaded(file);
  document.getElementById('LoadErrorText').textContent = message;
  document.getElementById('LoadError').hidden = false;
  document.getElementById('QuizScreen').classList.add('ready');
  document.getElementById('QuizMain').removeAttribute('aria-busy');
  document.getElementById('QuestionText').textContent = '';
  document.getElementById('TopicSelectButtonText').textContent = TEXT.notLoaded;
  const retry = document.getElementById('RetryButton');
  retry.hidden = browser;
  retry.addEventListener('click', () => window.location.reload(), { once: true });
  if (!browser) retry.focus();
}
