// Measures the built phone app.
//
// Size: every file of the site (what the first visit downloads: the service
// worker caches them all), raw and gzip -9 file by file, and the part of
// the total that is not the app's text: the sum minus gzip -9 of all the
// text the app holds (every cell and explanation of the three topic banks,
// as bankdump --explain writes them, each field ended by a NUL as in the
// module).
//
// Time: from navigation to the first question painted, for the app and for
// a static page that shows one question with the same stylesheet, both
// served by the same server, in one run with the loads alternating, each in
// a fresh browser context (no cache, no service worker), at 390x844; the
// medians and their ratio, with the CPU at full speed and slowed 4x.  A
// benchmark that prints figures, not a test.
//
//   node tools/web_measure.mjs                 # build/wasm/site, 15 pairs
//   node tools/web_measure.mjs --sizes-only
//   PAIRS=25 SITE_DIR=dir node tools/web_measure.mjs
//
// Needs the native bankdump (build/native) and, for the timing, the browser
// tests' packages (tests/web: npm ci).

import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const harness = await import('../tests/web/lib/harness.mjs').catch(() => null);
const REPO = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const SITE_DIR = path.resolve(process.env.SITE_DIR || path.join(REPO, 'build/wasm/site'));
const BANKDUMP = process.env.BANKDUMP || path.join(REPO, 'build/native/tools/bankdump');
const PAIRS = Number(process.env.PAIRS || 15);
const gzip = (bytes) => gzipSync(bytes, { level: 9 }).length;

function listFiles(dir, sub = '') {
  return fs.readdirSync(path.join(dir, sub), { withFileTypes: true }).flatMap((entry) => {
    const rel = sub ? `${sub}/${entry.name}` : entry.name;
    if (entry.isDirectory()) return listFiles(dir, rel);
    // The build's precompressed copies are other encodings of the files.
    return /\.(br|gz)$/.test(rel) ? [] : [rel];
  }).sort();
}

// The rows of a topic bank from bankdump --explain, as arrays of 8 fields.
function bankRows(bank) {
  const csv = execFileSync(BANKDUMP, ['--explain', bank], { maxBuffer: 1 << 26 }).toString('utf8');
  return harness.parseCsv(csv).slice(1);
}

function appText() {
  const fields = ['Met', 'Nav', 'Gen'].flatMap((bank) => bankRows(bank).flat());
  return Buffer.from(fields.map((field) => `${field}\0`).join(''), 'utf8');
}

function sizes() {
  const rows = listFiles(SITE_DIR).map((file) => {
    const body = fs.readFileSync(path.join(SITE_DIR, file));
    return { file, raw: body.length, gzip: gzip(body) };
  });
  const total = rows.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip }), { raw: 0, gzip: 0 });
  const width = Math.max(...rows.map((r) => r.file.length), 5);
  const kb = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;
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
  console.log(`\nText the app holds (cells and explanations): ${text.length} bytes, gzip -9 ${textGzip}`);
  console.log(`First visit minus the text: ${total.gzip} - ${textGzip} = ${total.gzip - textGzip} bytes` +
    ` (${kb(total.gzip - textGzip)}; target at most 30 KB)`);
}

// ---- Time to the first question ------------------------------------------

// The static page: the app's own page with its scripts taken out and one
// question of the bank written in, beside the app in a copy of the site.
function writeStaticPage(dir) {
  const row = bankRows('Nav')[0];
  const escape = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;');
  let html = fs.readFileSync(path.join(dir, 'index.html'), 'utf8')
    .replace(/<script[^>]*><\/script>/g, '')
    .replace(/<link rel="(modulepreload|preload|manifest)"[^>]*>/g, '');
  const fill = (id, text) => {
    html = html.replace(new RegExp(`(id="${id}"[^>]*>)[^<]*`), `$1${escape(text)}`);
  };
  fill('QuestionText', row[0]);
  for (let n = 1; n <= 4; n += 1) fill(`Answer${n}Text`, row[n]);
  fill('TopicSelectButtonText', 'Active Topic: All');
  html = html.replace('id="QuizScreen" class="screen"', 'id="QuizScreen" class="screen ready"');
  fs.writeFileSync(path.join(dir, 'static.html'), html);
}

// Milliseconds from navigation start to the frame after the question label
// first holds a question.
async function installProbe(context) {
  await context.addInitScript(() => {
    window.__firstQuestion = new Promise((resolve) => {
      const check = () => {
        const q = document.getElementById('QuestionText');
        if (!q || !q.textContent || q.textContent === 'Loading the questions…') return false;
        observer.disconnect();
        requestAnimationFrame(() => setTimeout(() => resolve(performance.now())));
        return true;
      };
      const observer = new MutationObserver(check);
      observer.observe(document, { childList: true, subtree: true, characterData: true });
    });
  });
}

async function timeLoad(browser, url, cpuRate) {
  const context = await browser.newContext(harness.PHONE);
  try {
    await installProbe(context);
    const page = await context.newPage();
    if (cpuRate > 1) {
      const cdp = await context.newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
    }
    await page.goto(url);
    return await page.evaluate(() => window.__firstQuestion);
  } finally {
    await context.close();
  }
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

async function compare(browser, base, cpuRate) {
  const app = [];
  const still = [];
  for (let i = 0; i < PAIRS; i += 1) {
    // Alternate which goes first, so neither always meets a warmer browser.
    const order = i % 2 ? ['app', 'static'] : ['static', 'app'];
    for (const which of order) {
      const url = which === 'app' ? base : new URL('static.html', base).href;
      (which === 'app' ? app : still).push(await timeLoad(browser, url, cpuRate));
    }
  }
  const a = median(app);
  const s = median(still);
  console.log(`  CPU ${cpuRate === 1 ? 'full speed ' : `slowed ${cpuRate}x`}: app ${a.toFixed(1)} ms,` +
    ` static page ${s.toFixed(1)} ms, ratio ${(a / s).toFixed(3)}` +
    ` (target at most ${cpuRate === 1 ? '1.15' : '1.2'})`);
}

async function timings() {
  if (!harness) {
    console.log('\nLoad time: skipped (run npm ci in tests/web first)');
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'ppl-quiz-measure-'));
  fs.cpSync(SITE_DIR, dir, { recursive: true });
  writeStaticPage(dir);
  const { startServer } = await import('../ui/serve.mjs');
  const server = await startServer({ root: dir, port: 0 });
  const browser = await harness.launchBrowser();
  try {
    console.log(`\nNavigation to the first question painted, headless Chromium, 390x844,` +
      ` median of ${PAIRS} alternating pairs, fresh context each, from ${server.url}:`);
    await compare(browser, server.url, 1);
    await compare(browser, server.url, 4);
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

sizes();
if (!process.argv.includes('--sizes-only')) await timings();
