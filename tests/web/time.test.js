// The game's clock on a slow device: when the page draws only a few frames a second, each drawn
// frame runs every game frame owed since the last, so game time keeps real time (a 5 s wait lasts
// 5 s) while fewer frames are drawn.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { shared, launch, open } = require('./page');

/// Game frames in a second of game time (the engine's fixed step).
const stepsPerSecond = 60;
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

test('a page drawing six frames a second keeps the game\'s clock on real time', async () => {
    const context = await browser.createBrowserContext();
    try {
        const game = await open(context, null, { wait: false });
        // A device too slow for more: every animation frame comes 150 ms late.
        await game.page.evaluateOnNewDocument(() => {
            const next = window.requestAnimationFrame.bind(window);
            window.requestAnimationFrame = (fn) => setTimeout(() => next(fn), 150);
        });
        await game.reload(server.url);
        const read = () => game.peek(() => ({ steps: Module.playtown.steps, ticks: Module.playtown.frames, at: performance.now() }));
        // Past the start's own work first (time owed then is caught up within half a second).
        await new Promise((r) => setTimeout(r, 1500));
        const from = await read();
        await new Promise((r) => setTimeout(r, 4000));
        const to = await read();
        const seconds = (to.at - from.at) / 1000;
        const drawn = (to.ticks - from.ticks) / seconds;
        const gameTime = (to.steps - from.steps) / stepsPerSecond / seconds;
        assert.ok(drawn < 8, `the page drew ${drawn.toFixed(1)} frames a second`);
        // At most half a second owed at the start of the window, caught up within it.
        assert.ok(gameTime > 0.9 && gameTime < 1.15, `game time ran at ${(100 * gameTime).toFixed(0)}% of real time`);
        assert.deepEqual(game.problems, []);
    } finally {
        await context.close();
    }
});
