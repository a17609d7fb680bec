// The app's service worker, at the site's root for both editions: on
// install it caches every file of the app (both editions' pages, modules
// and teaching text, and the files they share), so that either edition
// starts with no network once the app is installed, and the menu's switch
// to the other edition works offline too; it answers requests for those
// files from that cache; and when a new build arrives (a new cache name) it
// drops the caches of the old builds.
//
// Only the app's own files are answered from the cache.  A navigation to
// an edition's folder (fr/) is its page, fr/index.html.  A navigation to any
// other path in the scope goes to the network (so the server's own answer,
// such as a 404, is seen); offline, it is sent to the start of the edition
// whose folder holds it (the site's root for any other) rather than given a
// page whose relative files would fail.
//
// The build writes the three constants below (ui/site/build_site.mjs).
const CACHE_NAME = 'ppl-quiz-dev';
const APP_FILES = [];
const EDITION_FOLDERS = [];

const CACHE_PREFIX = 'ppl-quiz-';
const scoped = (file) => new URL(file, self.registration.scope).href;
const START_URL = scoped('./');
const APP_URLS = new Set(APP_FILES.map(scoped));
// The editions' starts, the deepest first; the site's root last.
const STARTS = [...EDITION_FOLDERS.map(scoped), START_URL].sort((a, b) => b.length - a.length);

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
// carry one, and ?lang=en names the English edition); other requests are
// matched exactly.
function appAddress(request) {
  const url = new URL(request.url);
  if (request.mode === 'navigate') url.search = '';
  url.hash = '';
  return url.href;
}

async function fromCache(request, address = null) {
  const cache = await caches.open(CACHE_NAME);
  const cached = await (address ? cache.match(address)
    : cache.match(request, { ignoreSearch: request.mode === 'navigate' }));
  return cached ?? fetch(request);
}

async function otherNavigation(request) {
  try {
    return await fetch(request);
  } catch {
    const start = STARTS.find((home) => request.url.startsWith(home)) ?? START_URL;
    return Response.redirect(start, 303);
  }
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const address = appAddress(request);
  const page = `${address}index.html`;
  if (APP_URLS.has(address)) {
    event.respondWith(fromCache(request));
  } else if (request.mode === 'navigate' && address.endsWith('/') && APP_URLS.has(page)) {
    event.respondWith(fromCache(request, page));
  } else if (request.mode === 'navigate' && request.url.startsWith(self.registration.scope)) {
    event.respondWith(otherNavigation(request));
  }
});
