// The browser's Back closes the open topic menu, and the student stays in
// the app.  Where the browser has close requests (CloseWatcher: Android's
// Back, and Escape), the menu listens for one while it is open and leaves
// the session history alone, so that the window stays one that a script may
// close.  Elsewhere the menu adds a history entry while it is open, and Back
// pops it.

const HISTORY_MARK = 'ppl-quiz-menu';
const LEAVE_WAIT_MS = 1000;

// `onBack()` runs when Back (or a close request) arrives while the menu is
// open.
export function createMenuBack({ onBack }) {
  return typeof window.CloseWatcher === 'function' ? watcherBack(onBack) : historyBack(onBack);
}

function watcherBack(onBack) {
  let watcher = null;
  const drop = () => {
    watcher?.destroy();
    watcher = null;
  };
  return {
    // Escape is a close request too: the watcher answers it.
    answersEscape: true,
    opened() {
      drop();
      watcher = new window.CloseWatcher();
      watcher.addEventListener('close', () => {
        watcher = null;
        onBack();
      });
    },
    closed: drop,
    leave: async () => drop(),
  };
}

function historyBack(onBack) {
  const ours = () => history.state?.[HISTORY_MARK] === true;
  window.addEventListener('popstate', () => onBack());
  return {
    answersEscape: false,
    opened() { history.pushState({ [HISTORY_MARK]: true }, ''); },
    // The entry pushed on opening goes, however the menu was closed; after
    // Back it is gone already.
    closed() {
      if (ours()) history.back();
    },
    // Resolves once the menu's entry has left the history, so that the next
    // Back leaves the app.
    leave() {
      if (!ours()) return Promise.resolve();
      return new Promise((resolve) => {
        window.addEventListener('popstate', resolve, { once: true });
        setTimeout(resolve, LEAVE_WAIT_MS);
        history.back();
      });
    },
  };
}
