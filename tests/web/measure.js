// Figures of the page in headless chromium, printed, never asserted: the download (raw and
// gzip), navigation to the first frame, and the frame time of every scene once it has settled.
//
//   node tests/web/measure.js      (after bash tools/web)

'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { serve, launch, open, buildDir } = require('./page');

const scenesDir = path.resolve(__dirname, '..', '..', 'scenes');

(async () => {
    let total = 0;
    let totalGzip = 0;
    for (const ext of ['html', 'js', 'wasm', 'data']) {
        const bytes = fs.readFileSync(path.join(buildDir, `playtown.${ext}`));
        const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
        total += bytes.length;
        totalGzip += gzip;
        console.log(`playtown.${ext}: ${(bytes.length / 1e6).toFixed(2)} MB, gzip ${(gzip / 1e6).toFixed(2)} MB`);
    }
    console.log(`download: ${(total / 1e6).toFixed(2)} MB, gzip ${(totalGzip / 1e6).toFixed(2)} MB`);

    const server = await serve();
    const browser = await launch();
    try {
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
            await game.page.evaluate((s) => Module.ccall('playtown_load', null, ['string'], [s]), scene);
            await game.waitForScene(scene);
            await new Promise((r) => setTimeout(r, 1000));
            // Over 2 s: the time from one animation frame to the next (what the screen shows,
            // drawing in the browser's own process included) and the game's work in each.
            const { gaps, work } = await game.page.evaluate(() => new Promise((resolve) => {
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
    } finally {
        await browser.close();
        server.stop();
    }
})();
