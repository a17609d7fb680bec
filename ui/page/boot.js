// Starts fetching the quiz's module and compiling it as it arrives, at
// once, before the loader (main.js) and its modules have arrived and run;
// the loader takes the compiled module from here, or compiles it itself if
// this did not run or failed.  The build writes this script into the page,
// near the top of its head, so that the fetch starts as soon as the page's
// first bytes are parsed.
//
// First, on the page at the site's root (the English edition, whose <html>
// names the French edition's folder in data-french), an address that asks
// for French (?lang=fr), or a phone whose first language is French on an
// address that names no edition, opens the French edition instead (?lang=en
// keeps the English one).  The script is the same in every edition's page,
// so the site has one policy that allows it.
{
  const french = document.documentElement.dataset.french;
  const language = /[?&]lang=([^&]*)/.exec(location.search)?.[1]
    ?? navigator.languages?.[0] ?? navigator.language ?? '';
  if (french && /^fr(-|$)/i.test(language)) {
    location.replace(french);
  } else if (typeof WebAssembly === 'object' && WebAssembly.compileStreaming) {
    // The module of this page's own build, named after its content: the
    // page's <html> names it, so this script is the same in every build.
    const module = document.documentElement.dataset.module;
    self.pplQuizCompiled = WebAssembly.compileStreaming(fetch(module, { credentials: 'same-origin' }));
    self.pplQuizCompiled.catch(() => {});
  }
}
