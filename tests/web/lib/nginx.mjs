// Debian's nginx as an ordinary process for the tests: a scratch prefix,
// one process (no master, no user switch), a free port of 127.0.0.1, and
// the site configuration exactly as the build wrote it but for its listen
// line.

import { spawn, spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { freePort } from './system.mjs';

const BROTLI_MODULE = '/usr/lib/nginx/modules/ngx_http_brotli_static_module.so';

export function nginxBinary() {
  for (const candidate of [process.env.NGINX, '/usr/sbin/nginx', '/usr/bin/nginx']) {
    if (candidate && fs.existsSync(candidate)) return candidate;
  }
  return null;
}

// Serves with the site configuration at `siteConfig`; resolves once nginx
// answers.
export async function startNginx(siteConfig) {
  const binary = nginxBinary();
  if (!binary) throw new Error('no nginx (Debian package nginx)');
  const prefix = fs.mkdtempSync(path.join(os.tmpdir(), 'ppl-nginx-'));
  const port = await freePort();
  const site = fs.readFileSync(siteConfig, 'utf8');
  const listen = /^\s*listen\s+[^;]+;/m;
  if (!listen.test(site)) throw new Error(`${siteConfig} has no listen line`);
  fs.writeFileSync(path.join(prefix, 'site.conf'), site.replace(listen, `    listen 127.0.0.1:${port};`));
  const temp = (name) => path.join(prefix, name);
  fs.writeFileSync(path.join(prefix, 'nginx.conf'), `load_module ${BROTLI_MODULE};
daemon off;
master_process off;
worker_processes 1;
pid ${temp('nginx.pid')};
error_log ${temp('error.log')} warn;
events { worker_connections 256; }
http {
    access_log off;
    client_body_temp_path ${temp('body')};
    proxy_temp_path ${temp('proxy')};
    fastcgi_temp_path ${temp('fastcgi')};
    uwsgi_temp_path ${temp('uwsgi')};
    scgi_temp_path ${temp('scgi')};
    include ${temp('site.conf')};
}
`);
  const check = spawnSync(binary, ['-t', '-p', prefix, '-c', temp('nginx.conf')], { encoding: 'utf8' });
  if (check.status !== 0) throw new Error(`nginx refuses the configuration:\n${check.stderr}`);
  const child = spawn(binary, ['-p', prefix, '-c', temp('nginx.conf')], { stdio: ['ignore', 'ignore', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const url = `http://127.0.0.1:${port}/`;
  for (let i = 0; ; i += 1) {
    try {
      await fetch(url);
      break;
    } catch {
      if (child.exitCode !== null || i > 100) {
        throw new Error(`nginx did not start: ${stderr}${fs.existsSync(temp('error.log')) ? fs.readFileSync(temp('error.log'), 'utf8') : ''}`);
      }
      await new Promise((r) => setTimeout(r, 50));
    }
  }
  return {
    url,
    async close() {
      child.kill('SIGTERM');
      await new Promise((resolve) => (child.exitCode !== null ? resolve() : child.once('exit', resolve)));
      fs.rmSync(prefix, { recursive: true, force: true });
    },
  };
}
