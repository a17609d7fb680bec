// The page's loader: starts the compiled quiz (whose C++ host binds the scene
// and handles every tap) and registers the service worker that keeps the app
// usable offline.  Nothing else of the app lives in JavaScript.

import createQuizModule from './ppl_quiz.js';

createQuizModule().catch((error) => {
  console.error(`The quiz could not start: ${error}`);
  const question = document.getElementById('QuestionText');
  if (question) question.textContent = 'The quiz could not start in this browser.';
});

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('./sw.js').catch((error) => {
      console.warn(`Offline use is not available: ${error}`);
    });
  });
}
