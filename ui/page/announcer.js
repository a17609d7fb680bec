// The live region that tells a screen reader what just happened: a spoken
// text (spoken.js), every piece set as text, never as markup.  With `lang`,
// the table's pieces are spans in that language (the French edition's
// English tables, until their French ones are written).

export function createAnnouncer(region) {
  return (pieces, lang = '') => {
    // Emptying it first makes a repeated message heard again.
    region.textContent = '';
    if (!lang) {
      region.textContent = pieces.join('');
      return;
    }
    // One node, put in at once, so that the message is heard whole.
    const message = document.createElement('span');
    for (const piece of pieces) {
      if (typeof piece === 'string') {
        message.append(piece);
      } else {
        const span = document.createElement('span');
        span.lang = lang;
        span.textContent = piece[0];
        message.append(span);
      }
    }
    region.append(message);
  };
}
