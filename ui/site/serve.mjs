// The web server for the app's folder of static files: serve-static (ETag,
// Last-Modified and 304s) behind compression
// (brotli or gzip for the text types and the .wasm), with the headers of
// headers.mjs on every answer: the page's own Content-Security-Policy plus
// frame-ancestors 'none', the security headers, and the cache rule by name.
//
//   node ui/site/serve.mjs build/wasm/site        # http://127.0.0.1:8080/
//   PORT=9000 node ui/site/serve.mjs DIR          # another port; PORT=0 picks a free one
//   HOST=0.0.0.0 node ui/site/serve.mjs DIR       # reachable from other machines
//
// Its packages are pinned in ui/site/package-lock.json (`npm ci` in ui/site/; ./run
// does that when they are missing).

import { createHash } from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import compression from 'compression';
import serveStatic from 'serve-static';

import {
  CONTENT_TYPES, SECURITY_HEADERS, cacheControl, contentType, headerContentSecurityPolicy,
  metaContentSecurityPolicy,
} from './headers.mjs';

export { CONTENT_TYPES, headerContentSecurityPolicy, metaContentSecurityPolicy };

// How long a client may take to send its request headers, and its whole
// request, before the server answers 408 and closes the connection; a
// connection that goes quiet for IDLE_TIMEOUT_MS is closed.  These keep
// half-sent requests from holding sockets for ever.
export const HEADERS_TIMEOUT_MS = 10_000;
export const REQUEST_TIMEOUT_MS = 20_000;
export const IDLE_TIMEOUT_MS = 60_000;
// More connections than any few phones open; past it new ones are dropped
// before they use up the process's file descriptors.
export const MAX_CONNECTIONS = 512;

function sitePolicy(root) {
  const index = path.join(root, 'index.html');
  const policy = metaContentSecurityPolicy(fs.readFileSync(index, 'utf8'));
  if (!policy) throw new Error(`${index} has no <meta http-equiv="Content-Security-Policy">`);
  return headerContentSecurityPolicy(policy);
}

// The path of a request target, still percent-encoded, with its query; or
// null for a target that names no file of the site (an unparsable absolute
// URL, `*`, a path that climbs out of the folder with `..` in any encoding,
// an encoded slash or backslash, a NUL, a bad percent-encoding).
export function safeTarget(target) {
  let pathname;
  let search = '';
  if (target.startsWith('/')) {
    const end = target.search(/[?#]/);
    pathname = end < 0 ? target : target.slice(0, end);
    if (end >= 0 && target[end] === '?') search = target.slice(end).replace(/#.*/s, '');
  } else {
    // The absolute form that a proxy sends: http://host/path.
    try {
      const url = new URL(target);
      if (url.protocol !== 'http:' && url.protocol !== 'https:') return null;
      pathname = url.pathname;
      search = url.search;
    } catch {
      return null;
    }
  }
  if (/%2f|%5c/i.test(pathname)) return null;
  let decoded;
  try {
    decoded = decodeURIComponent(pathname);
  } catch {
    return null;
  }
  if (decoded.includes('\0') || decoded.includes('\\')) return null;
  if (decoded.split('/').includes('..')) return null;
  return pathname + search;
}

function answerPlain(res, status, text) {
  if (res.headersSent) {
    // A file that failed part-way through: the only honest answer left is
    // to cut the connection.
    res.destroy();
    return;
  }
  res.statusCode = status;
  res.setHeader('Content-Type', 'text/plain; charset=utf-8');
  res.setHeader('Cache-Control', 'no-store');
  res.end(`${text}\n`);
}

function statusText(status) {
  return http.STATUS_CODES[status] ?? 'Error';
}

// Encodings of a file that the build wrote beside it (file.br, file.gz), in
// the order they are preferred; a client gets the first that it accepts,
// and only while it is as new as the file itself.
const PRECOMPRESSED = [['br', '.br'], ['gzip', '.gz']];

// The encodings that an Accept-Encoding header allows (q > 0).
export function acceptedEncodings(header) {
  const accepted = new Set();
  const refused = new Set();
  for (const part of String(header ?? '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    (q && !(Number(q.slice(2)) > 0) ? refused : accepted).add(name);
  }
  const allows = (encoding) => !refused.has(encoding) && (accepted.has(encoding)
    || (accepted.has('*') && !refused.has('*')));
  return PRECOMPRESSED.map(([encoding]) => encoding).filter(allows);
}

// The request's path with the suffix of a precompressed copy that the
// client accepts and that is not older than the file; null when none.
function precompressedTarget(root, target, acceptEncoding) {
  const end = target.search(/[?#]/);
  const pathname = end < 0 ? target : target.slice(0, end);
  const rest = end < 0 ? '' : target.slice(end);
  let file;
  try {
    file = path.join(root, decodeURIComponent(pathname), pathname.endsWith('/') ? 'index.html' : '');
  } catch {
    return null;
  }
  const accepted = acceptedEncodings(acceptEncoding);
  for (const [encoding, suffix] of PRECOMPRESSED) {
    if (!accepted.includes(encoding)) continue;
    try {
      const original = fs.statSync(file);
      const copy = fs.statSync(file + suffix);
      if (!original.isFile() || !copy.isFile() || copy.mtimeMs < original.mtimeMs) continue;
    } catch {
      continue;
    }
    const name = pathname.endsWith('/') ? `${pathname}index.html` : pathname;
    return { url: `${name}${suffix}${rest}`, encoding };
  }
  return null;
}

// A strong ETag from the file's content, computed once per version of the
// file.  The default one, from size and modification time, is the same for
// two builds of a file of equal size written in the same millisecond (or
// stamped with one fixed time, as reproducible builds do), and a client
// would keep the old copy: for sw.js that would mean never seeing a new
// build.  A version is known by its inode and change time, which every
// write moves and no tool sets back.
const contentTags = new Map();
function contentTag(file, stat) {
  const version = `${stat.ino}:${stat.ctimeMs}:${stat.mtimeMs}:${stat.size}`;
  const known = contentTags.get(file);
  if (known?.version === version) return known.tag;
  const tag = `"${createHash('sha256').update(fs.readFileSync(file)).digest('base64url').slice(0, 27)}"`;
  contentTags.set(file, { version, tag });
  return tag;
}

function createHandler(root) {
  const policy = sitePolicy(root);
  const files = serveStatic(root, {
    index: ['index.html'],
    etag: true,
    lastModified: true,
    // Set by name below (headers.mjs); offline use is the service worker's job.
    cacheControl: false,
    // No ranges: the app never asks for one, and a compressed answer to a
    // range would be wrong.
    acceptRanges: false,
    dotfiles: 'ignore',
    redirect: false,
    fallthrough: false,
    setHeaders(res, file, stat) {
      res.setHeader('ETag', contentTag(file, stat));
      // A precompressed copy has the type of the file it encodes.
      const encoded = PRECOMPRESSED.find(([, suffix]) => file.endsWith(suffix));
      const named = encoded ? file.slice(0, -encoded[1].length) : file;
      const type = contentType(named);
      if (type) res.setHeader('Content-Type', type);
      if (encoded) res.setHeader('Content-Encoding', encoded[0]);
      // Named after its content: cached for a year; any other file is
      // revalidated (cheap, with the ETag), so that a new build, sw.js above
      // all, is seen at once.
      res.setHeader('Cache-Control', cacheControl(path.relative(root, named).split(path.sep).join('/')));
      // On 304s too, where compression does not add it.
      res.setHeader('Vary', 'Accept-Encoding');
    },
  });
  // Compresses what mime-db calls compressible (HTML, CSS, JavaScript,
  // JSON, the manifest, wasm, SVG), however small.
  const compress = compression({ threshold: 0 });

  return (req, res) => {
    for (const [name, value] of Object.entries(SECURITY_HEADERS)) res.setHeader(name, value);
    res.setHeader('Content-Security-Policy', policy);
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.setHeader('Allow', 'GET, HEAD');
      answerPlain(res, 405, statusText(405));
      return;
    }
    const target = safeTarget(req.url);
    if (target === null) {
      answerPlain(res, 400, statusText(400));
      return;
    }
    // The precompressed copies are encodings of the app's files, not files of
    // their own.
    if (PRECOMPRESSED.some(([, suffix]) => target.split(/[?#]/)[0].endsWith(suffix))) {
      answerPlain(res, 404, statusText(404));
      return;
    }
    const copy = precompressedTarget(root, target, req.headers['accept-encoding']);
    req.url = copy ? copy.url : target;
    const done = (err) => {
      const status = err?.statusCode ?? err?.status ?? 500;
      if (status >= 500) console.error(`serve: ${req.method} ${target}: ${err?.stack ?? err}`);
      answerPlain(res, status, statusText(status));
    };
    if (copy) {
      files(req, res, done);
      return;
    }
    compress(req, res, (err) => {
      if (err) return done(err);
      files(req, res, done);
    });
  };
}

// Starts serving; `root` may be changed later with setRoot (the browser
// tests use this to deploy a second build at the same address).
export function startServer({ root, host = '127.0.0.1', port = 8080 }) {
  let handler = createHandler(path.resolve(root));
  const server = http.createServer({
    headersTimeout: HEADERS_TIMEOUT_MS,
    requestTimeout: REQUEST_TIMEOUT_MS,
    // How often the two timeouts above are checked (30 s by default).
    connectionsCheckingInterval: 1000,
  }, (req, res) => {
    try {
      handler(req, res);
    } catch (err) {
      console.error(`serve: ${req.method} ${req.url}: ${err?.stack ?? err}`);
      answerPlain(res, 500, statusText(500));
    }
  });
  server.timeout = IDLE_TIMEOUT_MS;
  server.maxConnections = MAX_CONNECTIONS;
  // A request that the HTTP parser refuses (bad syntax, headers too large,
  // a timeout): answer it when nothing has been written on the connection
  // yet (else the answer could land inside an earlier one), and close it.
  server.on('clientError', (err, socket) => {
    if (!socket.writable || socket.bytesWritten > 0 || err.code === 'ECONNRESET') {
      socket.destroy();
      return;
    }
    const status = err.code === 'HPE_HEADER_OVERFLOW' ? 431
      : err.code === 'ERR_HTTP_REQUEST_TIMEOUT' ? 408 : 400;
    socket.end(`HTTP/1.1 ${status} ${statusText(status)}\r\nConnection: close\r\nContent-Length: 0\r\n\r\n`);
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, host, () => {
      server.off('error', reject);
      // Once listening, an error (say, too many open files on accept) is
      // logged: it must not end the process for every other client.
      server.on('error', (err) => console.error(`serve: ${err?.stack ?? err}`));
      const address = server.address();
      const shownHost = address.family === 'IPv6' ? `[${address.address}]` : address.address;
      resolve({
        server,
        url: `http://${shownHost}:${address.port}/`,
        setRoot(dir) { handler = createHandler(path.resolve(dir)); },
        close: () => new Promise((done) => {
          server.close(done);
          server.closeIdleConnections?.();
        }),
      });
    });
  });
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const root = process.argv[2];
  if (!root || !fs.existsSync(path.join(root, 'index.html'))) {
    console.error('usage: node ui/site/serve.mjs SITE_DIR   (a folder that holds index.html)');
    process.exit(2);
  }
  const port = Number(process.env.PORT ?? 8080);
  const host = process.env.HOST || '127.0.0.1';
  const { url } = await startServer({ root, host, port });
  console.log(`Serving the PPL quiz at ${url}`);
  for (const signal of ['SIGINT', 'SIGTERM']) process.on(signal, () => process.exit(0));
}
