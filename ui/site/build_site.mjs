// Assembles the app's folder of static files: the scene, its scripts bundled
// into one script, the compiled quiz (ppl_quiz.wasm), the manifest and icons,
// and the service worker, whose cache name and file list are written in from
// the build.  Scripts, the stylesheet and the page are minified (esbuild, from
// ui/site/package.json) so that the first visit downloads as little as it can.
//
// The teaching text (every explanation and note) is a file of its own,
// teaching.json, which the page fetches once the first question is on
// screen; the module carries only the cells.
//
//   node ui/site/build_site.mjs --scene ui/page --module build/wasm/ui/host/ppl_quiz.wasm \
//     --teaching build/wasm/teaching.json --out build/wasm/site

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

// The bundler, from the app's packages (ui/site/node_modules: npm ci in ui/site/).
const esbuild = (() => {
  try {
    return createRequire(import.meta.url)('esbuild');
  } catch {
    throw new Error('build_site.mjs needs esbuild: run npm ci in ui/site/ (./run does it)');
  }
})();

// The scene's files that are copied as they are, relative to the scene
// folder (ui/page/).  The page, its stylesheet, the manifest and the loader
// module with everything it imports are minified on the way.
export const COPIED_FILES = [
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-512.png',
];
export const LOADER = 'main.js';

export const TEACHING_FILE = 'teaching.json';
export const SERVICE_WORKER = 'sw.js';
export const CACHE_PREFIX = 'ppl-quiz-';

// Copies of a file that the build writes beside it, already compressed, for
// servers that can send them (ui/site/serve.mjs does): they are encodings of the
// app's files, not files of their own.
export const PRECOMPRESSED_SUFFIXES = ['.br', '.gz'];
const COMPRESSIBLE = ['.html', '.css', '.js', '.json', '.webmanifest', '.wasm'];

// Every file below `dir`, relative, with forward slashes, sorted; the
// precompressed copies are left out.
export function listFiles(dir) {
  const out = [];
  const walk = (sub) => {
    for (const entry of fs.readdirSync(path.join(dir, sub), { withFileTypes: true })) {
      const rel = sub ? `${sub}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(rel);
      else if (!PRECOMPRESSED_SUFFIXES.some((suffix) => rel.endsWith(suffix))) out.push(rel);
    }
  };
  walk('');
  return out.sort();
}

// Writes `siteDir`/sw.js from `templatePath`: the cache is named after a hash
// of every other file of the site and of the worker's own code, so a new
// build gets a new cache and the worker drops the old ones.
export function writeServiceWorker(siteDir, templatePath, { minify = false } = {}) {
  const template = fs.readFileSync(templatePath, 'utf8');
  const files = listFiles(siteDir).filter((f) => f !== SERVICE_WORKER);
  const hash = createHash('sha256');
  hash.update(template);
  for (const file of files) {
    hash.update(`\0${file}\0`);
    hash.update(fs.readFileSync(path.join(siteDir, file)));
  }
  const cacheName = CACHE_PREFIX + hash.digest('hex').slice(0, 16);
  // The start URL "./" is cached beside index.html: it is what a launch asks for.
  const precache = ['./', ...files];

  const replace = (text, pattern, value) => {
    if (!pattern.test(text)) throw new Error(`${templatePath}: no match for ${pattern}`);
    return text.replace(pattern, value);
  };
  let worker = replace(template, /^const CACHE_NAME = .*;$/m,
    `const CACHE_NAME = ${JSON.stringify(cacheName)};`);
  worker = replace(worker, /^const APP_FILES = .*;$/m,
    `const APP_FILES = ${JSON.stringify(precache)};`);
  if (minify) worker = esbuild.transformSync(worker, { minify: true, target: TARGET }).code;
  fs.writeFileSync(path.join(siteDir, SERVICE_WORKER), worker);
  return { cacheName, files: precache };
}

// The browsers the app supports: those with WebAssembly exceptions.
const TARGET = ['chrome95', 'firefox100', 'safari15.2'];

// The page without its comments and the indentation between its tags; the
// texts inside elements are left as they are.
function minifyHtml(html) {
  return html
    .replace(/<!--[\s\S]*?-->/g, '')
    .replace(/>\s+</g, (gap) => (/\n/.test(gap) ? '><' : gap))
    .replace(/\s*\n\s*/g, ' ')
    .trim();
}

// The script that starts compiling the module while the page is parsed,
// written into the page so that it costs no request of its own.  The page's
// Content-Security-Policy allows it by its hash, and no other inline script.
export const BOOT = 'boot.js';
export function inlineBoot(html, bootSource) {
  const code = esbuild.transformSync(bootSource, { minify: true, target: TARGET }).code.trim();
  const hash = createHash('sha256').update(code).digest('base64');
  const tag = `<script src="${BOOT}"></script>`;
  if (!html.includes(tag)) throw new Error(`index.html: no ${tag} to write the script into`);
  const policy = /(<meta http-equiv="Content-Security-Policy" content="[^"]*script-src 'self')/;
  if (!policy.test(html)) throw new Error("index.html: no script-src 'self' in its policy");
  return html.replace(tag, `<script>${code}</script>`).replace(policy, `$1 'sha256-${hash}'`);
}

export async function assembleSite({ sceneDir, modulePath, teachingPath, outDir }) {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  const write = (rel, text) => fs.writeFileSync(path.join(outDir, rel), text);
  const read = (rel) => fs.readFileSync(path.join(sceneDir, rel), 'utf8');
  const copy = (from, rel) => {
    const to = path.join(outDir, rel);
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.copyFileSync(from, to);
  };
  for (const rel of COPIED_FILES) copy(path.join(sceneDir, rel), rel);

  // The loader and the scene's modules (the compiled quiz's own glue among
  // them) as one module, which the page fetches at once, and the compiled
  // quiz beside it.
  await esbuild.build({
    entryPoints: [path.join(sceneDir, LOADER)],
    bundle: true,
    // A classic script, which the page runs as soon as the scene is parsed
    // (a module script would wait for the parser to finish).
    format: 'iife',
    banner: { js: '"use strict";' },
    minify: true,
    target: TARGET,
    outfile: path.join(outDir, LOADER),
    logLevel: 'warning',
  });
  copy(modulePath, path.basename(modulePath));
  // Parsed and written again: a file that is not JSON fails the build, not
  // the student's first right answer.
  write(TEACHING_FILE, JSON.stringify(JSON.parse(fs.readFileSync(teachingPath, 'utf8'))));
  write('style.css', esbuild.transformSync(read('style.css'), { loader: 'css', minify: true }).code);
  write('index.html', inlineBoot(minifyHtml(read('index.html')), read(BOOT)));
  write('manifest.webmanifest', JSON.stringify(JSON.parse(read('manifest.webmanifest'))));
  const worker = writeServiceWorker(outDir, path.join(sceneDir, SERVICE_WORKER), { minify: true });
  precompress(outDir);
  return worker;
}

// Brotli (best) and gzip (-9) copies of every compressible file, so that the
// server sends them without compressing on each request.
function precompress(dir) {
  for (const rel of listFiles(dir)) {
    if (!COMPRESSIBLE.includes(path.extname(rel))) continue;
    const file = path.join(dir, rel);
    const body = fs.readFileSync(file);
    fs.writeFileSync(`${file}.br`, zlib.brotliCompressSync(body, {
      params: { [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY },
    }));
    fs.writeFileSync(`${file}.gz`, zlib.gzipSync(body, { level: 9 }));
  }
}

function parseArgs(argv) {
  const args = {};
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i];
    const value = argv[i + 1];
    if (!key.startsWith('--') || value === undefined) {
      throw new Error('usage: build_site.mjs --scene DIR --module FILE.wasm --teaching FILE.json --out DIR');
    }
    args[key.slice(2)] = value;
  }
  for (const needed of ['scene', 'module', 'teaching', 'out']) {
    if (!args[needed]) throw new Error(`build_site.mjs: --${needed} is missing`);
  }
  return args;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = parseArgs(process.argv.slice(2));
  const { cacheName, files } = await assembleSite({
    sceneDir: path.resolve(args.scene),
    modulePath: path.resolve(args.module),
    teachingPath: path.resolve(args.teaching),
    outDir: path.resolve(args.out),
  });
  console.log(`site: ${files.length - 1} files + sw.js in ${args.out}, cache ${cacheName}`);
}
