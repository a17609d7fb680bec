// What the screen reader hears through the live region: a new question with
// its place in the cycle and its four answers by letter, and the verdict of
// an answer with the explanation or note that the panel shows.
//
// A spoken text is a list of pieces: a string is the page's own words, a
// one-element array [text] the table's text (the question, an answer, the
// explanation or note), which the announcer sets in its table's language
// where that is not the page's.

import * as TEXT from './edition.js';

const LETTERS = 'abcd';
const SAID = TEXT.spoken;

export function questionSpoken({ place, total, question, answers }) {
  return [SAID.place(place, total), SAID.gap, [question],
    ...answers.flatMap((text, i) => [SAID.gap, SAID.letter(LETTERS[i]), [text]])];
}

// `cue` is 'right' or 'wrong'; `feedback` what the panel shows, or null.
export function verdictSpoken(cue, feedback) {
  const verdict = SAID.verdict[cue];
  return feedback ? [SAID.verdictBefore(verdict), SAID.gap, [feedback.text]] : [verdict];
}
