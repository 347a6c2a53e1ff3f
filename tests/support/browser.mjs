// What the tests in the browsers need beside the page and the engines
// (tools/browsers): the values the build hands them, and the windows' facts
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
