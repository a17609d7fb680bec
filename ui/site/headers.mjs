// The headers of every file of the built site: one list, read by the
// development server (serve.mjs), written by the build into an nginx site
// configuration and a `_headers` file for static hosts, and checked against
// a deployed site (tools/check_deploy.mjs), so that the four cannot drift.
//
// Files named after their content (main.3f2a9c1b0d4e.js) never change under
// their name: they are cached for a year and never asked for again.  The
// page, the service worker, the manifest and the icons keep their names
// from build to build, so they are revalidated on every visit (cheap, with
// their ETag): a new build is seen at once, and the new page names the new
// content-named files.

// A name with a content hash before its extension: at least 12 hex digits.
export const CONTENT_NAMED = /\.[0-9a-f]{12,}\.[a-z0-9]+$/;

export const IMMUTABLE = 'public, max-age=31536000, immutable';
export const REVALIDATE = 'no-cache';

// The types that the browser is strict about (application/wasm for the
// module's streaming compile, application/manifest+json for the manifest,
// text/javascript for module scripts), and the site's others.
export const CONTENT_TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
};

// What each of the security headers is for (the README's publishing section
// repeats this).
export const SECURITY_HEADERS = {
  // The type sent is the type used: a file is never run as script because
  // its bytes look like one.
  'X-Content-Type-Options': 'nosniff',
  // No address of the app leaves with a request to another site.
  'Referrer-Policy': 'no-referrer',
  // For browsers that predate frame-ancestors: no other site may frame the app.
  'X-Frame-Options': 'DENY',
};

// The files that the build compresses beside themselves (file.br, file.gz).
export const COMPRESSIBLE = ['.html', '.css', '.js', '.json', '.webmanifest', '.wasm'];

function extension(file) {
  const dot = file.lastIndexOf('.');
  return dot < 0 ? '' : file.slice(dot).toLowerCase();
}

export function contentType(file) {
  return CONTENT_TYPES[extension(file)] ?? null;
}

export function cacheControl(file) {
  return CONTENT_NAMED.test(file) ? IMMUTABLE : REVALIDATE;
}

export function isCompressible(file) {
  return COMPRESSIBLE.includes(extension(file));
}

// The policy of the page's <meta http-equiv="Content-Security-Policy"> in
// `html`, or null.  The servers send the same policy as a header, so that
// the two cannot drift apart, and add what only a header can say.
export function metaContentSecurityPolicy(html) {
  for (const [tag] of html.matchAll(/<meta\b[^>]*>/gi)) {
    const attrs = {};
    for (const m of tag.matchAll(/([\w-]+)\s*=\s*(?:"([^"]*)"|'([^']*)')/g)) {
      attrs[m[1].toLowerCase()] = m[2] ?? m[3];
    }
    if (attrs['http-equiv']?.toLowerCase() === 'content-security-policy' && attrs.content) {
      return attrs.content
        .replace(/&quot;/g, '"').replace(/&#0*39;|&apos;/g, "'").replace(/&amp;/g, '&')
        .trim();
    }
  }
  return null;
}

// The page's policy plus frame-ancestors 'none' (which browsers ignore in a
// meta element): no other site may frame the app.
export function headerContentSecurityPolicy(metaPolicy) {
  const directives = metaPolicy.split(';').map((d) => d.trim())
    .filter((d) => d && !/^frame-ancestors\b/i.test(d));
  return [...directives, "frame-ancestors 'none'"].join('; ');
}

// The headers that every answer for `file` (a path below the site's root,
// "index.html" for the root itself) carries, in a fixed order, besides
// those of the transfer (length, ETag, encoding).
export function headersFor(file, policy) {
  const headers = {};
  const type = contentType(file);
  if (type) headers['Content-Type'] = type;
  headers['Cache-Control'] = cacheControl(file);
  headers['Content-Security-Policy'] = policy;
  Object.assign(headers, SECURITY_HEADERS);
  return headers;
}

// ---- Written for production servers ----------------------------------------

const quote = (value) => `"${value.replace(/\\/g, '\\\\').replace(/"/g, '\\"')}"`;

function addHeaders(headers, indent) {
  return Object.entries(headers).filter(([name]) => name !== 'Content-Type')
    .map(([name, value]) => `${indent}add_header ${name} ${quote(value)} always;`).join('\n');
}

// An nginx server block that serves the site at `root` as serve.mjs does:
// the types, the precompressed copies (gzip_static, and brotli_static from
// Debian's libnginx-mod-http-brotli-static), the cache rule by name and the
// security headers on every answer.  nginx drops the add_header lines of a
// server once a location has its own, so each location lists them all.
export function nginxSite({ root, listen = '8080', policy }) {
  const typeLines = [...new Set(Object.values(CONTENT_TYPES))].map((type) => {
    const bare = type.split(';')[0];
    const exts = Object.entries(CONTENT_TYPES).filter(([, t]) => t === type)
      .map(([ext]) => ext.slice(1)).join(' ');
    return `        ${bare} ${exts};`;
  }).join('\n');
  const charsetTypes = [...new Set(Object.values(CONTENT_TYPES)
    .filter((t) => t.includes('charset')).map((t) => t.split(';')[0]))]
    .filter((t) => t !== 'text/html').join(' ');
  const named = CONTENT_NAMED.source.replace(/\\\./g, '\\.');
  return `# The PPL Exam Drill site, written by the build (ui/site/build_site.mjs) from
# the same list of headers as the development server.  Copy it to
# /etc/nginx/sites-available/, set listen, server_name and root for the
# host (and TLS: browsers install the app and run its offline cache only
# on secure pages), enable it and reload nginx.  brotli_static comes from
# Debian's libnginx-mod-http-brotli-static, whose package loads it.
server {
    listen ${listen};
    root ${root};
    index index.html;
    server_tokens off;

    types {
${typeLines}
    }
    default_type application/octet-stream;
    charset utf-8;
    charset_types ${charsetTypes};

    # The build writes file.br and file.gz beside each text file and the module.
    gzip_static on;
    brotli_static on;
    gzip_vary on;
    gzip off;
    etag on;

    # The precompressed copies are encodings of the app's files, not files of their own.
    location ~ "\\.(br|gz)$" {
        return 404;
    }

    # Named after their content: never changed under their name.
    location ~ "${named}" {
${addHeaders(headersFor('x.000000000000.js', policy), '        ')}
        try_files $uri =404;
    }

    # The page, the service worker, the manifest and the icons: revalidated on every visit.
    location / {
${addHeaders(headersFor('index.html', policy), '        ')}
        try_files $uri $uri/ =404;
    }
}
`;
}

// The same rules in the `_headers` form that static hosts read (Netlify,
// Cloudflare Pages): a path pattern, then its headers, indented.  Hosts
// differ on a header that two matching rules both set (one overrides, the
// other joins the values with a comma), so no header is set twice for one
// path: the site-wide rule holds only what every file shares, and each file
// gets its Cache-Control from a rule of its own.
export function staticHostHeaders({ files, policy }) {
  const block = (pattern, headers) => [pattern, ...Object.entries(headers)
    .map(([name, value]) => `  ${name}: ${value}`)].join('\n');
  const shared = { 'Content-Security-Policy': policy, ...SECURITY_HEADERS };
  const lines = ['# Written by the build from the same list of headers as serve.mjs and nginx.',
    block('/*', shared), block('/', { 'Cache-Control': cacheControl('index.html') })];
  for (const file of files) lines.push(block(`/${file}`, { 'Cache-Control': cacheControl(file) }));
  return `${lines.join('\n\n')}\n`;
}
