// Firefox ESR (Debian's firefox-esr), driven over WebDriver BiDi, which
// Firefox speaks itself: puppeteer-core connects to its remote agent, so no
// separate driver is installed or downloaded.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import puppeteer from 'puppeteer-core';

import { findOnPath } from '../lib/system.mjs';

export const name = 'Firefox';

export function available() {
  return Boolean(process.env.FIREFOX || findOnPath(['firefox-esr', 'firefox']));
}

// A fresh browser with its own profile, one page at `viewport`.
export async function open(viewport) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'ppl-firefox-'));
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || findOnPath(['firefox-esr', 'firefox']),
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: {
      // The app's own language, whatever the machine's.
      'intl.accept_languages': 'en-CA, en',
      // No updates, no telemetry, no first-run pages: the machine's network is closed.
      'app.update.enabled': false,
      'datareporting.policy.dataSubmissionEnabled': false,
    },
  });
  const [page] = await browser.pages();
  await page.setViewport(viewport);
  return {
    engine: name,
    closeWatcher: true,
    async goto(url) { await page.goto(url); },
    async reload() { await page.reload(); },
    async back() { await page.goBack(); },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    async click(selector) { await page.click(selector); },
    async tapAt(x, y) { await page.mouse.click(x, y); },
    async key(keyName) { await page.keyboard.press(keyName); },
    async resize(size) { await page.setViewport(size); },
    async isOpen() { return !page.isClosed(); },
    async close() {
      await browser.close().catch(() => {});
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}
