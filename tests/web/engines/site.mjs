// The built app as the engines' tests reach it: the project's own server
// behind a small front in this process, which can drop the network (every
// connection refused, as on a phone in airplane mode) or answer one file's
// requests with a 404, the same in every engine.

import http from 'node:http';

import { startServer } from '../../../ui/site/serve.mjs';

export async function startSite(root) {
  const upstream = await startServer({ root, port: 0 });
  const target = new URL(upstream.url);
  const sockets = new Set();
  const state = { offline: false, failing: null };

  const front = http.createServer((request, response) => {
    if (state.offline) {
      request.socket.destroy();
      return;
    }
    if (state.failing?.test(new URL(request.url, 'http://x').pathname)) {
      response.writeHead(404, { 'content-type': 'text/plain', 'cache-control': 'no-store' });
      response.end('gone');
      return;
    }
    const forward = http.request({
      host: target.hostname, port: target.port, method: request.method, path: request.url,
      headers: { ...request.headers, host: target.host },
    }, (answer) => {
      response.writeHead(answer.statusCode, answer.headers);
      answer.pipe(response);
    });
    forward.on('error', () => response.destroy());
    request.pipe(forward);
  });
  front.on('connection', (socket) => {
    if (state.offline) {
      socket.destroy();
      return;
    }
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  await new Promise((resolve) => front.listen(0, '127.0.0.1', resolve));

  return {
    url: `http://127.0.0.1:${front.address().port}/`,
    // No network: open connections are cut and new ones refused.
    setOffline(offline) {
      state.offline = offline;
      if (offline) for (const socket of sockets) socket.destroy();
    },
    // Requests whose path matches `pattern` get a 404 until failing(null).
    failing(pattern) { state.failing = pattern; },
    async close() {
      for (const socket of sockets) socket.destroy();
      await new Promise((resolve) => front.close(resolve));
      await upstream.close();
    },
  };
}
