// Measures the built phone app: the size of every file of the site, raw and
// gzipped, with their sums; and the time from navigation to the first
// question on screen in headless Chromium, as the median of several loads.
//
//   node tools/web_measure.mjs                 # build/wasm/site, 9 loads
//   node tools/web_measure.mjs --sizes-only
//   LOADS=15 SITE_DIR=dir node tools/web_measure.mjs
//
// The timing needs the browser tests' packages (tests/web: npm ci).

import fs from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';

const harness = await import('../tests/web/lib/harness.mjs').catch(() => null);
const REPO = path.resolve(path.dirname(new URL(import.meta.url).pathname), '..');
const SITE_DIR = path.resolve(process.env.SITE_DIR || path.join(REPO, 'build/wasm/site'));
const LOADS = Number(process.env.LOADS || 9);

function listFiles(dir, sub = '') {
  return fs.readdirSync(path.join(dir, sub), { withFileTypes: true }).flatMap((entry) => {
    const rel = sub ? `${sub}/${entry.name}` : entry.name;
    return entry.isDirectory() ? listFiles(dir, rel) : [rel];
  }).sort();
}

function sizes() {
  const rows = listFiles(SITE_DIR).map((file) => {
    const body = fs.readFileSync(path.join(SITE_DIR, file));
    return { file, raw: body.length, gzip: gzipSync(body, { level: 9 }).length };
  });
  const total = rows.reduce((t, r) => ({ raw: t.raw + r.raw, gzip: t.gzip + r.gzip }), { raw: 0, gzip: 0 });
  const width = Math.max(...rows.map((r) => r.file.length), 5);
  console.log(`Files of ${path.relative(process.cwd(), SITE_DIR) || '.'} (bytes; gzip -9):`);
  console.log(`  ${'file'.padEnd(width)}  ${'raw'.padStart(8)}  ${'gzip'.padStart(8)}`);
  for (const r of rows) {
    console.log(`  ${r.file.padEnd(width)}  ${String(r.raw).padStart(8)}  ${String(r.gzip).padStart(8)}`);
  }
  console.log(`  ${'total'.padEnd(width)}  ${String(total.raw).padStart(8)}  ${String(total.gzip).padStart(8)}`);
}

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Milliseconds from navigation start until the question label first holds a
// question, and until the frame after it (when it is painted).
async function timeLoad(context, url, reload) {
  const page = context.pages()[0] ?? await context.newPage();
  if (reload) await page.reload(); else await page.goto(url);
  return page.evaluate(() => window.__firstQuestion);
}

async function installProbe(context) {
  await context.addInitScript(() => {
    window.__firstQuestion = new Promise((resolve) => {
      const observer = new MutationObserver(() => {
        const q = document.getElementById('QuestionText');
        if (!q || q.textContent === 'Loading the questions…') return;
        observer.disconnect();
        const inDom = performance.now();
        requestAnimationFrame(() => setTimeout(() => resolve({ inDom, painted: performance.now() })));
      });
      observer.observe(document, { childList: true, subtree: true, characterData: true });
    });
  });
}

async function timings() {
  if (!harness) {
    console.log('\nLoad time: skipped (run npm ci in tests/web first)');
    return;
  }
  const browser = await harness.launchBrowser();
  const url = await harness.appUrl();
  try {
    const cold = [];
    for (let i = 0; i < LOADS; i += 1) {
      // A fresh profile each time: no HTTP cache, no service worker.
      const context = await browser.newContext(harness.PHONE);
      await installProbe(context);
      cold.push(await timeLoad(context, url, false));
      await context.close();
    }
    const context = await browser.newContext(harness.PHONE);
    await installProbe(context);
    await timeLoad(context, url, false);
    const page = context.pages()[0];
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    const warm = [];
    for (let i = 0; i < LOADS; i += 1) warm.push(await timeLoad(context, url, true));
    await context.close();

    const show = (label, runs) => {
      const dom = runs.map((r) => r.inDom);
      const painted = runs.map((r) => r.painted);
      console.log(`  ${label}: question in the page ${median(dom).toFixed(1)} ms, painted ${median(painted).toFixed(1)} ms` +
        ` (min ${Math.min(...painted).toFixed(1)}, max ${Math.max(...painted).toFixed(1)})`);
    };
    console.log(`\nNavigation to first question, headless Chromium, 390x844, median of ${LOADS} loads from ${url}:`);
    show('first visit (network, fresh profile)', cold);
    show('later visit (service worker cache)  ', warm);
  } finally {
    await browser.close();
    await harness.closeOwnServer();
  }
}

sizes();
if (!process.argv.includes('--sizes-only')) await timings();
