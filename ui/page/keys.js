// The keyboard: 1-4 answer, N next, T opens and closes the menu, Escape
// closes it (unless the browser delivers Escape as a close request, which
// the menu answers itself).  Enter and Space activate the focused control,
// as every button does.  While the menu covers the question screen only T
// and Escape act, as a tap could reach only the menu.  A key held down acts
// once.

export function attachKeys({ press, menuOpen, ended, escapeClosesMenu = true }) {
  const byId = (id) => document.getElementById(id);
  const answer = (n) => byId(`Answer${n}BGImage`).closest('button');
  const keys = {
    1: () => answer(1), 2: () => answer(2), 3: () => answer(3), 4: () => answer(4),
    n: () => byId('NextControl'),
  };

  document.addEventListener('keydown', (event) => {
    if (ended() || event.ctrlKey || event.altKey || event.metaKey) return;
    const key = event.key.length === 1 ? event.key.toLowerCase() : event.key;
    let target = null;
    if (key === 't') target = byId('TopicSelectButton');
    else if (key === 'Escape') target = menuOpen() && escapeClosesMenu ? byId('MenuCloseBtn') : null;
    else if (!menuOpen() && keys[key]) target = keys[key]();
    if (!target) return;
    event.preventDefault();
    if (!event.repeat) press(target);
  });
}
