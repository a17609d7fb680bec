// The tab's icon, named only once the page's own files have loaded (the
// load event): a browser fetches the icon as soon as the page names it,
// and on a slow network those bytes would arrive ahead of the compiled
// quiz's.  Named before the load ends, it is still the page's declared
// icon, so the browser does not look for a default one.  (The installed
// app takes its icons from the manifest.)

import { SITE_ROOT } from './edition.js';

export function nameTabIcon() {
  const link = document.createElement('link');
  link.rel = 'icon';
  link.type = 'image/png';
  link.setAttribute('sizes', '192x192');
  link.href = `${SITE_ROOT}icons/icon-192.png`;
  document.head.append(link);
}
