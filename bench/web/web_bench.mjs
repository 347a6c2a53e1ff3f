// Measures the web page in headless Chromium, served as a static host serves
// it (gzip for the texts, ETags): the bytes a player's browser fetches on a
// screen of scale 1 and of scale 2, the manifest and the worker's keeping the
// game's files included, the time to the game's first frame against a static
// page that shows the same background picture (each run in a fresh context,
// the two pages in turn) and to the game's being ready to play, on a first
// visit and on a repeat visit that the worker serves, and the timers running
// before Play; and, beside its own transfer figures, those Lighthouse gives
// on a desktop (scale 1) and on a phone (scale 1.75, which loads the @2x
// pictures), as it counts them.
// Usage: node web_bench.mjs SITE RUNS OUTPUT.json
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { startBrowser } from '../../tests/support/browsers/chromium.mjs';
import { judge } from '../../tests/support/browsers/lighthouse.mjs';
import { serveSite } from '../../tests/support/browsers/test_site.mjs';
import { countTimers } from '../../tests/support/browsers/timers.mjs';

const [site, runs = '40', output] = process.argv.slice(2);

// The game's first frame against the static page's, and its being ready to
// play against its own first frame, as ratios of their medians.
const targets = {
    transferAtScale1: 512 * 1024, transferAtScale2: 1024 * 1024, firstFrameRatio: 1.1, readyRatio: 1.5, timersBeforePlay: 0,
};

// The static page: the background picture as the game's page loads it, and nothing else.
const reference = mkdtempSync(join(tmpdir(), 'quandrel-reference-'));
cpSync(join(site, 'pictures'), join(reference, 'pictures'), { recursive: true });
writeFileSync(join(reference, 'index.html'), `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>Reference</title></head>
<body style="margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center">
<img elementtiming="background" alt="" srcset="pictures/background.webp 1x, pictures/background@2x.webp 2x" src="pictures/background.webp">
</body></html>
`);

const game = await serveSite(site);
const plain = await serveSite(reference);
const browser = await startBrowser();

// Kept in the page from its start: when the background picture's first
// frame was drawn and, on the game's page, when its program hid the loading
// line, that is, when the game became ready to play. The page tells the bench
// on its console once it has what the bench waits for, so that the bench
// runs none of its own scripts in the page while the page loads: waiting for
// an element, as a test does, puts the driver's script into the page, which
// held the program back by some 6 ms.
function watchLoad(measured) {
    const told = () => {
        if (window.frameAt !== undefined && (measured === 'frame' || window.readyAt !== undefined))
            console.debug('quandrel: measured');
    };
    new PerformanceObserver(list => {
        const entry = list.getEntries().find(e => e.identifier === 'background');
        if (entry && window.frameAt === undefined) {
            window.frameAt = entry.renderTime || entry.loadTime;
            told();
        }
    }).observe({ type: 'element', buffered: true });
    new MutationObserver(changes => {
        if (changes.some(change => change.target.id === 'loading' && change.target.hidden) && window.readyAt === undefined) {
            window.readyAt = performance.now();
            told();
        }
    }).observe(document, { subtree: true, attributeFilter: ['hidden'] });
}

// Opens the address in the page and resolves, once the page has told what is
// measured, to the milliseconds from navigation to its first frame and to
// its being ready to play.
async function measuredLoad(page, address, measured) {
    await page.addInitScript(watchLoad, measured);
    const told = page.waitForEvent('console', message => message.text() === 'quandrel: measured');
    await page.goto(address, { waitUntil: 'commit' });
    await told;
    return page.evaluate(() => ({ frame: window.frameAt, ready: window.readyAt ?? null }));
}

// The milliseconds from navigation to the background picture's first frame,
// and, on the game's page, to its being ready to play.
async function firstFrame(address) {
    const context = await browser.newContext();
    const page = await context.newPage();
    const times = await measuredLoad(page, address, address === game.address ? 'ready' : 'frame');
    await context.close();
    return times;
}

// The bytes on the wire, as the server sends them, for a first visit: the
// page until the network is quiet and its worker has kept the game's files.
async function transferred(scale) {
    const sockets = [];
    const watch = socket => sockets.push(socket);
    game.server.on('connection', watch);
    const context = await browser.newContext({ deviceScaleFactor: scale });
    const page = await context.newPage();
    await page.goto(game.address, { waitUntil: 'networkidle' });
    await page.locator('#loading').waitFor({ state: 'hidden' });
    await page.evaluate(() => navigator.serviceWorker.ready);
    await context.close();
    game.server.off('connection', watch);
    return sockets.reduce((bytes, socket) => bytes + socket.bytesWritten, 0);
}

// The milliseconds from navigation to being ready to play on a second visit,
// which the worker serves from the files it kept on the first.
async function repeatVisit() {
    const context = await browser.newContext();
    const first = await context.newPage();
    await first.goto(game.address);
    await first.locator('#loading').waitFor({ state: 'hidden' });
    await first.evaluate(() => navigator.serviceWorker.ready);
    await first.close();
    const page = await context.newPage();
    const { ready } = await measuredLoad(page, game.address, 'ready');
    await context.close();
    return ready;
}

async function timersBeforePlay() {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.addInitScript(countTimers);
    await page.goto(game.address, { waitUntil: 'networkidle' });
    await page.locator('[id="Form1"]').waitFor();
    const live = await page.evaluate(() => window.liveTimers());
    await context.close();
    return live;
}

// The bytes Lighthouse counts for the page in the profile.
async function lighthouseTransfer(profile) {
    const { lhr } = await judge(game.address, profile);
    return lhr.audits['total-byte-weight'].numericValue;
}

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// One warm-up of each, then the two pages in turn, the order swapped each run.
await firstFrame(game.address);
await firstFrame(plain.address);
const frames = { game: [], plain: [] };
const ready = [];
for (let run = 0; run < Number(runs); ++run) {
    const order = run % 2 ? ['plain', 'game'] : ['game', 'plain'];
    for (const which of order) {
        const times = await firstFrame(which === 'game' ? game.address : plain.address);
        frames[which].push(times.frame);
        if (which === 'game')
            ready.push(times.ready);
    }
}

const repeated = [];
for (let run = 0; run < Number(runs); ++run)
    repeated.push(await repeatVisit());

const figures = {
    transferAtScale1: await transferred(1),
    transferAtScale2: await transferred(2),
    firstFrameGame: median(frames.game),
    firstFramePlain: median(frames.plain),
    readyToPlay: median(ready),
    readyToPlayRepeatVisit: median(repeated),
    timersBeforePlay: await timersBeforePlay(),
    runs: Number(runs),
};
figures.firstFrameRatio = figures.firstFrameGame / figures.firstFramePlain;
figures.readyRatio = figures.readyToPlay / figures.firstFrameGame;
figures.lighthouseTransferDesktop = await lighthouseTransfer('desktop');
figures.lighthouseTransferPhone = await lighthouseTransfer('phone');

await browser.close();
game.server.close();
plain.server.close();
rmSync(reference, { recursive: true, force: true });

const kib = bytes => `${(bytes / 1024).toFixed(1)} KiB`;
const met = ok => (ok ? 'met' : 'NOT MET');
console.log(`transferred at scale 1: ${kib(figures.transferAtScale1)} (target ${kib(targets.transferAtScale1)}: ${met(figures.transferAtScale1 <= targets.transferAtScale1)}); ` +
            `Lighthouse on a desktop counts ${kib(figures.lighthouseTransferDesktop)}`);
console.log(`transferred at scale 2: ${kib(figures.transferAtScale2)} (target ${kib(targets.transferAtScale2)}: ${met(figures.transferAtScale2 <= targets.transferAtScale2)}); ` +
            `Lighthouse on a phone (scale 1.75) counts ${kib(figures.lighthouseTransferPhone)}`);
console.log(`first frame: game ${figures.firstFrameGame.toFixed(1)} ms (min ${Math.min(...frames.game).toFixed(1)}, max ${Math.max(...frames.game).toFixed(1)}), ` +
            `static page ${figures.firstFramePlain.toFixed(1)} ms (min ${Math.min(...frames.plain).toFixed(1)}, max ${Math.max(...frames.plain).toFixed(1)}), ` +
            `ratio ${figures.firstFrameRatio.toFixed(2)} (target ${targets.firstFrameRatio}: ${met(figures.firstFrameRatio <= targets.firstFrameRatio)})`);
console.log(`ready to play: ${figures.readyToPlay.toFixed(1)} ms (min ${Math.min(...ready).toFixed(1)}, max ${Math.max(...ready).toFixed(1)}), ` +
            `${figures.readyRatio.toFixed(2)} times the first frame (target ${targets.readyRatio}: ${met(figures.readyRatio <= targets.readyRatio)})`);
console.log(`ready to play on a repeat visit, served by the worker: ${figures.readyToPlayRepeatVisit.toFixed(1)} ms ` +
            `(min ${Math.min(...repeated).toFixed(1)}, max ${Math.max(...repeated).toFixed(1)})`);
console.log(`timers before Play: ${figures.timersBeforePlay} (target 0: ${met(figures.timersBeforePlay === targets.timersBeforePlay)})`);
writeFileSync(output, JSON.stringify({ figures, frames, ready, repeated, targets }, null, 2) + '\n');
