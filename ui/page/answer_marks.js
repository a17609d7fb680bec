// The ✓ or ✗ of a coloured answer, kept in step with the colour that the
// quiz set: the answer's data-cue ('rest', 'right' or 'wrong') styles its
// border and shows its mark, whose place the stylesheet keeps at rest, so
// that marking an answer moves nothing.

import * as TEXT from './edition.js';

const MARK = { right: '✓', wrong: '✗' };
// What a screen reader hears after the answer's text, as its state.
const SPOKEN = TEXT.marked;

export function createAnswerMarks(quiz) {
  const answers = [1, 2, 3, 4].map((n) => {
    const button = document.getElementById(`Answer${n}BGImage`).closest('button');
    return { button, cue: button.querySelector('.cue'), shown: null };
  });

  return {
    // The four answer buttons, in answer order.
    buttons: answers.map((answer) => answer.button),

    // Brings every mark up to date; returns the four answers' cues.
    refresh() {
      return answers.map((answer, i) => {
        const cue = quiz.answerCue(i);
        if (cue !== answer.shown) {
          answer.shown = cue;
          answer.button.dataset.cue = cue;
          answer.cue.textContent = MARK[cue] ?? '';
          if (SPOKEN[cue]) answer.cue.setAttribute('aria-label', SPOKEN[cue]);
          else answer.cue.removeAttribute('aria-label');
        }
        return cue;
      });
    },
  };
}
