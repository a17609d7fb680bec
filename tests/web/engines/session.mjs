// What the engines' tests ask of a browser, whichever protocol drives it:
// open a fresh browser at a viewport, go to an address, reload, go back,
// evaluate a function in the page, tap an element or a point, press a key,
// resize, and close.  firefox.mjs (WebDriver BiDi) and webkit.mjs
// (WebDriver classic) each give one; this module holds what both share.

// Evaluates `fn` in the page until it returns a truthy value.
export async function until(session, fn, arg, what, timeoutMs = 30_000) {
  const end = Date.now() + timeoutMs;
  let last;
  for (;;) {
    try {
      last = await session.evaluate(fn, arg);
      if (last) return last;
    } catch (error) {
      last = error;
    }
    if (Date.now() > end) throw new Error(`${session.engine}: timed out waiting for ${what} (last: ${last})`);
    await new Promise((r) => setTimeout(r, 100));
  }
}

// The page holds back a second tap on one control within 300 ms, and a tap at
// the place of one that opened or closed the menu within 400 ms (a bouncing
// finger); the tests tap at a person's pace, no faster than this.
export const TAP_GAP_MS = 420;

// Wraps a session's taps so that each waits for TAP_GAP_MS after the last.
export function atHumanPace(session) {
  let last = 0;
  const paced = (tap) => async (...args) => {
    const wait = last + TAP_GAP_MS - Date.now();
    if (wait > 0) await new Promise((r) => setTimeout(r, wait));
    try {
      return await tap(...args);
    } finally {
      last = Date.now();
    }
  };
  return { ...session, click: paced(session.click), tapAt: paced(session.tapAt) };
}
