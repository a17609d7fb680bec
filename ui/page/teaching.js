// The teaching text of the row on screen: its explanation, and the note on
// each wrong answer.  Every explanation and note that the page shows is read
// through here.
//
// The compiled quiz carries only the cells, so that the first question waits
// for nothing else.  The teaching text is a file of the site of its own
// (teaching.json, written by the build from the same tables), fetched once
// the first question is on screen.  Until it has arrived, the scene shows no
// explanation or note, and shows them as soon as it does; if it cannot be
// fetched, the quiz goes on without them, and the next start tries again.
// (A build that keeps the text in the module needs no file.)
//
// The file holds, for each topic bank, one entry per row in row order:
// [explanation, note on answer 1, ..., note on answer 4], and the
// fingerprint of the cells it was written for.  The row on screen is found
// by its reference: its topic bank and its row there, also for a row of the
// combined bank.
//
// The file is the one of the page's own build: its name carries a hash of
// its content, and the fetch checks its bytes against the hash that the
// build recorded (a file changed or swapped on the way is refused by the
// browser).  Its cells' fingerprint must then be the module's own: a file
// written for other tables would put one row's explanation under another
// row's question, so it is refused as a failed fetch is.

const TOPICS = ['Met', 'Nav', 'Gen'];

// The file's banks when every entry has the expected form and the file was
// written for the cells of `quiz` (their fingerprint), or null.
export function checkedTeaching(data, quiz) {
  if (!data || typeof data !== 'object') return null;
  if (typeof data.cells !== 'string' || data.cells !== quiz.cellsDigest()) return null;
  const good = TOPICS.every((topic) => Array.isArray(data[topic]) && data[topic].length > 0
    && data[topic].every((row) => Array.isArray(row) && row.length === 5
      && row.every((text) => typeof text === 'string')));
  return good ? data : null;
}

// `file` is the teaching file's address and `integrity` the hash that the
// build recorded for it ('sha256-...').
export function createTeaching(quiz, { file, integrity }) {
  let banks = null;
  let state = 'loading';
  const listeners = [];

  // Field `field` of the row on screen: 0 its explanation, 1 to 4 the notes.
  function field(index) {
    if (!banks) return quiz.teaching(index);
    const { bank, row } = quiz.origin();
    return banks[bank]?.[row]?.[index] ?? '';
  }

  return {
    // Why the key is right; '' when none is written or not yet loaded.
    explanation: () => field(0),
    // Why answer `answer` (1..4) is wrong; '' for the key and when none is
    // written or not yet loaded.
    note: (answer) => field(answer),
    // 'loading', 'ready' or 'failed'.
    state: () => state,
    // `listener(state)` runs once the text has arrived or failed to.
    onSettled(listener) {
      listeners.push(listener);
    },
    // Fetches the file, unless the module holds the text itself.  Called
    // once, after the first question is on screen.
    async load() {
      if (quiz.teaching(0)) {
        state = 'ready';
      } else {
        try {
          const response = await fetch(file, { integrity, credentials: 'same-origin' });
          if (!response.ok) throw new Error(`HTTP ${response.status}`);
          banks = checkedTeaching(await response.json(), quiz);
          if (!banks) throw new Error('not the teaching text of these banks');
          state = 'ready';
        } catch (error) {
          state = 'failed';
          console.warn(`${file}: the explanations are not loaded (${error.message})`);
        }
      }
      listeners.forEach((listener) => listener(state));
    },
  };
}
