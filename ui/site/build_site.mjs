// Assembles the app's folder of static files, one edition of the quiz in
// each of its folders (English at the site's root, French in fr/): each
// edition's page (the scene, written from ui/page/index.html with that
// edition's texts), its scripts bundled into one loader with those texts,
// its compiled quiz (ppl_quiz.wasm, holding that edition's tables), its
// teaching text and its manifest; and at the root what both share: the
// stylesheet, the icons and the service worker, whose cache name and file
// list are written in from the build.  Scripts, the stylesheet and the
// pages are minified (esbuild, from ui/site/package.json) so that the first
// visit downloads as little as it can.
//
// The teaching text (every explanation and note) is a file of its own,
// teaching.json, which the page fetches once the first question is on
// screen; the module carries only the cells.
//
// The files that change from build to build carry a hash of their content
// in their names (ppl_quiz.<hash>.wasm, teaching.<hash>.json,
// main.<hash>.js, style.<hash>.css), which the pages and the service worker
// name, so that they can be cached for a year; the pages, the worker, the
// manifests and the icons keep their names.  Beside the site the build
// writes the production servers' configurations from ui/site/headers.mjs:
// _headers in the site, for static hosts, and deploy/nginx-site.conf.
//
//   node ui/site/build_site.mjs --scene ui/page \
//     --module en=build/wasm/ui/host/ppl_quiz.wasm --teaching en=build/wasm/teaching.json \
//     --module fr=build/wasm/ui/host/fr/ppl_quiz.wasm --teaching fr=build/wasm/fr/teaching.json \
//     --out build/wasm/site

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import zlib from 'node:zlib';

import {
  COMPRESSIBLE, headerContentSecurityPolicy, metaContentSecurityPolicy, nginxSite,
  staticHostHeaders,
} from './headers.mjs';

// The bundler, from the app's packages (ui/site/node_modules: npm ci in ui/site/).
const esbuild = (() => {
  try {
    return createRequire(import.meta.url)('esbuild');
  } catch {
    throw new Error('build_site.mjs needs esbuild: run npm ci in ui/site/ (./run does it)');
  }
})();

// The files of the site, in one place.
//
// The editions: each is a folder of the site ('' for the root), and its
// texts are the scene's module edition_<code>.js.  The English edition is
// at the root, so that the site's address opens it (and, on a phone whose
// first language is French, the French one: boot.js).
export const EDITIONS = [
  { code: 'en', dir: '' },
  { code: 'fr', dir: 'fr/' },
];
// The files of each edition, in its folder: its page, its loader (the
// scene's modules bundled with the edition's texts), its manifest, its
// compiled quiz and its teaching text.
export const PAGE = 'index.html';
export const LOADER = 'main.js';
export const MANIFEST = 'manifest.webmanifest';
export const MODULE = 'ppl_quiz.wasm';
export const TEACHING_FILE = 'teaching.json';
// The files that both editions share, at the site's root: the stylesheet,
// the icons (copied as they are, relative to the scene folder ui/page/) and
// the service worker.
export const STYLESHEET = 'style.css';
export const COPIED_FILES = [
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-512.png',
];
export const SERVICE_WORKER = 'sw.js';
// The file that static hosts read for the headers (not a file of the app).
export const HOST_HEADERS = '_headers';

// `name.ext` as `name.<hash>.ext`, the hash the first 12 hex digits of the
// SHA-256 of `bytes`: a file so named never changes under its name, so it
// can be cached for a year (ui/site/headers.mjs).
export function contentName(file, bytes) {
  const hash = createHash('sha256').update(bytes).digest('hex').slice(0, 12);
  const dot = file.lastIndexOf('.');
  return `${file.slice(0, dot)}.${hash}${file.slice(dot)}`;
}

// The integrity hash of `bytes` in the form fetch() and <script> take.
export function integrityOf(bytes) {
  return `sha256-${createHash('sha256').update(bytes).digest('base64')}`;
}
export const CACHE_PREFIX = 'ppl-quiz-';

// Copies of a file that the build writes beside it, already compressed, for
// servers that can send them (ui/site/serve.mjs does): they are encodings of the
// app's files, not files of their own.
export const PRECOMPRESSED_SUFFIXES = ['.br', '.gz'];

// Every file below `dir`, relative, with forward slashes, sorted; the
// precompressed copies and the static hosts' headers file are left out.
export function listFiles(dir) {
  const out = [];
  const walk = (sub) => {
    for (const entry of fs.readdirSync(path.join(dir, sub), { withFileTypes: true })) {
      const rel = sub ? `${sub}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(rel);
      else if (!PRECOMPRESSED_SUFFIXES.some((suffix) => rel.endsWith(suffix)) && rel !== HOST_HEADERS) {
        out.push(rel);
      }
    }
  };
  walk('');
  return out.sort();
}

// Writes `siteDir`/sw.js from `templatePath`: the cache is named after a hash
// of every other file of the site and of the worker's own code, so a new
// build gets a new cache and the worker drops the old ones; the worker
// learns the editions' folders, whose pages it answers for their folder's
// address.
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
  const folders = EDITIONS.map((edition) => edition.dir).filter(Boolean);
  worker = replace(worker, /^const EDITION_FOLDERS = .*;$/m,
    `const EDITION_FOLDERS = ${JSON.stringify(folders)};`);
  if (minify) worker = esbuild.transformSync(worker, { minify: true, target: TARGET }).code;
  fs.writeFileSync(path.join(siteDir, SERVICE_WORKER), worker);
  return { cacheName, files: precache };
}

// The browsers the app supports: those with WebAssembly exceptions.
const TARGET = ['chrome95', 'firefox100', 'safari15.2'];

// The page without its comments and the indentation between its tags; the
// texts inside elements are left as they are (a no-break space is text, not
// indentation).
function minifyHtml(html) {
  return html
    .replace(/<!--[\s\S]*?-->/g, '')
    .replace(/>[ \t\r\n]+</g, (gap) => (/\n/.test(gap) ? '><' : gap))
    .replace(/[ \t\r]*\n[ \t\r\n]*/g, ' ')
    .trim();
}

// The site's root as seen from a page in folder `dir`.
export function siteRoot(dir) {
  return '../'.repeat(dir.split('/').filter(Boolean).length);
}

// The address of edition `to`, relative to the page of edition `from`: its
// folder, and for the edition at the site's root a query that names it
// (the root's address alone opens the phone's language's edition).
export function editionAddress(from, to) {
  return `${siteRoot(from.dir)}${to.dir || `./?lang=${to.code}`}`;
}

const escapeHtml = (text) => String(text).replace(/&/g, '&amp;').replace(/</g, '&lt;')
  .replace(/>/g, '&gt;').replace(/"/g, '&quot;');

// Each {{name}} or {{name:arg}} of `text` as `value(name, arg)` gives it; an
// unknown name fails the build.
function fillPlaceholders(text, value, what) {
  return text.replace(/\{\{([A-Za-z]+)(?::([^}]*))?\}\}/g, (whole, name, arg) => {
    const filled = value(name, arg);
    if (filled === undefined) throw new Error(`${what}: nothing to write for ${whole}`);
    return filled;
  });
}

// What the build writes beside the edition's own texts (edition_<code>.js)
// into the page and the manifest of `edition`, one of `editions` (each with
// its texts); `languages` gives the language of each topic table that the
// edition carries.
function editionValues(edition, languages, editions) {
  const { page } = edition;
  const other = editions.find((e) => e.code !== edition.code);
  const own = edition.code;
  const foreign = Object.entries(languages).filter(([, lang]) => lang !== own).map(([t]) => t);
  return {
    lang: edition.lang,
    root: siteRoot(edition.dir),
    scope: siteRoot(edition.dir) || './',
    appId: `./${edition.dir}`,
    startUrl: edition.dir ? './' : `./?lang=${own}`,
    // The root page names the French edition's folder, for boot.js.
    homes: edition.dir ? '' : ` data-french="${escapeHtml(editions.find((e) => e.code === 'fr').dir)}"`,
    otherEditionHref: escapeHtml(editionAddress(edition, other)),
    otherEditionLang: escapeHtml(other.lang),
    tableLang: (topic) => (languages[topic] && languages[topic] !== own
      ? ` data-table-lang="${escapeHtml(languages[topic])}"` : ''),
    // A topic button's words: the name the topic label gives it, its full
    // name, and the language of its table where that is not the page's.
    topic: (topic) => {
      const [name, full] = page.topics[topic];
      let html = escapeHtml(name);
      if (full) html += ` <span class="menu-topic-name">${escapeHtml(full)}</span>`;
      const note = topic === 'All'
        ? (foreign.length === 3 ? page.inOtherLanguage : foreign.length ? page.partlyInOtherLanguage : '')
        : (foreign.includes(topic) ? page.inOtherLanguage : '');
      if (note) html += ` <span class="menu-topic-lang">${escapeHtml(note)}</span>`;
      return html;
    },
  };
}

// The page of `edition` (one of `editions`) from the scene's template.
export function editionPage(template, edition, languages, editions, names = {}) {
  const values = { ...editionValues(edition, languages, editions), ...names };
  const { page } = edition;
  return fillPlaceholders(template, (name, arg) => {
    if (name in values) return typeof values[name] === 'function' ? values[name](arg) : values[name];
    const text = page[name];
    if (typeof text === 'function' && arg !== undefined) return escapeHtml(text(arg));
    if (typeof text === 'string' && arg === undefined) return escapeHtml(text);
    return undefined;
  }, `${PAGE} (${edition.code})`);
}

// The manifest of `edition` from the scene's template: every placeholder in
// its strings filled, the JSON written again.
export function editionManifest(template, edition, languages, editions) {
  const values = editionValues(edition, languages, editions);
  const { page } = edition;
  const fill = (item) => {
    if (typeof item === 'string') {
      return fillPlaceholders(item, (name) => (typeof values[name] === 'string' ? values[name]
        : typeof page[name] === 'string' ? page[name] : undefined), `${MANIFEST} (${edition.code})`);
    }
    if (Array.isArray(item)) return item.map(fill);
    if (item && typeof item === 'object') {
      return Object.fromEntries(Object.entries(item).map(([k, v]) => [k, fill(v)]));
    }
    return item;
  };
  return JSON.stringify(fill(JSON.parse(template)));
}

// Bundles the scene's modules for one edition: its edition_<code>.js in
// place of edition.js.
function editionPlugin(sceneDir, code) {
  return {
    name: 'edition',
    setup(build) {
      build.onResolve({ filter: /^\.\/edition\.js$/ }, () => ({
        path: path.join(sceneDir, `edition_${code}.js`),
      }));
    },
  };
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

// Each edition of EDITIONS with its language and its page's texts, from
// the scene's edition_<code>.js, which must place it in the same folder.
async function loadEditions(sceneDir) {
  return Promise.all(EDITIONS.map(async (edition) => {
    const file = path.join(sceneDir, `edition_${edition.code}.js`);
    const { EDITION, PAGE, SITE_ROOT } = await import(pathToFileURL(file).href);
    if (EDITION.code !== edition.code || EDITION.dir !== edition.dir
        || SITE_ROOT !== siteRoot(edition.dir)) {
      throw new Error(`${file}: not the edition ${edition.code} in folder '${edition.dir}'`);
    }
    return { ...edition, lang: EDITION.lang, page: PAGE };
  }));
}

// The teaching file of an edition, parsed (a file that is not JSON fails the
// build, not the student's first right answer): the teaching text that the
// page fetches, and the language of each table, which the build alone uses.
function readTeaching(file) {
  const { languages, ...teaching } = JSON.parse(fs.readFileSync(file, 'utf8'));
  if (!languages) throw new Error(`${file}: no languages of the tables`);
  return { teaching, languages };
}

// `modules` and `teachings` map each edition's code to its compiled quiz
// and its teaching file.
export async function assembleSite({ sceneDir, modules, teachings, outDir, deployDir }) {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  const write = (rel, text) => {
    fs.mkdirSync(path.dirname(path.join(outDir, rel)), { recursive: true });
    fs.writeFileSync(path.join(outDir, rel), text);
  };
  // Writes `bytes` under the content name of `rel` and returns that name.
  const writeNamed = (rel, bytes) => {
    const named = contentName(rel, bytes);
    write(named, bytes);
    return named;
  };
  const read = (rel) => fs.readFileSync(path.join(sceneDir, rel), 'utf8');
  const copy = (from, rel) => {
    const to = path.join(outDir, rel);
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.copyFileSync(from, to);
  };
  for (const rel of COPIED_FILES) copy(path.join(sceneDir, rel), rel);
  const stylesheet = writeNamed(STYLESHEET,
    esbuild.transformSync(read(STYLESHEET), { loader: 'css', minify: true }).code);

  const editions = await loadEditions(sceneDir);
  for (const edition of editions) {
    const at = (file) => `${edition.dir}${file}`;
    const local = (named) => named.slice(edition.dir.length);
    if (!modules[edition.code] || !teachings[edition.code]) {
      throw new Error(`build_site.mjs: no module or teaching file for the edition ${edition.code}`);
    }
    const { teaching, languages } = readTeaching(teachings[edition.code]);
    const foreign = Object.values(languages).some((lang) => lang !== edition.code);
    // The edition's compiled quiz and its teaching text, named after their
    // content; the teaching file's hash goes into the loader, whose fetch
    // checks it.
    const module = local(writeNamed(at(MODULE), fs.readFileSync(modules[edition.code])));
    const teachingBytes = Buffer.from(JSON.stringify(teaching));
    const teachingFile = local(writeNamed(at(TEACHING_FILE), teachingBytes));
    // The loader and the scene's modules (the compiled quiz's own glue among
    // them) with the edition's texts, as one script, which the page fetches
    // at once.
    const bundle = await esbuild.build({
      entryPoints: [path.join(sceneDir, LOADER)],
      bundle: true,
      // A classic script, which the page runs as soon as the scene is parsed
      // (a module script would wait for the parser to finish).
      format: 'iife',
      banner: { js: '"use strict";' },
      minify: true,
      target: TARGET,
      write: false,
      outfile: path.join(outDir, at(LOADER)),
      plugins: [editionPlugin(sceneDir, edition.code)],
      define: {
        // Whether a table of the edition is in another language than its
        // page's: where none is, the code that marks such rows is left out.
        PPL_FOREIGN_TABLES: String(foreign),
        PPL_MODULE_FILE: JSON.stringify(module),
        PPL_TEACHING_FILE: JSON.stringify(teachingFile),
        PPL_TEACHING_INTEGRITY: JSON.stringify(integrityOf(teachingBytes)),
      },
      logLevel: 'warning',
    });
    const loader = local(writeNamed(at(LOADER), bundle.outputFiles[0].contents));
    const page = editionPage(minifyHtml(read(PAGE)), edition, languages, editions,
      { module, loader, stylesheet });
    write(at(PAGE), inlineBoot(page, read(BOOT)));
    write(at(MANIFEST), editionManifest(read(MANIFEST), edition, languages, editions));
  }
  const worker = writeServiceWorker(outDir, path.join(sceneDir, SERVICE_WORKER), { minify: true });
  writeServerConfigs(outDir, deployDir);
  precompress(outDir);
  return worker;
}

// The headers of every file, for the hosts that serve the site: a `_headers`
// file in the site for static hosts, and (in `deployDir`, beside the site)
// an nginx site configuration, both from ui/site/headers.mjs, the list that
// serve.mjs reads.
function writeServerConfigs(outDir, deployDir) {
  const policy = headerContentSecurityPolicy(
    metaContentSecurityPolicy(fs.readFileSync(path.join(outDir, PAGE), 'utf8')));
  const files = listFiles(outDir);
  fs.writeFileSync(path.join(outDir, HOST_HEADERS), staticHostHeaders({ files, policy }));
  if (!deployDir) return;
  fs.mkdirSync(deployDir, { recursive: true });
  fs.writeFileSync(path.join(deployDir, 'nginx-site.conf'),
    nginxSite({ root: path.resolve(outDir), policy }));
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

const USAGE = 'usage: build_site.mjs --scene DIR --module CODE=FILE.wasm --teaching CODE=FILE.json'
  + ' (each once per edition) --out DIR [--deploy DIR]';

// --scene and --out once; --module and --teaching once per edition, as
// CODE=FILE.
function parseArgs(argv) {
  const args = { modules: {}, teachings: {} };
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i];
    const value = argv[i + 1];
    if (!key.startsWith('--') || value === undefined) throw new Error(USAGE);
    if (key === '--module' || key === '--teaching') {
      const [, code, file] = /^([a-z]+)=(.+)$/.exec(value) ?? [];
      if (!code) throw new Error(USAGE);
      args[key === '--module' ? 'modules' : 'teachings'][code] = path.resolve(file);
    } else {
      args[key.slice(2)] = value;
    }
  }
  for (const needed of ['scene', 'out']) {
    if (!args[needed]) throw new Error(`build_site.mjs: --${needed} is missing`);
  }
  return args;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = parseArgs(process.argv.slice(2));
  const { cacheName, files } = await assembleSite({
    sceneDir: path.resolve(args.scene),
    modules: args.modules,
    teachings: args.teachings,
    outDir: path.resolve(args.out),
    deployDir: args.deploy ? path.resolve(args.deploy) : undefined,
  });
  console.log(`site: ${files.length - 1} files + sw.js in ${args.out}, cache ${cacheName}`);
}
