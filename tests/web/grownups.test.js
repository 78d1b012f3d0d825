// What the page tells a parent when something is wrong: a browser that gives the page no storage
// is named in the grown-ups' corner (reached by taps, through the gate's sum), and a page whose
// game data cannot be fetched says so in words under its loading bar. The corner also downloads
// the session played so far, as a scenario.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve, launch, open, siteDir } = require('./page');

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

/// The keypad's keys, in view pixels: 1 to 5 on the top row, 6 to 9 and 0 below, OK at the end.
function keyOf(digit) {
    const at = digit === 0 ? 9 : digit - 1;
    return { x: 350 + 116 * (at % 5), y: at < 5 ? 405 : 511 };
}
const okKey = { x: 930, y: 511 };
const menuGear = { x: 59, y: 125 };

/// From the menu, the gear and the gate's sum answered on its keypad: the grown-ups' corner opens.
async function openCorner(game) {
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
        .activeInScene === false, 'the loading panel hides');
    // The app-open advert may come up late on a busy machine: close it and press the gear again.
    let gate = null;
    for (let n = 0; n < 3 && !gate?.showing; n++) {
        await game.closeAdverts();
        await game.tap(menuGear);
        await game.frame();
        await game.frame();
        gate = await game.print('gate');
    }
    assert.equal(gate.showing, true, JSON.stringify(await game.state()));
    for (const d of String(sumOf(gate.question))) {
        await game.tap(keyOf(Number(d)));
    }
    await game.tap(okKey);
    await game.frame();
    await game.frame();
    assert.equal((await game.print('Canvas/Parents/panel')).activeInScene, true);
}

test('a browser that keeps nothing: the grown-ups\' corner says the settings cannot be kept, and why', async () => {
    const server = await serve();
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
    const server = await serve();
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
