// The live region that tells a screen reader what just happened: a spoken
// text (spoken.js), every piece set as text, never as markup.  With `lang`,
// the table's pieces are spans in that language (the French edition's
// English tables, until their French ones are written).
//
// PPL_FOREIGN_TABLES is written in by the build for each edition's loader:
// whether a table of the edition is in another language than its page's.
// Where none is, the code for such rows is left out of the loader.
/* global PPL_FOREIGN_TABLES */

export function createAnnouncer(region) {
  return (pieces, lang = '') => {
    // Emptying it first makes a repeated message heard again.
    region.textContent = '';
    if (PPL_FOREIGN_TABLES && lang) {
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
    } else {
      region.textContent = pieces.join('');
    }
  };
}
