// What the tests in the browsers need beside the page and the engines
// (tests/support/browsers): the values the build hands them, and the windows' facts
// as the Linux build tells them.
import { execFileSync } from 'node:child_process';

// The facts window_facts prints, by name.
export function windowFacts(program) {
    const facts = new Map();
    const output = execFileSync(program, { env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' }, encoding: 'utf8' });
    for (const line of output.split('\n')) {
        const space = line.indexOf(' ');
        if (space > 0)
            facts.set(line.slice(0, space), line.slice(space + 1));
    }
    return facts;
}

export function required(name) {
    const value = process.env[name];
    if (!value)
        throw new Error(`${name} is not set: the build sets it (ctest --preset test -L web)`);
    return value;
}

export function assert(condition, message) {
    if (!condition)
        throw new Error(message);
}

export function assertEqual(actual, expected, what) {
    assert(JSON.stringify(actual) === JSON.stringify(expected),
           `${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// What the game's own rule says (board_rule), so that no rule is written in a
// test again.
export function askBoardRule(boardRule, ...args) {
    return execFileSync(boardRule, args, { encoding: 'utf8' }).trim();
}

// Runs the checks whose names hold the word, in order, and prints each one's
// outcome: "skipped" and why where the engine cannot do what a check needs
// (its `needs`, looked up in `cannot`). The last line counts them, after the
// label; the exit code tells whether any failed.
export async function runChecks(checks, { word = '', cannot = {}, label = '' } = {}) {
    const chosen = checks.filter(({ name }) => name.includes(word));
    let failed = 0;
    let skipped = 0;
    for (const { name, run, needs = [] } of chosen) {
        const why = needs.map(need => cannot[need]).find(Boolean);
        if (why) {
            ++skipped;
            console.log(`skipped - ${name}: ${why}`);
            continue;
        }
        try {
            await run();
            console.log(`ok - ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAILED - ${name}: ${error.message.split('\n')[0]}`);
        }
    }
    console.log(`${label}${chosen.length - failed - skipped} passed, ${skipped} skipped, ${failed} failed`);
    process.exitCode = failed ? 1 : 0;
}

// How long closing a browser or a server may take, in ms, on a busy machine.
const closeLimit = 30000;

// Ends the test once its checks have run, passed or failed: runs each closer
// (of the browser, the server), each within closeLimit, and leaves at once,
// so that a page a failed check left open, or a connection the browser keeps,
// cannot hold the test until its time runs out. A closer that fails or takes
// too long fails the test.
export async function endTest(...closers) {
    for (const close of closers) {
        let timer;
        const late = new Promise((_, reject) => {
            timer = setTimeout(() => reject(new Error(`not closed within ${closeLimit} ms`)), closeLimit);
        });
        try {
            await Promise.race([close(), late]);
        } catch (error) {
            console.log(`FAILED - closing: ${error.message}`);
            process.exitCode = 1;
        } finally {
            clearTimeout(timer);
        }
    }
    process.exit();
}
