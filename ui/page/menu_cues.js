// The topic menu's own behaviour around the nine objects that the quiz shows
// and hides: the layer that holds them, the question screen made inert
// behind it, focus moved in and back out, the active topic marked, and the
// browser's Back closing it through a history entry that lives exactly as
// long as the menu is open.

const MENU_OBJECT_IDS = [
  'MenuBG1Img', 'MneuBG2Img', 'MenuCloseBtn', 'MenuMetBtn', 'MenuNavBtn',
  'MenuGenBtn', 'MenuAllTopicBtn', 'MenuExitButton', 'MenuOrvaneText',
];
const HISTORY_MARK = 'ppl-quiz-menu';

export function createMenuCues({ quiz, closeMenu }) {
  const byId = (id) => document.getElementById(id);
  const layer = byId('TopicMenu');
  const screen = byId('QuizScreen');
  const topicButton = byId('TopicSelectButton');
  const topics = [...layer.querySelectorAll('[data-topic]')];
  const objects = MENU_OBJECT_IDS.map(byId).filter(Boolean);
  let wasOpen = false;

  // Back while the menu is open closes it, and the student stays in the app.
  window.addEventListener('popstate', () => {
    if (quiz.menuOpen()) closeMenu();
  });

  function markActiveTopic() {
    const active = quiz.bankName();
    for (const button of topics) {
      if (button.dataset.topic === active) button.setAttribute('aria-current', 'true');
      else button.removeAttribute('aria-current');
    }
  }

  function opened() {
    history.pushState({ [HISTORY_MARK]: true }, '');
    layer.scrollTop = 0;
    byId('MenuMetBtn')?.focus();
  }

  function closed() {
    // The entry pushed on opening goes, however the menu was closed; after
    // Back it is gone already.
    if (history.state?.[HISTORY_MARK]) history.back();
    const active = document.activeElement;
    if (!active || active === document.body || layer.contains(active)) topicButton.focus();
  }

  return {
    refresh() {
      const open = quiz.menuOpen();
      layer.hidden = !objects.some((object) => !object.hidden);
      screen.inert = open;
      topicButton.setAttribute('aria-expanded', String(open));
      markActiveTopic();
      if (open === wasOpen) return;
      wasOpen = open;
      if (open) opened();
      else closed();
    },
  };
}
