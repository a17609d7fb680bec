// The question screen's own cues, brought up to date after every delivered
// tap: the ✓ / ✗ marks, the explanation or note that teaches after an
// answer (brought into view with the coloured answer), the place in the
// cycle ("n of N") and the row's reference ("Met 50"), what the screen
// reader is told, and every scrolling region back at its start for a new
// question.  The table's texts on screen (the question, the answers, the
// explanation or note) carry the language of their table where it is not
// the page's.

import { createAnswerMarks } from './answer_marks.js';
import * as TEXT from './edition.js';
import { createFeedbackPanel, feedbackFor } from './feedback_panel.js';
import { bringIntoView, resetScrolling } from './into_view.js';
import { questionSpoken, verdictSpoken } from './spoken.js';

/* global PPL_FOREIGN_TABLES */
const CONTENT_IDS = ['QuestionText', 'Answer1Text', 'Answer2Text', 'Answer3Text', 'Answer4Text',
  'ExplanationText'];

export function createQuestionCues({ quiz, teaching, announce }) {
  const byId = (id) => document.getElementById(id);
  const marks = createAnswerMarks(quiz);
  const panel = createFeedbackPanel();
  const screen = byId('QuizScreen');
  const scroller = byId('QuizMain');
  const place = byId('CyclePlace');
  const reference = byId('RowReference');
  // A label that the scene lacks (a fault the quiz reports) reads as empty.
  const text = (id) => byId(id)?.textContent ?? '';
  const content = PPL_FOREIGN_TABLES ? CONTENT_IDS.map(byId).filter(Boolean) : [];
  let lang = '';

  // The row on screen in its table's language: the build marks the topic
  // button of a table that is not in the page's language (and writes in
  // PPL_FOREIGN_TABLES, whether the edition has such a table).
  function markLanguage() {
    if (PPL_FOREIGN_TABLES) {
      const { bank } = quiz.origin();
      lang = (bank && document.querySelector(`[data-topic="${bank}"]`)?.dataset.tableLang) || '';
      for (const element of content) {
        if (lang) element.lang = lang;
        else element.removeAttribute('lang');
      }
    }
  }

  function showPlace() {
    const n = quiz.place();
    const total = quiz.rowCount();
    place.textContent = total > 0 ? TEXT.place(n, total) : '';
    place.setAttribute('aria-label', total > 0 ? TEXT.placeSpoken(n, total) : '');
  }

  // The row as an instructor finds it in the tables and in bankdump's
  // spreadsheet: its topic bank and its row number there.
  function showReference() {
    const { bank, row } = quiz.origin();
    const text = bank ? `${bank} ${row}` : '';
    reference.textContent = text;
    reference.setAttribute('aria-label', text ? TEXT.referenceSpoken(text) : '');
  }

  // A new question starts with every region at its start, and the screen
  // reader hears it with its four answers.
  function presentNewQuestion() {
    resetScrolling(screen);
    announce(questionSpoken({
      place: quiz.place(),
      total: quiz.rowCount(),
      question: text('QuestionText'),
      answers: [1, 2, 3, 4].map((n) => text(`Answer${n}Text`)),
    }), lang);
  }

  return {
    // `answered`: the tap was an answer; `drew`: it brought a new question;
    // `taught`: the teaching text has just arrived, so the answer already
    // coloured gets its explanation or note now.
    refresh({ answered = false, drew = false, taught = false } = {}) {
      markLanguage();
      const cues = marks.refresh();
      const feedback = feedbackFor(cues, teaching);
      panel.show(feedback);
      showPlace();
      showReference();
      if (drew) {
        presentNewQuestion();
        return;
      }
      const result = cues.find((cue) => cue !== 'rest');
      if (!(answered || (taught && feedback)) || !result) return;
      if (feedback) bringIntoView(scroller, panel.element, marks.buttons[feedback.answer]);
      announce(verdictSpoken(result, feedback), lang);
    },
  };
}
