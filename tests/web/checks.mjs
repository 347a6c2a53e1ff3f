// What the page's checks on phones and as an app share: assertions, the
// checks run in order with each one's outcome printed and the last line
// counting them, and the game's own rule, asked of board_rule.
import { execFileSync } from 'node:child_process';

export function assert(condition, message) {
    if (!condition)
        throw new Error(message);
}

export function assertEqual(actual, expected, what) {
    assert(JSON.stringify(actual) === JSON.stringify(expected),
           `${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// What the game's own rule says (board_rule, tests/support), so that no rule is written here again.
export function rule(program, ...args) {
    return execFileSync(program, args, { encoding: 'utf8' }).trim();
}

// Runs the checks whose names hold the word given on the command line, or
// all; returns once every one has run, with the exit code set.
export async function runChecks(checks) {
    const chosen = checks.filter(({ name }) => name.includes(process.argv[2] ?? ''));
    let failed = 0;
    for (const { name, run } of chosen) {
        try {
            await run();
            console.log(`ok - ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAILED - ${name}: ${error.message.split('\n')[0]}`);
        }
    }
    console.log(`${chosen.length - failed} passed, ${failed} failed`);
    process.exitCode = failed ? 1 : 0;
}
