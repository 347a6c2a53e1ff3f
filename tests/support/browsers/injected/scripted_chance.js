// Put into the page before its own scripts by the test server, this lets a
// test choose the game's chance, as fake_clock lets it choose the time: the
// page's program draws through Math.random, which hands out the draws queued
// by window.scriptedChance.deal first, then the browser's own.
(() => {
    const own = Math.random;
    const queued = [];
    window.scriptedChance = {
        deal(draws) {
            queued.push(...draws);
        },
    };
    Math.random = () => (queued.length > 0 ? queued.shift() : own());
})();
