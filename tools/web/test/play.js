// Plays the web build in Debian's chromium, headless, as a phone (390 x 844 CSS pixels at
// device pixel ratio 3, touch, portrait): the menu appears, taps reach the table, a chip is
// staked and a round played to its end with touches, a reload shows the balance saved, and a
// browser that refuses storage still plays and says so. Every step checks the canvas for real
// pixels, and the console for errors. Prints the figures (bytes of a first visit compressed as a
// static server sends them, navigation to first frame, frame times in a round) as JSON. The
// reload is made without a network: the service worker must start the game alone.
//
//   node play.js URL SHOTS_FOLDER
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const puppeteer = require("puppeteer-core");

const [url, shots] = process.argv.slice(2);
const SEED = 3;
const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false };
// Where the game's controls are, as fractions of the viewport (the game scales its 768 x 1366
// layout to the phone's width).
const AT = {
  rewardOk: [0.5, 0.595],
  quickPlay: [0.5, 0.5],
  chip10: [0.167, 0.87],
  deal: [0.86, 0.758],
  stand: [0.307, 0.861],
  leave: [0.904, 0.058],
};
// The balance on the menu's top bar, and the chip tray at the table.
const MENU_BALANCE = [0.03, 0.035, 0.45, 0.1];
const TRAY = [0.02, 0.83, 0.98, 0.92];
// The middle of the table, where the pause dialog shows.
const PAUSE = [0.1, 0.3, 0.9, 0.6];
// The band where a notice shows over the screen.
const NOTICE = [0.05, 0.73, 0.95, 0.81];

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const failures = [];
const check = (ok, what) => {
  console.log(`${ok ? "ok" : "FAIL"}: ${what}`);
  if (!ok) failures.push(what);
};

// Times every animation frame's callbacks (the game runs one frame in each), from the start of
// the page: the first one's end is the first frame drawn.
function timeFrames() {
  const raf = window.requestAnimationFrame.bind(window);
  window.__frames = [];
  window.requestAnimationFrame = (callback) =>
    raf((time) => {
      const start = performance.now();
      callback(time);
      window.__frames.push([start, performance.now()]);
    });
}

function refuseStorage() {
  Object.defineProperty(window, "indexedDB", {
    get: () => ({ open: () => { throw new DOMException("storage is refused", "SecurityError"); } }),
  });
}

async function main() {
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--no-sandbox", "--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--mute-audio"],
  });
  // The page that decodes screenshots for the pixel checks, apart from the game's.
  const lab = await browser.newPage();
  const pixels = async (png, rect) =>
    lab.evaluate(async (data, box) => {
      const image = new Image();
      image.src = "data:image/png;base64," + data;
      await image.decode();
      const [x0, y0, x1, y1] = box || [0, 0, 1, 1];
      const w = Math.round((x1 - x0) * image.width), h = Math.round((y1 - y0) * image.height);
      const canvas = new OffscreenCanvas(w, h);
      const context = canvas.getContext("2d");
      context.drawImage(image, -x0 * image.width, -y0 * image.height);
      return Array.from(context.getImageData(0, 0, w, h).data);
    }, png.toString("base64"), rect);
  // Distinct colours (coarsely binned) over the whole canvas: a blank or one-colour canvas has few.
  const colours = async (png) => {
    const data = await pixels(png);
    const seen = new Set();
    for (let i = 0; i < data.length; i += 4 * 7) seen.add(((data[i] >> 3) << 10) | ((data[i + 1] >> 3) << 5) | (data[i + 2] >> 3));
    return seen.size;
  };
  const difference = async (a, b, rect) => {
    const [pa, pb] = await Promise.all([pixels(a, rect), pixels(b, rect)]);
    let sum = 0;
    for (let i = 0; i < pa.length; ++i) sum += Math.abs(pa[i] - pb[i]);
    return sum / pa.length;
  };

  const context = await browser.createBrowserContext();
  const figures = { firstVisitBytes: 0, firstVisitGzipBytes: 0 };
  const logged = [];
  const fetched = new Set();
  const open = async (ctx, { refused = false, record = false } = {}) => {
    const page = await ctx.newPage();
    await page.emulate({ viewport: PHONE, userAgent: "Mozilla/5.0 (Linux; Android 14; Phone) Mobile" });
    await page.evaluateOnNewDocument(timeFrames);
    if (refused) await page.evaluateOnNewDocument(refuseStorage);
    page.on("console", (message) => {
      logged.push(message.text());
      if (message.type() === "error" || message.text().startsWith("[error]"))
        check(false, `no error in the console (${message.text()})`);
    });
    page.on("pageerror", (error) => check(false, `no error in the page (${error.message})`));
    if (record)
      page.on("response", async (response) => {
        if (response.request().method() !== "GET" || response.status() !== 200) return;
        // What a browser asks for twice (the service worker's copy) it has fetched once.
        if (fetched.has(response.url())) return;
        fetched.add(response.url());
        try {
          const body = await response.buffer();
          figures.firstVisitBytes += body.length;
          figures.firstVisitGzipBytes += zlib.gzipSync(body, { level: 6 }).length;
        } catch (_) {
          // A response the page dropped before its body was read (the service worker's own).
        }
      });
    return page;
  };
  // Waits for the first frame; milliseconds from the navigation's start.
  const firstFrame = async (page) => {
    await page.waitForFunction(() => window.__frames.length > 0, { timeout: 30000 });
    return page.evaluate(() => window.__frames[0][1]);
  };
  const shot = async (page, name) => {
    await sleep(0);
    const png = await page.screenshot({ type: "png" });
    fs.writeFileSync(path.join(shots, `${name}.png`), png);
    check((await colours(png)) > 200, `the canvas shows a picture at "${name}"`);
    return png;
  };
  const tap = async (page, [x, y], settle = 1500) => {
    await page.touchscreen.tap(x * PHONE.width, y * PHONE.height);
    await sleep(settle);
  };

  // A first visit: everything comes over the network.
  let page = await open(context, { record: true });
  // A seeded deal the player loses by standing (no insurance offer, no rating prompt after it),
  // so that every run plays the same round.
  await page.goto(`${url}?seed=${SEED}`, { waitUntil: "load" });
  figures.firstVisitFirstFrameMs = await firstFrame(page);
  await sleep(3000);
  const firstStart = await shot(page, "1-menu-daily-reward");
  const audio = () => page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"));
  const audioBefore = await audio();
  await tap(page, AT.rewardOk, 2500);
  const audioAfter = await audio();
  check(audioAfter === "running", `the first touch starts the sound (Web Audio ${audioBefore}, then ${audioAfter})`);
  const menu = await shot(page, "2-menu");
  await tap(page, AT.quickPlay, 3000);
  const table = await shot(page, "3-table");
  check((await difference(menu, table)) > 20, "a tap on the menu's carousel opens the table");
  await tap(page, AT.chip10);
  const staked = await shot(page, "4-chip-staked");
  check((await difference(table, staked, TRAY.map((v, i) => (i % 2 ? v - 0.15 : v)))) > 1, "a tapped chip lies on the bet circle");
  const frameCount = await page.evaluate(() => window.__frames.length);
  await tap(page, AT.deal, 4000);
  const dealt = await shot(page, "5-round-dealt");
  check((await difference(staked, dealt, TRAY)) > 10, "the deal puts the action buttons in place of the chip tray");
  await tap(page, AT.stand, 3000);
  // The dealer plays, the result shows, then the chip tray comes back for the next round.
  let settled = null;
  let trayBack = false;
  for (let tries = 0; tries < 20 && !trayBack; ++tries) {
    await sleep(500);
    settled = await page.screenshot({ type: "png" });
    trayBack = (await difference(staked, settled, TRAY)) < 3;
  }
  await shot(page, "6-round-settled");
  check(trayBack, "after the stand the round ends and the chip tray is back");
  const frames = await page.evaluate((from) => window.__frames.slice(from).map(([a, b]) => b - a), frameCount);
  frames.sort((a, b) => a - b);
  figures.roundFrames = frames.length;
  figures.roundFrameP50Ms = frames[Math.floor(frames.length * 0.5)];
  figures.roundFrameP99Ms = frames[Math.floor(frames.length * 0.99)];
  // The browser's back is the back key: at the table it pauses, a second back goes on playing.
  await page.evaluate(() => history.back());
  await sleep(1500);
  const paused = await shot(page, "6b-back-pauses");
  check((await difference(settled, paused, PAUSE)) > 10, "the browser's back pauses the table");
  await page.evaluate(() => history.back());
  await sleep(1500);
  const resumed = await shot(page, "6c-back-resumes");
  check((await difference(settled, resumed, PAUSE)) < 3, "a second back closes the pause");
  await tap(page, AT.leave, 3000);
  const before = await shot(page, "7-menu-after-round");
  const files = await page.evaluate(() => new Promise((resolve) => {
    const request = indexedDB.open("/saves");
    request.onsuccess = () => {
      const all = request.result.transaction("FILE_DATA").objectStore("FILE_DATA").getAllKeys();
      all.onsuccess = () => resolve(all.result);
    };
    request.onerror = () => resolve([]);
  }));
  check(files.includes("/saves/PlayerData.dat"), `the balance is kept in IndexedDB (${files.join(", ")})`);
  check(files.includes("/saves/PlayerData.dat.bak"), "a save keeps the previous balance as its backup");

  // A repeat visit, without a network: the service worker has every file.
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  figures.repeatVisitFirstFrameMs = await firstFrame(page);
  await sleep(3000);
  const after = await shot(page, "8-menu-after-reload");
  check((await difference(before, after, MENU_BALANCE)) < 2, "after a reload the menu shows the balance saved");
  check((await difference(menu, after)) < 12, "after a reload the daily reward, taken, is not offered again");
  // The canvas has a pixel for each of the screen's, and follows the phone's turns.
  const canvasSize = () => page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  const [w, h] = await canvasSize();
  check(w === PHONE.width * 3 && h === PHONE.height * 3, `the canvas is drawn at the screen's pixels (${w} x ${h})`);
  await page.setViewport({ ...PHONE, width: PHONE.height, height: PHONE.width, isLandscape: true });
  await sleep(1500);
  const turned = await shot(page, "8b-menu-turned");
  const [tw, th] = await canvasSize();
  check(tw === PHONE.height * 3 && th === PHONE.width * 3, `turned, the canvas takes the new size (${tw} x ${th})`);
  check((await difference(after, turned)) > 10, "turned, the game lays itself out anew");
  await page.setViewport(PHONE);
  await page.setOfflineMode(false);
  await page.close();

  // A browser that refuses the storage: the game plays on and says so once.
  const refusedContext = await browser.createBrowserContext();
  page = await open(refusedContext, { refused: true });
  await page.goto(url, { waitUntil: "load" });
  await firstFrame(page);
  await sleep(3000);
  const refusedStart = await shot(page, "9-storage-refused");
  check((await difference(firstStart, refusedStart, NOTICE)) > 10, "without storage, a notice says so over the menu");
  await tap(page, AT.rewardOk, 2500);
  await tap(page, AT.quickPlay, 3000);
  const refusedTable = await shot(page, "10-storage-refused-table");
  check((await difference(menu, refusedTable)) > 20, "without storage, taps still reach the table");
  const refusal = await page.evaluate(() => Module.browserStorage.refusal);
  check(refusal !== "", `the page knows the storage is refused (${refusal})`);
  await browser.close();

  for (const key of Object.keys(figures)) if (typeof figures[key] === "number") figures[key] = Math.round(figures[key] * 100) / 100;
  console.log(JSON.stringify(figures));
  if (failures.length) {
    console.log(`web: ${failures.length} check(s) failed`);
    process.exit(1);
  }
  console.log("web: every check passed");
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
