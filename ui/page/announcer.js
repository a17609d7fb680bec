// The live region that tells a screen reader what just happened.

export function createAnnouncer(region) {
  return (text) => {
    // Emptying it first makes a repeated message heard again.
    region.textContent = '';
    region.textContent = text;
  };
}
