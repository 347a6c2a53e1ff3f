// The served page as an app, in Debian's Chromium driven by Playwright: its
// loading line and compiling behind a compressing server; its manifest and
// icons, and no installability error; its worker, which keeps the game's own
// files and nothing else under the build's name, so that a second visit
// plays with the network cut off and a new build's files replace the old;
// and, with all that, nothing sent elsewhere and nothing stored but those files.
// Usage: node web_app.mjs [WORD]   (only the checks whose names hold the word)
// The build gives the folder it needs in the environment.
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { startBrowser, startWithProfile } from '../support/browsers/chromium.mjs';
import { serveSite } from '../support/browsers/test_site.mjs';
import { assert, assertEqual, endTest, required, runChecks } from '../support/browser.mjs';

const site = required('QUANDREL_WEB_SITE');
if (!existsSync(join(site, 'index.html')))
    throw new Error(`no page in ${site}: scripts/web builds it (scripts/test does so before these tests)`);
const programName = required('QUANDREL_NAME');
const writeWorker = fileURLToPath(new URL('../../web/generators/write_worker.mjs', import.meta.url));

const second = 1000;
// How long a new build's worker may take to take over, in ms, and how often it is looked for.
const takeOverLimit = 60 * second;
const takeOverStep = 50;
// The safe zone of a maskable icon: the circle every mask leaves whole, its
// radius this proportion of the icon's side.
const safeRadius = 0.4;
// The sizes a home screen asks for.
const iconSizes = [192, 512];

const byId = id => `[id="${id}"]`;

const { server, address, requests } = await serveSite(site);
const browser = await startBrowser();

async function opened(page, at = address) {
    await page.goto(at);
    await page.locator('#loading').waitFor({ state: 'hidden' });
}

// The page opened once, its worker running with the game's files kept.
async function visited(context, at = address) {
    const page = await context.newPage();
    page.setDefaultTimeout(10 * second);
    await opened(page, at);
    await page.evaluate(() => navigator.serviceWorker.ready);
    return page;
}

// The caches' names, and each one's addresses, as paths.
function cachedFiles(page) {
    return page.evaluate(async () => {
        const kept = {};
        for (const name of await caches.keys())
            kept[name] = (await (await caches.open(name)).keys()).map(request => new URL(request.url).pathname).sort();
        return kept;
    });
}

function filesUnder(folder) {
    return readdirSync(folder, { recursive: true, withFileTypes: true })
        .filter(entry => entry.isFile())
        .map(entry => relative(folder, join(entry.parentPath ?? entry.path, entry.name)));
}

// The cache's name that the built worker carries.
function cacheNameIn(folder) {
    return readFileSync(join(folder, 'sw.js'), 'utf8').match(/const cacheName = '([^']+)'/)[1];
}

// The board as text, to see that a click changed it.
function board(page) {
    return page.evaluate(() => [...document.querySelectorAll('.tile')].map(tile => tile.getAttribute('aria-description')).join());
}

// A left click shifts the row under the pointer, and a row of one picture looks
// the same shifted: the rows are clicked in turn until the board changes, or
// the game is won, which a dealt board of three such rows is at the first click.
async function playsAClick(page) {
    await page.locator(byId('Command1')).click();
    const dealt = await board(page);
    for (const firstTileOfRow of [1, 4, 7]) {
        const tile = page.locator(byId(`box(${firstTileOfRow})`));
        await tile.hover();
        await tile.click();
        if (await board(page) !== dealt || (await page.locator(byId('Form2')).count()) === 1)
            return;
    }
    throw new Error('no click changed the board');
}

const checks = [];
function check(name, run) {
    checks.push({ name, run });
}

// A server that sends the program compressed, as the type given, its first
// half at once and the rest when told: the page's line in between shows how
// far it has come.
async function programServer(type) {
    const compressed = gzipSync(readFileSync(join(site, 'quandrel.wasm')), { level: 9 });
    let sendRest;
    const rest = new Promise(resolve => { sendRest = resolve; });
    const held = createServer(async (request, response) => {
        response.writeHead(200, { 'Content-Type': type, 'Content-Encoding': 'gzip', 'Content-Length': compressed.length });
        response.write(compressed.subarray(0, compressed.length / 2));
        await rest;
        response.end(compressed.subarray(compressed.length / 2));
    });
    await new Promise(resolve => held.listen(0, '127.0.0.1', resolve));
    return { held, url: `http://127.0.0.1:${held.address().port}/quandrel.wasm`, sendRest };
}

for (const [type, streams] of [['application/wasm', true], ['application/octet-stream', false]]) {
    check(`behind a compressing server sending the program as ${type}, the line counts the program's own bytes ` +
          `and it is compiled ${streams ? 'while it arrives' : 'once it is all here'}`, async () => {
        const { held, url, sendRest } = await programServer(type);
        const context = await browser.newContext({ serviceWorkers: 'block' });
        const page = await context.newPage();
        await page.addInitScript(() => {
            window.streamed = 0;
            const compileStreaming = WebAssembly.compileStreaming;
            WebAssembly.compileStreaming = (...args) => { ++window.streamed; return compileStreaming(...args); };
        });
        await page.route('**/quandrel.wasm', route => route.continue({ url }));
        await page.goto(address);
        const halfway = page.locator('#loading').filter({ hasText: /\d+ %/ });
        await halfway.waitFor();
        const percent = Number((await halfway.textContent()).match(/(\d+) %/)[1]);
        assert(percent > 0 && percent < 100, `${percent} % shown with half the compressed program sent`);
        sendRest();
        await page.locator('#loading').waitFor({ state: 'hidden' });
        assertEqual(await page.evaluate(() => window.streamed), streams ? 1 : 0, 'compiles while the program arrives');
        await playsAClick(page);
        await context.close();
        held.close();
    });
}

check('the manifest names the game, its icons and the design\'s colours, and Chromium finds nothing against installing it', async () => {
    const profile = mkdtempSync(join(tmpdir(), 'quandrel-profile-'));
    const context = await startWithProfile(profile);
    const page = await visited(context);
    const manifest = await page.evaluate(async () =>
        (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
    assertEqual([manifest.name, manifest.short_name, manifest.display, manifest.orientation],
                [programName, programName, 'standalone', 'any'], 'the name, short name, display and orientation');
    const face = await page.locator('.windows').evaluate(windows => windows.style.getPropertyValue('--face'));
    assertEqual([manifest.theme_color, manifest.background_color], [face, face], "the theme and background colours");
    const icons = manifest.icons.map(({ sizes, purpose }) => `${sizes} ${purpose}`).sort();
    assertEqual(icons, iconSizes.flatMap(size => [`${size}x${size} any`, `${size}x${size} maskable`]).sort(), 'the icons');
    const installability = await context.newCDPSession(page);
    const { installabilityErrors } = await installability.send('Page.getInstallabilityErrors');
    assertEqual(installabilityErrors, [], 'installability errors');
    await context.close();
    rmSync(profile, { recursive: true, force: true });
});

check('each icon is drawn at its stated size, the maskable ones with the sun inside the safe zone', async () => {
    const context = await browser.newContext({ serviceWorkers: 'block' });
    const page = await context.newPage();
    await opened(page);
    const { icons } = await page.evaluate(async () =>
        (await fetch(document.querySelector('link[rel="manifest"]').href)).json());
    for (const icon of icons) {
        // The pixels outside the safe circle that differ from the corner's, and the icon's size.
        const { width, height, outside } = await page.evaluate(async ({ src, safeRadius }) => {
            const image = await createImageBitmap(await (await fetch(src)).blob());
            const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
            canvas.drawImage(image, 0, 0);
            const data = canvas.getImageData(0, 0, image.width, image.height).data;
            const middle = image.width / 2;
            let outside = 0;
            for (let y = 0; y < image.height; ++y)
                for (let x = 0; x < image.width; ++x) {
                    const n = 4 * (y * image.width + x);
                    const beyond = Math.hypot(x + 0.5 - middle, y + 0.5 - middle) > safeRadius * image.width;
                    if (beyond && [0, 1, 2, 3].some(c => data[n + c] !== data[c]))
                        ++outside;
                }
            return { width: image.width, height: image.height, outside };
        }, { src: icon.src, safeRadius });
        assertEqual(`${width}x${height}`, icon.sizes, `${icon.src}'s size`);
        if (icon.purpose === 'maskable')
            assertEqual(outside, 0, `pixels of ${icon.src} outside the safe zone that are not its background`);
        else
            assert(outside > 0, `${icon.src} is blank outside the safe zone, as a maskable one would be`);
    }
    await context.close();
});

check("after one visit the worker keeps the game's own files under the build's name, and a second visit plays offline", async () => {
    const context = await browser.newContext();
    await (await visited(context)).close();
    await context.setOffline(true);
    const asked = requests.length;
    const page = await context.newPage();
    await opened(page);
    await playsAClick(page);
    assertEqual(requests.slice(asked), [], 'requests reaching the server with the network cut off');
    // All but the page to save, the worker, the faces' licence, the home
    // screen's icons and the pictures for another screen than this one, of scale 1.
    const notKept = /^(quandrel\.html|sw\.js|fonts\/OFL\.txt|icons\/.*|.*@2x\.webp)$/;
    const games = filesUnder(site).filter(file => !notKept.test(file)).map(file => `/${file}`).sort();
    assertEqual(await cachedFiles(page), { [cacheNameIn(site)]: games }, 'the caches and their files');
    await context.close();
});

check('with the worker, nothing is stored but its files, nothing is sent to another origin and no cookie is set', async () => {
    const context = await browser.newContext();
    const elsewhere = [];
    context.on('request', request => {
        if (new URL(request.url()).origin !== new URL(address).origin)
            elsewhere.push(request.url());
    });
    const page = await visited(context);
    await playsAClick(page);
    await page.locator(byId('Command2')).click();
    await page.locator(byId('frmAbout')).click();
    assertEqual(elsewhere, [], 'requests to other origins');
    assertEqual(await context.cookies(), [], 'cookies');
    const stored = await page.evaluate(async () =>
        [localStorage.length, sessionStorage.length, (await indexedDB.databases()).length, (await caches.keys()).length]);
    assertEqual(stored, [0, 0, 0, 1], 'local, session, database and cache entries');
    await context.close();
});

check("a new build's worker replaces the kept files once the old build's page has closed", async () => {
    const copy = mkdtempSync(join(tmpdir(), 'quandrel-build-'));
    cpSync(site, copy, { recursive: true });
    const copied = await serveSite(copy);
    const context = await browser.newContext();
    const titleOf = async page => page.title();
    const first = await visited(context, copied.address);
    const oldName = cacheNameIn(copy);
    await first.close();

    // The next build: a page of another title, and its worker written afresh.
    const newTitle = `${programName}, rebuilt`;
    const index = join(copy, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace(`<title>${programName}</title>`, `<title>${newTitle}</title>`));
    execFileSync(process.execPath, [writeWorker, copy, programName]);
    const newName = cacheNameIn(copy);
    assert(newName !== oldName, 'the new build kept the old cache name');

    const second = await context.newPage();
    await opened(second, copied.address);
    assertEqual(await titleOf(second), programName, 'the title of the visit that finds the new build');
    await second.evaluate(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update();
        const incoming = registration.installing ?? registration.waiting;
        if (incoming && incoming.state !== 'installed')
            await new Promise(resolve => incoming.addEventListener('statechange', () => incoming.state === 'installed' && resolve()));
    });
    await second.close();
    // The new worker takes over in the background once no page of the old one
    // is open, and clears the old build's cache as it does; a visit before
    // that, as on a busy machine, would still be the old worker's.
    const onlyNewCache = async () => {
        for (const worker of context.serviceWorkers()) {
            const names = await worker.evaluate(() => caches.keys()).catch(() => []);
            if (JSON.stringify(names) === JSON.stringify([newName]))
                return true;
        }
        return false;
    };
    const deadline = Date.now() + takeOverLimit;
    while (!(await onlyNewCache())) {
        assert(Date.now() < deadline, `the new build's worker had not taken over after ${takeOverLimit} ms`);
        await new Promise(resolve => setTimeout(resolve, takeOverStep));
    }
    const third = await visited(context, copied.address);
    assertEqual(await titleOf(third), newTitle, 'the title of the visit after');
    assertEqual(Object.keys(await cachedFiles(third)), [newName], 'the caches');
    await context.close();
    copied.server.close();
    rmSync(copy, { recursive: true, force: true });
});

check('the worker is written from the files it keeps: the same site gives it byte for byte', async () => {
    const copy = mkdtempSync(join(tmpdir(), 'quandrel-build-'));
    cpSync(site, copy, { recursive: true });
    execFileSync(process.execPath, [writeWorker, copy, programName]);
    assert(readFileSync(join(copy, 'sw.js')).equals(readFileSync(join(site, 'sw.js'))), 'sw.js differs when written again');
    rmSync(copy, { recursive: true, force: true });
});

await runChecks(checks, { word: process.argv[2] });
await endTest(() => browser.close(), () => server.close());
