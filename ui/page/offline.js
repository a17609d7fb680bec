// Registers the service worker that keeps the app usable offline (after the
// page's load event), and says once, quietly, when it has cached the app for
// the first time.

import * as TEXT from './edition.js';
import { showNotice } from './notice.js';

// The service worker stands at the site's root, whichever edition's page
// registers it, and serves both editions.
const WORKER = `${TEXT.SITE_ROOT || './'}sw.js`;

export function registerOffline() {
  if (!('serviceWorker' in navigator)) return;
  const firstInstall = !navigator.serviceWorker.controller;
  const loaded = document.readyState === 'complete' ? Promise.resolve()
    : new Promise((resolve) => { window.addEventListener('load', resolve, { once: true }); });
  loaded.then(async () => {
    try {
      await navigator.serviceWorker.register(WORKER);
    } catch (error) {
      console.warn(`Offline use is not available: ${error}`);
      return;
    }
    if (!firstInstall) return;
    await navigator.serviceWorker.ready;
    showNotice(TEXT.worksOffline);
  });
}
