// The game's places on the page, with real touches as a child's fingers: a kid put on the resort's
// weight machine, in its scanner or on its trampoline comes up again at a touch on his picture; a
// toy put in a seated kid's hand comes back at a touch, and let go on the floor it rests there in
// view; a spray can held still just below its picture paints nothing, and held over it stays
// under the finger and paints it as it is rubbed; the browser's back closes an open list, then the
// places panel, and with nothing open it leaves the game where it is; the map button and the
// panel's close button sound.

'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const path = require('node:path');
const { shared, launch, open, buildDir, view } = require('./page');

let server;
let browser;
let game;

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

before(async () => {
    server = await shared();
    browser = await launch();
    game = await open(browser, server.url);
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['loading panel']))
        .activeInScene === false, 'the loading panel hides');
    await game.closeAdverts();
});

after(async () => {
    await browser?.close();
    server?.stop();
});

/// Scene NAME, with the adverts that greet it closed (the resort asks for one a second after it
/// is reached). The way there through the map is the game test's.
async function goTo(name) {
    await game.peek((s) => Module.ccall('playtown_load', null, ['string'], [s]), name);
    await game.waitForScene(name);
    await pause(1800);
    await game.closeAdverts();
}

async function parentOf(what) {
    return (await game.print(what)).parent;
}

/// A finger goes down at AT, moves past the drag threshold and stays: what WHO's parent is then
/// and where WHO is on the view. The finger stays down.
async function pressAndHold(who, at) {
    await game.fingers('touchStart', [{ ...at, id: 1 }]);
    await game.frame();
    for (let s = 1; s <= 4; s++) {
        await game.fingers('touchMove', [{ x: at.x, y: at.y - 5 * s, id: 1 }]);
        await game.frame();
    }
    await game.frame();
    return { parent: await parentOf(who), at: await game.pointOf(who), finger: { x: at.x, y: at.y - 20 } };
}

/// The held finger carries what it holds from FROM to TO, in STEPS moves a frame apart.
async function carry(from, to, steps = 10) {
    for (let s = 1; s <= steps; s++) {
        await game.fingers('touchMove', [{ x: from.x + (to.x - from.x) * s / steps, y: from.y + (to.y - from.y) * s / steps, id: 1 }]);
        await game.frame();
    }
}

/// The held finger carries what it holds from FROM to TO and lifts there.
async function carryTo(from, to, steps = 10) {
    await carry(from, to, steps);
    await game.fingers('touchEnd', []);
    await game.frame();
}

/// Opens the boys' list and drags boy WHO from it to AT, where he is let go.
async function dropBoy(who, at) {
    await game.closeAdverts();
    await game.tap(await game.pointOf('boys'));
    await game.waitFor(`JSON.parse(Module.ccall('playtown_print', 'string', ['string'], [${JSON.stringify(who)}])).world[1] < 4`,
        'the boys list opens', 15000);
    await pause(500); // till the list stands still
    const from = await game.pointOf(who);
    await game.drags([[from, { x: (from.x + at.x) / 2, y: from.y + 120 }, at]]);
    await pause(1500);
}

const near = (a, b, px) => Math.hypot(a.x - b.x, a.y - b.y) <= px;

test('in the resort a kid on the weight machine, in the scanner or on the trampoline comes up again at a touch on his picture', async () => {
    await goTo('Selection 1');
    const places = [
        { boy: 'Boy1', place: 'weight machine', at: 'Canvas/Room/weight machine', above: 100 },
        { boy: 'Boy2', place: 'scaner', at: 'Canvas/Room/scaner', above: 0 },
        { boy: 'Boy3', place: 'jump', at: 'Canvas/Room/trampoline/jumper/jump', above: 0 },
    ];
    for (const p of places) {
        const at = await game.pointOf(p.at);
        await dropBoy(p.boy, { x: at.x, y: at.y - p.above });
        assert.equal(await parentOf(p.boy), p.place, `${p.boy} let go on ${p.place}`);
    }
    await game.screenshot(path.join(buildDir, 'test-resort-seated.png'));
    // The building's deck is drawn behind the machine and the scanner: the seated boy takes the
    // touch, at his middle and out towards his head and feet, and stays under the finger.
    for (const p of places) {
        for (const [dx, dy] of [[0, 0], [-12, -30], [12, 30]]) {
            await game.closeAdverts();
            const seated = await game.pointOf(p.boy);
            const held = await pressAndHold(p.boy, { x: seated.x + dx, y: seated.y + dy });
            assert.equal(held.parent, 'Parent', `${p.boy} on ${p.place} touched at ${dx},${dy}: not picked up`);
            assert.ok(near(held.at, held.finger, 12), `${p.boy} held at ${JSON.stringify(held.at)}, the finger at ${JSON.stringify(held.finger)}`);
            // Put back where he sat: let go over the place again.
            const place = await game.pointOf(p.at);
            await carryTo(held.finger, { x: place.x, y: place.y - p.above });
            await pause(1200);
            assert.equal(await parentOf(p.boy), p.place, `${p.boy} let go on ${p.place} again`);
        }
    }
    assert.deepEqual(game.problems, []);
});

test('a toy in a seated kid\'s hand comes back at a touch, and let go on the floor rests there in view', async () => {
    await goTo('house');
    const sofa = await game.pointOf('Canvas/Room/chair1');
    await dropBoy('Boy1', { x: sofa.x, y: sofa.y - 60 });
    assert.equal(await parentOf('Boy1'), 'chair1');
    const hand = await game.pointOf('Boy1/handcol1');
    const duck = await game.pointOf('duck');
    await game.drags([[duck, { x: duck.x, y: duck.y + 60 }, { x: hand.x, y: hand.y - 10 }]]);
    await pause(1000);
    assert.equal(await parentOf('duck'), 'handcol1', 'the duck is in his hand');
    // A touch on the duck in his hand takes it (not the boy); carried low onto the drawn floor and
    // let go there, it comes to rest on the floor, in view.
    const held = await pressAndHold('duck', await game.pointOf('duck'));
    assert.equal(held.parent, 'Carry');
    assert.equal(await parentOf('Boy1'), 'chair1');
    await carryTo(held.finger, { x: 640, y: 700 });
    await pause(4000);
    const rest = await game.pointOf('duck');
    assert.equal(await parentOf('duck'), 'Props');
    assert.ok(rest.x > 0 && rest.x < view.width && rest.y > 545 && rest.y < view.height, `the duck rests at ${JSON.stringify(rest)}`);
    await pause(1000);
    assert.deepEqual(await game.pointOf('duck'), rest, 'the duck lies still');
    // and it comes up again at a touch where it lies
    const again = await pressAndHold('duck', rest);
    assert.equal(again.parent, 'Carry');
    await carryTo(again.finger, again.finger, 1);
    assert.deepEqual(game.problems, []);
});

test('a spray can held over its picture stays under the finger and paints it as it is rubbed', async () => {
    await goTo('PlayArea');
    const alpha = async () => (await game.print('paint1')).image.color[3];
    assert.equal(await alpha(), 0);
    const can = await game.pointOf('spry1');
    const picture = await game.pointOf('paint1');
    // Lifted and carried straight up to just below the picture, its foot in the picture below:
    // held still there it paints nothing (the scenery does not push it up into the picture).
    const held = await pressAndHold('spry1', can);
    assert.ok(near(held.at, held.finger, 4), 'the can is lifted under the finger');
    const below = { x: held.finger.x, y: picture.y + 95 };
    await carry(held.finger, below);
    await pause(800);
    assert.equal(await alpha(), 0, 'held still below the picture, the can paints nothing');
    // Then brought in from the side of the picture at its height.
    const beside = { x: picture.x - 200, y: picture.y };
    await carry(below, beside);
    const start = await alpha();
    let finger = beside;
    for (let x = beside.x; x <= picture.x; x += 10) {
        finger = { x, y: picture.y };
        await game.fingers('touchMove', [{ ...finger, id: 1 }]);
        await game.frame();
    }
    await pause(300);
    assert.ok(near(await game.pointOf('spry1'), finger, 4), 'the can stays under the finger over the picture');
    const reached = await alpha();
    // Held still over it, it paints no more.
    await pause(800);
    assert.equal(await alpha(), reached, 'held still, the can paints no more');
    // Rubbed to and fro over it, it paints the picture in.
    for (let n = 0; n < 12; n++) {
        for (const dx of [-24, 24]) {
            finger = { x: picture.x + dx, y: picture.y };
            await game.fingers('touchMove', [{ ...finger, id: 1 }]);
            await game.frame();
            await game.frame();
        }
    }
    await pause(200);
    assert.ok(near(await game.pointOf('spry1'), finger, 4), 'the can stays under the rubbing finger');
    assert.ok(await alpha() > reached + 0.3, `rubbing paints: ${start} -> ${reached} -> ${await alpha()}`);
    await game.screenshot(path.join(buildDir, 'test-painted.png'));
    await game.fingers('touchEnd', []);
    assert.deepEqual(game.problems, []);
});

test('the browser\'s back closes an open list, then the places panel; with nothing open the game stays', async () => {
    await goTo('house');
    const url = await game.peek('location.href');
    const sounds = async () => (await game.print('SoundManager')).audio.oneShots;
    const back = async () => {
        await game.peek('history.back()');
        await pause(400);
        await game.frame();
    };
    const shown = async (what) => (await game.print(what)).activeInScene;

    await game.tap(await game.pointOf('boys'));
    await game.waitFor(() => JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['Canvas/Menu/back'])).activeInScene,
        'the boys list opens');
    await back();
    await game.waitFor(() => !JSON.parse(Module.ccall('playtown_print', 'string', ['string'], ['Canvas/Menu/back'])).activeInScene,
        'back closes the list');

    let heard = await sounds();
    await game.tap(await game.pointOf('Canvas/Menu/Button')); // the map button
    await game.frame();
    assert.equal(await shown('Canvas/Menu/grid'), true, 'the places panel opens');
    assert.ok(await sounds() > heard, 'the map button sounds');
    await back();
    assert.equal(await shown('Canvas/Menu/grid'), false, 'back closes the places panel');

    // With nothing open, back does nothing: the same page, the same scene.
    await back();
    await back();
    assert.equal(await game.peek('location.href'), url);
    assert.equal((await game.state()).scene, 'house');
    assert.equal(await shown('Canvas/Menu/grid'), false);

    // The panel opens again at one press, and its close button sounds as it closes it.
    await game.tap(await game.pointOf('Canvas/Menu/Button'));
    await game.frame();
    assert.equal(await shown('Canvas/Menu/grid'), true);
    heard = await sounds();
    await game.tap({ x: 1072, y: 248 }); // the panel's close button
    await game.frame();
    assert.equal(await shown('Canvas/Menu/grid'), false);
    assert.ok(await sounds() > heard, 'the close button sounds');
    assert.equal(await game.peek(() => Module.SDL2.audioContext.state), 'running');
    assert.deepEqual(game.problems, []);
});
