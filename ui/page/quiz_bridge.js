// The compiled quiz as the scene sees it: deliver a tap to a bound control,
// and read the state that the scene dresses the screen with.  Every call
// goes straight to the module's exports.

export function createQuizBridge(module) {
  const text = (pointer, length) => (pointer ? module.UTF8ToString(pointer, length) : '');
  return {
    start: () => module._quiz_start(),
    tap: (control) => module._quiz_tap(control),
    end: () => module._quiz_end(),
    // 'rest', 'right' or 'wrong' for answer 0..3, from the colour the quiz set.
    answerCue: (answer) => ['rest', 'right', 'wrong'][module._quiz_answer_cue(answer)] ?? 'rest',
    menuOpen: () => module._quiz_menu_open() !== 0,
    bankName: () => module.UTF8ToString(module._quiz_bank_name()),
    place: () => module._quiz_place(),
    rowCount: () => module._quiz_row_count(),
    // The row on screen as the tables number it: { bank: 'Met', row: 50 }.
    origin: () => ({ bank: text(module._quiz_origin_bank()), row: module._quiz_origin_row() }),
    // Field 0 of the row's teaching text is its explanation, 1 to 4 the
    // notes on answers 1 to 4.
    teaching: (field) => text(module._quiz_teaching(field), module._quiz_teaching_length(field)),
    // The fingerprint of the module's cells (16 hex digits), which its
    // build's teaching file names.
    cellsDigest: () => module.UTF8ToString(module._quiz_cells_digest()),
  };
}
