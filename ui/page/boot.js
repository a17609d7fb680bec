// Starts compiling the quiz's module from the preloaded response at once,
// before the loader (main.js) and its modules have arrived and run; the
// loader takes the compiled module from here, or compiles it itself if this
// did not run or failed.  The build writes this script into the page.
if (typeof WebAssembly === 'object' && WebAssembly.compileStreaming) {
  self.pplQuizCompiled = WebAssembly.compileStreaming(fetch('ppl_quiz.wasm', { credentials: 'same-origin' }));
  self.pplQuizCompiled.catch(() => {});
}
