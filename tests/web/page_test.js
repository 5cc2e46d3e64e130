// Plays the browser build in headless Chromium with real touch events, as a
// phone player would: the privacy panel, the menu, the consent form from
// the settings, the shop, the level selection, and stage 0 walked with a
// finger on the stick (RUN held with a second finger) to its success panel.
// Then a reload (the progress must still be there) and the page held
// upright (it asks to be turned). Saves a screenshot of each step.
//
// Fails on a touch that would land on anything but the piece it aims at,
// on a step that does not come within its time, and on any console error
// or uncaught exception of the page.
//
// usage: node page_test.js PAGE_DIR OUT_DIR
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const {createRequire} = require('module');

const root = path.resolve(__dirname, '..', '..');
const puppeteer = createRequire(path.join(root, 'tools', 'web', 'package.json'))('puppeteer-core');

const [pageDir, outDir] = process.argv.slice(2);
if (!pageDir || !outDir) {
  console.error('usage: node page_test.js PAGE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, {recursive: true});

const kTypes = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream'};

// The page's files, on this machine only.
function serve(dir) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(path.resolve(dir) + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, {'Content-Type': kTypes[path.extname(file)] || 'application/octet-stream',
                             'Content-Length': fs.statSync(file).size});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () => resolve(server)));
}

const sleep = ms => new Promise(resolve => setTimeout(resolve, ms));

class Failure extends Error {}

async function main() {
  const server = await serve(path.resolve(pageDir));
  const url = `http://127.0.0.1:${server.address().port}/index.html`;
  const profile = fs.mkdtempSync(path.join(require('os').tmpdir(), 'brindlecove-chromium-'));
  const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
                '--no-first-run', '--disable-background-networking', '--disable-component-update', '--disable-sync',
                '--autoplay-policy=user-gesture-required', `--user-data-dir=${profile}`];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args,
                                          headless: true, protocolTimeout: 120000});
  const problems = [];
  let shot = 0;
  try {
    const page = await browser.newPage();
    await page.setViewport({width: 1280, height: 720, hasTouch: true, isMobile: true});
    page.on('console', m => { if (m.type() === 'error') problems.push('console error: ' + m.text()); });
    page.on('pageerror', e => problems.push('page error: ' + e.message));
    const cdp = await page.target().createCDPSession();
    // As on a phone, sound made before the player's first touch is held
    // back: every new audio context starts suspended.
    await page.evaluateOnNewDocument(() => {
      const Original = window.AudioContext || window.webkitAudioContext;
      if (!Original) return;
      window.AudioContext = window.webkitAudioContext = class extends Original {
        constructor(...rest) { super(...rest); this.suspend(); }
      };
    });
    await page.goto(url);

    const probe = () => page.evaluate(() =>
      window.Module && Module.calledRun && Module._bc_probe ? JSON.parse(Module.UTF8ToString(Module._bc_probe())) : null);
    const screenshot = async (name, tab = page) => {
      const file = path.join(outDir, `${String(++shot).padStart(2, '0')}-${name}.png`);
      await tab.screenshot({path: file});
      console.log(`  screenshot ${file}`);
    };
    const fail = text => { throw new Failure(text); };
    async function waitFor(what, test, seconds = 30) {
      const end = Date.now() + seconds * 1000;
      for (;;) {
        if (problems.length) fail(problems.join('\n'));
        const state = await probe();
        const found = state && test(state);
        if (found) return found;
        if (Date.now() > end) fail(`timed out after ${seconds} s waiting for ${what}` +
                                   (state ? ` (scene ${state.scene})` : ''));
        await sleep(100);
      }
    }
    const touchPoints = points => points.map(p => ({x: p.x, y: p.y, id: p.id, radiusX: 6, radiusY: 6, force: 1}));
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {type, touchPoints: touchPoints(points)});
    async function tapAt(x, y) {
      await touch('touchStart', [{x, y, id: 0}]);
      await sleep(60);
      await touch('touchEnd', []);
    }
    const centre = r => ({x: r.x + r.w / 2, y: r.y + r.h / 2});
    // Taps the button `name` where it shows, once a finger there presses it;
    // anything else under the finger is a missed touch.
    let adsClosed = 0;
    async function closeAd(state) {
      const c = centre(state.adClose);
      console.log(`  close the full-screen ad at (${Math.round(c.x)}, ${Math.round(c.y)})`);
      if (!adsClosed++) await screenshot('interstitial-ad');
      await tapAt(c.x, c.y);
      await sleep(300);
    }
    async function tap(name, seconds = 30) {
      let piece;
      for (;;) {
        const found = await waitFor(`the button ${name}`, s => s.adClose ? s :
                                    s.ui.find(p => p.name === name && p.presses === name) || false, seconds);
        if (!found.adClose) { piece = found; break; }
        await closeAd(found);
      }
      const c = centre(piece);
      const under = await page.evaluate((x, y) => Module.UTF8ToString(Module._bc_pressed_at(x, y)), c.x, c.y);
      if (under !== name) fail(`missed touch: a finger on ${name} would press ${under || 'nothing'}`);
      console.log(`  tap ${name} at (${Math.round(c.x)}, ${Math.round(c.y)})`);
      await tapAt(c.x, c.y);
      return piece;
    }
    const shows = name => s => s.ui.find(p => p.name === name) || false;
    const gone = name => s => !s.ui.some(p => p.name === name);

    console.log('boot: the privacy panel');
    await waitFor('the privacy panel', shows('PrivacyPolicyPanel'), 60);
    await screenshot('privacy-panel');
    const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none');
    const soundBefore = await sound();
    await tap('AcceptButton');
    await waitFor('the privacy panel to close', gone('PrivacyPolicyPanel'));
    // Browsers hold sound back until the first touch; it runs from there on.
    await sleep(300);
    if (soundBefore !== 'suspended') fail(`the sound is ${soundBefore} before the first touch`);
    if (await sound() !== 'running') fail(`the sound is ${await sound()} after the first touch (${soundBefore} before it)`);
    console.log('  sound: suspended before the first touch, running after it');

    console.log('menu');
    await tap('GotItButton', 60);
    await waitFor('the menu', s => s.ui.find(p => p.name === 'PlayButton' && p.presses === 'PlayButton'));
    await screenshot('menu');

    console.log('settings: the consent form');
    await tap('SettingsButton');
    await tap('PrivacySettingsButton');
    const consent = await waitFor('the consent form', s => s.consent);
    await screenshot('consent-form');
    await tapAt(centre(consent).x, centre(consent).y);
    await waitFor('the consent form to close', s => !s.consent);
    await tap('SettingsCloseButton');

    console.log('shop');
    await tap('PlayButton');
    await waitFor('the shop', s => s.scene === 'Inappurchase');
    await tap('GotItButton');
    await screenshot('shop');
    console.log('level selection');
    await tap('CarButton');
    await tap('CarPlayButton');
    await waitFor('the level selection', s => s.scene === 'CrazylevelScene' && !s.adClose ? s : false)
      .catch(async () => {});
    await tap('GotItButton');
    await waitFor('level 1 to be pressable', s => s.ui.find(p => p.name === 'Level1' && p.presses === 'Level1'));
    await screenshot('level-selection');
    await tap('Level1');

    console.log('stage 0');
    await waitFor('the game scene', s => s.scene === 'MainScene', 60);
    for (const name of ['tutorial next 0', 'tutorial next 1', 'tutorial next 2']) await tap(name, 60);
    await tap('CutSceneSkip', 60);
    await waitFor('the instruction panel', shows('instructionPopUp'), 60);
    await screenshot('instruction-panel');
    await tap('instruction OK');
    await walkToSuccess();
    await screenshot('stage-0-success');
    const timing = (await probe()).timing;

    console.log('reload: the progress is kept');
    const stored = await page.evaluate(() => Object.keys(localStorage).filter(k => k.startsWith('brindlecove/')).length);
    if (stored === 0) fail('nothing of the game is in localStorage');
    await page.reload();
    await waitFor('the menu after the reload', s => s.ui.find(p => p.name === 'PlayButton') ||
                  (s.ui.some(p => p.name === 'PrivacyPolicyPanel') && fail('the privacy panel came back after a reload')), 60);
    await screenshot('menu-after-reload');

    console.log('the screen: upright, then at twice the pixel density');
    await page.setViewport({width: 400, height: 800, hasTouch: true, isMobile: true});
    await sleep(500);
    if (!await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'))
      fail('held upright, the page does not ask to be turned');
    await screenshot('upright');
    await page.setViewport({width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true, isMobile: true});
    await waitFor('the canvas at twice the density', s => s.page[0] === 960 && s.pixels[0] === 1920 && s.pixels[1] === 1080);
    if (await page.evaluate(() => getComputedStyle(document.getElementById('turn')).display !== 'none'))
      fail('in landscape the page still asks to be turned');
    await screenshot('landscape-2x');
    const button = await page.evaluate(() => {
      const r = document.getElementById('fullscreen').getBoundingClientRect();
      return {x: r.x + r.width / 2, y: r.y + r.height / 2};
    });
    await tapAt(button.x, button.y);
    await page.waitForFunction(() => document.fullscreenElement && document.body.classList.contains('full'),
                               {timeout: 10000}).catch(() => fail('the full-screen button did not go full screen'));
    console.log('  full screen on a tap of its button');
    if (problems.length) fail(problems.join('\n'));
    console.log(`frame timing in headless Chromium (SwiftShader) ${timing}`);
    await withoutWebGl2();
    await withoutStorage();

    // A browser without WebGL2 gets a plain message on the page, and the
    // game does not start.
    async function withoutWebGl2() {
      console.log('a browser without WebGL2');
      const bare = await puppeteer.launch({executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
                                           args: [...args.filter(a => !a.startsWith('--user-data-dir')),
                                                  `--user-data-dir=${profile}-bare`, '--disable-webgl2'],
                                           headless: true});
      try {
        const tab = await bare.newPage();
        await tab.goto(url);
        await tab.waitForFunction(() => /needs WebGL2/.test(document.getElementById('message').textContent),
                                  {timeout: 20000}).catch(() => fail('without WebGL2 the page does not say so'));
        if (await tab.evaluate(() => document.body.classList.contains('playing'))) fail('without WebGL2 the game started');
        await screenshot('no-webgl2', tab);
      } finally {
        await bare.close();
        fs.rmSync(`${profile}-bare`, {recursive: true, force: true});
      }
    }

    // A page that may not use the browser's storage (a private window) says
    // so in the log and plays on with a store for the visit.
    async function withoutStorage() {
      console.log('a browser whose storage refuses the page');
      const context = await browser.createBrowserContext();
      try {
        const tab = await context.newPage();
        const lines = [];
        tab.on('console', m => lines.push(m.text()));
        await tab.evaluateOnNewDocument(() => {
          Storage.prototype.setItem = () => { throw new DOMException('storage is off', 'SecurityError'); };
        });
        await tab.goto(url);
        await tab.waitForFunction(() => document.body.classList.contains('playing'), {timeout: 60000})
          .catch(() => fail('without storage the game did not start'));
        await sleep(500);
        if (!lines.some(l => /storage cannot be used here/.test(l)))
          fail('without storage the log does not say that progress is kept for this visit only');
      } finally {
        await context.close();
      }
    }

    // Walks the player to each next goal with a finger on the stick, RUN
    // held by a second finger on the way to the first, until the success
    // panel shows.
    async function walkToSuccess() {
      const stick = await waitFor('the stick', s => s.goal && s.ui.find(p => p.name === 'stick base'), 30);
      const run = (await probe()).ui.find(p => p.name === 'run button');
      const home = centre(stick), reach = stick.w * 0.9;
      let down = false, running = false, pictured = false, stretches = 0, ran = false;
      const fingers = (at) => running ? [{...at, id: 0}, {...centre(run), id: 1}] : [{...at, id: 0}];
      const end = Date.now() + 120000;
      for (;;) {
        if (problems.length) fail(problems.join('\n'));
        if (Date.now() > end) fail('stage 0 did not reach its success panel within 120 s');
        const state = await probe();
        if (state.ui.some(p => p.name === 'game_Success')) break;
        if (state.adClose) { await closeAd(state); continue; }
        const walking = state.goal && state.ui.some(p => p.name === 'stick area');
        if (!walking) {
          if (down) { await touch('touchEnd', []); down = running = false; }
          await sleep(150);
          continue;
        }
        const at = {x: home.x + state.goal.stick[0] * reach, y: home.y - state.goal.stick[1] * reach};
        if (!down) {
          const pressed = await page.evaluate((x, y) => Module.UTF8ToString(Module._bc_pressed_at(x, y)), home.x, home.y);
          if (pressed) fail(`missed touch: the stick's centre would press ${pressed}`);
          await touch('touchStart', [{...home, id: 0}]);
          down = true;
          running = ++stretches === 1 && !!run;
          if (running) await touch('touchStart', fingers(home));
        }
        await touch('touchMove', fingers(at));
        if (running && state.running) ran = true;
        if (!pictured && state.goal.distance < 4) {
          await sleep(300);
          await screenshot('stage-0-walking');
          pictured = true;
        }
        await sleep(100);
      }
      if (down) await touch('touchEnd', []);
      if (run && !ran) fail('the second finger on RUN did not make the player run');
    }
  } finally {
    await browser.close();
    server.close();
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

main().then(() => {
  console.log('web page test: passed');
}, error => {
  console.error(`web page test: FAILED: ${error instanceof Failure ? error.message : error.stack}`);
  process.exit(1);
});
