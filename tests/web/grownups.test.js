// What the page tells a parent when something is wrong: a browser that gives the page no storage
// is named in the grown-ups' corner (reached by taps, through the gate's sum), and a page whose
// game data cannot be fetched says so in words under its loading bar. The corner also downloads
// the session played so far, as a scenario, and one played with drags replays headless to the same
// kids, props and store.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve, shared, launch, open, siteDir } = require('./page');

let browser;

before(async () => {
    browser = await launch();
});

after(async () => {
    await browser?.close();
});

/// The gate's question in words ("What is thirty-eight plus forty-five?") as its sum.
function sumOf(question) {
    const units = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
        'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
    const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
    const number = (words) => words.split('-').reduce((n, w) => n + (tens.includes(w) ? 10 * tens.indexOf(w) : units.indexOf(w)), 0);
    const [, a, b] = question.match(/What is ([a-z-]+) plus ([a-z-]+)\?/);
    return number(a) + number(b);
}

/// The program the runner replays a session with (the desktop build of the same sources).
const playtown = process.env.PLAYTOWN || path.join(__dirname, '..', '..', 'build', 'playtown');

/// The keypad's keys, in view pixels: 1 to 5 on the top row, 6 to 9 and 0 below, OK at the end.
function keyOf(digit) {
    const at = digit === 0 ? 9 : digit - 1;
    return { x: 350 + 116 * (at % 5), y: at < 5 ? 405 : 511 };
}
const okKey = { x: 930, y: 511 };
const menuGear = { x: 59, y: 125 };

/// From the menu (or a location, through its map button: GEARS), the gear and the gate's sum
/// answered on its keypad: the grown-ups' corner opens.
async function openCorner(game, gears = [menuGear], panel = 'Canvas/Parents/panel') {
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
        .activeInScene !== true, 'the loading panel hides (a location has none)');
    // The app-open advert may come up late on a busy machine: close it and press the gear again.
    let gate = null;
    for (let n = 0; n < 3 && !gate?.showing; n++) {
        await game.closeAdverts();
        for (const gear of gears) {
            await game.tap(gear);
            await game.frame();
            await game.frame();
        }
        gate = await game.print('gate');
    }
    assert.equal(gate.showing, true, JSON.stringify(await game.state()));
    for (const d of String(sumOf(gate.question))) {
        await game.tap(keyOf(Number(d)));
    }
    await game.tap(okKey);
    await game.frame();
    await game.frame();
    assert.equal((await game.print(panel)).activeInScene, true);
}

test('a browser that keeps nothing: the grown-ups\' corner says the settings cannot be kept, and why', async () => {
    const server = await shared();
    const context = await browser.createBrowserContext();
    try {
        const game = await open(context, null, { wait: false });
        // A browser that gives the page no storage (as some private windows do).
        await game.page.evaluateOnNewDocument(() => Object.defineProperty(window, 'indexedDB', { value: undefined }));
        await game.reload(server.url);
        await openCorner(game);
        const notice = (await game.print('Canvas/Parents/panel/corner notice')).text;
        assert.match(notice, /^Settings and opened places cannot be kept on this device:\n/);
        assert.match(notice, /this browser gives the page no storage/);
        await game.screenshot(path.join(os.tmpdir(), 'playtown-web-no-storage.png'));
    } finally {
        await context.close();
        server.stop();
    }
});

test('the grown-ups\' corner downloads the session played so far as a scenario the runner replays', async () => {
    const server = await shared();
    const context = await browser.createBrowserContext();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-session-'));
    try {
        const game = await open(context, server.url);
        await game.cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
        await openCorner(game);
        const button = 'Canvas/Parents/panel/session/button';
        assert.equal((await game.print(button)).activeInScene, true, 'the page shows the session button');
        await game.tap(await game.pointOf(button));
        const file = path.join(downloads, 'playtown-session.txt');
        for (let n = 0; n < 100 && !fs.existsSync(file); n++) {
            await new Promise((r) => setTimeout(r, 100));
        }
        const scenario = fs.readFileSync(file, 'utf8');
        assert.match(scenario, /^# A session of the window, written by playtown --record/);
        // The gate's seed first, then the gear, the sum's keys and the button as taps, time between.
        assert.match(scenario, /\ngate seed \d+\n/);
        assert.match(scenario, /\nstep [0-9.]+\n/);
        assert.ok((scenario.match(/\ntap [0-9.]+ [0-9.]+\n/g) ?? []).length >= 3, scenario);
    } finally {
        await context.close();
        server.stop();
        fs.rmSync(downloads, { recursive: true, force: true });
    }
});

test('a session saved from the page, with kids dragged onto seats and a cookie into a hand, replays headless to the same state', async () => {
    const server = await serve();
    const context = await browser.createBrowserContext();
    const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-session-'));
    const pause = (ms) => new Promise((r) => setTimeout(r, ms));
    try {
        const game = await open(context, server.url);
        await game.cdp.send('Page.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
        await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
            .activeInScene === false, 'the loading panel hides');
        await game.closeAdverts();
        await game.tap(await game.pointOf('Play'));
        await game.waitForScene('Selection');
        await game.closeAdverts();
        await game.tap({ x: 549, y: 200 }); // the house on the map
        await game.waitForScene('house');
        await game.closeAdverts();
        const seated = async (who, place) => game.waitFor(
            `JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [${JSON.stringify(who)}])).parent === ${JSON.stringify(place)}`,
            `${who} on ${place}`, 20000);
        for (const [boy, seat] of [['Boy1', 'chair1'], ['Boy2', 'chair2']]) {
            await game.tap(await game.pointOf('boys'));
            await game.waitFor(`JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [${JSON.stringify(boy)}])).world[1] < 4`,
                'the boys list opens', 15000);
            await pause(500); // till the list stands still
            const from = await game.pointOf(boy);
            const to = await game.pointOf(`Canvas/Room/${seat}`);
            await game.drags([[from, { x: (from.x + to.x) / 2, y: from.y + 120 }, { x: to.x, y: to.y - 20 }]]);
            await seated(boy, seat);
        }
        const cookie = await game.pointOf('cookie');
        const hand = await game.pointOf('Boy1/handcol1');
        await game.drags([[cookie, { x: (cookie.x + hand.x) / 2, y: cookie.y }, { x: hand.x, y: hand.y - 10 }]]);
        await seated('cookie', 'handcol1');
        await game.tap({ x: 773, y: 509 }); // the lamp
        await pause(1500); // everything comes to rest
        await openCorner(game, [{ x: 1229, y: 125 }, { x: 1019, y: 493 }], 'Canvas/Menu/grid/Parents/panel');
        await game.tap(await game.pointOf('Canvas/Menu/grid/Parents/panel/music')); // music off: the store keeps it
        await game.frame();
        const paths = ['Boy1', 'Boy2', 'cookie', 'Canvas/Room/lamp/open', 'Canvas/Room/lamp/close'];
        const played = {};
        for (const p of paths) {
            played[p] = await game.print(p);
        }
        played.store = await game.print('store');
        assert.equal(played.store.music, 0);
        await game.tap(await game.pointOf('Canvas/Menu/grid/Parents/panel/session/button'));
        const file = path.join(downloads, 'playtown-session.txt');
        for (let n = 0; n < 100 && !fs.existsSync(file); n++) {
            await pause(100);
        }
        const scenario = fs.readFileSync(file, 'utf8');
        fs.copyFileSync(file, path.join(os.tmpdir(), 'playtown-web-session.txt')); // kept to look at
        // Each finger that dragged is one down, its moves and one up: none goes up twice.
        for (const [, n] of scenario.matchAll(/\nfinger (\d+) up\n/g)) {
            assert.equal(scenario.split(`\nfinger ${n} up\n`).length, 2, `finger ${n} goes up twice:\n${scenario}`);
        }
        const data = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-replay-'));
        const out = execFileSync(playtown, ['--headless', '--script', '-', '--data-dir', data],
            { input: scenario + paths.map((p) => `print ${p}\n`).join('') + 'print store\n' }).toString();
        fs.rmSync(data, { recursive: true, force: true });
        const lines = out.trim().split('\n').map((l) => JSON.parse(l));
        const replayed = Object.fromEntries([...paths, 'store'].map((p, i) => [p, lines[lines.length - paths.length - 1 + i]]));
        assert.deepEqual(replayed.store, played.store);
        for (const p of paths) {
            assert.equal(replayed[p].parent, played[p].parent, `${p}'s parent`);
            assert.equal(replayed[p].activeInScene, played[p].activeInScene, `${p} shown`);
            for (let k = 0; k < 2; k++) {
                assert.ok(Math.abs(replayed[p].world[k] - played[p].world[k]) < 0.01,
                    `${p} at ${replayed[p].world} in the replay, ${played[p].world} on the page`);
            }
        }
    } finally {
        await context.close();
        server.stop();
        fs.rmSync(downloads, { recursive: true, force: true });
    }
});

test('a page whose game data cannot be fetched says so under its loading bar', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-site-'));
    fs.cpSync(siteDir, copy, { recursive: true });
    for (const f of fs.readdirSync(copy).filter((f) => /^playtown\.[0-9a-f]{12}\.data/.test(f))) {
        fs.rmSync(path.join(copy, f));
    }
    const server = await serve(copy);
    const context = await browser.createBrowserContext();
    try {
        const game = await open(context, null, { wait: false });
        await game.page.goto(server.url);
        await game.waitFor(() => Module.playtown.loadError, 'the load fails');
        const words = await game.peek(() => {
            const p = document.getElementById('load-problem');
            return { text: p.textContent, shown: getComputedStyle(p).display !== 'none' };
        });
        assert.equal(words.shown, true);
        assert.match(words.text, /^The game could not be loaded \(.*\.data: HTTP 404\)\. Check the connection, then reload the page\.$/);
        await game.screenshot(path.join(os.tmpdir(), 'playtown-web-load-failed.png'));
    } finally {
        await context.close();
        server.stop();
        fs.rmSync(copy, { recursive: true, force: true });
    }
});
