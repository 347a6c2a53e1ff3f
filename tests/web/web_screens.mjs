// The page on phones and tablets, in Chromium's mobile emulation, and on a
// small desktop window: under a finger the window fills the screen's width at
// its designed proportions, within its height, and stays crisp; a whole game
// is won by taps with the win picture wholly on screen and nothing to scroll
// sideways; under a mouse the window keeps its designed size; and on every
// screen, under either pointer, nothing on the page moves once it is drawn,
// even where the page's script comes late; with scripts off the page says
// only that the game needs them.
// Usage: node web_screens.mjs [WORD]   (only the checks whose names hold the word)
// The build gives the folder and programs it needs in the environment.
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { startBrowser } from '../support/browsers/chromium.mjs';
import { serveSite } from '../support/browsers/test_site.mjs';
import { askBoardRule, assert, assertEqual, endTest, required, runChecks } from '../support/browser.mjs';

const site = required('QUANDREL_WEB_SITE');
if (!existsSync(join(site, 'index.html')))
    throw new Error(`no page in ${site}: scripts/web builds it (scripts/test does so before these tests)`);
const boardRule = required('QUANDREL_BOARD_RULE');
// The page's heading, which only screen readers show.
const gameName = required('QUANDREL_NAME');

const second = 1000;
// Long enough for a held finger to switch rows and columns (page.js waits 500 ms).
const longPress = second;
// The smallest side of a target a finger hits surely, in CSS pixels.
const fingerTarget = 44;
// Rounding of the zoom and of layout, in CSS pixels.
const slack = 1;

const byId = id => `[id="${id}"]`;

// The screens, in CSS pixels. A 360-pixel screen cannot give 44-pixel tiles:
// the designed window is 348 pixels wide with 41-pixel tiles, so the window
// filling 360 pixels has tiles of 41 * 360 / 348, about 42.4.
const screens = [
    { name: 'a 360 x 640 phone', width: 360, height: 640, scale: 3, tilesAtLeast: 42 },
    { name: 'a 390 x 844 phone', width: 390, height: 844, scale: 3, tilesAtLeast: fingerTarget },
    { name: 'a 844 x 390 phone on its side', width: 844, height: 390, scale: 3, tilesAtLeast: fingerTarget },
    { name: 'a 768 x 1024 tablet', width: 768, height: 1024, scale: 2, tilesAtLeast: fingerTarget },
];

const { server, address, hold, pageWithScriptAfter } = await serveSite(site);
const browser = await startBrowser();

// A browser context on the screen, under a finger or a mouse.
function contextOn({ width, height, scale }, touch, options = {}) {
    return browser.newContext({
        viewport: { width, height }, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch, ...options,
    });
}

// The page opened on a screen with a finger, under Playwright's clock.
async function openOnScreen(screen, touch = true) {
    const context = await contextOn(screen, touch);
    const page = await context.newPage();
    page.setDefaultTimeout(10 * second);
    await page.clock.install();
    await page.goto(address);
    await page.locator('#loading').waitFor({ state: 'hidden' });
    await page.evaluate(() => document.fonts.ready);
    return { context, page };
}

// Where an element is on the screen, and the screen's size and scrolling, in CSS pixels.
function layout(page, name) {
    return page.evaluate(selector => {
        const screen = document.documentElement;
        const box = document.querySelector(selector).getBoundingClientRect();
        return {
            box: { left: box.left, top: box.top, right: box.right, bottom: box.bottom, width: box.width, height: box.height },
            screen: { width: screen.clientWidth, height: screen.clientHeight },
            scrollWidth: screen.scrollWidth,
        };
    }, byId(name));
}

// The size the design gives a control, as the page was written with it.
function designedSize(page, name) {
    return page.locator(byId(name)).evaluate(element => [element.style.width, element.style.height].map(parseFloat));
}

function assertWhollyOnScreen({ box, screen, scrollWidth }, what) {
    assert(box.left >= -slack && box.top >= -slack && box.right <= screen.width + slack && box.bottom <= screen.height + slack,
           `${what} runs off the ${screen.width} x ${screen.height} screen: ${JSON.stringify(box)}`);
    assert(scrollWidth <= screen.width, `the page scrolls sideways: ${scrollWidth} pixels wide on ${screen.width}`);
}

// A finger on the tile: a tap, or held until the page takes it as a long press.
async function touchTile(page, i, held = 0) {
    const { box } = await layout(page, `box(${i})`);
    const at = [{ x: box.left + box.width / 2, y: box.top + box.height / 2 }];
    const finger = await page.context().newCDPSession(page);
    await finger.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
    if (held)
        await page.clock.runFor(held);
    await finger.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await finger.detach();
}

async function tap(page, name) {
    const { box } = await layout(page, name);
    await page.touchscreen.tap(box.left + box.width / 2, box.top + box.height / 2);
}

// The board as board_rule reads it, "123/231/312", the pictures numbered as
// the hidden picture boxes gambar(1) to gambar(3) hold them.
function board(page) {
    return page.evaluate(() => {
        const pictureOf = name => document.querySelector(`[id="${name}"]`);
        const number = Object.fromEntries([1, 2, 3].map(k => [pictureOf(`gambar(${k})`).alt, k]));
        const rows = [0, 1, 2].map(row => [1, 2, 3].map(column =>
            number[pictureOf(`box(${3 * row + column})`).getAttribute('aria-description')] ?? 0).join(''));
        return rows.join('/');
    });
}

// Plays a deal to its win by the solver's shortest clicks, each a tap on its
// line's first tile, after a long press there where the line is of the other kind.
async function winByTaps(page) {
    await tap(page, 'Command1');
    let mode = 'row';
    const moves = askBoardRule(boardRule, 'solve', await board(page)).split('\n');
    for (const move of moves) {
        const [kind, p] = move.split(' ');
        const tile = askBoardRule(boardRule, 'tile', kind, p);
        if (kind !== mode) {
            await touchTile(page, tile, longPress);
            mode = kind;
        }
        const before = await board(page);
        await touchTile(page, tile);
        assertEqual(await board(page), askBoardRule(boardRule, 'shift', kind, p, before), `the board after a tap for ${move}`);
    }
    return moves;
}

const checks = [];
for (const screen of screens) {
    checks.push({
        name: `on ${screen.name} the window fills the screen, crisp, and a game is won by taps with the win picture on screen`,
        run: async () => {
            const { context, page } = await openOnScreen(screen);
            const main = await layout(page, 'Form1');
            const [width, height] = await designedSize(page, 'Form1');
            assertWhollyOnScreen(main, 'the main window');
            const proportion = (main.box.width / main.box.height) / (width / height);
            assert(Math.abs(proportion - 1) < 0.01, `the window is ${main.box.width} x ${main.box.height}, not in proportion`);
            // Fills the width, unless the height is what stops it: then the page fills the height.
            const pageHeight = await page.locator('main').evaluate(element => element.getBoundingClientRect().height);
            assert(main.box.width >= main.screen.width - slack || pageHeight >= main.screen.height - slack,
                   `the window, ${main.box.width} wide, fills neither the width ${main.screen.width} nor the height`);
            const tile = await layout(page, 'box(5)');
            console.log(`    window ${main.box.width.toFixed(1)} x ${main.box.height.toFixed(1)}, ` +
                        `tiles ${tile.box.width.toFixed(1)} CSS px`);
            assert(Math.min(tile.box.width, tile.box.height) >= screen.tilesAtLeast,
                   `tiles of ${tile.box.width} pixels, less than ${screen.tilesAtLeast}`);
            // The double-resolution pictures on a screen of scale 2 and more.
            const background = await page.locator(`${byId('Form1')} > img.background`).evaluate(image => image.currentSrc);
            assert(background.endsWith('@2x.webp'), `the background is ${background}`);

            const moves = await winByTaps(page);
            await page.locator(byId('Form2')).waitFor();
            assertWhollyOnScreen(await layout(page, 'Form2'), 'the win picture');
            console.log(`    won in ${moves.length} taps and long presses: ${moves.join(', ')}`);
            await tap(page, 'Form2');
            await page.locator(byId('Form2')).waitFor({ state: 'detached' });
            await tap(page, 'Command2');
            assertWhollyOnScreen(await layout(page, 'frmAbout'), 'the About picture');
            await context.close();
        },
    });
}

// Turns the phone: the page hears of its new size at the browser's next
// frame, after the viewport has changed. The check waits for that, after the
// page's own listener has refitted the window and the program's has placed
// the picture windows again.
async function turn(page, { width, height }) {
    await page.evaluate(() => {
        window.resized = new Promise(resolve => addEventListener('resize', () => resolve(), { once: true }));
    });
    await page.setViewportSize({ width: height, height: width });
    await page.evaluate(() => window.resized);
}

checks.push({
    name: 'a phone turned on its side fits the window to the screen afresh',
    run: async () => {
        const upright = screens[1];
        const { context, page } = await openOnScreen(upright);
        const before = await layout(page, 'Form1');
        await turn(page, upright);
        const after = await layout(page, 'Form1');
        assertWhollyOnScreen(after, 'the main window on its side');
        assert(after.box.width !== before.box.width, `the window stayed ${before.box.width} wide`);
        await context.close();
    },
});

checks.push({
    name: 'the win picture open as a phone turns upright is placed on the new screen',
    run: async () => {
        const onItsSide = screens[2];
        const { context, page } = await openOnScreen(onItsSide);
        await winByTaps(page);
        await page.locator(byId('Form2')).waitFor();
        assertWhollyOnScreen(await layout(page, 'Form2'), 'the win picture on its side');
        await turn(page, onItsSide);
        // Centred on the main window on its side, it would start past the
        // upright screen's left edge: it is placed again, and shrunk there.
        assertWhollyOnScreen(await layout(page, 'Form2'), 'the win picture upright');
        await context.close();
    },
});

checks.push({
    name: "on a phone the tiles' sunken lines are one device pixel wide",
    run: async () => {
        const phone = screens[1];
        const { context, page } = await openOnScreen(phone);
        const { box } = await layout(page, 'box(5)');
        // A column of device pixels down through the tile's top edge, from just above it.
        const shot = await page.screenshot({ clip: { x: box.left + box.width / 2, y: box.top - 2, width: 1, height: 8 } });
        const colours = await page.evaluate(async png => {
            // From its bytes: the page's policy refuses data: addresses.
            const image = await createImageBitmap(new Blob([Uint8Array.from(atob(png), c => c.charCodeAt(0))]));
            const canvas = new OffscreenCanvas(image.width, image.height).getContext('2d');
            canvas.drawImage(image, 0, 0);
            const data = canvas.getImageData(0, 0, image.width, image.height).data;
            return [...Array(image.height)].map((_, y) => [...data.slice(4 * y * image.width, 4 * y * image.width + 3)]);
        }, shot.toString('base64'));
        const style = await page.locator(byId('box(5)')).evaluate(tile => {
            const windows = tile.closest('.windows').style;
            return ['--dark', '--shadow'].map(name => windows.getPropertyValue(name));
        });
        const hex = rgb => '#' + rgb.map(c => c.toString(16).padStart(2, '0')).join('');
        const rows = colours.map(hex);
        const count = colour => rows.filter(row => row === colour).length;
        assertEqual([count(style[0]), count(style[1])], [1, 1], `device pixels of each of the two lines down ${rows.join(' ')}`);
        await context.close();
    },
});

checks.push({
    name: 'under a mouse the window keeps its designed size, even where the screen is small',
    run: async () => {
        const { context, page } = await openOnScreen({ width: 360, height: 640, scale: 1 }, false);
        const main = await layout(page, 'Form1');
        assertEqual([main.box.width, main.box.height], await designedSize(page, 'Form1'), "the window's size");
        assertEqual(await page.locator('#game').evaluate(game => getComputedStyle(game).zoom), '1', "the game's zoom");
        await context.close();
    },
});

// The layout shifts Chromium reports, from the page's start until it is ready
// to play and its late pictures are here, as the elements that moved.
async function layoutShifts(page) {
    await page.locator('#loading').waitFor({ state: 'hidden' });
    await page.evaluate(() => Promise.all([...document.images].map(image => image.decode().catch(() => {}))));
    return page.evaluate(() => new Promise(resolve => {
        const shifts = [];
        const observer = new PerformanceObserver(list => shifts.push(...list.getEntries()));
        observer.observe({ type: 'layout-shift', buffered: true });
        // Two frames on, every shift so far has been reported or is queued.
        requestAnimationFrame(() => requestAnimationFrame(() => {
            shifts.push(...observer.takeRecords());
            observer.disconnect();
            resolve(shifts.map(shift => `${shift.value.toFixed(4)}: ${shift.sources.map(source => source.node?.nodeName)}`));
        }));
    }));
}

// While the program is on its way, the line that says so is on screen.
for (const screen of screens) {
    checks.push({
        name: `on ${screen.name} the loading line shows while the game loads`,
        run: async () => {
            const context = await contextOn(screen, true);
            const page = await context.newPage();
            const held = hold('/quandrel.wasm');
            await page.goto(address);
            const letThrough = await held;
            assertWhollyOnScreen(await layout(page, 'loading'), 'the loading line');
            const inFront = await page.evaluate(() => {
                const { x, y, width, height } = document.getElementById('loading').getBoundingClientRect();
                return document.elementFromPoint(x + width / 2, y + height / 2)?.id;
            });
            assertEqual(inFront, 'loading', 'what shows in the middle of the loading line');
            letThrough();
            await page.locator('#loading').waitFor({ state: 'hidden' });
            await context.close();
        },
    });
}

// A slow network, or a busy phone, may have the page drawn before its script
// has run, which is what fits the window to the screen: brought a while after
// the rest, the script still finds nothing drawn that it would move.
const scriptLate = 300;
const desktop = { name: 'a desktop', width: 800, height: 600, scale: 1 };
const drawnOnce = [
    ...screens.map(screen => [screen, true, address]),
    ...screens.map(screen => [screen, true, pageWithScriptAfter(scriptLate), ', though the page\'s script comes late']),
    [desktop, false, address],
];
for (const [screen, touch, opened, when = ''] of drawnOnce) {
    checks.push({
        name: `on ${screen.name} under ${touch ? 'a finger' : 'a mouse'} nothing moves once drawn${when}`,
        run: async () => {
            const context = await contextOn(screen, touch);
            const page = await context.newPage();
            await page.goto(opened);
            assertEqual(await layoutShifts(page), [], 'layout shifts');
            await context.close();
        },
    });
}

// With scripts turned off the page says so, and shows nothing that would
// need them: no window, no loading line, no help for the fingers.
for (const [screen, touch] of [[screens[0], true], [desktop, false]]) {
    checks.push({
        name: `on ${screen.name} with scripts turned off the page says only that the game needs them`,
        run: async () => {
            const context = await contextOn(screen, touch, { javaScriptEnabled: false });
            const page = await context.newPage();
            await page.goto(address);
            assertEqual(await page.locator('main').innerText(),
                `${gameName}\n\nThe game needs JavaScript, which this browser has turned off.`, 'the text on the page');
            await context.close();
        },
    });
}

await runChecks(checks, { word: process.argv[2] });
await endTest(() => browser.close(), () => server.close());
