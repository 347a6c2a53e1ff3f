// The page's live timers, counted for the web tests and the web benchmark.

// Put into a page before its scripts run (addInitScript, or the test server), this keeps count of
// its timeouts and intervals that are set and have neither run nor been
// cleared: window.liveTimers() tells how many.
export function countTimers() {
    const live = new Set();
    const { setTimeout: set, clearTimeout: clear, setInterval: repeat, clearInterval: stop } = window;
    window.setTimeout = (run, ...rest) => {
        const id = set((...args) => { live.delete(id); run(...args); }, ...rest);
        live.add(id);
        return id;
    };
    window.clearTimeout = id => { live.delete(id); clear(id); };
    window.setInterval = (...args) => { const id = repeat(...args); live.add(id); return id; };
    window.clearInterval = id => { live.delete(id); stop(id); };
    window.liveTimers = () => live.size;
}
