// What the screen reader hears through the live region: a new question with
// its place in the cycle and its four answers by letter, and the verdict of
// an answer with the explanation or note that the panel shows.

const LETTERS = 'abcd';

export function questionSpoken({ place, total, question, answers }) {
  const lettered = answers.map((text, i) => `${LETTERS[i]}: ${text}`);
  return [`Question ${place} of ${total}.`, question, ...lettered].join('  ');
}

// `cue` is 'right' or 'wrong'; `feedback` what the panel shows, or null.
export function verdictSpoken(cue, feedback) {
  const verdict = cue === 'right' ? 'Correct' : 'Wrong';
  return feedback ? `${verdict}.  ${feedback.text}` : verdict;
}
