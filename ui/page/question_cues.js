// The question screen's own cues, brought up to date after every delivered
// tap: the ✓ / ✗ mark of a coloured answer, the explanation shown while the
// right answer is green, the place in the cycle ("n of N"), what the screen
// reader is told, and a new question brought to the top of the screen.

const MARK = { right: '✓', wrong: '✗' };
const SPOKEN = { right: 'correct', wrong: 'wrong' };

export function createQuestionCues({ quiz, announce }) {
  const byId = (id) => document.getElementById(id);
  const answers = [1, 2, 3, 4].map((n) => {
    const button = byId(`Answer${n}BGImage`).closest('button');
    return { button, cue: button.querySelector('.cue'), shown: 'rest' };
  });
  const question = byId('QuestionText');
  const explanation = byId('Explanation');
  const explanationText = byId('ExplanationText');
  const place = byId('CyclePlace');
  const scroller = byId('QuizMain');

  function markAnswers() {
    let result = null;
    for (const [i, answer] of answers.entries()) {
      const cue = quiz.answerCue(i);
      if (cue !== 'rest') result = cue;
      if (cue === answer.shown) continue;
      answer.shown = cue;
      answer.button.dataset.cue = cue;
      answer.cue.textContent = MARK[cue] ?? '';
      answer.cue.setAttribute('aria-label', SPOKEN[cue] ?? '');
      answer.cue.hidden = cue === 'rest';
    }
    return result;
  }

  // The explanation stands below the answers, so nothing moves under the
  // thumb; it is there only while the right answer is green.
  function showExplanation(result) {
    const text = result === 'right' ? quiz.explanation() : '';
    if (explanationText.textContent !== text) explanationText.textContent = text;
    explanation.hidden = text === '';
    return text;
  }

  function showPlace() {
    const n = quiz.place();
    const total = quiz.rowCount();
    place.textContent = total > 0 ? `${n} of ${total}` : '';
    place.setAttribute('aria-label', total > 0 ? `Question ${n} of ${total}` : '');
  }

  // Where the question scrolls on its own (beside the answers in a low
  // landscape window), a keyboard can reach it to scroll it.  Measured at
  // the next frame, when the browser lays the page out anyway.
  function keepQuestionReachable() {
    requestAnimationFrame(() => {
      if (question.scrollHeight > question.clientHeight + 1) question.tabIndex = 0;
      else question.removeAttribute('tabindex');
    });
  }
  window.addEventListener('resize', keepQuestionReachable);

  // A new question starts at the top of the screen, and the screen reader
  // hears it.
  function presentNewQuestion() {
    window.scrollTo(0, 0);
    scroller.scrollTop = 0;
    question.scrollTop = 0;
    announce(`Question ${quiz.place()} of ${quiz.rowCount()}.  ${question.textContent}`);
  }

  return {
    // `answered`: the tap was an answer; `drew`: it brought a new question.
    refresh({ answered = false, drew = false } = {}) {
      const result = markAnswers();
      const why = showExplanation(result);
      showPlace();
      keepQuestionReachable();
      if (drew) presentNewQuestion();
      else if (answered && result) {
        announce(result === 'right' ? (why ? `Correct.  ${why}` : 'Correct') : 'Wrong');
      }
    },
  };
}
