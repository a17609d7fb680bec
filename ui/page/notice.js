// The notice line above Next: a short, quiet message shown for a while in
// place of the place in the cycle, where it covers no control.  Kept short,
// so that it stays on one line at large text sizes too.

let hideTimer = null;

export function showNotice(text, ms = 6000) {
  const notice = document.getElementById('OfflineNotice');
  notice.textContent = text;
  notice.hidden = false;
  clearTimeout(hideTimer);
  hideTimer = setTimeout(() => { notice.hidden = true; }, ms);
}
