// The game's page in Debian's chromium, headless, as a phone held in landscape would show it:
// the served site, a touch screen, and the game's view points turned into points on the page.
// Gestures are real touch input (DevTools' Input.dispatchTouchEvent); the page is read through
// DevTools' Runtime.evaluate without a user gesture, so reading it never lets sound start.

'use strict';

const assert = require('node:assert/strict');
const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

const root = path.resolve(__dirname, '..', '..');
const buildDir = process.env.PLAYTOWN_WEB_BUILD || path.join(root, 'build-web');
const siteDir = path.join(buildDir, 'site');

/// A phone on its side: 844 x 390 CSS pixels, two device pixels each.
const phone = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true };

/// The game's view, in its own pixels (the camera's 1280 x 720, 72 pixels a world unit).
const view = { width: 1280, height: 720, pixelsPerUnit: 72 };
/// The middle of a full-screen advert's close button and of a video's "Watch to the end".
const closeButton = { x: 1190, y: 90 };
const watchButton = { x: 640, y: 555 };

/// Serves the site (or the copy of it in DIR) on a free port; resolves to { url, stop }.
function serve(dir = siteDir) {
    return new Promise((resolve, reject) => {
        const server = spawn('python3', [path.join(root, 'tools', 'web-build', 'serve.py'), dir],
            { stdio: ['ignore', 'pipe', 'inherit'] });
        server.once('error', reject);
        server.stdout.once('data', (line) => resolve({ url: line.toString().trim(), stop: () => server.kill() }));
    });
}

/// The server of the site every test file shares, one for the whole run (tests/web/run.js starts
/// it and passes its address in PLAYTOWN_WEB_URL); a file run on its own starts one for itself,
/// stopped when it exits. Resolves to { url, stop }, where stop leaves the shared server running:
/// a test that needs the server gone starts its own with `serve()`.
let sharedServer = null;
function shared() {
    if (!sharedServer) {
        sharedServer = process.env.PLAYTOWN_WEB_URL
            ? Promise.resolve({ url: process.env.PLAYTOWN_WEB_URL })
            : serve().then((s) => {
                process.once('exit', s.stop);
                return s;
            });
    }
    return sharedServer.then(({ url }) => ({ url, stop: () => {} }));
}

async function launch() {
    // No flag about autoplay: sound starts as the browser allows it, after a gesture.
    const args = ['--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'];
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

/// Opens the game in a new tab (of CONTEXT, a browser or one of its contexts); `problems`
/// collects page errors, failed requests and error responses from then on, `console` the lines
/// the page writes.
async function open(context, url, { wait = true } = {}) {
    const page = await context.newPage();
    const problems = [];
    const console = [];
    page.on('pageerror', (e) => problems.push(`page error: ${e.message}`));
    page.on('requestfailed', (r) => problems.push(`failed request: ${r.url()} ${r.failure()?.errorText}`));
    page.on('response', (r) => {
        if (r.status() >= 400) {
            problems.push(`HTTP ${r.status()}: ${r.url()}`);
        }
    });
    page.on('console', (m) => console.push(m.text()));
    await page.setViewport(phone);
    const cdp = await page.createCDPSession();
    const game = new Game(page, cdp, problems, console);
    if (wait) {
        game.firstFrameAt = await game.reload(url);
    } else if (url) {
        await page.goto(url, { waitUntil: 'commit' });
    }
    return game;
}

class Game {
    constructor(page, cdp, problems, console) {
        this.page = page;
        this.cdp = cdp;
        this.problems = problems;
        this.console = console;
    }

    /// Navigates to URL (or reloads) and waits for the first frame; the milliseconds from the
    /// start of the navigation to it.
    async reload(url) {
        if (url) {
            await this.page.goto(url);
        } else {
            await this.page.reload();
        }
        await this.waitFor(() => window.Module?.playtown?.firstFrameAt !== undefined, 'the first frame', 30000);
        return this.peek(() => Module.playtown.firstFrameAt);
    }

    /// The value of FN(...ARGS) in the page (FN a function or an expression), read without a
    /// user gesture.
    async peek(fn, ...args) {
        const expression = typeof fn === 'function' ? `(${fn})(...${JSON.stringify(args)})` : String(fn);
        const r = await this.cdp.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
        if (r.exceptionDetails) {
            throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ?? r.exceptionDetails.text}`);
        }
        return r.result.value;
    }

    state() {
        return this.peek(() => ({ ...Module.playtown }));
    }

    /// Waits till TEST holds; the time allowed is wide, as a busy machine may run the page at a
    /// few frames a second.
    async waitFor(test, what, timeout = 45000) {
        const end = Date.now() + timeout;
        for (;;) {
            try {
                if (await this.peek(test)) {
                    return;
                }
            } catch (e) {
                // not there yet (the page is loading)
            }
            if (Date.now() > end) {
                let state = null;
                try {
                    state = await this.state();
                } catch (e) {
                    state = String(e);
                }
                throw new Error(`${what}: ${JSON.stringify(state)}`);
            }
            await new Promise((r) => setTimeout(r, 50));
        }
    }

    /// One animation frame of the page (none runs while it is hidden).
    frame() {
        return this.peek('new Promise(requestAnimationFrame)');
    }

    async waitForScene(name) {
        await this.waitFor(`Module.playtown.scene === ${JSON.stringify(name)}`, `scene ${name}`);
    }

    /// What the scenario runner's `print WHAT` prints.
    print(what) {
        return this.peek((w) => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [w])), what);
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
        const box = await this.peek(() => {
            const r = document.getElementById('canvas').getBoundingClientRect();
            return { left: r.left, top: r.top, width: r.width, height: r.height };
        });
        const scale = Math.min(box.width / view.width, box.height / view.height);
        return {
            x: box.left + (box.width - view.width * scale) / 2 + p.x * scale,
            y: box.top + (box.height - view.height * scale) / 2 + p.y * scale,
        };
    }

    /// A tap at a point of the page itself (CSS pixels), wherever the view is.
    async tapPage(at) {
        await this.cdp.send('Input.dispatchTouchEvent',
            { type: 'touchStart', touchPoints: [{ x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
        await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    /// Touch events: one call per change, every finger still down listed (DevTools' rule).
    async fingers(type, points) {
        const touchPoints = [];
        for (const p of points) {
            const at = await this.onPage(p);
            touchPoints.push({ x: at.x, y: at.y, id: p.id, radiusX: 4, radiusY: 4, force: 1 });
        }
        await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
    }

    /// Closes every full-screen advert on screen with its close button, as a child would.
    async closeAdverts() {
        for (let n = 0; n < 5 && (await this.state()).advert; n++) {
            await this.settle();
            await this.tap(closeButton);
            await this.frame();
        }
        assert.equal((await this.state()).advert, '', 'an advert stays on screen');
    }

    /// Till the full-screen advert on screen takes presses: not in its first second of the game's
    /// time (a double tap's second tap lands on it), which a busy machine makes longer.
    settle() {
        return this.waitFor('Module.playtown.advert === "" || Module.playtown.advertSettled', 'the advert takes presses');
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
            await this.frame();
        }
        await this.fingers('touchEnd', []);
    }

    /// The page as the screen shows it, with the number of different colours in it.
    async screenshot(file) {
        const png = await this.page.screenshot({ path: file });
        const colours = await this.peek(async (data) => {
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

/// The point a fraction T of the way along a path of points.
function along(points, t) {
    const n = points.length - 1;
    const at = Math.min(Math.floor(t * n), n - 1);
    const f = t * n - at;
    return { x: points[at].x + (points[at + 1].x - points[at].x) * f, y: points[at].y + (points[at + 1].y - points[at].y) * f };
}

module.exports = { serve, shared, launch, open, buildDir, siteDir, phone, view, watchButton, closeButton };
