// The rules of Canadian French typography that the French edition's own
// texts follow, as a checker: a no-break space (U+00A0) before a colon and
// inside « », no space of any kind before ; ? !, the typographic apostrophe
// (’) and no straight quotes, and single spaces.

const NBSP = '\u00a0';

export const FRENCH_RULES = [
  { rule: 'a no-break space before each colon', fault: /(^|[^\u00a0]):/ },
  { rule: 'nothing but one no-break space before a colon', fault: /[ \u202f\u00a0]\u00a0:/ },
  { rule: 'no space before ; ? !', fault: /[ \u00a0\u202f][;?!]/ },
  { rule: 'a no-break space after «', fault: /«(?!\u00a0)/ },
  { rule: 'a no-break space before »', fault: /(^|[^\u00a0])»/ },
  { rule: 'the apostrophe is ’, never \'', fault: /'/ },
  { rule: 'no straight double quotes', fault: /"/ },
  { rule: 'single spaces', fault: /[ \u00a0]{2}/ },
];

// The rules that `text` breaks, with the place of the first fault of each.
export function frenchFaults(text) {
  return FRENCH_RULES.filter(({ fault }) => fault.test(text)).map(({ rule, fault }) => {
    const at = fault.exec(text).index;
    return `${rule}: …${text.slice(Math.max(0, at - 12), at + 12).replaceAll(NBSP, '⍽')}…`;
  });
}
