// The app's service worker: on install it caches every file of the app, it
// answers the app's requests from that cache, and when a new build arrives
// (a new cache name) it drops the caches of the old builds.
//
// The build writes the two constants below (ui/build_site.mjs).
const CACHE_NAME = 'ppl-quiz-dev';
const APP_FILES = [];

const CACHE_PREFIX = 'ppl-quiz-';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE_NAME);
    // Bypass the HTTP cache so that a new build is cached whole and fresh.
    await cache.addAll(APP_FILES.map((file) => new Request(file, { cache: 'reload' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names
      .filter((name) => name.startsWith(CACHE_PREFIX) && name !== CACHE_NAME)
      .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
    return;
  }
  event.respondWith((async () => {
    const cache = await caches.open(CACHE_NAME);
    const navigation = request.mode === 'navigate';
    const cached = await cache.match(request, { ignoreSearch: navigation });
    if (cached) return cached;
    // Any page of the app's scope opens the app.
    if (navigation) {
      const start = await cache.match('./');
      if (start) return start;
    }
    return fetch(request);
  })());
});
