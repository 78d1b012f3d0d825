// Figures of the page in headless chromium, printed, never asserted: the download (raw, brotli
// and gzip, as served), on a phone's profile (150 ms round trip, 1.6 Mbit/s, a CPU 4x slower:
// DevTools' network and CPU throttling, against the local server, a 915 x 412 view) the time to the loading
// screen's progress and to the game's first frame on a first visit, and to the first frame on a
// second visit with the server gone, and the time from the first frame to the menu's loading panel
// going (5 s of game time), each run three times with their medians; then navigation to the first frame without throttling and
// the frame time of every scene once it has settled.
//
//   node tests/web/measure.js           (after bash tools/web)
//   node tests/web/measure.js frames    the frame times alone

'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { serve, launch, open, siteDir, phone } = require('./page');

const scenesDir = path.resolve(__dirname, '..', '..', 'scenes');
const mb = (n) => `${(n / 1e6).toFixed(3)} MB`;

function download() {
    const total = { raw: 0, br: 0, gz: 0 };
    for (const name of fs.readdirSync(siteDir).sort()) {
        if (/\.(br|gz)$/.test(name)) {
            continue;
        }
        const size = (f) => (fs.existsSync(f) ? fs.statSync(f).size : null);
        const raw = size(path.join(siteDir, name));
        const br = size(path.join(siteDir, `${name}.br`)) ?? raw;
        const gz = size(path.join(siteDir, `${name}.gz`)) ?? raw;
        total.raw += raw;
        total.br += br;
        total.gz += gz;
        console.log(`${name}: ${mb(raw)}, brotli ${mb(br)}, gzip ${mb(gz)}`);
    }
    console.log(`download in all: ${mb(total.raw)}, brotli ${mb(total.br)}, gzip ${mb(total.gz)}`);
}

/// A phone's network and CPU on GAME's tab, from now on.
async function phoneProfile(game, { offline = false } = {}) {
    await game.page.setViewport({ ...phone, width: 915, height: 412 });
    await game.cdp.send('Network.enable');
    await game.cdp.send('Network.emulateNetworkConditions',
        { offline, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    await game.cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
}

async function mobile(browser, url, server) {
    const context = await browser.createBrowserContext();
    try {
        const first = await open(context, null, { wait: false });
        await phoneProfile(first);
        await first.page.evaluateOnNewDocument(() => {
            const poll = () => {
                const bar = document.querySelector('#loading #bar div');
                if (bar && bar.getBoundingClientRect().width > 0 && !window.progressAt) {
                    window.progressAt = performance.now();
                }
                if (!window.progressAt) {
                    setTimeout(poll, 5);
                }
            };
            poll();
        });
        await first.page.goto(url, { waitUntil: 'domcontentloaded' });
        await first.waitFor(() => window.Module?.playtown?.firstFrameAt !== undefined, 'the first frame', 120000);
        const paint = await first.peek(() => performance.getEntriesByType('paint')
            .find((p) => p.name === 'first-contentful-paint')?.startTime);
        const progressAt = await first.peek(() => window.progressAt);
        const frameAt = await first.peek(() => Module.playtown.firstFrameAt);
        const loadedAt = await first.peek(() => performance.getEntriesByType('resource')
            .reduce((end, r) => Math.max(end, r.responseEnd), 0));
        // The menu's loading panel: shown for 5 s of the game's time from the start.
        await first.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
            .activeInScene === false, 'the loading panel hides', 120000);
        const panelGoneAt = await first.peek(() => performance.now());
        console.log(`phone profile, first visit: loading screen painted at ${paint.toFixed(0)} ms, first bytes shown at ${progressAt.toFixed(0)} ms, all files in at ${loadedAt.toFixed(0)} ms, first frame at ${frameAt.toFixed(0)} ms, the loading panel gone ${(panelGoneAt - frameAt).toFixed(0)} ms after it`);
        await first.waitFor('Module.playtown.serviceWorker === "ready"', 'the service worker', 60000);
        await first.page.close();

        server.stop();
        const second = await open(context, null, { wait: false });
        await phoneProfile(second, { offline: true });
        await second.page.goto(url, { waitUntil: 'domcontentloaded' });
        await second.waitFor(() => window.Module?.playtown?.firstFrameAt !== undefined, 'the first frame offline', 60000);
        const offlineAt = await second.peek(() => Module.playtown.firstFrameAt);
        console.log(`phone profile, second visit with the server gone: first frame at ${offlineAt.toFixed(0)} ms`);
        return { paint, frameAt, panel: panelGoneAt - frameAt, offlineAt };
    } finally {
        await context.close();
    }
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// `node measure.js frames` measures the frame times alone (to compare two builds' code).
const framesOnly = process.argv[2] === 'frames';

(async () => {
    download();
    const browser = await launch();
    try {
        const runs = [];
        for (let run = 1; run <= (framesOnly ? 0 : 3); run++) {
            // A browser of its own for each run: nothing kept from the run before.
            const server = await serve();
            const fresh = await launch();
            try {
                runs.push(await mobile(fresh, server.url, server));
            } finally {
                await fresh.close();
            }
        }
        const of = (k) => `${median(runs.map((r) => r[k])).toFixed(0)} ms (${runs.map((r) => r[k].toFixed(0)).join(', ')})`;
        if (runs.length > 0) {
            console.log(`phone profile, medians of ${runs.length}: loading screen painted at ${of('paint')}; first visit, first frame at ${of('frameAt')}, `
                + `the loading panel gone ${of('panel')} after it; second visit, first frame at ${of('offlineAt')}`);
        }

        const server = await serve();
        const firsts = [];
        const game = await open(browser, server.url);
        console.log(`navigation to first frame, first visit of a new browser: ${game.firstFrameAt.toFixed(0)} ms`);
        for (let i = 0; i < 5; i++) {
            firsts.push(await game.reload());
        }
        firsts.sort((a, b) => a - b);
        console.log(`navigation to first frame, reloads: median ${firsts[2].toFixed(0)} ms (of ${firsts.map((f) => f.toFixed(0)).join(', ')})`);

        const scenes = fs.readdirSync(scenesDir).filter((f) => f.endsWith('.json') && f !== 'game.json')
            .map((f) => f.slice(0, -5));
        for (const scene of scenes) {
            await game.peek((s) => Module.ccall('playtown_load', null, ['string'], [s]), scene);
            await game.waitForScene(scene);
            await new Promise((r) => setTimeout(r, 1000));
            // Over 2 s: the time from one animation frame to the next (what the screen shows,
            // drawing in the browser's own process included) and the game's work in each.
            const { gaps, work } = await game.peek(() => new Promise((resolve) => {
                const gaps = [];
                const work = [];
                let last = performance.now();
                const end = last + 2000;
                const sample = (now) => {
                    gaps.push(now - last);
                    work.push(Module.playtown.workMs);
                    last = now;
                    if (now < end) {
                        requestAnimationFrame(sample);
                    } else {
                        resolve({ gaps: gaps.slice(1), work });
                    }
                };
                requestAnimationFrame(sample);
            }));
            const stats = (v) => {
                v.sort((a, b) => a - b);
                return `mean ${(v.reduce((a, b) => a + b, 0) / v.length).toFixed(1)} ms, p95 ${v[Math.floor(v.length * 0.95)].toFixed(1)} ms`;
            };
            console.log(`${scene}: frame time ${stats(gaps)}; game work ${stats(work)}`);
        }
        server.stop();
    } finally {
        await browser.close();
    }
})();
