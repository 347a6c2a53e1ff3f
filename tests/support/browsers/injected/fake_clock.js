// Put into the page before its own scripts by the test server, this stops the
// page's time: Date, performance.now and the timers move only when a test calls
// window.fakeClock.runFor, fastForward or passWithoutTimers, so that a test drives an hour of the
// game's clock in no time and the same way in every browser.
(() => {
    const startDate = Date.now();
    const startNow = performance.now();
    const RealDate = Date;
    let elapsed = 0;
    let nextId = 1;
    const timers = new Map();

    function add(run, delay, args, repeat) {
        const id = nextId++;
        const wait = Math.max(0, Number(delay) || 0);
        timers.set(id, { run, args, wait: repeat ? Math.max(1, wait) : wait, due: elapsed + wait, repeat });
        return id;
    }

    // The timer due first, the earlier set first among those due together.
    function firstDue(until) {
        let first = null;
        for (const [id, timer] of timers)
            if (timer.due <= until && (!first || timer.due < first[1].due))
                first = [id, timer];
        return first;
    }

    function fire([id, timer]) {
        if (timer.repeat)
            timer.due = elapsed + timer.wait;
        else
            timers.delete(id);
        if (typeof timer.run === 'function')
            timer.run(...timer.args);
    }

    window.setTimeout = (run, delay, ...args) => add(run, delay, args, false);
    window.setInterval = (run, delay, ...args) => add(run, delay, args, true);
    window.clearTimeout = window.clearInterval = id => { timers.delete(id); };
    performance.now = () => startNow + elapsed;
    window.Date = class extends RealDate {
        constructor(...args) {
            super(...(args.length ? args : [startDate + elapsed]));
        }
        static now() {
            return startDate + elapsed;
        }
    };

    window.fakeClock = {
        // Runs every timer in order at its own time, as the milliseconds pass.
        runFor(ms) {
            const end = elapsed + ms;
            for (let due = firstDue(end); due; due = firstDue(end)) {
                elapsed = Math.max(elapsed, due[1].due);
                fire(due);
            }
            elapsed = end;
        },
        // Time moves on and no timer runs, as in a tab hidden for so long.
        passWithoutTimers(ms) {
            elapsed += ms;
        },
        // Jumps ahead, as a hidden tab's time does: each timer due by then runs once, late.
        fastForward(ms) {
            elapsed += ms;
            const due = [...timers].filter(([, timer]) => timer.due <= elapsed).sort(([, a], [, b]) => a.due - b.due);
            for (const timer of due)
                fire(timer);
        },
    };
})();
