// WebKitGTK's MiniBrowser (Debian's webkit2gtk-driver), driven over
// WebDriver classic by WebKitWebDriver, which this module starts on a free
// port.  MiniBrowser needs a display: the runner gives it one (Xvfb).

import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';

import WebDriver from 'webdriver';

import { findOnPath, freePort } from '../lib/system.mjs';

export const name = 'WebKit';

const MINIBROWSER_PATHS = [
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.0/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.0/MiniBrowser',
];

function miniBrowser() {
  return process.env.MINIBROWSER || MINIBROWSER_PATHS.find((p) => fs.existsSync(p)) || null;
}

export function available() {
  return Boolean(findOnPath(['WebKitWebDriver']) && miniBrowser() && process.env.DISPLAY);
}

async function startDriver() {
  const port = await freePort();
  const driver = spawn(findOnPath(['WebKitWebDriver']), [`--port=${port}`, '--host=127.0.0.1'],
    { stdio: 'ignore' });
  // The driver is up once its port takes connections.
  for (let i = 0; i < 100; i += 1) {
    const up = await new Promise((resolve) => {
      const socket = net.connect(port, '127.0.0.1', () => { socket.end(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (up) return { driver, port };
    await new Promise((r) => setTimeout(r, 100));
  }
  driver.kill();
  throw new Error('WebKitWebDriver did not start');
}

const ELEMENT = 'element-6066-11e4-a52e-4f735ddf0b6b';

// A fresh MiniBrowser (its own ephemeral profile, as WebDriver sessions
// are), its page at `viewport`.
export async function open(viewport) {
  const { driver, port } = await startDriver();
  const client = await WebDriver.newSession({
    hostname: '127.0.0.1',
    port,
    path: '/',
    logLevel: 'warn',
    capabilities: {
      'wdio:enforceWebDriverClassic': true,
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
    },
  });
  const session = {
    engine: name,
    closeWatcher: false,
    async goto(url) { await client.navigateTo(url); },
    async reload() { await client.refresh(); },
    async back() { await client.back(); },
    async evaluate(fn, ...args) {
      // Runs `fn` in the page and awaits what it returns, as the BiDi side does.
      const body = `const done = arguments[arguments.length - 1];
        Promise.resolve((${fn}).apply(null, Array.from(arguments).slice(0, -1)))
          .then((value) => done({ value }), (error) => done({ error: String(error && error.stack || error) }));`;
      const result = await client.executeAsyncScript(body, args);
      if (result && result.error) throw new Error(`in the page: ${result.error}`);
      return result ? result.value : undefined;
    },
    async click(selector) {
      // As a student does, the control is first brought into view (in a low
      // landscape window an answer may stand below the fold of its column);
      // a control still moving into place is tried again.
      for (let attempt = 0; ; attempt += 1) {
        await session.evaluate((sel) => new Promise((resolve) => {
          document.querySelector(sel)?.scrollIntoView({ block: 'center', behavior: 'instant' });
          requestAnimationFrame(() => requestAnimationFrame(resolve));
        }), selector);
        const element = await client.findElement('css selector', selector);
        try {
          await client.elementClick(element[ELEMENT] ?? Object.values(element)[0]);
          return;
        } catch (error) {
          if (attempt >= 3 || !/not interactable|click intercepted/i.test(String(error?.message))) throw error;
          await new Promise((r) => setTimeout(r, 150));
        }
      }
    },
    async tapAt(x, y) {
      await client.performActions([{
        type: 'pointer', id: 'finger', parameters: { pointerType: 'mouse' },
        actions: [{ type: 'pointerMove', duration: 0, x: Math.round(x), y: Math.round(y) },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
      }]);
      await client.releaseActions().catch(() => {});
    },
    async key(keyName) {
      const codes = { Escape: '\uE00C', Enter: '\uE007' };
      const value = codes[keyName] ?? keyName;
      await client.performActions([{ type: 'key', id: 'keyboard',
        actions: [{ type: 'keyDown', value }, { type: 'keyUp', value }] }]);
    },
    async resize(size) { await fitViewport(client, size, session); },
    async isOpen() { return (await client.getWindowHandles().catch(() => [])).length > 0; },
    async close() {
      await client.deleteSession().catch(() => {});
      driver.kill();
    },
  };
  await session.resize(viewport);
  return session;
}

// Sizes the window so that the page's own viewport is `size`, as near as
// the window allows: the window holds MiniBrowser's toolbar, whose buttons
// keep it at least about 447 px wide, so a narrower phone is met by that.
async function fitViewport(client, size, session) {
  await client.setWindowRect(null, null, size.width, size.height);
  const inner = await session.evaluate(() => ({ w: innerWidth, h: innerHeight }));
  const rect = await client.getWindowRect();
  const width = Math.max(size.width, rect.width + size.width - inner.w);
  const height = Math.max(size.height, rect.height + size.height - inner.h);
  if (width !== rect.width || height !== rect.height) {
    await client.setWindowRect(null, null, width, height);
  }
}
