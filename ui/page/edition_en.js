// The English edition: where its page stands in the site, and every text
// that its page shows or speaks.  The build writes the page's own texts
// (PAGE) into index.html and manifest.webmanifest, and bundles this module
// with the loader for the texts that the scripts show or speak (the other
// exports, each of its own, so that the bundle refers to each by a short
// name).
// The French edition has a module of its own (edition_fr.js) with its own
// texts; neither is made from the other's.

export const EDITION = {
  code: 'en',
  // The page's language (its <html lang>).
  lang: 'en',
  // The edition's folder in the site: the English edition is the site's root.
  dir: '',
};

// The site's root as seen from the page, where the files that both editions
// share stand (the stylesheet, the icons, the service worker).
export const SITE_ROOT = '';

// The page's own texts, written in by the build.
export const PAGE = {
  appName: 'PPL Exam Drill',
  appShortName: 'PPL Drill',
  description: 'Drill the multiple-choice questions of the private pilot licence written exam.',
  appDescription: 'Drill the multiple-choice questions of the private pilot licence written exam: '
    + 'meteorology, navigation and aircraft general knowledge.',
  heading: 'PPL exam drill',
  loading: 'Loading…',
  loadingQuestions: 'Loading the questions…',
  stalled: 'The quiz has not started: a file of the app did not load.',
  tryAgain: 'Try again',
  answer: (letter) => `Answer ${letter},`,
  next: 'Next',
  menuTitle: 'Choose a topic',
  close: 'Close',
  // Each topic's name as the topic label gives it, and its full name.
  topics: {
    Met: ['Met', 'Meteorology'],
    Nav: ['Nav', 'Navigation'],
    Gen: ['Gen', 'Aircraft general knowledge'],
    All: ['All', 'All topics'],
  },
  // Beside the active topic in the menu.
  activeTopic: 'Active',
  // Beside a topic whose table is in another language than the page's
  // (never, in the English edition), and beside All when some are.
  inOtherLanguage: '',
  partlyInOtherLanguage: '',
  // The menu's way to the other edition, in that edition's language.
  otherEdition: 'Français',
  exit: 'Exit the quiz',
  endedTitle: 'The quiz has ended',
  endedStaysOpen: 'This browser does not let the quiz close its window: close it yourself, '
    + 'or press Back to leave the quiz.',
  endedNewRun: 'A new run starts again with all topics.',
  restart: 'Start a new run',
  noScript: 'The quiz needs JavaScript and WebAssembly.',

};

// The texts that the scripts show or speak.

// After an answer's text, what a screen reader hears as its state.
export const marked = { right: 'Marked correct', wrong: 'Marked wrong' };
export const endedTitle = 'Quiz ended - PPL Exam Drill';
export const whyRight = (letter) => `Why ${letter} is right`;
export const whyNot = (letter) => `Why not ${letter}`;
export const browserCannot = 'This browser cannot run the quiz: its WebAssembly is missing or too old.  '
  + 'Open the app in a current browser.';
export const programNotLoaded = (file) => `The quiz could not load its program (${file}).  `
  + 'Check the connection and try again.';
export const notLoaded = 'Not loaded';
export const teachingNotLoaded = 'Explanations not loaded.';
export const worksOffline = 'Now works offline.';
export const place = (n, total) => `${n} of ${total}`;
export const placeSpoken = (n, total) => `Question ${n} of ${total}`;
export const referenceSpoken = (reference) => `Question reference ${reference}`;
// What the live region says: a new question with its place and its
// four answers by letter, and the verdict of an answer followed by the
// explanation or note that the panel shows; `gap` stands between the
// parts.
export const spoken = {
  gap: '  ',
  place: (n, total) => `Question ${n} of ${total}.`,
  letter: (letter) => `${letter}: `,
  verdict: { right: 'Correct', wrong: 'Wrong' },
  verdictBefore: (verdict) => `${verdict}.`,
};
