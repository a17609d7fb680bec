// Checks a deployed copy of the app against the build it came from: every
// file of the built site is fetched from the deployment, as a browser asks
// for it (with Accept-Encoding br, gzip), and compared with the build's own
// copy and with the headers that ui/site/headers.mjs lists for it.  Prints
// one line per difference and exits 1 if there is any.
//
//   node tools/check_deploy.mjs https://school.example/ppl/ [build/wasm/site]

import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import {
  headerContentSecurityPolicy, headersFor, isCompressible, metaContentSecurityPolicy,
} from '../ui/site/headers.mjs';

// Files of the build that are not the app's own (the host reads them).
const NOT_SERVED = ['_headers'];

function listFiles(dir) {
  const out = [];
  const walk = (sub) => {
    for (const entry of fs.readdirSync(path.join(dir, sub), { withFileTypes: true })) {
      const rel = sub ? `${sub}/${entry.name}` : entry.name;
      if (entry.isDirectory()) walk(rel);
      else if (!/\.(br|gz)$/.test(rel) && !NOT_SERVED.includes(rel)) out.push(rel);
    }
  };
  walk('');
  return out.sort();
}

// The differences between the deployment at `baseUrl` and the build in
// `siteDir`, one text each; empty when the deployment is the build.
export async function checkDeployment(baseUrl, siteDir) {
  const base = baseUrl.endsWith('/') ? baseUrl : `${baseUrl}/`;
  const policy = headerContentSecurityPolicy(
    metaContentSecurityPolicy(fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8')));
  const differences = [];
  for (const file of ['', ...listFiles(siteDir)]) {
    const shown = `/${file}`;
    const local = fs.readFileSync(path.join(siteDir, file || 'index.html'));
    let response;
    try {
      response = await fetch(new URL(file, base), {
        headers: { 'accept-encoding': 'br, gzip' }, redirect: 'manual',
      });
    } catch (error) {
      differences.push(`${shown}: not fetched (${error.cause?.code ?? error.message})`);
      continue;
    }
    if (response.status !== 200) {
      differences.push(`${shown}: status ${response.status}, expected 200`);
      continue;
    }
    for (const [name, want] of Object.entries(headersFor(file || 'index.html', policy))) {
      const got = response.headers.get(name);
      if (got !== want) differences.push(`${shown}: ${name} is ${got === null ? 'missing' : `"${got}"`}, expected "${want}"`);
    }
    const encoding = response.headers.get('content-encoding');
    // fetch decodes what it is sent; the bytes are compared as the browser sees them.
    const body = Buffer.from(await response.arrayBuffer());
    if (!body.equals(local)) differences.push(`${shown}: the content differs from the build's`);
    if (isCompressible(file || 'index.html') && !encoding) {
      differences.push(`${shown}: sent uncompressed to a browser that accepts br and gzip`);
    }
    if (encoding && !/\bAccept-Encoding\b/i.test(response.headers.get('vary') ?? '')) {
      differences.push(`${shown}: compressed without Vary: Accept-Encoding`);
    }
  }
  return differences;
}

if (process.argv[1] && fileURLToPath(import.meta.url) === path.resolve(process.argv[1])) {
  const [url, dir = 'build/wasm/site'] = process.argv.slice(2);
  if (!url || !fs.existsSync(path.join(dir, 'index.html'))) {
    console.error('usage: node tools/check_deploy.mjs URL [SITE_DIR]   (SITE_DIR: the build, default build/wasm/site)');
    process.exit(2);
  }
  const differences = await checkDeployment(url, dir);
  for (const line of differences) console.log(line);
  console.log(differences.length
    ? `${differences.length} difference${differences.length === 1 ? '' : 's'} from the build in ${dir}`
    : `${url} serves the build in ${dir} with every header of the list`);
  process.exit(differences.length ? 1 : 0);
}
