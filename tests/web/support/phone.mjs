// The browser test's tools: a static server for build/web, Debian's Chromium as a phone, real
// touches (taps and two-finger pinches) through the DevTools protocol, and the page's window.qw.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { existsSync } from 'node:fs';
import { delimiter, extname, join, normalize, resolve } from 'node:path';
import { chromium } from 'playwright-core';

export const siteDir = resolve(process.env.QW_WEB_SITE || new URL('../../../build/web', import.meta.url).pathname);

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.json': 'application/json', '.png': 'image/png', '.pack': 'application/octet-stream',
};

// Serves siteDir on 127.0.0.1 at a free port; resolves to {url, close}.
export function serveSite() {
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    const file = normalize(join(siteDir, path === '/' ? '/index.html' : path));
    if (!file.startsWith(siteDir)) {
      res.writeHead(403).end();
      return;
    }
    try {
      const info = await stat(file);
      // As a plain static server does: the time of the file, so a browser can keep it and ask
      // again with If-Modified-Since (the packs are named by their hash in the page's requests).
      const modified = new Date(Math.floor(info.mtimeMs / 1000) * 1000);
      const since = Date.parse(req.headers['if-modified-since'] || '');
      const headers = { 'Last-Modified': modified.toUTCString(), 'Cache-Control': 'no-cache' };
      if (!Number.isNaN(since) && since >= modified.getTime()) {
        res.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(file);
      res.writeHead(200, {
        ...headers,
        'Content-Type': types[extname(file)] || 'application/octet-stream',
        'Content-Length': info.size,
      });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, '127.0.0.1', () => {
    done({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
  }));
}

// Chromium from a setting or from PATH (Debian's package installs /usr/bin/chromium).
export function chromiumPath() {
  if (process.env.QW_CHROMIUM) return process.env.QW_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = join(dir, name);
      if (existsSync(candidate)) return candidate;
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium), or set QW_CHROMIUM');
}

export async function launchPhone() {
  const browser = await chromium.launch({
    executablePath: chromiumPath(),
    args: ['--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic', '--autoplay-policy=user-gesture-required'],
  });
  // A phone: 360 x 640 CSS pixels at twice the density, touch only.
  const context = await browser.newContext({
    viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
  });
  return { browser, context };
}

// A page on url; with `bitsPerSecond`, its network is that slow (and 40 ms away), as a phone's.
export async function openPage(context, url, log, bitsPerSecond = 0) {
  const page = await context.newPage();
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  const cdp = await context.newCDPSession(page);
  if (bitsPerSecond) {
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', {
      offline: false, latency: 40, downloadThroughput: bitsPerSecond / 8,
      uploadThroughput: bitsPerSecond / 8,
    });
  }
  await page.goto(url);
  return { page, cdp };
}

// window.qw.<name>(...args) on the page; null until the game runs.
export function ask(page, name, ...args) {
  return page.evaluate(([n, a]) => (window.qw ? window.qw[n](...a) : null), [name, args]);
}

export async function waitFor(page, what, predicate, timeoutMs = 60000, everyMs = 100) {
  const end = Date.now() + timeoutMs;
  let last = null;
  while (Date.now() < end) {
    last = await ask(page, 'dump');
    if (last && predicate(last)) return last;
    await page.waitForTimeout(everyMs);
  }
  throw new Error(`timed out waiting for ${what}; the game's state: ${JSON.stringify(last)}`);
}

// The shown object of that name whose path ends with `suffix` (the first when suffix is empty).
export async function findObject(page, name, suffix = '') {
  const found = (await ask(page, 'find', name)) || [];
  return found.find((f) => f.path.endsWith(suffix)) || null;
}

export function centre(rect) {
  return { x: rect.x + rect.width / 2, y: rect.y + rect.height / 2 };
}

// One finger down and up at a point (CSS pixels of the page).
export async function tap(cdp, point) {
  const touch = [{ x: point.x, y: point.y, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: touch });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Two fingers about a centre, their distance going from one spread to the other in steps, each
// step one animation frame or more apart.
export async function pinch(page, cdp, at, fromSpread, toSpread, steps = 12) {
  const fingers = (spread) => [
    { x: at.x - spread / 2, y: at.y, id: 1 },
    { x: at.x + spread / 2, y: at.y, id: 2 },
  ];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: fingers(fromSpread) });
  for (let i = 1; i <= steps; ++i) {
    await page.waitForTimeout(34);
    const spread = fromSpread + ((toSpread - fromSpread) * i) / steps;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: fingers(spread) });
  }
  await page.waitForTimeout(34);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}
