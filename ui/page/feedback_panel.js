// The panel that teaches after an answer: while the right answer is green it
// gives the row's explanation, while a wrong answer is red the note on that
// answer, each titled for its answer ("Why not b").  With no coloured answer,
// or no text written for it, the panel is hidden.

import * as TEXT from './edition.js';

const LETTERS = 'abcd';

// What the panel says for the four answers' cues ('rest', 'right',
// 'wrong'): { kind, answer (0..3), title, text }, or null for nothing.  The
// controller colours at most one answer at a time.
export function feedbackFor(cues, teaching) {
  const answer = cues.findIndex((cue) => cue !== 'rest');
  if (answer < 0) return null;
  const letter = LETTERS[answer];
  if (cues[answer] === 'right') {
    const text = teaching.explanation();
    return text ? { kind: 'explanation', answer, title: TEXT.whyRight(letter), text } : null;
  }
  const text = teaching.note(answer + 1);
  return text ? { kind: 'note', answer, title: TEXT.whyNot(letter), text } : null;
}

export function createFeedbackPanel() {
  const panel = document.getElementById('Explanation');
  const title = document.getElementById('ExplanationTitle');
  const body = document.getElementById('ExplanationText');
  const setText = (element, text) => {
    if (element.textContent !== text) element.textContent = text;
  };

  return {
    element: panel,
    // Shows `feedback` (from feedbackFor), or hides the panel for null.
    show(feedback) {
      setText(title, feedback?.title ?? '');
      setText(body, feedback?.text ?? '');
      panel.dataset.kind = feedback?.kind ?? '';
      panel.hidden = !feedback;
    },
  };
}
