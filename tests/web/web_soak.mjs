// A soak of the web page in one engine (tests/support/browsers): thousands of random
// pointer events over the whole page, Play, About, Get Out and Start again
// among them, and in Chromium taps too, in batches, with the page's clock
// (a fake one) moved on a random time between batches, and one look at the
// page after each. After every event the
// page records its board, bars, clock, status line and windows; the soak
// checks each record against what the game's state says (the bar over the
// line the pointer is on, a window gone once clicked), shifts and wins by the
// game's own rule (board_rule), and that no error reached the console. In
// Chromium the JavaScript heap, after a garbage collection, grows less than
// a mebibyte from the first batch to the last.
// Usage: [QUANDREL_SOAK_SEED=N] node web_soak.mjs ENGINE   (the seed is printed, and replays a run)
import { execFileSync } from 'node:child_process';
import { startEngine } from '../support/browsers/engines.mjs';
import { serveSite } from '../support/browsers/test_site.mjs';
import { assert, assertEqual, endTest, required } from '../support/browser.mjs';
import { GamePage } from './game_page.mjs';
import { recordStates } from './page_states.mjs';

const [engineName] = process.argv.slice(2);
const seedText = process.env.QUANDREL_SOAK_SEED;
const site = required('QUANDREL_WEB_SITE');
const programName = required('QUANDREL_NAME');
const boardRule = required('QUANDREL_BOARD_RULE');

const eventsIn = { chromium: 10000, firefox: 2000, webkit: 2000 };
// Events sent at once, and the most time the clock moves on between batches, in ms.
const batchEvents = 50;
const mostClockStep = 3000;
const allowedHeapGrowth = 1024 * 1024;
const viewport = { width: 800, height: 600 };
const playing = 'Crack it !!!';
const atStart = '00:00:00';
// The main button, as the DOM numbers a mouse event's buttons.
const leftButton = 0;

// A small seeded generator (mulberry32), so that a seed replays a run.
function generator(seed) {
    let state = seed >>> 0;
    return () => {
        state = (state + 0x6d2b79f5) >>> 0;
        let t = state;
        t = Math.imul(t ^ (t >>> 15), t | 1);
        t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
        return ((t ^ (t >>> 14)) >>> 0) / 2 ** 32;
    };
}

const seed = seedText ? Number(seedText) : Math.floor(Math.random() * 2 ** 32);
const random = generator(seed);
const below = n => Math.floor(random() * n);
console.log(`${engineName}: seed ${seed} (repeat with QUANDREL_SOAK_SEED=${seed})`);

// What the game's own rule says, each question asked once.
const answers = new Map();
function rule(...args) {
    const key = args.join(' ');
    if (!answers.has(key)) {
        let answer;
        try {
            answer = execFileSync(boardRule, args, { encoding: 'utf8' }).trim();
        } catch (failure) {
            answer = failure.status;
        }
        answers.set(key, answer);
    }
    return answers.get(key);
}
const won = board => rule('won', board) === '';

function clockText(ms) {
    const seconds = Math.floor(ms / 1000);
    return [seconds / 3600, (seconds / 60) % 60, seconds % 60].map(n => `${Math.floor(n)}`.padStart(2, '0')).join(':');
}

// --- Random events ------------------------------------------------------------

// Where the events go: mostly the tiles and the buttons, and anywhere on the page.
const targets = [
    ...[...Array(9)].map((_, i) => [`box(${i + 1})`, 5]),
    ['Command1', 4], ['Command2', 2], ['Command3', 1], ['again', 2], ['frmAbout', 2], ['Form2', 2], [null, 6],
];
const totalWeight = targets.reduce((sum, [, weight]) => sum + weight, 0);

function pickTarget(boxes) {
    let n = below(totalWeight);
    const [name] = targets.find(([, weight]) => (n -= weight) < 0);
    const box = name && boxes[name];
    if (!box)
        return [below(viewport.width), below(viewport.height)];
    return [box.x + 1 + below(box.width - 2), box.y + 1 + below(box.height - 2)];
}

// One gesture of at most `room` events: a move, a left or right click there,
// or (with a finger) a tap.
function gesture(boxes, withTaps, room) {
    const at = pickTarget(boxes);
    const kind = below(withTaps ? 10 : 9);
    if (kind === 9)
        return { tap: at, events: 1 };
    if (kind < 3 || room < 3)
        return { steps: [{ move: at }], events: 1 };
    const button = kind < 7 ? 'left' : 'right';
    return { steps: [{ move: at }, { down: button }, { up: button }], events: 3 };
}

async function send(page, gestures) {
    let steps = [];
    for (const one of gestures) {
        if (one.steps) {
            steps.push(...one.steps);
            continue;
        }
        await page.pointer(steps);
        steps = [];
        await page.tap(...one.tap);
    }
    await page.pointer(steps);
}

// --- The game's state, as the soak follows it ---------------------------------

const tileNumber = target => Number(/^box\((\d)\)$/.exec(target ?? '')?.[1] ?? 0);

// A left press on a tile while a game runs shifts the selected line.
function shifts(state, record) {
    return state.running && record.event === 'mousedown' && record.button === leftButton && tileNumber(record.target) > 0;
}

// The line of the mode that the tile is in, of a board three tiles a side.
function lineOf(mode, tile) {
    return mode === 'row' ? Math.ceil(tile / 3) : (tile - 1) % 3 + 1;
}

// Checks each record against the state before it, and moves the state on.
function follow(state, record) {
    const what = `after ${record.event} on ${record.target}`;
    const before = state.last;
    if (record.event === 'click' && record.target === 'Command1' && state.shown) {
        // The clock keeps its last time until the game's first tick.
        assertEqual([record.status, record.clock], [playing, before.clock], `the status line and clock ${what}`);
        Object.assign(state, { running: true, since: state.now, kept: before.clock });
        ++state.seen.plays;
    } else if (record.event === 'click' && record.target === 'again') {
        assertEqual([record.status, record.clock, record.ended], [`Welcome to ${programName}`, atStart, false],
                    `the status line, clock and end ${what}`);
        state.running = false;
        ++state.seen.restarts;
    } else if (shifts(state, record)) {
        // A shift may leave the board as it was, where the line is of one
        // picture, and still win: a deal can come out won.
        const [mode, line] = before.bar;
        assertEqual(record.board, rule('shift', mode, `${line}`, before.board), `the board ${what} on ${mode} ${line}`);
        ++state.seen.shifts;
        if (won(record.board)) {
            assert(record.windows.includes('Form2'), `no win window once the board is won: ${record.board}`);
            state.running = false;
            ++state.seen.wins;
        } else {
            assertEqual(record.status, before.status, `the status line ${what}`);
        }
    } else {
        assertEqual(record.board, before.board, `the board ${what}, with no left press on a tile in a game`);
        assertEqual(record.status, before.status, `the status line ${what}`);
    }
    // In a game the bar follows the pointer to the line of the tile it is over.
    if (state.running && record.event === 'mousemove' && tileNumber(record.target) > 0) {
        const [mode] = before.bar;
        assertEqual(record.bar, [mode, lineOf(mode, tileNumber(record.target))], `the bar ${what}`);
        ++state.seen['moves over tiles'];
    }
    if (record.event === 'click' && ['Form2', 'frmAbout'].includes(record.target)) {
        assert(!record.windows.includes(record.target), `the window still open ${what}`);
        ++state.seen['windows clicked shut'];
    }
    if (record.target === 'Command3' && record.event === 'click' && state.shown) {
        assert(record.ended, `the game did not end ${what}`);
        state.running = false;
        ++state.seen.endings;
    }
    if (state.running)
        assertEqual(record.clock, state.now - state.since < 1000 ? state.kept : clockText(state.now - state.since),
                    `the clock ${what}`);
    else if (!(record.event === 'click' && record.target === 'again'))
        assertEqual(record.clock, before.clock, `the clock ${what}, with no game running`);
    state.shown = !record.ended;
    state.last = record;
}

// --- The run ----------------------------------------------------------------------

const served = await serveSite(site);
const engine = await startEngine(engineName);
const withTaps = !engine.cannot.touch && engineName === 'chromium';
const page = await engine.newPage({ ...viewport, touch: withTaps });
const game = new GamePage(page, rule);
await game.open(served.pageWith('fake_clock'));
await page.evaluate(recordStates);
const heap = engine.cannot.devtools ? null : await page.context.newCDPSession(page.native);

async function heapUsed() {
    await heap.send('HeapProfiler.collectGarbage');
    return (await heap.send('Runtime.getHeapUsage')).usedSize;
}

const state = {
    running: false, shown: true, now: 0, since: 0, last: await page.evaluate(() => window.pageState()),
    seen: { plays: 0, shifts: 0, wins: 0, endings: 0, restarts: 0, 'moves over tiles': 0, 'windows clicked shut': 0 },
};
let sent = 0;
let heapAtStart = null;
try {
    let boxes = await page.evaluate(() => window.controlBoxes());
    while (sent < eventsIn[engineName]) {
        const gestures = [];
        for (let n = 0; n < batchEvents && sent < eventsIn[engineName]; n += gestures.at(-1).events) {
            gestures.push(gesture(boxes, withTaps, eventsIn[engineName] - sent));
            sent += gestures.at(-1).events;
        }
        await send(page, gestures);
        const step = below(mostClockStep);
        const after = await page.evaluate(step => window.afterBatch(step), step);
        for (const record of after.records)
            follow(state, record);
        state.now += step;
        follow(state, { ...after.clocked, event: 'time', target: `${step} ms` });
        assertEqual(after.errors, [], 'errors in the page');
        boxes = after.boxes;
        if (heap && heapAtStart === null)
            heapAtStart = await heapUsed();
    }
    if (heap) {
        const growth = (await heapUsed()) - heapAtStart;
        console.log(`    the JavaScript heap grew ${growth} bytes`);
        assert(growth < allowedHeapGrowth, `the heap grew ${growth} bytes`);
    } else {
        console.log(`    heap growth skipped: ${engine.cannot.devtools}`);
    }
    console.log(`    ${Object.entries(state.seen).map(([what, n]) => `${n} ${what}`).join(', ')}`);
    console.log(`ok - ${sent} random pointer events in ${engineName}, seed ${seed}`);
} catch (error) {
    console.log(`FAILED - after ${sent} random pointer events in ${engineName}, seed ${seed}: ${error.message}`);
    process.exitCode = 1;
}
await endTest(() => engine.close(), () => served.server.close());
