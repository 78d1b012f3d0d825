// A parent whose browser speaks Japanese: the page and the game pick it from the browser's
// languages, the gate asks its sum in Japanese words, the right digits open the grown-ups' corner,
// and the corner names the language in use, in Japanese; the page's own words and its install
// manifest are Japanese too.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const os = require('node:os');
const path = require('node:path');
const { shared, launch, open } = require('./page');

let browser;

before(async () => {
    browser = await launch();
});

after(async () => {
    await browser?.close();
});

/// A number the Japanese way, as ICU spells it: 三十八 is 38, 十五 is 15, 九十 is 90.
function japaneseNumber(words) {
    const digits = '〇一二三四五六七八九';
    const ten = words.indexOf('十');
    if (ten < 0) {
        return digits.indexOf(words);
    }
    const tens = ten === 0 ? 1 : digits.indexOf(words[ten - 1]);
    const units = ten === words.length - 1 ? 0 : digits.indexOf(words[ten + 1]);
    return 10 * tens + units;
}

/// The keypad's keys, in view pixels: 1 to 5 on the top row, 6 to 9 and 0 below, OK at the end.
function keyOf(digit) {
    const at = digit === 0 ? 9 : digit - 1;
    return { x: 350 + 116 * (at % 5), y: at < 5 ? 405 : 511 };
}
const okKey = { x: 930, y: 511 };
const menuGear = { x: 59, y: 125 };

test('a Japanese browser: the gate asks in Japanese, and the corner it opens is in Japanese', async () => {
    const server = await shared();
    const context = await browser.createBrowserContext();
    try {
        const game = await open(context, null, { wait: false });
        await game.page.evaluateOnNewDocument(() => {
            Object.defineProperty(navigator, 'languages', { get: () => ['ja-JP', 'ja', 'en-US'] });
            Object.defineProperty(navigator, 'language', { get: () => 'ja-JP' });
        });
        await game.reload(server.url);

        // The page's own words.
        assert.equal(await game.page.evaluate(() => document.documentElement.lang), 'ja');
        const manifest = await game.page.evaluate(async () => {
            const response = await fetch(document.querySelector('link[rel=manifest]').href);
            return response.json();
        });
        assert.equal(manifest.lang, 'ja');
        assert.match(manifest.description, /あそびの町/);

        assert.deepEqual(await game.print('words'), { language: 'ja', system: 'ja', chosen: false });
        await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
            .activeInScene === false, 'the loading panel hides');
        let gate = null;
        for (let n = 0; n < 3 && !gate?.showing; n++) {
            await game.closeAdverts();
            await game.tap(menuGear);
            await game.frame();
            await game.frame();
            gate = await game.print('gate');
        }
        assert.equal(gate.showing, true, JSON.stringify(await game.state()));
        const sum = gate.question.match(/^([〇一二三四五六七八九十]+)たす([〇一二三四五六七八九十]+)はいくつ？$/);
        assert.ok(sum, `a question in Japanese words: ${gate.question}`);
        await game.screenshot(path.join(os.tmpdir(), 'playtown-web-gate-ja.png'));
        for (const d of String(japaneseNumber(sum[1]) + japaneseNumber(sum[2]))) {
            await game.tap(keyOf(Number(d)));
        }
        await game.tap(okKey);
        await game.frame();
        await game.frame();
        assert.equal((await game.print('Canvas/Parents/panel')).activeInScene, true, 'the right digits open the corner');
        assert.equal((await game.print('Canvas/Parents/panel/language/label')).text, '日本語\n（システム）');
        await game.screenshot(path.join(os.tmpdir(), 'playtown-web-corner-ja.png'));
        assert.deepEqual(game.problems, []);
    } finally {
        await context.close();
        server.stop();
    }
});
