// The scene's geometry, read in the page, for the layout tests: the band of
// the screen between the top bar and the Next bar, where the feedback panel
// (explanation or note) and the coloured answer stand against it, the
// answers' boxes in the scrolling content, words that a control breaks
// inside, and the rest after a scroll.

// The four screens the layout is held to: two phones and a small one in
// portrait, and a phone turned sideways.
export const SIZES = [
  { width: 390, height: 844 },
  { width: 360, height: 640 },
  { width: 320, height: 568 },
  { width: 844, height: 390 },
];

// Waits until no scrolling region of the page has moved for a few frames
// (a smooth scroll has ended, or none began).
export function settle(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const regions = () => [document.scrollingElement,
      ...document.querySelectorAll('body *')].filter((el) => el.scrollHeight > el.clientHeight);
    const state = () => regions().map((el) => `${el.scrollTop},${el.scrollLeft}`).join(';');
    let last = state();
    let still = 0;
    const started = performance.now();
    const frame = () => {
      const now = state();
      still = now === last ? still + 1 : 0;
      last = now;
      if (still >= 4 || performance.now() - started > 3000) resolve();
      else requestAnimationFrame(frame);
    };
    requestAnimationFrame(frame);
  }));
}

// The feedback panel and the coloured answer against the band between the
// bars: whether each lies wholly inside it, and whether the band could hold
// both at once.  `shown` is false while the panel is hidden.
export function feedbackView(page) {
  return page.evaluate(() => {
    const rect = (el) => el.getBoundingClientRect();
    const top = Math.max(0, rect(document.querySelector('.top-bar')).bottom);
    const bottom = Math.min(window.innerHeight, rect(document.querySelector('.bottom-bar')).top);
    const panel = document.getElementById('Explanation');
    const coloured = document.querySelector('.answer[data-cue="right"], .answer[data-cue="wrong"]');
    const inside = (r) => r.top >= top - 0.5 && r.bottom <= bottom + 0.5;
    const box = panel.hidden ? null : rect(panel);
    const answer = coloured ? rect(coloured) : null;
    const span = box && answer ? Math.max(box.bottom, answer.bottom) - Math.min(box.top, answer.top) : 0;
    return {
      shown: !!box && box.height > 0,
      inView: !!box && box.height > 0 && inside(box),
      answerInView: !!answer && inside(answer),
      bothFit: !!box && !!answer && span <= bottom - top + 0.5,
      panel: box && { top: box.top, bottom: box.bottom },
      answer: answer && { top: answer.top, bottom: answer.bottom },
      band: { top, bottom },
      pageScroll: document.scrollingElement.scrollTop,
    };
  });
}

// Every answer button and its background box, placed in the scrolling
// content (so that a scroll does not count as a move), to the tenth of a
// pixel.
export function answerBoxes(page) {
  return page.evaluate(() => {
    const main = document.getElementById('QuizMain');
    const origin = main.getBoundingClientRect();
    const place = (el) => {
      const r = el.getBoundingClientRect();
      const round = (v) => Math.round(v * 10) / 10;
      return {
        x: round(r.left - origin.left + main.scrollLeft),
        y: round(r.top - origin.top + main.scrollTop),
        width: round(r.width),
        height: round(r.height),
      };
    };
    return [1, 2, 3, 4].map((n) => {
      const bg = document.getElementById(`Answer${n}BGImage`);
      const text = document.getElementById(`Answer${n}Text`);
      return { button: place(bg.closest('button')), bg: place(bg), text: place(text) };
    });
  });
}

// The words of the visible controls matched by `selector` that break
// inside (their letters on more than one line) or stick out of their
// control's box.  A hyphen or dash ends a word, as a line may break there.
export function brokenWords(page, selector) {
  return page.evaluate((sel) => {
    const found = [];
    for (const control of document.querySelectorAll(sel)) {
      if (!control.checkVisibility() || control.closest('[hidden]')) continue;
      const box = control.getBoundingClientRect();
      const walker = document.createTreeWalker(control, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        if (!node.parentElement.checkVisibility()) continue;
        for (const match of node.data.matchAll(/[^\s\-‐–—]+[\-‐–—]?/g)) {
          const range = document.createRange();
          range.setStart(node, match.index);
          range.setEnd(node, match.index + match[0].length);
          const rects = [...range.getClientRects()].filter((r) => r.width > 0);
          const lines = new Set(rects.map((r) => Math.round(r.top))).size;
          const outside = rects.some((r) => r.left < box.left - 0.5 || r.right > box.right + 0.5);
          if (lines > 1 || outside) {
            found.push({ control: control.id || control.dataset.handler || control.className,
              word: match[0], lines, outside });
          }
        }
      }
    }
    return found;
  }, selector);
}
