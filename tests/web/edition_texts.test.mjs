// The texts of the two editions' pages, as their modules hold them
// (ui/page/edition_en.js, edition_fr.js): the same set of texts in each,
// every French one written in French (none left as the English one) and set
// in Canadian French typography.  No browser is needed.

import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import * as english from '../../ui/page/edition_en.js';
import * as french from '../../ui/page/edition_fr.js';
import { frenchFaults } from './lib/french_typography.mjs';

// Every text of an edition's module by a path of names ("PAGE.topics.Gen.1",
// "whyRight"); a text made by a function is taken with sample values (a
// letter, or a place in a cycle).
function textsOf(edition) {
  const texts = new Map();
  const walk = (value, name) => {
    if (typeof value === 'string') texts.set(name, value);
    else if (typeof value === 'function') walk(value.length === 2 ? value(12, 401) : value('b'), name);
    else if (value && typeof value === 'object') {
      for (const [key, item] of Object.entries(value)) walk(item, `${name}.${key}`);
    }
  };
  for (const [name, value] of Object.entries(edition)) {
    if (name !== 'EDITION' && name !== 'SITE_ROOT') walk(value, name);
  }
  return texts;
}

const englishTexts = textsOf(english);
const frenchTexts = textsOf(french);

// French texts that may read as the English ones: a word that both
// languages write alike, and a verdict's closing full stop.
const SAME_IN_BOTH = new Set(['PAGE.topics.Nav.0', 'spoken.verdictBefore']);
// The French menu gives Navigation no longer name: the English one repeats
// the short name.
const NOT_IN_FRENCH = new Set(['PAGE.topics.Nav.1']);

describe('the editions\' texts', () => {
  test('each edition has every text, in its own folder and language', () => {
    assert.deepEqual([...frenchTexts.keys()].sort(), [...englishTexts.keys()].sort());
    for (const [name, text] of englishTexts) {
      if (text && !NOT_IN_FRENCH.has(name)) {
        assert.notEqual(frenchTexts.get(name), '', `${name}: the French text is missing`);
      }
    }
    assert.deepEqual(english.EDITION, { code: 'en', lang: 'en', dir: '' });
    assert.deepEqual(french.EDITION, { code: 'fr', lang: 'fr-CA', dir: 'fr/' });
    assert.deepEqual([english.SITE_ROOT, french.SITE_ROOT], ['', '../']);
  });

  test('no French text is left as the English one', () => {
    const same = [...frenchTexts].filter(([name, text]) => text && text === englishTexts.get(name)
      && !SAME_IN_BOTH.has(name));
    assert.deepEqual(same, []);
  });

  test('every French text follows Canadian French typography', () => {
    const faults = [...frenchTexts].flatMap(([name, text]) => frenchFaults(text).map((f) => `${name}: ${f}`));
    assert.deepEqual(faults, []);
  });

  test('the typography check finds each fault it looks for', () => {
    const cases = [
      ['Sujet actif : Tous', 1],                 // an ordinary space before the colon
      ['Sujet actif: Tous', 1],                  // none
      ['Sujet actif\u00a0: Tous', 0],
      ['Pourquoi\u00a0?', 1],
      ['Pourquoi ?', 1],
      ['Vraiment\u202f!', 1],
      ['Pourquoi?', 0],
      ['« guillemets »', 2],
      ['«\u00a0guillemets\u00a0»', 0],
      ['l\'examen', 1],
      ['l’examen', 0],
      ['dit "non"', 1],
      ['deux  espaces', 1],
    ];
    for (const [text, faults] of cases) {
      assert.equal(frenchFaults(text).length, faults, `${JSON.stringify(text)}: ${frenchFaults(text)}`);
    }
  });
});
