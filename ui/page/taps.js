// Taps on the scene's controls, delivered one at a time to the quiz, with
// the guards that a touch screen needs:
//  - two touches on the same control, or at the same place, within 300 ms
//    count as one tap, so a bouncing finger on Next does not draw a question
//    that is never seen, nor lands on the next answer when the screen has
//    scrolled to bring an explanation into view;
//  - a tap that opens or closes the menu uncovers another layer, and a second
//    touch at the same place within 400 ms (a double tap) answers nothing.
// Clicks that a keyboard makes (Enter or Space on a focused button) carry no
// pointer and are never held back.

export const SAME_CONTROL_MS = 300;
export const UNCOVERED_MS = 400;
const SAME_PLACE_PX = 40;

export function createTaps({ deliver, menuOpen }) {
  const lastTap = new Map();  // control element -> time of its last accepted tap
  let lastPlace = null;       // { time, x, y } of the last accepted tap
  let layerChange = null;     // { time, x, y } of the last tap that opened or closed the menu

  // Whether `event` came within `ms` of `mark`, at its place.
  const soonAt = (mark, event, ms) => mark !== null && event.timeStamp - mark.time < ms
    && Math.hypot(event.clientX - mark.x, event.clientY - mark.y) < SAME_PLACE_PX;

  function heldBack(element, event) {
    const last = lastTap.get(element);
    if (last !== undefined && event.timeStamp - last < SAME_CONTROL_MS) return true;
    return soonAt(lastPlace, event, SAME_CONTROL_MS) || soonAt(layerChange, event, UNCOVERED_MS);
  }

  // A pointer tap: guarded, then delivered; a tap that changes the layer on
  // top starts the window in which a touch at its place is a ghost.
  function pointerTap(control, element, event) {
    if (heldBack(element, event)) return;
    const place = { time: event.timeStamp, x: event.clientX, y: event.clientY };
    lastTap.set(element, place.time);
    lastPlace = place;
    const wasOpen = menuOpen();
    deliver(control, element);
    if (menuOpen() !== wasOpen) layerChange = place;
  }

  return {
    // Makes `element` deliver its taps as bound control number `control`.
    bind(control, element) {
      element.addEventListener('click', (event) => {
        if (event.detail === 0) deliver(control, element);  // keyboard activation
        else pointerTap(control, element, event);
      });
    },
    // A tap on something that is not a control but acts as one (the
    // menu's backdrop acts as Close).
    tapAs(control, element, event) { pointerTap(control, element, event); },
  };
}
