// The files the first scene does not need come after it, while the child plays: the menu is shown
// and played before they are in, with nothing of its own missing; a door taken before they are in
// waits behind the loading screen and opens once they come; a game in Japanese shows its first
// picture only once its face has come; and a fetch of them that fails is tried again.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { shared, launch, open } = require('./page');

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

/// A new tab in a context of its own whose fetch of the rest of the files is held until `release`
/// (or answered FAIL times with a server error first); SETUP runs in the page before its scripts.
async function holding({ setup = null, fail = 0 } = {}) {
    const context = await browser.createBrowserContext();
    const game = await open(context, null, { wait: false });
    if (setup) {
        await game.page.evaluateOnNewDocument(setup);
    }
    const held = [];
    let failures = 0;
    let released = false;
    await game.page.setRequestInterception(true);
    game.page.on('request', (request) => {
        if (!/\.rest$/.test(new URL(request.url()).pathname)) {
            request.continue();
        } else if (failures < fail) {
            failures += 1;
            request.respond({ status: 503, body: 'busy' });
        } else if (released) {
            request.continue();
        } else {
            held.push(request);
        }
    });
    game.held = held;
    game.release = () => {
        released = true;
        held.splice(0).forEach((r) => r.continue());
    };
    game.context = context;
    return game;
}

const missing = (lines) => lines.filter((l) => /Missing (picture|sound)|Cannot (read|open)/.test(l));

test('the menu plays before the rest of the files, and a door waits for them behind its loading screen', async () => {
    const game = await holding();
    try {
        await game.page.goto(server.url);
        await game.waitFor('Module.playtown.firstFrameAt !== undefined', 'the first frame', 60000);
        await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
            .activeInScene === false, 'the loading panel hides');
        assert.equal(game.held.length, 1, 'the rest is asked for');
        assert.equal((await game.state()).filesArriving, true);
        await game.closeAdverts();
        // A child on the menu wiggles at a touch, with its sound: both came with the menu.
        await game.tap(await game.pointOf('Boy1'));
        await pause(500);

        await game.tap(await game.pointOf('Play'));
        await game.waitFor('Module.playtown.sceneWaiting === "Selection"', 'the map waits for its files');
        await pause(1000);
        assert.equal((await game.state()).scene, 'Menu');

        game.release();
        await game.waitForScene('Selection');
        const state = await game.state();
        assert.equal(state.filesArriving, false);
        assert.equal(state.sceneWaiting, '');
        assert.deepEqual(missing(game.console), []);
        assert.deepEqual(game.problems, []);
    } finally {
        await game.context.close();
    }
});

test('a game in Japanese shows its first picture once its face has come', async () => {
    const game = await holding({
        setup: () => {
            Object.defineProperty(navigator, 'languages', { get: () => ['ja-JP', 'ja'] });
            Object.defineProperty(navigator, 'language', { get: () => 'ja-JP' });
        },
    });
    try {
        await game.page.goto(server.url);
        await game.waitFor('Module.playtown.frames > 30', 'the game runs', 60000);
        const waiting = await game.peek(() => ({
            drawn: Module.playtown.drawn ?? 0, shown: Module.playtown.firstFrameAt !== undefined,
            loading: !!document.getElementById('loading'),
        }));
        assert.deepEqual(waiting, { drawn: 0, shown: false, loading: true });

        game.release();
        await game.waitFor('Module.playtown.firstFrameAt !== undefined', 'the first frame');
        assert.equal(await game.peek(() => !!document.getElementById('loading')), false);
        assert.deepEqual(await game.print('words'), { language: 'ja', system: 'ja', chosen: false });
        assert.deepEqual(missing(game.console), []);
        assert.deepEqual(game.problems, []);
    } finally {
        await game.context.close();
    }
});

test('a fetch of the rest of the files that fails is tried again', async () => {
    const game = await holding({ fail: 2 });
    try {
        game.release();
        await game.page.goto(server.url);
        await game.waitFor('Module.playtown.filesArriving === false', 'the files in after two failures', 60000);
        assert.equal(game.console.filter((l) => /did not come .*trying again/.test(l)).length, 2);
        await game.peek((s) => Module.ccall('playtown_load', null, ['string'], [s]), 'Cafe');
        await game.waitForScene('Cafe');
        assert.deepEqual(missing(game.console), []);
        assert.deepEqual(game.problems.filter((p) => !/HTTP 503/.test(p)), []);
    } finally {
        await game.context.close();
    }
});
