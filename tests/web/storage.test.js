// The settings store's corners on the page: a stored value the game cannot hold costs only that
// entry (the places stay open), stored text that is no JSON is kept aside and named, and a
// browser whose storage never answers still starts the game, the grown-ups' corner saying why the
// settings cannot be kept. Every gesture is a real touch, as in the other browser tests.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { shared, launch, open, watchButton } = require('./page');

let server;
let browser;

before(async () => {
    server = await shared();
    browser = await launch();
});

after(async () => {
    await browser?.close();
    server?.stop();
});

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const active = (what) => `JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [${JSON.stringify(what)}])).activeInScene`;

/// Puts ENTRIES (IndexedDB key -> value) in the page's store before any page of the game runs in
/// CONTEXT: from another file of the same site, so no game merges them first.
async function seed(context, entries) {
    const page = await context.newPage();
    await page.goto(new URL('sw.js', server.url).href);
    await page.evaluate((e) => new Promise((resolve, reject) => {
        const request = indexedDB.open('playtown', 1);
        request.onupgradeneeded = () => request.result.createObjectStore('files');
        request.onerror = () => reject(request.error);
        request.onsuccess = () => {
            const tx = request.result.transaction('files', 'readwrite');
            for (const [k, v] of Object.entries(e)) {
                tx.objectStore('files').put(v, k);
            }
            tx.oncomplete = () => { request.result.close(); resolve(); };
            tx.onabort = () => reject(tx.error);
        };
    }), entries);
    await page.close();
}

/// Every entry of the page's store, read from GAME's page.
function stored(game) {
    return game.peek(() => new Promise((resolve) => {
        indexedDB.open('playtown', 1).onsuccess = (e) => {
            const store = e.target.result.transaction('files').objectStore('files');
            const out = {};
            store.openCursor().onsuccess = (c) => {
                const cursor = c.target.result;
                if (cursor) {
                    out[cursor.key] = cursor.value;
                    cursor.continue();
                } else {
                    resolve(out);
                }
            };
        };
    }));
}

/// The menu in reach (its loading panel gone, its adverts closed), then Play: the map.
async function toMap(game) {
    await game.waitFor(`${active('loading panel')} === false`, 'the loading panel hides');
    await game.closeAdverts();
    await game.tap(await game.pointOf('Play'));
    await game.waitForScene('Selection');
    await pause(300);
    await game.closeAdverts();
}

/// From the menu, the gear and the gate's sum answered on its keypad: the corner's notice.
async function cornerNotice(game) {
    await game.waitFor(`${active('loading panel')} === false`, 'the loading panel hides');
    let gate = null;
    for (let n = 0; n < 3 && !gate?.showing; n++) {
        await game.closeAdverts();
        await game.tap({ x: 59, y: 125 });
        await game.frame();
        await game.frame();
        gate = await game.print('gate');
    }
    assert.equal(gate.showing, true);
    const units = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine', 'ten', 'eleven',
        'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen', 'eighteen', 'nineteen'];
    const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
    const number = (w) => w.split('-').reduce((n, p) => n + (tens.includes(p) ? 10 * tens.indexOf(p) : units.indexOf(p)), 0);
    const [, a, b] = gate.question.match(/What is ([a-z-]+) plus ([a-z-]+)\?/);
    for (const d of String(number(a) + number(b)).split('').map(Number)) {
        const at = d === 0 ? 9 : d - 1;
        await game.tap({ x: 350 + 116 * (at % 5), y: at < 5 ? 405 : 511 });
    }
    await game.tap({ x: 930, y: 511 });
    await game.waitFor(active('Canvas/Parents/panel'), 'the corner opens');
    await game.frame();
    return (await game.print('Canvas/Parents/panel/corner notice')).text;
}

test('a stored value that is no whole number costs only its entry: the cave stays open, the igloo opened stays open', async () => {
    const context = await browser.createBrowserContext();
    try {
        // A bad value beside the cave's lock, and one under the igloo's key, which the game writes.
        await seed(context, { 'settings.json': '{"lock cave": 1, "volume": "loud", "lock iglo": "yes"}' });
        const game = await open(context, server.url);
        await toMap(game);
        assert.equal(await game.peek(active('lock cave')), false, 'the cave is open');
        assert.equal(await game.peek(active('lock iglo')), true, 'the igloo is shut');
        assert.ok(game.console.some((l) => l.includes('"volume": "loud"') && l.includes('kept aside')), game.console.join('\n'));

        // Opened by its video: the igloo, stored.
        const started = (await game.state()).savesStarted;
        await game.tap(await game.pointOf('lock iglo'));
        await game.waitFor('Module.playtown.advert === "rewarded"', 'the video plays');
        await game.settle();
        await game.tap(watchButton);
        await game.waitFor(`Module.playtown.advert === "" && !${active('lock iglo')}`, 'the igloo opens');
        await game.waitFor(`Module.playtown.savesStarted > ${started} && Module.playtown.savesDone === Module.playtown.savesStarted`,
            'the igloo is stored');
        await game.page.close();

        // Started again: both open; the bad values kept aside under a key of their own.
        const again = await open(context, server.url);
        await toMap(again);
        assert.equal(await again.peek(active('lock cave')), false);
        assert.equal(await again.peek(active('lock iglo')), false);
        const entries = await stored(again);
        assert.deepEqual(JSON.parse(entries['settings.json']), { ...JSON.parse(entries['settings.json']), 'lock cave': 1, 'lock iglo': 1 });
        assert.deepEqual(entries['settings.json.not-whole-numbers'], { volume: 'loud', 'lock iglo': 'yes' });
        assert.deepEqual(again.problems, []);
    } finally {
        await context.close();
    }
});

test('stored text that is no JSON is kept aside, named on the console and in the grown-ups\' corner', async () => {
    const context = await browser.createBrowserContext();
    try {
        const damaged = '{"lock cave": 1, "lock ig';
        await seed(context, { 'settings.json': damaged, 'settings.json.damaged-1': 'an older damage' });
        const game = await open(context, server.url);
        const notice = await cornerNotice(game);
        assert.match(notice, /damaged \(not JSON\) and are kept aside as "settings\.json\.damaged-2"/);
        assert.ok(game.console.some((l) => l.includes('settings.json.damaged-2')), game.console.join('\n'));
        const entries = await stored(game);
        assert.equal(entries['settings.json.damaged-2'], damaged);
        assert.equal(entries['settings.json.damaged-1'], 'an older damage');
        assert.deepEqual(game.problems, []);
    } finally {
        await context.close();
    }
});

test('a storage that never answers: the game starts, the corner says why nothing is kept', async () => {
    const context = await browser.createBrowserContext();
    try {
        const game = await open(context, null, { wait: false });
        // A browser in a bad state: the database's open is never answered, neither yes nor no.
        await game.page.evaluateOnNewDocument(() => {
            IDBFactory.prototype.open = function () { return {}; };
        });
        await game.reload(server.url);
        const notice = await cornerNotice(game);
        assert.match(notice, /^Settings and opened places cannot be kept on this device:\n/);
        assert.match(notice, /storage does not answer/);
        assert.deepEqual(game.problems, []);
    } finally {
        await context.close();
    }
});
