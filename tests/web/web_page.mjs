// The web page as a player meets it, in Debian's Chromium driven by
// Playwright: served on 127.0.0.1 and opened from disk as one file; its
// pictures against the Linux build's; the mouse, the keys and a finger; the
// clock under Playwright's own; what screen readers hear; and nothing sent,
// nothing stored. Each check prints its outcome, and the last line counts them.
// Usage: node web_page.mjs [WORD]   (only the checks whose names hold the word)
// The build gives the folders and programs it needs in the environment.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { countTimers, serveSite, startBrowser } from '../../tools/chromium/chromium.mjs';
import { required, windowFacts } from '../support/browser.mjs';

const site = required('QUANDREL_WEB_SITE');
if (!existsSync(join(site, 'index.html')))
    throw new Error(`no page in ${site}: scripts/web builds it (scripts/test does so before these tests)`);
const programName = required('QUANDREL_NAME');
const boardRule = required('QUANDREL_BOARD_RULE');
const reference = required('QUANDREL_REFERENCE');
const facts = windowFacts(required('QUANDREL_WINDOW_FACTS'));

// How far one colour channel may stray where the browser blends an edge another way.
const channelFuzz = 8;
// Pixels of the main window, outside its texts and buttons, that may differ
// from the Linux build's, by scale: the rims of the two circles, which the
// browser anti-aliases its own way, and the corners where a sunken border's
// two shades meet, which it joins the other way round; at scale 2 also the
// right and bottom lines of rectangles, which the toolkit draws a device pixel
// further in. A control one pixel out of place makes thousands more.
const differingAllowed = { 1: 500, 2: 4000 };
// One pixel's rounding either way when a picture window is centred.
const centringSlack = 1;

const hour = 60 * 60 * 1000;
const second = 1000;

const byId = id => `[id="${id}"]`;

// What the game's own rule says (board_rule), so that no rule is written here again.
function rule(...args) {
    return execFileSync(boardRule, args, { encoding: 'utf8' }).trim();
}

function fact(name) {
    if (!facts.has(name))
        throw new Error(`window_facts tells nothing of ${name}`);
    return facts.get(name);
}

function assert(condition, message) {
    if (!condition)
        throw new Error(message);
}

function assertEqual(actual, expected, what) {
    assert(JSON.stringify(actual) === JSON.stringify(expected),
           `${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

// --- The page as a player sees it ------------------------------------------

class GamePage {
    constructor(page) {
        this.page = page;
    }

    async open(address) {
        await this.page.goto(address);
        await this.page.locator(byId('Form1')).waitFor();
        await this.page.locator('#loading').waitFor({ state: 'hidden' });
        await this.page.evaluate(() => document.fonts.ready);
    }

    control(name) {
        return this.page.locator(byId(name));
    }

    tile(i) {
        return this.control(`box(${i})`);
    }

    async play() {
        await this.control('Command1').click();
    }

    // Plays until the deal is more than the given clicks from a win, so that
    // a check's own clicks cannot end the game by chance.
    async playFartherThan(clicks) {
        for (let deal = 0; deal < 100; ++deal) {
            await this.play();
            if ((await this.shortestWin()).length > clicks)
                return;
        }
        throw new Error(`a hundred deals were all within ${clicks} clicks of a win`);
    }

    // The game's own solver's shortest clicks to a win, as "row 2", "column 1"...
    async shortestWin() {
        return rule('solve', await this.board()).split('\n');
    }

    // The board as "123/231/312", top row first, the pictures numbered as the
    // hidden picture boxes gambar(1) to gambar(3) hold them.
    async board() {
        return this.page.evaluate(() => {
            const number = {};
            for (let k = 1; k <= 3; ++k)
                number[document.querySelector(`[id="gambar(${k})"]`).alt] = k;
            const cells = [];
            for (let i = 1; i <= 9; ++i)
                cells.push(number[document.querySelector(`[id="box(${i})"]`).getAttribute('aria-description')] ?? 0);
            return [cells.slice(0, 3), cells.slice(3, 6), cells.slice(6)].map(row => row.join('')).join('/');
        });
    }

    async shownBars() {
        return this.page.evaluate(() => [...document.querySelectorAll('[id^="blok"]')]
            .filter(bar => bar.checkVisibility()).map(bar => bar.id).sort());
    }

    async mode() {
        const bars = await this.shownBars();
        assertEqual(bars.length, 1, 'bars shown');
        return bars[0].startsWith('blokh') ? 'row' : 'column';
    }

    // The first tile of row or column p.
    tileOfLine(mode, p) {
        return this.tile(rule('tile', mode, `${p}`));
    }

    // One left click that shifts row or column p, switching modes first where needed.
    async shift(mode, p) {
        const tile = this.tileOfLine(mode, p);
        await tile.hover();
        if (await this.mode() !== mode)
            await tile.click({ button: 'right' });
        await tile.click();
    }

    async text(name) {
        return this.control(name).textContent();
    }

    // The main window as the screen shows it, at its client size from its
    // top-left corner, which the browser draws at a whole pixel.
    async mainWindow(clip = {}) {
        const { x, y } = await this.box(this.control('Form1'));
        const [width, height] = fact('client_size').split(' ').map(Number);
        return this.page.screenshot({ clip: { x: Math.round(x), y: Math.round(y), width, height, ...clip } });
    }

    async box(locator) {
        const box = await locator.boundingBox();
        assert(box, 'the element is not shown');
        return box;
    }
}

// The window stands in front of the main window, its middle on the main window's.
async function overMain(game, window) {
    const main = await game.box(game.control('Form1'));
    const shown = await game.box(window);
    const dx = (shown.x + shown.width / 2) - (main.x + main.width / 2);
    const dy = (shown.y + shown.height / 2) - (main.y + main.height / 2);
    assert(Math.abs(dx) <= centringSlack && Math.abs(dy) <= centringSlack,
           `the window's middle is ${dx}, ${dy} pixels off the main window's`);
    for (const name of ['box(5)', 'Command1', 'Shape3(1)']) {
        const { x, y, width, height } = await game.box(game.control(name));
        const inFront = await game.page.evaluate(([x, y]) => document.elementFromPoint(x, y).closest('.window').id,
                                                 [x + width / 2, y + height / 2]);
        const covered = x >= shown.x && x + width <= shown.x + shown.width && y >= shown.y && y + height <= shown.y + shown.height;
        if (covered)
            assertEqual(inFront, await window.getAttribute('id'), `the window in front of ${name}`);
    }
}

// --- Pixels -------------------------------------------------------------------

// Counts the pixels where the two PNGs differ by more than the fuzz in any
// channel, leaving out the boxes (x, y, width, height, in CSS pixels at the scale).
async function differingPixels(page, ours, theirs, boxes, scale) {
    const toData = png => `data:image/png;base64,${png.toString('base64')}`;
    return page.evaluate(async ({ ours, theirs, boxes, scale, fuzz }) => {
        const load = address => new Promise((resolve, reject) => {
            const image = new Image();
            image.onload = () => resolve(image);
            image.onerror = reject;
            image.src = address;
        });
        const pixels = image => {
            const canvas = new OffscreenCanvas(image.width, image.height);
            const context = canvas.getContext('2d');
            context.drawImage(image, 0, 0);
            return context.getImageData(0, 0, image.width, image.height).data;
        };
        const [a, b] = await Promise.all([load(ours), load(theirs)]);
        if (a.width !== b.width || a.height !== b.height)
            return { size: `${a.width}x${a.height} against ${b.width}x${b.height}` };
        const left = (x, y) => boxes.some(([bx, by, bw, bh]) =>
            x >= bx * scale && x < (bx + bw) * scale && y >= by * scale && y < (by + bh) * scale);
        const [pa, pb] = [pixels(a), pixels(b)];
        let differing = 0;
        for (let y = 0; y < a.height; ++y)
            for (let x = 0; x < a.width; ++x) {
                const n = 4 * (y * a.width + x);
                if (left(x, y))
                    continue;
                if ([0, 1, 2].some(c => Math.abs(pa[n + c] - pb[n + c]) > fuzz))
                    ++differing;
            }
        return { differing };
    }, { ours: toData(ours), theirs: toData(theirs), boxes, scale, fuzz: channelFuzz });
}

function textBoxes() {
    return [...facts].filter(([name]) => name.startsWith('text(')).map(([, value]) => value.split(' ').map(Number));
}

// --- The checks ---------------------------------------------------------------

const checks = [];
function check(name, run) {
    checks.push({ name, run });
}

const { server, address, requests } = await serveSite(site);
const browser = await startBrowser();

// A page in a fresh context of its own, with the game opened, served or from disk.
async function openGame(options = {}, { before, from = address } = {}) {
    const context = await browser.newContext({ viewport: { width: 800, height: 600 }, ...options });
    const page = await context.newPage();
    page.setDefaultTimeout(10 * second);
    if (before)
        await before(page);
    const game = new GamePage(page);
    await game.open(from);
    return { context, page, game };
}

for (const scale of [1, 2]) {
    check(`the main window at scale ${scale} is the Linux build's but for its texts and buttons`, async () => {
        const { context, page, game } = await openGame({ deviceScaleFactor: scale });
        const shot = await game.mainWindow();
        const linux = readFileSync(join(reference, scale === 1 ? 'form1_at_start.png' : 'form1_at_start@2x.png'));
        const result = await differingPixels(page, shot, linux, textBoxes(), scale);
        await context.close();
        assert(!result.size, `the page's main window is ${result.size}`);
        console.log(`    ${result.differing} pixels differ from the Linux build's outside the texts and buttons`);
        assert(result.differing <= differingAllowed[scale], `${result.differing} pixels differ`);
    });
}

check('the page is titled, has its icon, loads nothing after it has loaded and stores nothing', async () => {
    // Without its worker, whose keeping of the game's files web_app.mjs checks.
    const { context, page, game } = await openGame({ serviceWorkers: 'block' });
    assertEqual(await page.title(), programName, 'the title');
    assert(await page.locator('link[rel="icon"]').getAttribute('href'), 'the page has no icon');
    const loaded = requests.length;
    await game.play();
    await game.tile(5).hover();
    await game.tile(5).click();
    await game.control('Command2').click();
    await game.control('frmAbout').click();
    await game.control('Command3').click();
    await page.locator('#again').click();
    await game.play();
    assertEqual(requests.slice(loaded), [], 'requests after loading');
    assertEqual(await context.cookies(), [], 'cookies');
    const stored = await page.evaluate(async () =>
        [localStorage.length, sessionStorage.length, (await indexedDB.databases()).length, (await caches.keys()).length]);
    assertEqual(stored, [0, 0, 0, 0], 'local, session, database and cache entries');
    await context.close();
});

// The page is written with the main window, so it shows as soon as the page does.
check('the main window shows with the page, while its program is still on its way', async () => {
    const context = await browser.newContext();
    const page = await context.newPage();
    let hold;
    const held = new Promise(resolve => { hold = resolve; });
    await page.route('**/quandrel.wasm', route => hold(route));
    await page.goto(address);
    const program = await held;
    await page.locator(`${byId('Form1')} > img.background`).evaluate(image => image.decode());
    assert(await page.locator(byId('Form1')).isVisible(), 'no main window before the program');
    assertEqual(await page.locator(byId('statuslbl')).textContent(), `Welcome to ${programName}`, 'the status line');
    assert(await page.locator('#loading').isVisible(), 'no line says the game is loading');
    await program.continue();
    await page.locator('#loading').waitFor({ state: 'hidden' });
    await page.locator(byId('Command1')).click();
    assertEqual(await page.locator(byId('statuslbl')).textContent(), 'Crack it !!!', 'the status line after Play');
    await context.close();
});

check('the bar follows the pointer over rows and columns', async () => {
    const { context, page, game } = await openGame();
    await game.play();
    assertEqual(await game.shownBars(), ['blokh(1)'], 'after Play');
    for (const mode of ['row', 'column']) {
        for (let p = 1; p <= 3; ++p) {
            const bar = `${mode === 'row' ? 'blokh' : 'blokv'}(${p})`;
            await game.tileOfLine(mode, p).hover();
            assertEqual(await game.shownBars(), [bar], `over line ${p} in ${mode} mode`);
            const [x, y] = fact(bar).split(' ').map(Number);
            const { x: left, y: top } = await game.box(game.control('Form1'));
            const shot = await page.screenshot({ clip: { x: Math.round(left) + x, y: Math.round(top) + y, width: 1, height: 1 } });
            const colour = await page.evaluate(async png => {
                const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
                const context = new OffscreenCanvas(1, 1).getContext('2d');
                context.drawImage(image, 0, 0);
                const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
                return '#' + [r, g, b].map(c => c.toString(16).padStart(2, '0')).join('').toUpperCase();
            }, shot.toString('base64'));
            assertEqual(colour, fact('selection_bar'), `the colour where ${bar} shows`);
        }
        await game.tile(1).click({ button: 'right' });
    }
    await context.close();
});

check('a right click switches rows and columns and opens no menu', async () => {
    const { context, page, game } = await openGame();
    await page.evaluate(() => {
        window.menusLetThrough = 0;
        addEventListener('contextmenu', event => { window.menusLetThrough += !event.defaultPrevented; });
    });
    await game.play();
    await game.tile(5).hover();
    await game.tile(5).click({ button: 'right' });
    assertEqual(await game.shownBars(), ['blokv(2)'], 'after a right click over the middle tile');
    await game.tile(5).click({ button: 'right' });
    assertEqual(await game.shownBars(), ['blokh(2)'], 'after a second one');
    assertEqual(await page.evaluate(() => window.menusLetThrough), 0, 'context menus let through');
    await context.close();
});

check('a left click shifts the selected row one place right, and every press counts', async () => {
    const { context, game } = await openGame();
    await game.playFartherThan(3);
    const before = await game.board();
    // A row whose shift changes the board, so that the click shows.
    const row = rule('moving_row', before);
    await game.tileOfLine('row', row).hover();
    await game.tileOfLine('row', row).click();
    assertEqual(await game.board(), rule('shift', 'row', row, before), `the board after one left click on row ${row}`);
    // A double click is two presses: the row goes round twice more, back where it started.
    await game.tileOfLine('row', row).dblclick();
    assertEqual(await game.board(), before, 'the board after three shifts of one row');
    await context.close();
});

check("a whole game, played by the solver's shortest clicks, opens the win window over the main window", async () => {
    const { context, page, game } = await openGame({}, { before: page => page.clock.install() });
    await game.play();
    const moves = await game.shortestWin();
    for (const move of moves) {
        const [mode, p] = move.split(' ');
        await game.shift(mode, Number(p));
    }
    const win = game.control('Form2');
    await win.waitFor();
    await overMain(game, win);
    await win.click();
    await win.waitFor({ state: 'detached' });
    const [board, clock] = [await game.board(), await game.text('timelbl')];
    await game.tile(5).click();
    await page.clock.runFor(5 * second);
    assertEqual([await game.board(), await game.text('timelbl')], [board, clock], 'the board and clock after the win');
    console.log(`    won in ${moves.length} clicks: ${moves.join(', ')}`);
    await context.close();
});

check('About opens one window over the main window, which a click closes', async () => {
    const { context, page, game } = await openGame();
    // The About window covers its button, as on the desktop: the keyboard presses it again.
    await game.control('Command2').click();
    await game.control('Command2').press('Enter');
    assertEqual(await page.locator('.picture-window').count(), 1, 'About windows after two presses');
    const about = game.control('frmAbout');
    await overMain(game, about);
    await about.click();
    await about.waitFor({ state: 'detached' });
    await context.close();
});

check('Get Out ends the game, and the page offers to start again from the beginning', async () => {
    const { context, page, game } = await openGame();
    const atStart = await game.mainWindow();
    await game.play();
    await game.control('Command2').click();
    await game.control('Command3').press('Enter');
    await page.locator('#ended').waitFor();
    assert(!(await game.control('Form1').isVisible()), 'the main window is still shown');
    assert(!(await game.control('frmAbout').isVisible()), 'the About window is still shown');
    await page.locator('#again').click();
    await page.locator('#ended').waitFor({ state: 'hidden' });
    assert((await game.mainWindow()).equals(atStart), 'the game did not start afresh');
    await context.close();
});

check('Tab moves the focus as on the desktop; Enter, Space and the access keys press buttons', async () => {
    const { context, page, game } = await openGame();
    const focused = () => page.evaluate(() => document.activeElement.id);
    assertEqual(await focused(), 'Picture1', 'the focus on opening');
    const order = [];
    for (let n = 0; n < 12; ++n) {
        await page.keyboard.press('Tab');
        order.push(await focused());
    }
    const expected = [...Array(9)].map((_, i) => `box(${i + 1})`).concat(['Command1', 'Command2', 'Command3']);
    assertEqual(order, expected, 'the focus order');
    await game.control('Command2').focus();
    await page.keyboard.press('Enter');
    await game.control('frmAbout').click();
    await game.control('Command1').focus();
    await page.keyboard.press('Space');
    await page.locator(byId('blokh(1)')).waitFor();
    // Chromium answers an access key on the character typed with Alt held,
    // which Playwright's keyboard leaves out: it is sent as the system sends it.
    const key = await game.control('Command2').getAttribute('accesskey');
    const keyboard = await context.newCDPSession(page);
    const alt = 1;
    await keyboard.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', modifiers: alt, key });
    await keyboard.send('Input.dispatchKeyEvent', { type: 'char', modifiers: alt, key, text: key, unmodifiedText: key });
    await keyboard.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers: alt, key });
    await game.control('frmAbout').waitFor();
    await context.close();
});

check('a tap shifts and a long press switches rows and columns; the game neither scrolls nor zooms', async () => {
    const phone = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
    const { context, page, game } = await openGame(phone, { before: page => page.clock.install() });
    assert(await page.locator('#help').isVisible(), 'the help line is not shown under a finger');
    assertEqual(await page.locator('#game').evaluate(element => getComputedStyle(element).touchAction), 'none',
                "the game's touch action");
    await game.playFartherThan(1);
    const before = await game.board();
    const middle = await game.box(game.tile(5));
    await page.touchscreen.tap(middle.x + middle.width / 2, middle.y + middle.height / 2);
    const tapped = rule('shift', 'row', '2', before);
    assertEqual(await game.board(), tapped, 'the board after a tap on the middle tile');
    const touch = await context.newCDPSession(page);
    const at = [{ x: middle.x + middle.width / 2, y: middle.y + middle.height / 2 }];
    await touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
    await page.clock.runFor(second);
    await touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    assertEqual(await game.shownBars(), ['blokv(2)'], 'after a long press on the middle tile');
    assertEqual(await game.board(), tapped, 'the board after a long press');
    await context.close();
});

check("the clock ticks each second, taunts each hour, and a hidden tab's missed seconds all arrive", async () => {
    const { context, page, game } = await openGame({}, { before: page => page.clock.install() });
    const atStart = await game.text('timelbl');
    await page.clock.runFor(10 * second);
    assertEqual(await game.text('timelbl'), atStart, 'the clock ten seconds before Play');
    await game.play();
    await page.evaluate(() => {
        window.statusWrites = 0;
        new MutationObserver(changes => { window.statusWrites += changes.length; })
            .observe(document.querySelector('[id="statuslbl"]'), { childList: true });
    });
    await page.clock.runFor(second);
    assertEqual(await game.text('timelbl'), '00:00:01', 'the clock a second into the game');
    const urging = await game.text('statuslbl');
    await page.clock.runFor(hour - 2 * second);
    assertEqual([await game.text('timelbl'), await game.text('statuslbl')], ['00:59:59', urging],
                'a second before the hour');
    await page.clock.runFor(second);
    assertEqual(await game.text('timelbl'), '01:00:00', 'the clock on the hour');
    assertEqual(await page.evaluate(() => window.statusWrites), 1, 'taunts shown on the hour');
    // A hidden tab's timer comes late, at most once, after the time it missed.
    await page.clock.fastForward(2 * hour + 5 * second);
    assertEqual(await game.text('timelbl'), '03:00:05', 'the clock once the late tick has come');
    assertEqual(await page.evaluate(() => window.statusWrites), 3, 'taunts shown by then');
    await context.close();
});

check('screen readers hear the controls by their desktop names, the status line as it changes, and the tiles', async () => {
    const { context, page, game } = await openGame();
    await game.play();
    await game.tile(6).hover();
    const accessibility = await context.newCDPSession(page);
    const { nodes } = await accessibility.send('Accessibility.getFullAXTree');
    const named = role => nodes.filter(node => node.role?.value === role).map(node => node.name?.value);
    const describedAs = name => nodes.find(node => node.name?.value === name)?.description?.value;
    for (const button of ['Command1', 'Command2', 'Command3'])
        assert(named('button').includes(fact(`spoken(${button})`)), `no button says "${fact(`spoken(${button})`)}"`);
    assert(named('status').includes(fact('spoken(statuslbl)')), 'the status line is no live status');
    assert(named('timer').includes(fact('spoken(timelbl)')), 'the clock is no timer');
    assert(named('group').includes(fact('spoken(Picture1)')), 'the board is not named');
    const pictures = [1, 2, 3].map(k => fact(`spoken(gambar(${k}))`));
    for (let i = 1; i <= 9; ++i) {
        const tile = fact(`spoken(box(${i}))`);
        assert(named('image').includes(tile), `no tile is called "${tile}"`);
        assert(pictures.includes(describedAs(tile)), `"${tile}" is described as "${describedAs(tile)}"`);
    }
    const selected = describedAs(fact('spoken(Picture1)'));
    assert(selected && selected.includes('2'), `the board says "${selected}" with row 2 selected`);
    const live = await game.control('statuslbl').getAttribute('role');
    assertEqual(live, 'status', "the status line's role");
    await context.close();
});

check('no timer runs before Play, and one once the clock runs', async () => {
    const { context, page, game } = await openGame({}, { before: page => page.addInitScript(countTimers) });
    assertEqual(await page.evaluate(() => window.liveTimers()), 0, 'timers before Play');
    await game.play();
    assertEqual(await page.evaluate(() => window.liveTimers()), 1, 'timers in a game');
    await context.close();
});

check('a browser without WebAssembly, and a program that fails to arrive, get a sentence', async () => {
    for (const [what, spoil] of [
        ['without WebAssembly', page => page.addInitScript(() => { delete window.WebAssembly; })],
        ['without its program', page => page.route('**/quandrel.wasm', route => route.abort())],
    ]) {
        const context = await browser.newContext();
        const page = await context.newPage();
        await spoil(page);
        await page.goto(address);
        await page.locator('#loading').filter({ hasText: /WebAssembly|could not be loaded/ }).waitFor();
        assert(!(await page.locator(byId('Form1')).isVisible()), `a main window shown ${what}`);
        await context.close();
    }
});

check('the single page plays from disk, asking for nothing beyond itself', async () => {
    const file = pathToFileURL(join(site, 'quandrel.html')).href;
    const asked = [];
    const { context, game } = await openGame({}, {
        from: file,
        before: page => page.on('request', request => asked.push(request.url())),
    });
    await game.play();
    await game.tile(1).hover();
    await game.tile(1).click();
    const { width } = await game.box(game.control('Form1'));
    assertEqual(`${width}`, fact('client_size').split(' ')[0], "the main window's width");
    assertEqual(asked.filter(url => !url.startsWith('data:') && url !== file), [], 'requests beyond the page');
    await context.close();
});

// Given a word, only the checks whose names hold it run.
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
await browser.close();
server.close();
console.log(`${chosen.length - failed} passed, ${failed} failed`);
process.exitCode = failed ? 1 : 0;
