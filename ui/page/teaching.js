// The teaching text of the row on screen: its explanation, and the note on
// each wrong answer.  Every explanation and note that the page shows is read
// through here, so that where the text comes from can change in this one
// place; today the compiled quiz holds it beside the row's cells.

export function createTeaching(quiz) {
  return {
    // Why the key is right; '' when none is written.
    explanation: () => quiz.teaching(0),
    // Why answer `answer` (1..4) is wrong; '' for the key and when none is
    // written.
    note: (answer) => quiz.teaching(answer),
  };
}
