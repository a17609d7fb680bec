// The French edition (Canadian French): where its page stands in the site,
// and every text that its page shows or speaks, written for this edition
// (see edition_en.js for how the build and the scripts use it).
//
// Typography: a no-break space (U+00A0, written \u00a0) before a colon and
// inside « »; no space before ; ? !; the apostrophe is ’ (U+2019).

export const EDITION = {
  code: 'fr',
  lang: 'fr-CA',
  // The edition's folder in the site.
  dir: 'fr/',
};

// The site's root as seen from the page.
export const SITE_ROOT = '../';

export const PAGE = {
  appName: 'Entraînement à l’examen PPL',
  appShortName: 'Examen PPL',
  description: 'Exercez-vous aux questions à choix multiple de l’examen écrit de la licence de '
    + 'pilote privé.',
  appDescription: 'Exercez-vous aux questions à choix multiple de l’examen écrit de la licence '
    + 'de pilote privé\u00a0: météorologie, navigation et connaissances générales de l’aéronef.',
  heading: 'Entraînement à l’examen PPL',
  loading: 'Chargement…',
  loadingQuestions: 'Chargement des questions…',
  stalled: 'Le quiz n’a pas démarré\u00a0: un fichier de l’application ne s’est pas chargé.',
  tryAgain: 'Réessayer',
  answer: (letter) => `Réponse ${letter},`,
  next: 'Suivante',
  menuTitle: 'Choisir un sujet',
  close: 'Fermer',
  // Each topic's name as the topic label gives it, and the rest of its
  // full name where that says more.
  topics: {
    Met: ['Météo', 'Météorologie'],
    Nav: ['Navigation', ''],
    Gen: ['Connaissances générales', 'de l’aéronef'],
    All: ['Tous', 'les sujets'],
  },
  activeTopic: 'Actif',
  // Beside a topic whose French table is not written yet, and beside
  // Tous while some are not.
  inOtherLanguage: 'en anglais',
  partlyInOtherLanguage: 'en partie en anglais',
  otherEdition: 'English',
  exit: 'Quitter le quiz',
  endedTitle: 'Le quiz est terminé',
  endedStaysOpen: 'Ce navigateur ne permet pas au quiz de fermer sa fenêtre\u00a0: fermez-la '
    + 'vous-même, ou appuyez sur Retour pour quitter le quiz.',
  endedNewRun: 'Une nouvelle séance recommence avec tous les sujets.',
  restart: 'Commencer une nouvelle séance',
  noScript: 'Le quiz a besoin de JavaScript et de WebAssembly.',

};

// The texts that the scripts show or speak.

export const marked = { right: 'Marquée juste', wrong: 'Marquée fausse' };
export const endedTitle = 'Quiz terminé – Entraînement à l’examen PPL';
export const whyRight = (letter) => `Pourquoi ${letter} est la bonne réponse`;
export const whyNot = (letter) => `Pourquoi ${letter} n’est pas la bonne réponse`;
export const browserCannot = 'Ce navigateur ne peut pas faire fonctionner le quiz\u00a0: son WebAssembly est '
  + 'absent ou trop ancien. Ouvrez l’application dans un navigateur à jour.';
export const programNotLoaded = (file) => `Le quiz n’a pas pu charger son programme (${file}). `
  + 'Vérifiez la connexion, puis réessayez.';
export const notLoaded = 'Non chargé';
export const teachingNotLoaded = 'Explications non chargées.';
export const worksOffline = 'Utilisable hors ligne.';
export const place = (n, total) => `${n} sur ${total}`;
export const placeSpoken = (n, total) => `Question ${n} sur ${total}`;
export const referenceSpoken = (reference) => `Référence de la question\u00a0: ${reference}`;
export const spoken = {
  gap: ' ',
  place: (n, total) => `Question ${n} sur ${total}.`,
  letter: (letter) => `${letter}\u00a0: `,
  verdict: { right: 'Bonne réponse', wrong: 'Mauvaise réponse' },
  verdictBefore: (verdict) => `${verdict}.`,
};
