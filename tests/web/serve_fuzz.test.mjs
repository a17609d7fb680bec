// The app's web server (ui/site/serve.mjs) as a separate process, as ./run starts
// it: thousands of malformed requests on raw sockets, after which it still
// answers; the security headers; revalidation with ETags; compression; the
// content types; path traversal refused; half-sent requests timed out.
//
//   tests/web/run tests/web/serve_fuzz.test.mjs
//   SERVE_FUZZ_SEED=123 tests/web/run tests/web/serve_fuzz.test.mjs   # repeat a run

import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import zlib from 'node:zlib';

import { HEADERS_TIMEOUT_MS } from '../../ui/site/serve.mjs';
import { CONTENT_NAMED } from '../../ui/site/headers.mjs';
import { builtName } from './lib/harness.mjs';

const REPO = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const SITE_DIR = path.resolve(process.env.SITE_DIR || path.join(REPO, 'build/wasm/site'));

const FUZZ_REQUESTS = 10_000;
const FUZZ_CONCURRENCY = 64;
// Longer than any answer takes here; a connection still open after it, with
// the client's side already closed, counts as hung.
const CONNECTION_WAIT_MS = 5_000;

// One server process on `root`, started as ./run starts it.
async function startServerProcess(root) {
  const child = spawn(process.execPath, [path.join(REPO, 'ui/site/serve.mjs'), root], {
    env: { ...process.env, PORT: '0', HOST: '127.0.0.1' },
    stdio: ['ignore', 'pipe', 'pipe'],
  });
  let stdout = '';
  let stderr = '';
  child.stdout.on('data', (d) => { stdout += d; });
  child.stderr.on('data', (d) => { stderr += d; });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`no "Serving" line: ${stdout}${stderr}`)), 10_000);
    const look = () => {
      const m = /^Serving .*?(http:\/\/\S+)/m.exec(stdout);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    };
    child.stdout.on('data', look);
    exited.then(({ code }) => reject(new Error(`the server exited (${code}): ${stdout}${stderr}`)));
  });
  const { port } = new URL(url);
  return {
    url,
    port: Number(port),
    alive: () => child.exitCode === null && child.signalCode === null,
    stderr: () => stderr,
    stop: async () => {
      if (child.exitCode === null && child.signalCode === null) {
        process.kill(child.pid, 'SIGTERM');
        await exited;
      }
    },
  };
}

// Sends `bytes` on a new connection and reads until the server closes it,
// as a browser does, without closing the client's side first (the server
// drops requests still pending when the client half-closes).  When the
// server stays quiet for QUIET_MS, the client closes its side: after an
// answer (a kept-alive connection), or after none (a request cut short).
// With `hold` the client only waits (a request left half-sent);
// `resetAfterData` drops the connection at the first bytes of the answer.
const QUIET_MS = 150;
function rawExchange(port, bytes, { hold = false, resetAfterData = false, waitMs = CONNECTION_WAIT_MS } = {}) {
  return new Promise((resolve) => {
    const chunks = [];
    let settled = false;
    let quiet = null;
    const socket = net.connect({ port, host: '127.0.0.1' });
    const finish = (hung) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      clearTimeout(quiet);
      socket.destroy();
      resolve({ data: Buffer.concat(chunks), hung });
    };
    const timer = setTimeout(() => finish(true), waitMs);
    const waitQuiet = () => {
      if (hold) return;
      clearTimeout(quiet);
      quiet = setTimeout(() => {
        if (chunks.length) finish(false);
        else socket.end();
      }, QUIET_MS);
    };
    socket.on('connect', () => {
      socket.write(bytes);
      waitQuiet();
    });
    socket.on('data', (d) => {
      chunks.push(d);
      if (resetAfterData) finish(false);
      else waitQuiet();
    });
    // The server may close a connection while the client still writes.
    socket.on('error', () => finish(false));
    socket.on('close', () => finish(false));
  });
}

// The status codes of the answers at the start of `data` and after each
// blank line that ends a head (enough for the short answers of a fuzz run).
function statusesOf(data) {
  const text = data.toString('latin1');
  return [...text.matchAll(/(?:^|\r\n)HTTP\/1\.1 (\d{3}) /g)].map((m) => Number(m[1]));
}

function firstStatus(data) {
  const m = /^HTTP\/1\.1 (\d{3}) /.exec(data.toString('latin1'));
  return m ? Number(m[1]) : null;
}

// GET with Node's client: status, headers and the body as sent (still
// compressed when the server compressed it).
function get(url, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request(url, { method, headers, agent: false }, (res) => {
      const chunks = [];
      res.on('data', (d) => chunks.push(d));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      res.on('error', reject);
    });
    req.on('error', reject);
    req.end();
  });
}

// The page's own policy, from its meta element.
function pagePolicy() {
  const html = fs.readFileSync(path.join(SITE_DIR, 'index.html'), 'utf8');
  const m = /<meta http-equiv="Content-Security-Policy" content="([^"]+)">/.exec(html);
  assert.ok(m, 'index.html has a Content-Security-Policy meta element');
  return m[1];
}

let server;
before(async () => {
  assert.ok(fs.existsSync(path.join(SITE_DIR, 'index.html')), `${SITE_DIR} holds no built app`);
  server = await startServerProcess(SITE_DIR);
});
after(async () => { await server?.stop(); });

async function assertStillServes() {
  assert.ok(server.alive(), `the server process ended: ${server.stderr()}`);
  const res = await get(server.url);
  assert.equal(res.status, 200);
  assert.equal(res.body.toString(), fs.readFileSync(path.join(SITE_DIR, 'index.html'), 'utf8'));
}

// A small deterministic generator, so that a failing run can be repeated
// with the seed it prints.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
  };
  const int = (n) => Math.floor(next() * n);
  return { int, pick: (list) => list[int(list.length)] };
}

// Pieces of hostile request targets: hosts after `//`, bad and encoded
// escapes, dot segments, NUL and other control bytes, non-ASCII.
const PATH_PIECES = [
  '/', '//', '///', '//a:b', '//a:b/', '//[', '//]:', '//:', '//@', '//a@b:c', '//%', '//%zz',
  '%00', '%2e', '%2E', '%2e%2e', '..', '.', '%2f', '%2F', '%5c', '\\', '%20', '%c3%bc', ':', '@',
  '[', ']', '?', '#', ';', '=', '&', 'a', 'index.html', 'sw.js', 'ppl_quiz.wasm', 'icons',
  'icons/icon-192.png', '.git', '*', 'http://', 'http://a:b', '%252e',
];
// Percent-escapes that decode to no text.
const BAD_ESCAPES = ['%', '%z', '%2', '%zz', '%c0%af', '%c0%ae', '%ff', '%e0%80', '%ed%a0%80', '%u002e'];
// Bytes that the HTTP parser refuses in a request line, or may.
const RAW_PIECES = ['\0', '\x01', '\x7f', 'ü', '\u{1f6e9}', '\xff', ' ', '\t', '\r', '\n'];
const METHODS = ['GET', 'HEAD', 'POST', 'PUT', 'DELETE', 'OPTIONS', 'TRACE', 'CONNECT', 'PATCH',
  'PRI', 'get', 'G ET', 'GET\0', '\x80\x81', '', 'M-SEARCH', 'PROPFIND'];
const VERSIONS = ['HTTP/1.1', 'HTTP/1.0', 'HTTP/0.9', 'HTTP/2.0', 'HTTP/1.12', 'HTTP/1', 'http/1.1',
  'HTTP/1.1 extra', ''];
const HEADER_LINES = [
  'Host: x', 'Host:', 'Host: a:b', 'Host: [', 'Accept-Encoding: gzip', 'Accept-Encoding: br',
  'Accept-Encoding: gzip;q=abc, br;q=2, *;q=-1', 'Accept-Encoding: ' + 'x,'.repeat(500),
  'If-None-Match: *', 'If-None-Match: "a", W/"b", ,,,', 'If-None-Match: \x7f',
  'If-Modified-Since: yesterday', 'If-Modified-Since: Thu, 01 Jan 1970 00:00:00 GMT',
  'If-Match: "nope"', 'If-Unmodified-Since: Thu, 01 Jan 1970 00:00:00 GMT',
  'Range: bytes=abc', 'Range: bytes=999999999999-', 'Range: bytes=0-0,1-1,2-2',
  'Content-Length: 5', 'Content-Length: -1', 'Content-Length: 99999999999999999999',
  'Content-Length: 1\r\nContent-Length: 2', 'Transfer-Encoding: chunked', 'Transfer-Encoding: gzip, chunked',
  'Transfer-Encoding: chunked\r\nContent-Length: 3', 'Expect: 100-continue', 'Expect: nonsense',
  'Connection: upgrade\r\nUpgrade: websocket', 'Connection: close', 'Connection: keep-alive',
  'no colon here', ': empty name', 'Bad Name: x', 'X-Nul: a\0b', 'X-Ctl: \x01\x02',
  ' folded: continuation', 'X-Long: ' + 'v'.repeat(9000),
];

function randomPath(rng, { raw = false, escapes = true } = {}) {
  let target = rng.int(8) === 0 ? '' : '/';
  const pieces = 1 + rng.int(12);
  for (let i = 0; i < pieces; i++) {
    const kind = rng.int(6);
    target += raw && kind === 0 ? rng.pick(RAW_PIECES)
      : escapes && kind === 1 ? rng.pick(BAD_ESCAPES) : rng.pick(PATH_PIECES);
  }
  return target;
}

function randomBytes(rng, length) {
  const bytes = Buffer.alloc(length);
  for (let i = 0; i < length; i++) bytes[i] = rng.int(256);
  return bytes;
}

// A request; it asks the server to close the connection after its answer
// unless `headers` say otherwise.
function requestBytes({ method = 'GET', target = '/', version = 'HTTP/1.1', headers = ['Host: x'], body = '' }) {
  if (!headers.some((h) => /^connection:/i.test(h))) headers = [...headers, 'Connection: close'];
  const line = version ? `${method} ${target} ${version}` : `${method} ${target}`;
  return Buffer.from(`${[line, ...headers].join('\r\n')}\r\n\r\n${body}`, 'latin1');
}

// One malformed or hostile exchange: the bytes to send and how.
function randomCase(rng) {
  switch (rng.int(10)) {
    case 0: // a hostile target in a well-formed request
    case 1:
      return { bytes: requestBytes({ target: randomPath(rng, { escapes: rng.int(2) === 0 }), headers: ['Host: x', 'Accept-Encoding: gzip, br'] }) };
    case 2: { // any method, target and version
      const headers = Array.from({ length: rng.int(4) }, () => rng.pick(HEADER_LINES));
      return { bytes: requestBytes({ method: rng.pick(METHODS), target: randomPath(rng, { raw: true }), version: rng.pick(VERSIONS), headers }) };
    }
    case 3: { // malformed and contradictory headers
      const headers = Array.from({ length: 1 + rng.int(6) }, () => rng.pick(HEADER_LINES));
      const body = rng.int(2) ? '0\r\n\r\n' : randomBytes(rng, rng.int(64)).toString('latin1');
      return { bytes: requestBytes({ target: rng.pick(['/', '/sw.js', '/ppl_quiz.wasm', randomPath(rng)]), headers, body }) };
    }
    case 4: // raw garbage
      return { bytes: randomBytes(rng, 1 + rng.int(2000)) };
    case 5: { // a target of 70 KB (past the header size limit), or one just under it
      const size = rng.int(2) ? 70 * 1024 : 8 * 1024 + rng.int(4096);
      let target = '/';
      while (target.length < size) target += rng.pick(PATH_PIECES);
      return { bytes: requestBytes({ target }) };
    }
    case 6: { // a request cut short, then the client's side closed
      const whole = requestBytes({ target: rng.pick(['/', '/index.html', randomPath(rng)]),
        headers: ['Host: x', rng.pick(HEADER_LINES)] });
      return { bytes: whole.subarray(0, rng.int(whole.length)) };
    }
    case 7: { // several requests on one connection, some of them bad
      const parts = Array.from({ length: 2 + rng.int(4) }, () => (rng.int(3)
        ? requestBytes({ target: rng.pick(['/', '/style.css', '//a:b', randomPath(rng)]), headers: ['Host: x', 'Connection: keep-alive'] })
        : randomBytes(rng, 1 + rng.int(100))));
      return { bytes: Buffer.concat(parts) };
    }
    case 8: // a compressed answer dropped at its first bytes
      return {
        bytes: requestBytes({ target: rng.pick(['/ppl_quiz.wasm', '/ppl_quiz.js', '/']),
          headers: ['Host: x', rng.pick(['Accept-Encoding: gzip', 'Accept-Encoding: br', 'Accept-Encoding: identity'])] }),
        resetAfterData: true,
      };
    default: // a target in absolute form, maybe with a bad authority
      return { bytes: requestBytes({ target: `${rng.pick(['http://', 'https://', 'ftp://', 'http:/', '//'])}${rng.pick(['a:b', 'x', '[', 'a:99999', '%zz', ''])}${randomPath(rng)}` }) };
  }
}

test(`${FUZZ_REQUESTS} malformed requests on raw sockets, then a valid GET is answered`, async (t) => {
  const seed = Number(process.env.SERVE_FUZZ_SEED) || (Date.now() % 2 ** 31);
  const rng = generator(seed);
  const cases = Array.from({ length: FUZZ_REQUESTS }, () => randomCase(rng));
  const counts = new Map();
  const failures = [];
  let next = 0;
  let sentBytes = 0;
  const started = Date.now();
  const worker = async () => {
    while (next < cases.length) {
      const index = next++;
      const { bytes, resetAfterData } = cases[index];
      sentBytes += bytes.length;
      const { data, hung } = await rawExchange(server.port, bytes, { resetAfterData });
      const statuses = statusesOf(data);
      for (const status of statuses) counts.set(status, (counts.get(status) ?? 0) + 1);
      if (!statuses.length) counts.set('closed without an answer', (counts.get('closed without an answer') ?? 0) + 1);
      const problem = hung ? 'the connection was still open'
        : data.length && !data.toString('latin1').startsWith('HTTP/1.1 ') ? 'an answer that is not HTTP/1.1'
          : statuses.some((s) => s >= 500) ? `a ${statuses.find((s) => s >= 500)} answer` : null;
      if (problem && failures.length < 5) {
        failures.push(`case ${index}: ${problem}: ${JSON.stringify(bytes.subarray(0, 200).toString('latin1'))}`);
      }
    }
  };
  await Promise.all(Array.from({ length: FUZZ_CONCURRENCY }, worker));
  const seconds = (Date.now() - started) / 1000;
  t.diagnostic(`seed ${seed}: ${FUZZ_REQUESTS} connections, ${(sentBytes / 1e6).toFixed(1)} MB sent in ${seconds.toFixed(1)} s`);
  t.diagnostic(`answers: ${JSON.stringify(Object.fromEntries([...counts].sort()))}`);
  assert.deepEqual(failures, [], `seed ${seed}`);
  assert.equal(server.stderr(), '', `the server logged errors (seed ${seed})`);
  await assertStillServes();
});

test('targets that start with // or are no path at all are answered 400 or 404, and the server lives on', async () => {
  const refused = [400, 404];
  const cases = [
    ['GET', '//a:b', refused], ['GET', '//a:b/c', refused], ['GET', '//[', refused],
    ['GET', '//:', refused], ['GET', '//@', refused], ['GET', '//a@b:c/', refused],
    ['GET', '//%', refused], ['GET', '//%zz', refused], ['GET', '//a:99999', refused],
    ['GET', '//evil.example/', refused], ['GET', 'http://a:b/', refused], ['GET', 'http://[/', refused],
    ['GET', 'http://x/%zz', refused], ['GET', 'ftp://x/index.html', refused], ['GET', '*', refused],
    ['GET', 'a:b', refused], ['GET', '/%', refused], ['GET', '/%zz', refused], ['GET', '/%c0%af', refused],
    ['GET', '/%00', refused], ['GET', '/index.html%00', refused], ['HEAD', '//a:b', refused],
    // Empty segments name the same files as a single slash.
    ['GET', '//', [200]], ['GET', '///', [200]], ['GET', '//index.html', [200]],
    ['GET', 'http://a/index.html', [200]],
  ];
  for (const [method, target, statuses] of cases) {
    const { data, hung } = await rawExchange(server.port, requestBytes({ method, target }));
    assert.equal(hung, false, `${method} ${target}`);
    assert.ok(statuses.includes(firstStatus(data)),
      `${method} ${target} was answered ${JSON.stringify(data.toString('latin1').slice(0, 40))}`);
    assert.ok(server.alive(), `the server ended after ${method} ${target}`);
  }
  // Other methods are refused, and say which ones are allowed.
  for (const method of ['POST', 'PUT', 'DELETE', 'OPTIONS']) {
    const res = await get(server.url, {}, method);
    assert.equal(res.status, 405, method);
    assert.equal(res.headers.allow, 'GET, HEAD', method);
  }
  await assertStillServes();
});

test('every answer carries the page\'s policy plus frame-ancestors \'none\', nosniff and a referrer policy', async () => {
  const policy = `${pagePolicy()}; frame-ancestors 'none'`;
  const index = await get(server.url);
  const answers = {
    200: index,
    304: await get(server.url, { 'If-None-Match': index.headers.etag }),
    404: await get(new URL('no-such-file.js', server.url)),
    400: await get(new URL('%zz', server.url)),
    405: await get(server.url, {}, 'POST'),
  };
  for (const [status, res] of Object.entries(answers)) {
    assert.equal(res.status, Number(status));
    assert.equal(res.headers['content-security-policy'], policy, status);
    assert.equal(res.headers['x-content-type-options'], 'nosniff', status);
    assert.equal(res.headers['referrer-policy'], 'no-referrer', status);
  }
});

// The content type of each kind of file, and whether it is sent compressed.
const TYPES = {
  '.html': ['text/html', true],
  '.css': ['text/css', true],
  '.js': ['text/javascript', true],
  '.mjs': ['text/javascript', true],
  '.json': ['application/json', true],
  '.webmanifest': ['application/manifest+json', true],
  '.wasm': ['application/wasm', true],
  '.svg': ['image/svg+xml', true],
  '.png': ['image/png', false],
};

// Every file of the built site, relative, with forward slashes.
// The app's files, without the build's precompressed copies of them.
function siteFiles() {
  return fs.readdirSync(SITE_DIR, { recursive: true, withFileTypes: true })
    .filter((entry) => entry.isFile() && !/\.(br|gz)$/.test(entry.name))
    .map((entry) => path.relative(SITE_DIR, path.join(entry.parentPath ?? entry.path, entry.name)).split(path.sep).join('/'))
    .sort();
}

// The site's files of the kinds above (every kind the app is made of must
// be there, so that none of the checks below is left without a file).
function typedFiles() {
  const files = siteFiles().filter((f) => TYPES[path.extname(f)]);
  for (const ext of ['.html', '.css', '.js', '.webmanifest', '.wasm', '.png']) {
    assert.ok(files.some((f) => f.endsWith(ext)), `the site has a ${ext} file`);
  }
  return files.map((f) => [f, ...TYPES[path.extname(f)]]);
}

test('content types, and brotli or gzip for the text types and the wasm, with Vary: Accept-Encoding', async () => {
  const decoders = { gzip: zlib.gunzipSync, br: zlib.brotliDecompressSync };
  for (const [file, type, compressed] of typedFiles()) {
    const original = fs.readFileSync(path.join(SITE_DIR, file));
    const url = new URL(file, server.url);

    const plain = await get(url);
    assert.equal(plain.status, 200, file);
    assert.equal(plain.headers['content-type'].split(';')[0], type, file);
    assert.equal(plain.headers['content-encoding'], undefined, file);
    assert.ok(plain.body.equals(original), `${file} as stored`);

    for (const encoding of ['gzip', 'br']) {
      const res = await get(url, { 'Accept-Encoding': encoding });
      assert.equal(res.status, 200, file);
      assert.equal(res.headers['content-type'].split(';')[0], type, file);
      assert.match(res.headers.vary ?? '', /accept-encoding/i, `${file} Vary`);
      if (compressed) {
        assert.equal(res.headers['content-encoding'], encoding, `${file} ${encoding}`);
        assert.ok(decoders[encoding](res.body).equals(original), `${file}: ${encoding} decodes to the file`);
      } else {
        assert.equal(res.headers['content-encoding'], undefined, `${file} ${encoding}`);
        assert.ok(res.body.equals(original), file);
      }
    }
    // Brotli where the client prefers it or weighs both alike; gzip when
    // brotli is refused.
    const refused = await get(url, { 'Accept-Encoding': 'br;q=0, gzip' });
    assert.equal(refused.headers['content-encoding'], compressed ? 'gzip' : undefined, file);
  }
  const wasm = await get(new URL(builtName('ppl_quiz.wasm'), server.url), { 'Accept-Encoding': 'gzip' });
  const size = fs.statSync(path.join(SITE_DIR, builtName('ppl_quiz.wasm'))).size;
  assert.ok(wasm.body.length < size * 0.8, `the wasm gzipped: ${wasm.body.length} of ${size} bytes`);
});

test('revalidation: ETag and Last-Modified, 304 for a match; no-cache so sw.js updates are seen, a year for content-named files', async () => {
  for (const file of siteFiles()) {
    const url = new URL(file, server.url);
    const first = await get(url, { 'Accept-Encoding': 'gzip' });
    const { etag } = first.headers;
    const lastModified = first.headers['last-modified'];
    assert.ok(etag, `${file} has an ETag`);
    assert.ok(lastModified, `${file} has a Last-Modified`);
    assert.equal(first.headers['cache-control'],
      CONTENT_NAMED.test(file) ? 'public, max-age=31536000, immutable' : 'no-cache', file);

    for (const conditional of [
      { 'If-None-Match': etag },
      { 'If-None-Match': `"other", ${etag}` },
      { 'If-Modified-Since': lastModified },
    ]) {
      const res = await get(url, { ...conditional, 'Accept-Encoding': 'gzip' });
      assert.equal(res.status, 304, `${file} ${JSON.stringify(conditional)}`);
      assert.equal(res.body.length, 0, file);
      assert.equal(res.headers.etag, etag, file);
      assert.match(res.headers.vary ?? '', /accept-encoding/i, `${file} Vary on 304`);
    }
    for (const stale of [
      { 'If-None-Match': '"other"' },
      { 'If-Modified-Since': new Date(Date.parse(lastModified) - 60_000).toUTCString() },
    ]) {
      const res = await get(url, stale);
      assert.equal(res.status, 200, `${file} ${JSON.stringify(stale)}`);
      assert.ok(res.body.equals(fs.readFileSync(path.join(SITE_DIR, file))), file);
    }
  }
});

// A copy of the site with files that no request may reach: one in the
// parent folder, one in a sibling folder whose name starts with the site's,
// and a dotfile inside it.
function siteWithNeighbours() {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'ppl-serve-'));
  const site = path.join(work, 'site');
  fs.cpSync(SITE_DIR, site, { recursive: true });
  fs.writeFileSync(path.join(work, 'secret.txt'), 'SECRET-PARENT\n');
  fs.mkdirSync(path.join(work, 'site-old'));
  fs.writeFileSync(path.join(work, 'site-old', 'secret.txt'), 'SECRET-SIBLING\n');
  fs.writeFileSync(path.join(site, '.hidden'), 'SECRET-DOTFILE\n');
  return { work, site };
}

test('path traversal in any encoding is refused with 400 or 404', async () => {
  const { work, site } = siteWithNeighbours();
  const own = await startServerProcess(site);
  try {
    const targets = [
      '/../secret.txt', '/../../secret.txt', '/icons/../../secret.txt', '/./../secret.txt',
      '/%2e%2e/secret.txt', '/%2E%2E/secret.txt', '/.%2e/secret.txt', '/%2e./secret.txt',
      '/..%2fsecret.txt', '/..%2Fsecret.txt', '/%2e%2e%2fsecret.txt', '/icons%2f..%2f..%2fsecret.txt',
      '/..\\secret.txt', '/..%5csecret.txt', '/%5c..%5csecret.txt', '/icons\\..\\..\\secret.txt',
      '/%252e%252e/secret.txt', '/%c0%ae%c0%ae/secret.txt', '/..%00/secret.txt', '/..%c0%afsecret.txt',
      '/../site-old/secret.txt', '/%2e%2e/site-old/secret.txt', '//../secret.txt', '/..;/secret.txt',
      'http://x/../secret.txt', 'http://x/%2e%2e/secret.txt', '/.hidden', '/icons/../.hidden',
      `/${encodeURIComponent(path.join(work, 'secret.txt'))}`, `/${path.join(work, 'secret.txt')}`,
    ];
    for (const target of targets) {
      const { data } = await rawExchange(own.port, requestBytes({ target }));
      const status = firstStatus(data);
      assert.ok([400, 404].includes(status), `${target} was answered ${JSON.stringify(data.toString('latin1').slice(0, 40))}`);
      assert.doesNotMatch(data.toString('latin1'), /SECRET/, target);
    }
    // The same files are there to be served from inside the folder.
    const res = await get(new URL('index.html', own.url));
    assert.equal(res.status, 200);
    assert.equal(own.stderr(), '');
  } finally {
    await own.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('a file changed under the running server is sent anew, with a new ETag', async () => {
  const { work, site } = siteWithNeighbours();
  const own = await startServerProcess(site);
  try {
    const url = new URL('sw.js', own.url);
    const before = await get(url);
    fs.appendFileSync(path.join(site, 'sw.js'), '\n// a new build\n');
    const after = await get(url, { 'If-None-Match': before.headers.etag });
    assert.equal(after.status, 200);
    assert.notEqual(after.headers.etag, before.headers.etag);
    assert.match(after.body.toString(), /a new build/);
  } finally {
    await own.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

// Two builds of sw.js differ only in their cache name: the same size, and
// with a fixed build time (or two builds in one millisecond) the same
// modification time.  Only a tag from the content tells them apart.
test('a new file of the same size and time gets a new ETag, and a client holding the old one gets it', async () => {
  const { work, site } = siteWithNeighbours();
  const own = await startServerProcess(site);
  try {
    const file = path.join(site, 'sw.js');
    const stamp = new Date('2026-01-01T00:00:00Z');
    fs.utimesSync(file, stamp, stamp);
    const url = new URL('sw.js', own.url);
    const before = await get(url);
    const text = fs.readFileSync(file, 'utf8');
    const changed = text.replace(/ppl-quiz-[0-9a-f]{16}|ppl-quiz-dev/, (name) => name.replace(/.$/, (c) => (c === '0' ? '1' : '0')));
    assert.notEqual(changed, text, 'the cache name was changed');
    fs.writeFileSync(file, changed);
    fs.utimesSync(file, stamp, stamp);
    for (const headers of [{ 'If-None-Match': before.headers.etag },
      { 'If-None-Match': before.headers.etag, 'Accept-Encoding': 'br' }]) {
      const after = await get(url, headers);
      assert.equal(after.status, 200, JSON.stringify(headers));
      assert.notEqual(after.headers.etag, before.headers.etag);
    }
  } finally {
    await own.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
});

test('half-sent requests held open do not stop others being served, and are closed after the header timeout', async () => {
  const whole = 'GET /index.html HTTP/1.1\r\nHost: x\r\nAccept-Encoding: gzip\r\n\r\n';
  const held = [];
  for (let i = 0; i < 60; i++) {
    // Nothing at all, the request line only, or all but the final blank line.
    const bytes = [Buffer.alloc(0), Buffer.from('GET / HT'), Buffer.from(whole.slice(0, -2))][i % 3];
    held.push(rawExchange(server.port, bytes, { hold: true, waitMs: HEADERS_TIMEOUT_MS + 5_000 }));
  }
  const started = Date.now();
  for (let i = 0; i < 5; i++) await assertStillServes();
  assert.ok(Date.now() - started < 2_000, 'the valid requests were answered at once');

  const results = await Promise.all(held);
  const waited = Date.now() - started;
  assert.deepEqual(results.filter((r) => r.hung).length, 0, 'held connections still open after the timeout');
  for (const { data } of results) assert.equal(firstStatus(data), 408);
  assert.ok(waited >= HEADERS_TIMEOUT_MS - 1_000, `closed after ${waited} ms`);
  await assertStillServes();
});
