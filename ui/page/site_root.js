// The site's root as seen from this edition's page: '' for the page at the
// root (the English edition), '../' for a page one folder down (fr/).  The
// files that both editions share (the stylesheet, the icons, the service
// worker) stand there.

import { EDITION } from './edition.js';

export const SITE_ROOT = '../'.repeat(EDITION.dir.split('/').filter(Boolean).length);
