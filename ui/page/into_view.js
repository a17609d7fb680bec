// Scrolling the screen's own content: a box brought wholly into view by the
// least scroll, together with a companion box where the view can hold both,
// smoothly unless the student asks for reduced motion; and every scrolling
// region put back to its start.

const MARGIN_PX = 8;
const reducedMotion = window.matchMedia('(prefers-reduced-motion: reduce)');

// The range of scrolls (in px, positive to move the content up) that put
// `box` inside `view` (each { top, bottom }) with `margin` to spare.
function fitting(view, box, margin) {
  return { low: box.bottom + margin - view.bottom, high: box.top - margin - view.top };
}

// The least scroll that puts `box` inside `view`, with a small margin where
// there is room, and `companion` too where both fit (with the margin if
// they can, flush if not).  A box taller than the view gets its top at the
// view's top.
export function leastScroll(view, box, companion = null) {
  const room = view.bottom - view.top;
  const margin = Math.max(0, Math.min(MARGIN_PX, (room - (box.bottom - box.top)) / 2));
  let range = fitting(view, box, margin);
  for (const spare of companion ? [margin, 0] : []) {
    const own = fitting(view, box, spare);
    const other = fitting(view, companion, spare);
    const both = { low: Math.max(own.low, other.low), high: Math.min(own.high, other.high) };
    if (both.low <= both.high) {
      range = both;
      break;
    }
  }
  if (range.low > range.high) return range.high;
  return Math.min(Math.max(0, range.low), range.high);
}

// Scrolls `scroller` so that `element` (and `companion`, where both fit) is
// wholly inside its visible area.
export function bringIntoView(scroller, element, companion = null) {
  const frame = scroller.getBoundingClientRect();
  const top = frame.top + scroller.clientTop;
  const view = { top, bottom: top + scroller.clientHeight };
  const delta = leastScroll(view, element.getBoundingClientRect(),
    companion?.getBoundingClientRect() ?? null);
  if (Math.abs(delta) < 1) return;
  scroller.scrollBy({ top: delta, behavior: reducedMotion.matches ? 'auto' : 'smooth' });
}

// Puts the page and every scrolling region inside `root` back at its start
// at once (stopping a smooth scroll on its way).
export function resetScrolling(root) {
  for (const element of [document.scrollingElement, root, ...root.querySelectorAll('*')]) {
    if (element.scrollTop !== 0) element.scrollTop = 0;
    if (element.scrollLeft !== 0) element.scrollLeft = 0;
  }
}
