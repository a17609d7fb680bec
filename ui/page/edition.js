// The edition whose page this is.  The build bundles each edition's loader
// with that edition's module in place of this one (edition_en.js,
// edition_fr.js); unbundled, the scripts take the English edition.

export * from './edition_en.js';
