// The app's service worker: on install it caches every file of the app; it
// answers requests for those files from that cache; and when a new build
// arrives (a new cache name) it drops the caches of the old builds.
//
// Only the app's own files are answered from the cache.  A navigation to any
// other path in the scope goes to the network (so the server's own answer,
// such as a 404, is seen); offline, it is sent to the app's start URL rather
// than given a page whose relative files would fail.
//
// The build writes the two constants below (ui/site/build_site.mjs).
const CACHE_NAME = 'ppl-quiz-dev';
const APP_FILES = [];

const CACHE_PREFIX = 'ppl-quiz-';
const scoped = (file) => new URL(file, self.registration.scope).href;
const START_URL = scoped('./');
const APP_URLS = new Set(APP_FILES.map(scoped));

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

// The request's address without its query, for navigations (a launch may
// carry one); other requests are matched exactly.
function appAddress(request) {
  const url = new URL(request.url);
  if (request.mode === 'navigate') url.search = '';
  url.hash = '';
  return url.href;
}

async function fromCache(request) {
  const cache = await caches.open(CACHE_NAME);
  const cached = await cache.match(request, { ignoreSearch: request.mode === 'navigate' });
  return cached ?? fetch(request);
}

async function otherNavigation(request) {
  try {
    return await fetch(request);
  } catch {
    return Response.redirect(START_URL, 303);
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (APP_URLS.has(appAddress(request))) {
    event.respondWith(fromCache(request));
  } else if (request.mode === 'navigate' && request.url.startsWith(self.registration.scope)) {
    event.respondWith(otherNavigation(request));
  }
});
