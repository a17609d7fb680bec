// Assembles the app's folder of static files: the scene, its loader, the
// compiled module and its wasm, the manifest and icons, and the service
// worker, whose cache name and file list are written in from the build.
//
//   node ui/build_site.mjs --scene ui --module build/wasm/ui/ppl_quiz.js --out build/wasm/site

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

// The scene's own files, relative to the scene folder (ui/).
export const SCENE_FILES = [
  'index.html',
  'style.css',
  'main.js',
  'announcer.js',
  'keys.js',
  'load_failure.js',
  'menu_cues.js',
  'offline.js',
  'page.js',
  'question_cues.js',
  'quiz_bridge.js',
  'taps.js',
  'manifest.webmanifest',
  'icons/icon-192.png',
  'icons/icon-512.png',
  'icons/icon-maskable-512.png',
];

export const SERVICE_WORKER = 'sw.js';
export const CACHE_PREFIX = 'ppl-quiz-';

// Every file below `dir`, relative, with forward slashes, sorted.
export function listFiles(dir) {
  const out = [];
  const walk = (sub) => {
    for (const entry of fs.readdirSync(path.join(dir, sub), { withFileTypes: true })) {
      const rel = sub ? `${sub}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(rel);
      else out.push(rel);
    }
  };
  walk('');
  return out.sort();
}

// Writes `siteDir`/sw.js from `templatePath`: the cache is named after a hash
// of every other file of the site and of the worker's own code, so a new
// build gets a new cache and the worker drops the old ones.
export function writeServiceWorker(siteDir, templatePath) {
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
  fs.writeFileSync(path.join(siteDir, SERVICE_WORKER), worker);
  return { cacheName, files: precache };
}

export function assembleSite({ sceneDir, modulePath, outDir }) {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  const copy = (from, rel) => {
    const to = path.join(outDir, rel);
    fs.mkdirSync(path.dirname(to), { recursive: true });
    fs.copyFileSync(from, to);
  };
  for (const rel of SCENE_FILES) copy(path.join(sceneDir, rel), rel);
  const wasmPath = modulePath.replace(/\.js$/, '.wasm');
  copy(modulePath, path.basename(modulePath));
  copy(wasmPath, path.basename(wasmPath));
  return writeServiceWorker(outDir, path.join(sceneDir, SERVICE_WORKER));
}

function parseArgs(argv) {
  const args = {};
  for (let i = 0; i < argv.length; i += 2) {
    const key = argv[i];
    const value = argv[i + 1];
    if (!key.startsWith('--') || value === undefined) {
      throw new Error(`usage: build_site.mjs --scene DIR --module FILE.js --out DIR`);
    }
    args[key.slice(2)] = value;
  }
  for (const needed of ['scene', 'module', 'out']) {
    if (!args[needed]) throw new Error(`build_site.mjs: --${needed} is missing`);
  }
  return args;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const args = parseArgs(process.argv.slice(2));
  const { cacheName, files } = assembleSite({
    sceneDir: path.resolve(args.scene),
    modulePath: path.resolve(args.module),
    outDir: path.resolve(args.out),
  });
  console.log(`site: ${files.length - 1} files + sw.js in ${args.out}, cache ${cacheName}`);
}
