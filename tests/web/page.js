// The game's page in Debian's chromium, headless, as a phone held in landscape would show it:
// the served build, a touch screen, and the game's view points turned into points on the page.

'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const buildDir = process.env.PLAYTOWN_WEB_BUILD || path.join(root, 'build-web');

/// A phone on its side: 844 x 390 CSS pixels, two device pixels each.
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

/// The game's view, in its own pixels (the camera's 1280 x 720, 72 pixels a world unit).
const view = { width: 1280, height: 720, pixelsPerUnit: 72 };
/// The middle of a full-screen advert's close button and of a video's "Watch to the end".
const closeButton = { x: 1190, y: 90 };
const watchButton = { x: 640, y: 555 };

/// Serves the build on a free port; resolves to { url, stop }.
function serve() {
    return new Promise((resolve, reject) => {
        const server = spawn('python3', [path.join(root, 'tools', 'web-build', 'serve.py'), buildDir],
            { stdio: ['ignore', 'pipe', 'inherit'] });
        server.once('error', reject);
        server.stdout.once('data', (line) => resolve({ url: line.toString().trim(), stop: () => server.kill() }));
    });
}

async function launch() {
    const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
        '--autoplay-policy=user-gesture-required'];
    if (process.getuid && process.getuid() === 0) {
        args.push('--no-sandbox'); // chromium refuses to run as root inside its sandbox
    }
    const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), 'playtown-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true, args, userDataDir,
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        fs.rmSync(userDataDir, { recursive: true, force: true });
    };
    return browser;
}

/// Opens the game in a new tab; `problems` collects page errors, failed requests and error
/// responses from then on.
async function open(browser, url) {
    const page = await browser.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`failed request: ${r.url()} ${r.failure()?.errorText}`));
    page.on('response', (r) => {
        if (r.status() >= 400) {
            problems.push(`HTTP ${r.status()}: ${r.url()}`);
        }
    });
    await page.setViewport(phone);
    const touch = await page.createCDPSession();
    const game = new Game(page, touch, problems);
    game.firstFrameAt = await game.reload(url);
    return game;
}

class Game {
    constructor(page, touch, problems) {
        this.page = page;
        this.touch = touch;
        this.problems = problems;
    }

    /// Navigates to URL (or reloads) and waits for the first frame; the milliseconds from the
    /// start of the navigation to it.
    async reload(url) {
        if (url) {
            await this.page.goto(url);
        } else {
            await this.page.reload();
        }
        await this.page.waitForFunction(() => window.Module?.playtown?.frames > 0, { timeout: 20000 });
        return this.page.evaluate(() => Module.playtown.firstFrameAt);
    }

    state() {
        return this.page.evaluate(() => ({ ...Module.playtown }));
    }

    async waitFor(test, what, timeout = 15000) {
        try {
            await this.page.waitForFunction(test, { timeout, polling: 50 });
        } catch (e) {
            throw new Error(`${what}: ${JSON.stringify(await this.state())}`);
        }
    }

    async waitForScene(name) {
        await this.waitFor(`Module.playtown.scene === ${JSON.stringify(name)}`, `scene ${name}`);
    }

    /// What the scenario runner's `print WHAT` prints.
    print(what) {
        return this.page.evaluate((w) => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [w])), what);
    }

    /// The view point of an object's world position.
    async pointOf(objectPath) {
        const o = await this.print(objectPath);
        if (o.missing) {
            throw new Error(`no object ${objectPath}`);
        }
        return { x: view.width / 2 + o.world[0] * view.pixelsPerUnit, y: view.height / 2 - o.world[1] * view.pixelsPerUnit };
    }

    /// A view point as a point on the page: the view is letterboxed in the canvas.
    async onPage(p) {
        const box = await this.page.evaluate(() => {
            const r = document.getElementById('canvas').getBoundingClientRect();
            return { left: r.left, top: r.top, width: r.width, height: r.height };
        });
        const scale = Math.min(box.width / view.width, box.height / view.height);
        return {
            x: box.left + (box.width - view.width * scale) / 2 + p.x * scale,
            y: box.top + (box.height - view.height * scale) / 2 + p.y * scale,
        };
    }

    /// Touch events: one call per change, every finger still down listed (DevTools' rule).
    async fingers(type, points) {
        const touchPoints = [];
        for (const p of points) {
            const at = await this.onPage(p);
            touchPoints.push({ x: at.x, y: at.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 });
        }
        await this.touch.send('Input.dispatchTouchEvent', { type, touchPoints });
    }

    /// Closes every full-screen advert on screen with its close button, as a child would.
    async closeAdverts() {
        for (let n = 0; n < 5 && (await this.state()).advert; n++) {
            await settle();
            await this.tap(closeButton);
            await this.page.evaluate(() => new Promise(requestAnimationFrame));
        }
        assert.equal((await this.state()).advert, '', 'an advert stays on screen');
    }

    async tap(p) {
        await this.fingers('touchStart', [{ ...p, id: 1 }]);
        await this.fingers('touchEnd', []);
    }

    /// Several fingers at once: each goes down at the first point of its path, all move together
    /// through their paths in STEPS steps a frame apart, then all lift.
    async drags(paths, steps = 12) {
        const down = [];
        for (let i = 0; i < paths.length; i++) {
            down.push({ ...paths[i][0], id: i + 1 });
            await this.fingers('touchStart', down);
        }
        for (let s = 1; s <= steps; s++) {
            const at = paths.map((p, i) => ({ ...along(p, s / steps), id: i + 1 }));
            await this.fingers('touchMove', at);
            await this.page.evaluate(() => new Promise(requestAnimationFrame));
        }
        await this.fingers('touchEnd', []);
    }

    /// The page as the screen shows it, with the number of different colours in it.
    async screenshot(file) {
        const png = await this.page.screenshot({ path: file });
        const colours = await this.page.evaluate(async (data) => {
            const img = new Image();
            img.src = `data:image/png;base64,${data}`;
            await img.decode();
            const c = document.createElement('canvas');
            c.width = img.width;
            c.height = img.height;
            const g = c.getContext('2d');
            g.drawImage(img, 0, 0);
            const px = g.getImageData(0, 0, c.width, c.height).data;
            const seen = new Set();
            for (let i = 0; i < px.length && seen.size < 64; i += 4 * 97) {
                seen.add((px[i] << 16) | (px[i + 1] << 8) | px[i + 2]);
            }
            return seen.size;
        }, Buffer.from(png).toString('base64'));
        return colours;
    }
}

/// A full-screen advert takes no press in its first second (a double tap's second tap lands on it).
function settle() {
    return new Promise((r) => setTimeout(r, 1100));
}

/// The point a fraction T of the way along a path of points.
function along(points, t) {
    const n = points.length - 1;
    const at = Math.min(Math.floor(t * n), n - 1);
    const f = t * n - at;
    return { x: points[at].x + (points[at + 1].x - points[at].x) * f, y: points[at].y + (points[at + 1].y - points[at].y) * f };
}

module.exports = { serve, launch, open, buildDir, view, watchButton, settle };
