// The game's page in a real browser with a touch screen, as a phone user meets it: on a slow
// network it shows its loading progress before the game; it draws the menu, and its sound and
// full screen start only with the first touch; taps in the letterbox bars press nothing; a tap on
// Play reaches the map; a place opened by watching its video stays open after a reload, even one
// in the middle of storing it, and when two tabs open places one after the other; two fingers seat
// two children at once; put behind another tab it stands still and goes silent, and back in front
// it greets with the app-open advert; held upright it asks to be turned, and it keeps inside the
// safe area; it can be installed; a new build waits while the game runs and takes over at its
// next start; and after one visit it starts with the server gone.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const http = require('node:http');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve, launch, open, buildDir, siteDir, phone, watchButton } = require('./page');

let server;
let browser;
let game;

before(async () => {
    server = await serve();
    browser = await launch();
    // The permission a browser gives an installed or bookmarked page: the page asks for it.
    await browser.defaultBrowserContext().overridePermissions(new URL(server.url).origin, ['persistent-storage']);
    game = await open(browser, server.url);
});

after(async () => {
    await browser?.close();
    server?.stop();
});

const printed = (what) => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [what]));
const pause = (ms) => new Promise((r) => setTimeout(r, ms));

/// The menu, its loading panel gone and its adverts closed: what a tap there reaches is the game.
async function menuInReach(g) {
    await g.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
        .activeInScene === false, 'the loading panel hides');
    await g.closeAdverts();
}

/// From the menu to the map, past the adverts on the way.
async function toMap(g) {
    await menuInReach(g);
    await g.tap(await g.pointOf('Play'));
    await g.waitForScene('Selection');
    await pause(300);
    await g.closeAdverts();
}

/// On the map: the padlock LOCK played to the end of its video, and the store's copy done.
async function openByVideo(g, lock) {
    const started = (await g.state()).savesStarted;
    await g.tap(await g.pointOf(lock));
    await g.waitFor('Module.playtown.advert === "rewarded"', 'the video plays');
    await g.settle();
    await g.tap(watchButton);
    await g.waitFor(`Module.playtown.advert === "" && !(${printed})(${JSON.stringify(lock)}).activeInScene`,
        `${lock} opens`);
    await g.waitFor(`Module.playtown.savesStarted > ${started} && Module.playtown.savesDone === Module.playtown.savesStarted`,
        `${lock} is stored`);
}

test('on a slow phone network the loading screen shows the bytes arriving, then the game starts', async () => {
    const context = await browser.createBrowserContext();
    try {
        const slow = await open(context, null, { wait: false });
        await slow.cdp.send('Network.enable');
        await slow.cdp.send('Network.emulateNetworkConditions',
            { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
        // What the loading screen shows, sampled from the page's first script on: the share of
        // its bar drawn filled, in percent.
        await slow.page.evaluateOnNewDocument(() => {
            window.progressSeen = [];
            const sample = () => {
                const bar = document.querySelector('#loading #bar div');
                const value = bar ? Math.round(100 * bar.getBoundingClientRect().width
                    / bar.parentElement.getBoundingClientRect().width) : null;
                const seen = window.progressSeen;
                if (seen.length === 0 || seen[seen.length - 1].value !== value) {
                    seen.push({ value, started: !!window.Module?.playtown?.frames });
                }
            };
            setInterval(sample, 10);
        });
        await slow.page.goto(server.url, { waitUntil: 'domcontentloaded' });
        await slow.waitFor(() => window.Module?.playtown?.firstFrameAt !== undefined, 'the first frame', 90000);
        const seen = await slow.peek(() => window.progressSeen);
        const shown = seen.filter((s) => s.value !== null).map((s) => s.value);
        assert.ok(shown.length > 0, 'a loading screen was shown');
        assert.ok(shown.filter((v) => v > 0 && v < 100).length >= 3, `progress along the way: ${shown}`);
        assert.deepEqual([...shown].sort((a, b) => a - b), shown, 'progress only grows');
        assert.equal(shown[shown.length - 1], 100);
        assert.ok(seen.every((s) => !(s.started && s.value !== null)), 'the loading screen is gone once the game runs');
        const state = await slow.state();
        assert.equal(state.loaded, state.loadTotal);
        assert.deepEqual(slow.problems, []);
    } finally {
        await context.close();
    }
});

test('the menu is drawn, with no page error, failed request or second app-open attempt', async () => {
    await game.waitFor('Module.playtown.frames > 10', 'frames');
    const colours = await game.screenshot(path.join(buildDir, 'test-menu.png'));
    assert.ok(colours > 8, `the menu has ${colours} colours`);
    assert.equal((await game.state()).scene, 'Menu');
    // One app-open advert, loaded once and shown once at its time: none asked for before.
    await game.waitFor('Module.playtown.advert === "appOpen"', 'the app-open advert');
    for (let n = 0; n < 100 && !game.console.includes('AppOpenAd presented.'); n++) {
        await pause(50); // reported at the next frame
    }
    assert.deepEqual(game.console.filter((l) => /ad == null|ISShowingAd|Failed to load/.test(l)), []);
    assert.equal(game.console.filter((l) => l === 'AppOpenAd presented.').length, 1);
    assert.deepEqual(game.problems, []);
});

test('sound and full screen start with the first touch and not before', async () => {
    const sound = () => game.peek(() => Module.SDL2?.audioContext?.state);
    assert.equal(await sound(), 'suspended');
    assert.equal(await game.peek('document.fullscreenElement'), null);
    await game.closeAdverts(); // a touch on the advert's close button
    await game.waitFor(() => Module.SDL2.audioContext.state === 'running', 'sound runs');
    await game.waitFor('document.fullscreenElement === document.documentElement', 'the page is full screen');
    const t0 = await game.peek(() => Module.SDL2.audioContext.currentTime);
    await pause(300);
    assert.ok(await game.peek(() => Module.SDL2.audioContext.currentTime) > t0, 'the sound goes on');
});

test('taps in the letterbox bars press nothing', async () => {
    // The phone is wider than the game: bars left and right. The grown-ups' gear is at the top
    // left of the menu, so a tap in the left bar beside it would open the parental gate.
    await menuInReach(game);
    const left = await game.onPage({ x: 0, y: 0 });
    assert.ok(left.x > 40, `bars of ${left.x} CSS px`);
    for (const at of [{ x: 20, y: 20 }, { x: 20, y: phone.height / 2 }, { x: 20, y: phone.height - 20 },
        { x: phone.width - 20, y: 20 }, { x: phone.width - 20, y: phone.height - 20 }]) {
        await game.tapPage(at);
        await game.frame();
        assert.equal((await game.print('gate')).showing, false, `a tap at ${JSON.stringify(at)} opened the gate`);
        assert.equal((await game.state()).scene, 'Menu');
    }
    // The same taps reach the game in the view: on the gear they open the gate; back closes it.
    await game.tap(await game.pointOf('parents gear'));
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['gate'])).showing,
        'the gear opens the gate');
    await game.page.keyboard.press('Escape');
    await game.waitFor(() => !JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['gate'])).showing,
        'back closes the gate');
    assert.deepEqual(game.problems, []);
});

test('a tap on Play reaches the map', async () => {
    await toMap(game);
    assert.deepEqual(game.problems, []);
});

/// The padlock on the cave of the map.
const caveLock = 'lock cave';

test('a place opened by its video is open, and stored, in the browser', async () => {
    assert.equal((await game.print(caveLock)).activeInScene, true);
    await openByVideo(game, caveLock);
    assert.equal((await game.print('store'))[caveLock], 1);
    assert.deepEqual(game.problems, []);
});

test('two fingers drag two children onto two chairs of one location at once', async () => {
    await game.tap(await game.pointOf('Canvas/house'));
    await game.waitForScene('house');
    await pause(300);
    await game.closeAdverts(); // an interstitial may come on the way
    await game.tap(await game.pointOf('boys'));
    const boys = ['Boy1', 'Boy2'];
    await game.waitFor(() => ['Boy1', 'Boy2'].every((b) => {
        const o = JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [b]));
        return o.activeInScene && o.world[1] < 4; // the list has slid into view
    }), 'the boys list opens');
    await pause(500); // till the list stands still
    const chairs = ['chair1', 'chair3'];
    const paths = [];
    for (let i = 0; i < 2; i++) {
        const from = await game.pointOf(boys[i]);
        const seat = await game.pointOf(`Canvas/Room/${chairs[i]}`);
        // Let go a little above the seat: the child falls onto it.
        paths.push([from, { x: (from.x + seat.x) / 2, y: from.y + 120 }, { x: seat.x, y: seat.y - 60 }]);
    }
    await game.drags(paths);
    await game.waitFor(() => {
        const p = (n) => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [n])).parent;
        return p('Boy1') === 'chair1' && p('Boy2') === 'chair3';
    }, 'Boy1 on chair1 and Boy2 on chair3');
    await game.screenshot(path.join(buildDir, 'test-two-seated.png'));
    assert.deepEqual(game.problems, []);
});

test('a still house draws nothing, and draws again at the next touch', async () => {
    // The house of the two seated children, as the test before left it, and left so again.
    await game.waitForScene('house');
    await pause(1000); // whatever slides or falls comes to rest
    const before = await game.state();
    await pause(1000);
    const still = await game.state();
    assert.ok(still.frames > before.frames + 10, 'the game runs on');
    assert.equal(still.drawn, before.drawn, 'nothing is drawn while nothing changes');
    await game.tap(await game.pointOf('boys')); // the boys' list slides in...
    await game.waitFor(`Module.playtown.drawn > ${still.drawn + 5}`, 'drawn again', 10000);
    await pause(800);
    await game.tap(await game.pointOf('boys')); // ...and out again
    await pause(800);
    assert.deepEqual(game.problems, []);
});

test('behind another tab the game stands still and is silent; in front again it greets with the app-open advert', async () => {
    const audioTime = () => game.peek(() => Module.SDL2.audioContext.currentTime);
    const other = await browser.newPage();
    try {
        await other.bringToFront();
        await game.waitFor('document.visibilityState === "hidden"', 'the game\'s tab is hidden');
        await game.waitFor('Module.playtown.paused === true && Module.SDL2.audioContext.state === "suspended"',
            'paused and silent');
        const frames = (await game.state()).frames;
        const t0 = await audioTime();
        await pause(500);
        assert.equal(await audioTime(), t0, 'no sound is made while hidden');
        assert.equal((await game.state()).frames, frames);
        assert.equal((await game.print('Boy1')).parent, 'chair1');
    } finally {
        await game.page.bringToFront();
        await other.close();
    }
    await game.waitFor('Module.playtown.paused === false && Module.SDL2.audioContext.state === "running"',
        'playing and sounding again');
    // Back in the foreground, as on a phone: the app-open advert.
    await game.waitFor('Module.playtown.advert === "appOpen"', 'the app-open advert on return');
    await game.closeAdverts();
    assert.equal((await game.print('Boy1')).parent, 'chair1');
    assert.deepEqual(game.problems, []);
});

test('after a reload, even one in the middle of storing the igloo, the cave is still open', async () => {
    // Back to the map, open the igloo by its video, and reload as soon as its copy has started.
    await game.tap(await game.pointOf('Canvas/Menu/Button')); // the map button opens the places
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['Canvas/Menu/grid/Selection']))
        .activeInScene, 'the places list opens');
    await pause(500);
    await game.tap(await game.pointOf('Canvas/Menu/grid/Selection'));
    await game.waitForScene('Selection');
    await pause(300);
    await game.closeAdverts(); // an interstitial may come on the way
    const started = (await game.state()).savesStarted;
    await game.tap(await game.pointOf('lock iglo'));
    await game.waitFor('Module.playtown.advert === "rewarded"', 'the video plays');
    await game.settle();
    await game.tap(watchButton);
    await game.waitFor(`Module.playtown.savesStarted > ${started}`, 'the igloo is being stored');
    await game.reload();
    await toMap(game);
    const store = await game.print('store');
    assert.equal(store[caveLock], 1);
    assert.ok([undefined, 1].includes(store['lock iglo']), JSON.stringify(store));
    assert.equal((await game.print(caveLock)).activeInScene, false);
    assert.deepEqual(game.problems, []);
});

test('two tabs open two places one after the other, and both stay open', async () => {
    const context = await browser.createBrowserContext();
    try {
        // Both tabs start with an empty store; the first opens the cave, then the second the igloo.
        const first = await open(context, server.url);
        const second = await open(context, server.url);
        await first.page.bringToFront();
        await toMap(first);
        await openByVideo(first, caveLock);
        await second.page.bringToFront();
        await toMap(second);
        await openByVideo(second, 'lock iglo');
        // The browser's stored copy holds both.
        const stored = await second.peek(() => new Promise((resolve, reject) => {
            const request = indexedDB.open('playtown');
            request.onerror = () => reject(request.error);
            request.onsuccess = () => {
                const get = request.result.transaction('files').objectStore('files').get('settings.json');
                get.onsuccess = () => resolve(JSON.parse(get.result));
                get.onerror = () => reject(get.error);
            };
        }));
        assert.deepEqual(stored, { [caveLock]: 1, 'lock iglo': 1 });
        // A third tab, as after a reload, finds both.
        const third = await open(context, server.url);
        await toMap(third);
        assert.equal((await third.print(caveLock)).activeInScene, false);
        assert.equal((await third.print('lock iglo')).activeInScene, false);
        for (const g of [first, second, third]) {
            assert.deepEqual(g.problems, []);
        }
    } finally {
        await context.close();
    }
});

test('held upright it asks to be turned, and the game keeps inside the safe area', async () => {
    const turn = () => game.peek(() => {
        const r = document.getElementById('turn').getBoundingClientRect();
        return { shown: getComputedStyle(document.getElementById('turn')).display !== 'none', width: r.width, height: r.height };
    });
    await game.page.setViewport({ ...phone, width: phone.height, height: phone.width, isLandscape: false });
    try {
        const upright = await turn();
        assert.equal(upright.shown, true);
        assert.deepEqual([upright.width, upright.height], [phone.height, phone.width], 'the picture covers the screen');
        await game.page.screenshot({ path: path.join(buildDir, 'test-portrait.png') });
        // A tap far above the game, where it once reached the view's top edge, presses nothing.
        await game.tapPage({ x: 20, y: 40 });
        await game.frame();
        assert.equal((await game.print('gate')).showing, false);
    } finally {
        await game.page.setViewport(phone);
    }
    assert.equal((await turn()).shown, false);

    const canvas = () => game.peek(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return [r.left, r.top, r.right, r.bottom];
    });
    await game.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { left: 30, right: 30, top: 0, bottom: 21 } });
    try {
        await game.frame();
        assert.deepEqual(await canvas(), [30, 0, phone.width - 30, phone.height - 21]);
    } finally {
        await game.cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
    }
    await game.frame();
    assert.deepEqual(await canvas(), [0, 0, phone.width, phone.height]);
    assert.deepEqual(game.problems, []);
});

/// The answer of the server to GET NAME with Accept-Encoding ENCODING: status, headers, length.
function fetchRaw(name, encoding) {
    const { hostname, port } = new URL(server.url);
    return new Promise((resolve, reject) => {
        const req = http.get({ hostname, port, path: `/${name}`, headers: { 'Accept-Encoding': encoding } }, (res) => {
            let length = 0;
            res.on('data', (d) => { length += d.length; });
            res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, length }));
        });
        req.on('error', reject);
    });
}

test('the page can be installed, keeps its storage, and is served compressed and cached for good', async () => {
    assert.deepEqual((await game.cdp.send('Page.getInstallabilityErrors')).installabilityErrors, []);
    const { data } = await game.cdp.send('Page.getAppManifest');
    const manifest = JSON.parse(data);
    assert.equal(manifest.display, 'fullscreen');
    assert.equal(manifest.orientation, 'landscape');
    const sizes = await game.peek(async (icons) => Promise.all(icons.map(async (i) => {
        const img = new Image();
        img.src = i.src;
        await img.decode();
        return `${img.naturalWidth}x${img.naturalHeight}`;
    })), manifest.icons);
    assert.deepEqual(sizes, manifest.icons.map((i) => i.sizes));
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), sizes.join(' '));
    assert.equal((await game.state()).persisted, true);

    const site = fs.readdirSync(siteDir);
    const wasm = site.find((f) => /^playtown\.[0-9a-f]{12}\.wasm$/.test(f));
    const br = await fetchRaw(wasm, 'gzip, deflate, br');
    assert.equal(br.headers['content-encoding'], 'br');
    assert.equal(br.headers['content-type'], 'application/wasm');
    assert.match(br.headers['cache-control'], /immutable/);
    assert.equal(br.length, fs.statSync(path.join(siteDir, `${wasm}.br`)).size);
    const gzip = await fetchRaw(wasm, 'gzip');
    assert.equal(gzip.headers['content-encoding'], 'gzip');
    const page = await fetchRaw('playtown.html', 'identity');
    assert.equal(page.headers['content-encoding'], undefined);
    assert.equal(page.headers['cache-control'], 'no-cache');
    assert.equal((await fetchRaw('%2e%2e/CMakeCache.txt', 'br')).status, 404, 'nothing outside the site');
});

test('a new build waits while the game runs and takes over at its next start', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-site-'));
    fs.cpSync(siteDir, copy, { recursive: true });
    const host = await serve(copy);
    const context = await browser.createBrowserContext();
    try {
        // A second visit: the page the worker answers is the one playing.
        const playing = await open(context, host.url);
        await playing.waitFor('Module.playtown.serviceWorker === "ready"', 'the service worker is ready');
        await playing.reload();
        await playing.waitFor('!!navigator.serviceWorker.controller', 'the page is the worker\'s');
        await playing.peek(() => { window.stillThisPage = true; });
        // The next build: another page and another worker.
        const change = (name, edit) => {
            const file = path.join(copy, name);
            fs.writeFileSync(file, edit(fs.readFileSync(file, 'utf8')));
            fs.rmSync(`${file}.br`);
            fs.rmSync(`${file}.gz`);
        };
        change('playtown.html', (html) => html.replace('<title>', '<meta name="build" content="next">\n<title>'));
        change('sw.js', (js) => js.replace(/"id": "[0-9a-f]+"/, '"id": "next"'));
        await playing.peek(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await playing.waitFor(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting),
            'the next build waits');
        const frames = (await playing.state()).frames;

        // The game that runs meanwhile is the same page, running on the same build.
        await pause(500);
        assert.equal(await playing.peek('window.stillThisPage && !document.querySelector(\'meta[name="build"]\')'), true);
        assert.ok((await playing.state()).frames > frames);
        assert.deepEqual(playing.problems, []);
        // Closed and started again, it is the next build.
        await playing.page.close();
        const next = await open(context, host.url);
        await next.waitFor('document.querySelector(\'meta[name="build"]\')?.content === "next"', 'the next build starts');
        await next.waitFor('Module.playtown.frames > 10', 'the next build plays');
        assert.deepEqual(next.problems, []);
    } finally {
        await context.close();
        host.stop();
        fs.rmSync(copy, { recursive: true, force: true });
    }
});

test('after one visit the game starts with the server gone', async () => {
    await game.waitFor('Module.playtown.serviceWorker === "ready"', 'the service worker is ready');
    server.stop();
    await pause(200);
    const offline = await open(browser, server.url);
    await offline.waitFor('Module.playtown.frames > 10', 'frames offline');
    assert.equal((await offline.state()).scene, 'Menu');
    assert.deepEqual(offline.problems, []);
    await offline.page.close();
});
