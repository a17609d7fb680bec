// The compiled quiz as the scene sees it: deliver a tap to a bound control,
// and read the state that the scene dresses the screen with.  Every call
// goes straight to the module's exports.

export function createQuizBridge(module) {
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
    explanation: () => module.UTF8ToString(module._quiz_explanation(),
      module._quiz_explanation_length()),
  };
}
