// Registers the service worker that keeps the app usable offline (after the
// page's load event), and says once, quietly, when it has cached the app for
// the first time.

import { showNotice } from './notice.js';

export function registerOffline() {
  if (!('serviceWorker' in navigator)) return;
  const firstInstall = !navigator.serviceWorker.controller;
  const loaded = document.readyState === 'complete' ? Promise.resolve()
    : new Promise((resolve) => { window.addEventListener('load', resolve, { once: true }); });
  loaded.then(async () => {
    try {
      await navigator.serviceWorker.register('./sw.js');
    } catch (error) {
      console.warn(`Offline use is not available: ${error}`);
      return;
    }
    if (!firstInstall) return;
    await navigator.serviceWorker.ready;
    showNotice('Now works offline.');
  });
}
