// What the page says when the quiz cannot start: which part failed, in
// plain words, and a button that tries again.  Only a browser without
// WebAssembly is named as the browser's fault.

export function showLoadFailure({ browser = false, file = '', error = null }) {
  if (error) console.error(`The quiz could not start: ${error}`);
  const message = browser
    ? 'This browser cannot run the quiz: its WebAssembly is missing or too old.  Open the app in a current browser.'
    : `The quiz could not load its program (${file}).  Check the connection and try again.`;
  document.getElementById('LoadErrorText').textContent = message;
  document.getElementById('LoadError').hidden = false;
  document.getElementById('QuizScreen').classList.add('ready');
  document.getElementById('QuizMain').removeAttribute('aria-busy');
  document.getElementById('QuestionText').textContent = '';
  document.getElementById('TopicSelectButtonText').textContent = 'Not loaded';
  const retry = document.getElementById('RetryButton');
  retry.hidden = browser;
  retry.addEventListener('click', () => window.location.reload(), { once: true });
  if (!browser) retry.focus();
}
