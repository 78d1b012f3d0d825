// What a launcher and a returning player get: maskable icons a launcher cuts to its shape, a
// loading screen whose first paint a browser's largest-paint measure finds, and a change of the
// page alone (its words, its style) reaching a player who has the game's worker by their second
// start.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const { execFileSync } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { serve, launch, open, buildDir, siteDir } = require('./page');

const root = path.resolve(__dirname, '..', '..');
let browser;

before(async () => {
    browser = await launch();
});

after(async () => {
    await browser?.close();
});

test('the manifest has maskable icons of 192 and 512 px, and the loading screen paints text before the game', async () => {
    const server = await serve();
    const context = await browser.createBrowserContext();
    try {
        const game = await open(context, null, { wait: false });
        // A phone's network: the loading screen is what shows for the first seconds.
        await game.cdp.send('Network.enable');
        await game.cdp.send('Network.emulateNetworkConditions',
            { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
        await game.page.evaluateOnNewDocument(() => {
            window.largestPaints = [];
            new PerformanceObserver((list) => {
                for (const e of list.getEntries()) {
                    window.largestPaints.push({ at: e.startTime, id: e.element?.id ?? '', tag: e.element?.tagName ?? '' });
                }
            }).observe({ type: 'largest-contentful-paint', buffered: true });
        });
        await game.page.goto(server.url, { waitUntil: 'domcontentloaded' });
        await game.waitFor(() => window.Module?.playtown?.firstFrameAt !== undefined, 'the first frame', 90000);
        const { paints, firstFrameAt } = await game.peek(() => ({ paints: window.largestPaints, firstFrameAt: Module.playtown.firstFrameAt }));
        assert.ok(paints.length > 0, 'no largest-paint candidate');
        assert.ok(paints[0].at < firstFrameAt, JSON.stringify({ paints, firstFrameAt }));

        const icons = await game.peek(async () => {
            const manifest = await (await fetch(document.querySelector('link[rel="manifest"]').href)).json();
            const out = [];
            for (const icon of manifest.icons.filter((i) => i.purpose === 'maskable')) {
                const img = new Image();
                img.src = icon.src;
                await img.decode();
                // The corner, outside any launcher's safe zone, is the icon's sky: the picture is full bleed.
                const c = document.createElement('canvas');
                c.width = img.width;
                c.height = img.height;
                c.getContext('2d').drawImage(img, 0, 0);
                const corner = [...c.getContext('2d').getImageData(0, 0, 1, 1).data];
                out.push({ sizes: icon.sizes, width: img.width, height: img.height, corner });
            }
            return out;
        });
        assert.deepEqual(icons.map((i) => [i.sizes, i.width, i.height]), [['192x192', 192, 192], ['512x512', 512, 512]]);
        for (const i of icons) {
            assert.deepEqual(i.corner, [0x8f, 0xd3, 0xff, 255], 'a maskable icon fills its square');
        }
        assert.deepEqual(game.problems, []);
    } finally {
        await context.close();
        server.stop();
    }
});

test('a new build that changes only the page reaches a returning player by the second start', async () => {
    const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-next-'));
    const served = path.join(scratch, 'served');
    fs.cpSync(siteDir, served, { recursive: true });
    // The next build: the same script, code and data, the page alone changed.
    const next = path.join(scratch, 'build');
    fs.mkdirSync(next);
    for (const f of ['playtown.js', 'playtown.wasm', 'playtown.data', 'playtown.rest']) {
        fs.copyFileSync(path.join(buildDir, f), path.join(next, f));
    }
    const page = fs.readFileSync(path.join(buildDir, 'playtown.html'), 'utf8');
    fs.writeFileSync(path.join(next, 'playtown.html'), page.replace('<title>', '<meta name="build" content="next">\n<title>'));
    execFileSync('python3', [path.join(root, 'tools', 'web-build', 'site.py'), next, path.join(scratch, 'site'),
        path.join(root, 'src', 'app', 'web'), path.join(root, 'packaging', 'playtown.svg')], { stdio: 'ignore' });

    const host = await serve(served);
    const context = await browser.createBrowserContext();
    try {
        const first = await open(context, host.url);
        await first.waitFor('Module.playtown.serviceWorker === "ready"', 'the service worker is ready');
        await first.page.close();
        // The next build is put in place of this one, as a host's deploy would.
        fs.rmSync(served, { recursive: true });
        fs.cpSync(path.join(scratch, 'site'), served, { recursive: true });
        const isNext = 'document.querySelector(\'meta[name="build"]\')?.content === "next"';
        let reached = 0;
        for (let start = 1; start <= 2 && !reached; start++) {
            const player = await open(context, host.url);
            if (await player.peek(isNext)) {
                reached = start;
                assert.deepEqual(player.problems, []);
                break;
            }
            // Its worker finds the next build while this start plays; it takes over once closed.
            await player.waitFor(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), 'the next build waits');
            await player.page.close();
        }
        assert.equal(reached, 2, 'the next build\'s page at the second start');
    } finally {
        await context.close();
        host.stop();
        fs.rmSync(scratch, { recursive: true, force: true });
    }
});
