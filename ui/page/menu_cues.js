// The topic menu's own behaviour around the nine objects that the quiz shows
// and hides: the layer that holds them, the question screen made inert
// behind it, focus moved in and back out, the active topic marked, and the
// browser's Back closing it (menu_back.js).

import { createMenuBack } from './menu_back.js';

const MENU_OBJECT_IDS = [
  'MenuBG1Img', 'MneuBG2Img', 'MenuCloseBtn', 'MenuMetBtn', 'MenuNavBtn',
  'MenuGenBtn', 'MenuAllTopicBtn', 'MenuExitButton', 'MenuOrvaneText',
];

export function createMenuCues({ quiz, closeMenu }) {
  const byId = (id) => document.getElementById(id);
  const layer = byId('TopicMenu');
  const screen = byId('QuizScreen');
  const topicButton = byId('TopicSelectButton');
  const topics = [...layer.querySelectorAll('[data-topic]')];
  const objects = MENU_OBJECT_IDS.map(byId).filter(Boolean);
  let wasOpen = false;

  // Back while the menu is open closes it, and the student stays in the app.
  const back = createMenuBack({
    onBack: () => {
      if (quiz.menuOpen()) closeMenu();
    },
  });

  function markActiveTopic() {
    const active = quiz.bankName();
    for (const button of topics) {
      if (button.dataset.topic === active) button.setAttribute('aria-current', 'true');
      else button.removeAttribute('aria-current');
    }
  }

  function opened() {
    back.opened();
    layer.scrollTop = 0;
    byId('MenuMetBtn')?.focus();
  }

  function closed() {
    back.closed();
    const active = document.activeElement;
    if (!active || active === document.body || layer.contains(active)) topicButton.focus();
  }

  return {
    // Whether Escape reaches the menu as a close request (through Back's
    // watcher) rather than through the keyboard shortcuts.
    answersEscape: back.answersEscape,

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

    // The run ends: Back no longer closes the menu, and the menu's history
    // entry (if any) is left; resolves when it is gone.
    leave: () => back.leave(),
  };
}
