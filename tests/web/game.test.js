// The game's page in a real browser with a touch screen: it starts clean and draws the menu,
// sound runs after the first touch, a tap on Play reaches the map, a place opened by watching its
// video stays open after a reload, two fingers seat two children at once, and the game pauses
// while the page is hidden and shows the app-open advert when it comes back.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { serve, launch, open, buildDir, watchButton, settle } = require('./page');

let server;
let browser;
let game;

before(async () => {
    server = await serve();
    browser = await launch();
    game = await open(browser, server.url);
});

after(async () => {
    await browser?.close();
    server?.stop();
});

test('the menu is drawn with no page error or failed request', async () => {
    await game.waitFor('Module.playtown.frames > 10', 'frames');
    const colours = await game.screenshot(path.join(buildDir, 'test-menu.png'));
    assert.ok(colours > 8, `the menu has ${colours} colours`);
    assert.equal((await game.state()).scene, 'Menu');
    assert.deepEqual(game.problems, []);
});

test('a tap on Play reaches the map, with sound running after it', async () => {
    const sound = () => game.page.evaluate(() => Module.SDL2?.audioContext?.state);
    // The loading panel covers the menu for its first seconds.
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
        .activeInScene === false, 'the loading panel hides', 10000);
    await game.closeAdverts(); // the app-open advert comes up soon after the start
    await game.tap(await game.pointOf('Play'));
    await game.waitForScene('Selection');
    assert.equal(await sound(), 'running');
    assert.deepEqual(game.problems, []);
});

/// The padlock on the cave of the map.
const caveLock = 'lock cave';
const printed = (what) => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [what]));

test('a place opened by its video is open, and stored, in the browser', async () => {
    assert.equal((await game.print(caveLock)).activeInScene, true);
    await game.tap(await game.pointOf(caveLock));
    await game.waitFor('Module.playtown.advert === "rewarded"', 'the video plays');
    await settle();
    await game.tap(watchButton);
    await game.waitFor(`Module.playtown.advert === "" && !(${printed})(${JSON.stringify(caveLock)}).activeInScene`,
        'the cave opens');
    assert.equal((await game.print('store'))[caveLock], 1);
    // The store's copy in the browser's storage is done.
    await game.waitFor('Module.playtown.savesStarted > 0 && Module.playtown.savesDone === Module.playtown.savesStarted',
        'the store is copied');
    assert.deepEqual(game.problems, []);
});

test('two fingers drag two children onto two chairs of one location at once', async () => {
    await game.tap(await game.pointOf('Canvas/house'));
    await game.waitForScene('house');
    await new Promise((r) => setTimeout(r, 300));
    await game.closeAdverts(); // an interstitial may come on the way
    await game.tap(await game.pointOf('boys'));
    const boys = ['Boy1', 'Boy2'];
    await game.waitFor(() => ['Boy1', 'Boy2'].every((b) => {
        const o = JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [b]));
        return o.activeInScene && o.world[1] < 4; // the list has slid into view
    }), 'the boys list opens');
    await new Promise((r) => setTimeout(r, 500)); // till the list stands still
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

test('the game stands still while the page is hidden, and shown again it greets with the app-open advert', async () => {
    const setHidden = (hidden) => game.page.evaluate((h) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    const clock = () => game.page.evaluate(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['Boy1'])));
    await setHidden(true);
    await game.waitFor('Module.playtown.paused === true', 'paused');
    await setHidden(false);
    await game.waitFor('Module.playtown.paused === false', 'resumed');
    // Back in the foreground, as on a phone: the app-open advert.
    await game.waitFor('Module.playtown.advert === "appOpen"', 'the app-open advert on return');
    await game.closeAdverts();
    assert.equal((await clock()).parent, 'chair1');
    assert.deepEqual(game.problems, []);
});

test('after a reload, even one in the middle of storing the igloo, the cave is still open', async () => {
    // Back to the map, open the igloo by its video, and reload as soon as its copy has started.
    await game.tap(await game.pointOf('Canvas/Menu/Button')); // the map button opens the places
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['Canvas/Menu/grid/Selection']))
        .activeInScene, 'the places list opens');
    await new Promise((r) => setTimeout(r, 500));
    await game.tap(await game.pointOf('Canvas/Menu/grid/Selection'));
    await game.waitForScene('Selection');
    await new Promise((r) => setTimeout(r, 300));
    await game.closeAdverts(); // an interstitial may come on the way
    const started = (await game.state()).savesStarted;
    await game.tap(await game.pointOf('lock iglo'));
    await game.waitFor('Module.playtown.advert === "rewarded"', 'the video plays');
    await settle();
    await game.tap(watchButton);
    await game.waitFor(`Module.playtown.savesStarted > ${started}`, 'the igloo is being stored');
    await game.reload();
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
        .activeInScene === false, 'the loading panel hides', 10000);
    await game.closeAdverts();
    await game.tap(await game.pointOf('Play'));
    await game.waitForScene('Selection');
    const store = await game.print('store');
    assert.equal(store[caveLock], 1);
    assert.ok([undefined, 1].includes(store['lock iglo']), JSON.stringify(store));
    assert.equal((await game.print(caveLock)).activeInScene, false);
    assert.deepEqual(game.problems, []);
});
