// Measures the built phone app: a benchmark that prints figures, not a test.
//
// Size: every file of the site (what the first visit downloads: the service
// worker caches them all, both editions'), raw and gzip -9 file by file, and
// the part of the total that is not the app's text: the sum minus gzip -9
// of all the text the app holds (every cell, explanation and note of each
// edition's three topic tables, as bankdump --explain writes them, each
// field ended by a NUL).
//
// Time: the app's English edition (the site's root, a phone set to en-CA)
// and its French edition (fr/, a phone set to fr-CA) against a static page
// that shows one question and links the app's own stylesheet, all served
// gzip by one neutral server (the small one below, not the app's own),
// loads taking turns, each in a fresh browser context, 390x844.  Each page records the first animation frame in
// which a real question is visible (the mark "ppl:question-visible"); the
// time and the browser's first paint are read through the DevTools
// protocol (Runtime.evaluate), so nothing is injected into the page before
// it paints.  Profiles: no throttling; CPU 4x; slow 4G (150 ms, 1.6 Mbit/s
// down, CPU 4x); fast 4G (40 ms, 10 Mbit/s down, CPU 4x); and the repeat
// visit, served by the service worker, at CPU 4x.  Printed per profile: the
// medians, the median of the per-round ratios (each edition against the
// static page, and the French edition against the English one), the
// first-paint ratios and the bytes that arrived before the question.
//
//   node tools/web_measure.mjs                 # build/wasm/site, 15 rounds
//   node tools/web_measure.mjs --sizes-only
//   PAIRS=25 SITE_DIR=dir node tools/web_measure.mjs
//   PROFILES=5 node tools/web_measure.mjs      # only the fifth profile (the repeat visit)
//   PROFILES=0 node tools/web_measure.mjs      # no profile: only the third visit below
//
// Last, a third visit without the service worker (its registration
// blocked), served by nginx with the build's configuration: which files
// come from the browser's cache without a request.
//
// Needs the native bankdump (build/native) and, for the timing, the browser
// tests' packages (tests/web: npm ci).

import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const harness = await import('../tests/web/lib/harness.mjs').catch(() => null);
const REPO = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const SITE_DIR = path.resolve(process.env.SITE_DIR || path.join(REPO, 'build/wasm/site'));
const BANKDUMP = process.env.BANKDUMP || path.join(REPO, 'build/native/tools/bankdump');
const PAIRS = Number(process.env.PAIRS || 15);
const MARK = 'ppl:question-visible';
const gzip = (bytes) => gzipSync(bytes, { level: 9 }).length;
const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

function listFiles(dir, sub = '') {
  return fs.readdirSync(path.join(dir, sub), { withFileTypes: true }).flatMap((entry) => {
    const rel = sub ? `${sub}/${entry.name}` : entry.name;
    if (entry.isDirectory()) return listFiles(dir, rel);
    // The build's precompressed copies are other encodings of the files, and
    // _headers is read by static hosts, never downloaded by the app.
    return /\.(br|gz)$/.test(rel) || rel === '_headers' ? [] : [rel];
  }).sort();
}

// The rows of a topic bank of an edition from bankdump --explain: cells,
// explanation, notes.
function bankRows(bank, edition = 'en') {
  const csv = execFileSync(BANKDUMP, ['--edition', edition, '--explain', bank], { maxBuffer: 1 << 26 })
    .toString('utf8');
  return harness.parseCsv(csv).slice(1);
}

function appText() {
  const fields = ['en', 'fr'].flatMap((edition) => ['Met', 'Nav', 'Gen']
    .flatMap((bank) => bankRows(bank, edition).flat()));
  return Buffer.from(fields.map((field) => `${field}\0`).join(''), 'utf8');
}

function sizes() {
  const rows = listFiles(SITE_DIR).map((file) => {
    const body = fs.readFileSync(path.join(SITE_DIR, file));
    return { file, raw: body.length, gzip: gzip(body) };
  });
  const total = rows.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip }), { raw: 0, gzip: 0 });
  const width = Math.max(...rows.map((r) => r.file.length), 5);
  console.log(`Files of ${path.relative(process.cwd(), SITE_DIR) || '.'} (bytes; gzip -9 file by file):`);
  console.log(`  ${'file'.padEnd(width)}  ${'raw'.padStart(8)}  ${'gzip'.padStart(8)}`);
  for (const r of rows) {
    console.log(`  ${r.file.padEnd(width)}  ${String(r.raw).padStart(8)}  ${String(r.gzip).padStart(8)}`);
  }
  console.log(`  ${'total'.padEnd(width)}  ${String(total.raw).padStart(8)}  ${String(total.gzip).padStart(8)}`);
  if (!harness || !fs.existsSync(BANKDUMP)) {
    console.log('  (the text of the banks needs build/native/tools/bankdump and tests/web packages)');
    return;
  }
  const text = appText();
  const textGzip = gzip(text);
  console.log(`\nText the app holds (cells, explanations, notes): ${text.length} bytes, gzip -9 ${textGzip}`);
  console.log(`First visit minus the text: ${total.gzip} - ${textGzip} = ${total.gzip - textGzip} bytes` +
    ` (${kb(total.gzip - textGzip)}; target at most 30 KB)`);
}

// ---- The neutral server ----------------------------------------------------

const TYPES = {
  '.html': 'text/html; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
};
const COMPRESSIBLE = new Set(['.html', '.css', '.js', '.mjs', '.json', '.webmanifest', '.wasm', '.svg']);

// Serves `root` the same way for both pages: gzip -9 (compressed once per
// file) when the client accepts it, an ETag with 304 on a match, no-cache.
function startNeutralServer(root) {
  const cache = new Map();
  const entry = (file) => {
    if (!cache.has(file)) {
      const body = fs.readFileSync(file);
      const ext = path.extname(file);
      cache.set(file, {
        body,
        gzipped: COMPRESSIBLE.has(ext) ? gzipSync(body, { level: 9 }) : null,
        type: TYPES[ext] || 'application/octet-stream',
        etag: `"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`,
      });
    }
    return cache.get(file);
  };
  const server = http.createServer((req, res) => {
    const url = new URL(req.url, 'http://localhost');
    const rel = decodeURIComponent(url.pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(root, rel.endsWith('/') ? `${rel}index.html` : rel);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404).end();
      return;
    }
    const e = entry(file);
    const headers = { 'Content-Type': e.type, ETag: e.etag, 'Cache-Control': 'no-cache', Vary: 'Accept-Encoding' };
    if (req.headers['if-none-match'] === e.etag) {
      res.writeHead(304, headers).end();
      return;
    }
    const useGzip = e.gzipped && /\bgzip\b/.test(req.headers['accept-encoding'] || '');
    if (useGzip) headers['Content-Encoding'] = 'gzip';
    const body = useGzip ? e.gzipped : e.body;
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers).end(req.method === 'HEAD' ? undefined : body);
  });
  return new Promise((resolve) => {
    server.listen(0, '127.0.0.1', () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => server.close(r)) });
    });
  });
}

// ---- The static page -------------------------------------------------------

// The app's own page with its scripts taken out and one question of the bank
// written in; an inline script at its end marks the first frame.
function writeStaticPage(dir) {
  const row = bankRows('Nav')[0];
  const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  let html = fs.readFileSync(path.join(dir, 'index.html'), 'utf8')
    .replace(/<script\b[^>]*>[\s\S]*?<\/script>/g, '')
    .replace(/<link rel="(preload|manifest)"[^>]*>/g, '')
    .replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
  const fill = (id, text) => {
    html = html.replace(new RegExp(`(id="${id}"[^>]*>)[^<]*`), `$1${escape(text)}`);
  };
  fill('QuestionText', row[0]);
  for (let n = 1; n <= 4; n += 1) fill(`Answer${n}Text`, row[n]);
  fill('TopicSelectButtonText', 'Active Topic: All');
  html = html.replace(/(id="QuizScreen"[^>]*class="[^"]*)"/, '$1 ready"');
  html = html.replace('</body>', `<script>requestAnimationFrame(()=>performance.mark(${JSON.stringify(MARK)}))</script></body>`);
  fs.writeFileSync(path.join(dir, 'static.html'), html);
}

// ---- One load ----------------------------------------------------------------

const PROFILES = [
  { name: 'no throttling', cpu: 1 },
  { name: 'CPU 4x', cpu: 4 },
  { name: 'slow 4G (150 ms, 1.6 Mbit/s, CPU 4x)', cpu: 4, net: { latency: 150, down: 1.6e6, up: 750e3 } },
  { name: 'fast 4G (40 ms, 10 Mbit/s, CPU 4x)', cpu: 4, net: { latency: 40, down: 10e6, up: 5e6 } },
  { name: 'repeat visit, service worker, CPU 4x', cpu: 4, repeat: true },
];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function evaluate(cdp, expression) {
  const { result, exceptionDetails } = await cdp.send('Runtime.evaluate', {
    expression, awaitPromise: true, returnByValue: true,
  });
  if (exceptionDetails) throw new Error(exceptionDetails.text);
  return result.value;
}

// What the page recorded: the question's frame, the first paint, and the
// bytes of every response that ended before the question.
const READ_TIMES = `(() => {
  const mark = performance.getEntriesByName(${JSON.stringify(MARK)})[0];
  if (!mark) return null;
  const paint = performance.getEntriesByName('first-paint')[0];
  const entries = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')];
  const bytes = entries.filter((e) => e.responseEnd <= mark.startTime).reduce((sum, e) => sum + e.transferSize, 0);
  return { question: mark.startTime, paint: paint ? paint.startTime : mark.startTime, bytes };
})()`;

async function navigateAndRead(cdp, url) {
  // Read only once the new document has parsed: before that, an evaluation
  // may still meet the page that was there before (and its mark).
  const parsed = new Promise((resolve) => { cdp.once('Page.domContentEventFired', resolve); });
  await cdp.send('Page.navigate', { url });
  await parsed;
  const deadline = Date.now() + 60_000;
  for (;;) {
    await sleep(50);
    const times = await evaluate(cdp, READ_TIMES).catch(() => null);
    if (times) return times;
    if (Date.now() > deadline) throw new Error(`no question on ${url} within 60 s`);
  }
}

async function timeLoad(browser, url, profile, locale) {
  const context = await browser.newContext({ ...harness.PHONE, locale });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Page.enable');
    // The network domain only where the network is throttled: with it on,
    // DevTools watches every response, which slows the service worker's.
    if (profile.net) await cdp.send('Network.enable');
    if (profile.repeat) {
      // The first visit installs the service worker, which caches the site.
      await navigateAndRead(cdp, url);
      if (!url.endsWith('static.html')) {
        await evaluate(cdp, 'navigator.serviceWorker.ready.then(() => true)');
        await evaluate(cdp, `new Promise((resolve) => {
          const check = () => navigator.serviceWorker.controller ? resolve(true) : setTimeout(check, 50);
          check();
        })`);
      }
      // A later visit, not one straight after the install: the browser has
      // finished the install's own work (caching, compiling) by then.
      await sleep(1000);
    }
    if (profile.cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: profile.cpu });
    if (profile.net) {
      await cdp.send('Network.emulateNetworkConditions', {
        offline: false,
        latency: profile.net.latency,
        downloadThroughput: profile.net.down / 8,
        uploadThroughput: profile.net.up / 8,
      });
    }
    return await navigateAndRead(cdp, url);
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// The pages that take turns: the static page, the English edition and the
// French one, each on a phone set to its language.
const ARMS = {
  static: { path: 'static.html', locale: 'en-CA' },
  app: { path: '', locale: 'en-CA' },
  french: { path: 'fr/', locale: 'fr-CA' },
};

async function compare(browser, base, profile) {
  const rounds = [];
  const order = Object.keys(ARMS);
  for (let i = 0; i < PAIRS; i += 1) {
    // Each round starts with another arm, so none always meets a warmer
    // browser.
    const round = {};
    for (let k = 0; k < order.length; k += 1) {
      const which = order[(i + k) % order.length];
      round[which] = await timeLoad(browser, new URL(ARMS[which].path, base).href, profile,
        ARMS[which].locale);
    }
    rounds.push(round);
  }
  const m = (fn) => median(rounds.map(fn));
  const ms = (which, field) => `${m((r) => r[which][field]).toFixed(0)} ms`;
  const ratio = (a, b, field) => m((r) => r[a][field] / r[b][field]).toFixed(2);
  console.log(`  ${profile.name}:\n` +
    `    question: app ${ms('app', 'question')}, French ${ms('french', 'question')},` +
    ` static ${ms('static', 'question')}; median ratio app ${ratio('app', 'static', 'question')},` +
    ` French ${ratio('french', 'static', 'question')}, French/English ${ratio('french', 'app', 'question')}\n` +
    `    first paint: app ${ms('app', 'paint')}, French ${ms('french', 'paint')},` +
    ` static ${ms('static', 'paint')}; median ratio app ${ratio('app', 'static', 'paint')},` +
    ` French ${ratio('french', 'static', 'paint')}, French/English ${ratio('french', 'app', 'paint')}\n` +
    `    arrived before the question: app ${kb(m((r) => r.app.bytes))},` +
    ` French ${kb(m((r) => r.french.bytes))}, static ${kb(m((r) => r.static.bytes))}`);
}

async function timings() {
  if (!harness) {
    console.log('\nLoad time: skipped (run npm ci in tests/web first)');
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ppl-quiz-measure-'));
  fs.cpSync(SITE_DIR, dir, { recursive: true });
  writeStaticPage(dir);
  const server = await startNeutralServer(fs.realpathSync(dir));
  const browser = await harness.launchBrowser();
  try {
    console.log(`\nNavigation to the first frame with a question, headless Chromium, 390x844,` +
      ` median of ${PAIRS} rounds taking turns, fresh context each, gzip from ${server.url}` +
      ` (goals: no throttling at most 1.6x; slow 4G at most 1.8x, first paint at most 1.3x;` +
      ` at most 60 KB before the question in either edition; repeat visit at most 1.5x;` +
      ` the French edition at most 1.05x the English one):`);
    const only = process.env.PROFILES ? Number(process.env.PROFILES) : null;
    for (const [i, profile] of PROFILES.entries()) {
      if (only === null || only === i + 1) await compare(browser, server.url, profile);
    }
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The visit after a first one, with the service worker's registration
// blocked (a browser or a policy without service workers), served by nginx
// with the configuration that the build wrote: the files named after their
// content come from the browser's cache without a request; the page, the
// manifest and the icons are revalidated (a 304 each).
async function cachedVisit() {
  const nginxLib = await import('../tests/web/lib/nginx.mjs').catch(() => null);
  const config = path.join(path.dirname(SITE_DIR), 'deploy', 'nginx-site.conf');
  if (!harness || !nginxLib?.nginxBinary() || !fs.existsSync(config)) {
    console.log('\nThird visit without the service worker: skipped (needs nginx and the build\'s nginx-site.conf)');
    return;
  }
  const nginx = await nginxLib.startNginx(config);
  const browser = await harness.launchBrowser();
  const rounds = [];
  try {
    for (let i = 0; i < Math.min(PAIRS, 7); i += 1) {
      const context = await browser.newContext({ ...harness.PHONE, serviceWorkers: 'block' });
      try {
        const page = await context.newPage();
        const cdp = await context.newCDPSession(page);
        await cdp.send('Page.enable');
        await navigateAndRead(cdp, nginx.url);
        await sleep(1000);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
        const times = await navigateAndRead(cdp, nginx.url);
        // What came over the network (transferSize > 0) and what from the cache.
        const entries = await evaluate(cdp, `[...performance.getEntriesByType('navigation'),
          ...performance.getEntriesByType('resource')].map((e) => ({ name: new URL(e.name).pathname,
            transfer: e.transferSize, body: e.decodedBodySize }))`);
        rounds.push({ ...times, entries });
      } finally {
        await context.close();
      }
    }
  } finally {
    await browser.close();
    await nginx.close();
  }
  const named = /\.[0-9a-f]{12}\./;
  const last = rounds[rounds.length - 1].entries;
  const requested = last.filter((e) => e.transfer > 0).map((e) => `${e.name} (${e.transfer} B)`);
  const cached = last.filter((e) => e.transfer === 0 && e.body > 0).map((e) => e.name);
  const namedRequested = last.filter((e) => named.test(e.name) && e.transfer > 0);
  console.log(`\nThird visit, service worker blocked, nginx with the build's configuration, CPU 4x,` +
    ` median of ${rounds.length}:\n` +
    `    question ${median(rounds.map((r) => r.question)).toFixed(0)} ms, first paint` +
    ` ${median(rounds.map((r) => r.paint)).toFixed(0)} ms, arrived before the question` +
    ` ${kb(median(rounds.map((r) => r.bytes)))}\n` +
    `    from the browser's cache, no request: ${cached.join(', ') || 'none'}\n` +
    `    asked of the server (revalidated): ${requested.join(', ') || 'none'}\n` +
    `    content-named files asked of the server: ${namedRequested.length ? namedRequested.map((e) => e.name).join(', ') : 'none'}`);
}

sizes();
if (!process.argv.includes('--sizes-only')) {
  await timings();
  await cachedVisit();
}
