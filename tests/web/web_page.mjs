// The web page as a player meets it, in each of the engines Debian packages
// (tests/support/browsers): Chromium, Firefox and WebKitGTK. Served on 127.0.0.1 and
// opened from disk as one file; its pictures against the Linux build's; the
// mouse, the keys and a finger; the clock under a fake one; what screen readers
// hear; and nothing sent, nothing stored. Each check prints its outcome,
// "skipped: why" where the engine cannot do it, and the last line counts them.
// Usage: node web_page.mjs ENGINE [WORD]   (only the checks whose names hold the word)
// The build gives the folders and programs it needs in the environment.
import { existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { startEngine } from '../support/browsers/engines.mjs';
import { serveSite, withTestScripts } from '../support/browsers/test_site.mjs';
import { askBoardRule, assert, assertEqual, endTest, required, runChecks, windowFacts } from '../support/browser.mjs';
import { byId, GamePage } from './game_page.mjs';

const [engineName, word = ''] = process.argv.slice(2);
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
// from the Linux build's, by engine and scale: the rims of the two circles,
// which a browser anti-aliases its own way, and the corners where a sunken
// border's two shades meet, which it joins the other way round; at scale 2
// also the right and bottom lines of rectangles, which the toolkit draws a
// device pixel further in. A control one pixel out of place makes thousands
// more. Firefox at scale 2 draws every line of the board's and the tiles'
// rectangles a device pixel off, on all four sides (7,077 pixels measured).
const differingAllowed = {
    chromium: { 1: 500, 2: 4000 },
    firefox: { 1: 500, 2: 7500 },
    webkit: { 1: 500 },
};
// The window, centred, stands half a pixel down in a viewport 600 high,
// which Firefox keeps at scale 2, where its screenshots start on a whole CSS
// pixel: one pixel more, and the window stands on a whole pixel everywhere.
const pixelViewport = { width: 800, height: 601 };
// One pixel's rounding either way when a picture window is centred.
const centringSlack = 1;

const hour = 60 * 60 * 1000;
const second = 1000;

// What the game's own rule says of a board read off the page.
const rule = (...args) => askBoardRule(boardRule, ...args);

function fact(name) {
    if (!facts.has(name))
        throw new Error(`window_facts tells nothing of ${name}`);
    return facts.get(name);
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
            assertEqual(`[id="${inFront}"]`, window, `the window in front of ${name}`);
    }
}

// The main window as the screen shows it, at its client size from its
// top-left corner, which the browser draws at a whole pixel where the
// viewport's height leaves a whole pixel above it (pixelViewport).
async function mainWindow(game, clip = {}) {
    // A window the page has just written again (Start again) shows its
    // pictures once each is decoded, which WebKit does a little later, and
    // on the screen once the page has drawn them.
    await game.page.evaluate(() => Promise.all([...document.querySelectorAll('[id="Form1"] img')]
        .map(picture => picture.decode().catch(() => {}))));
    await game.drawn();
    const { x, y } = await game.box(game.control('Form1'));
    const [width, height] = fact('client_size').split(' ').map(Number);
    return game.page.screenshot({ x: Math.round(x), y: Math.round(y), width, height, ...clip });
}

// --- Pixels -------------------------------------------------------------------

// Counts the pixels where the two PNGs differ by more than the fuzz in any
// channel, leaving out the boxes (x, y, width, height, in CSS pixels at the scale).
// The PNGs are decoded from their bytes: the page's policy refuses data: addresses.
async function differingPixels(page, ours, theirs, boxes, scale) {
    return page.evaluate(async ({ ours, theirs, boxes, scale, fuzz }) => {
        const load = base64 => createImageBitmap(new Blob([Uint8Array.from(atob(base64), c => c.charCodeAt(0))]));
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
    }, { ours: ours.toString('base64'), theirs: theirs.toString('base64'), boxes, scale, fuzz: channelFuzz });
}

function textBoxes() {
    return [...facts].filter(([name]) => name.startsWith('text(')).map(([, value]) => value.split(' ').map(Number));
}

// --- The checks ---------------------------------------------------------------

const checks = [];
// A check that needs what the engine cannot give (its `cannot`) is skipped there, saying why.
function check(name, run, { needs = [] } = {}) {
    checks.push({ name, run, needs });
}

const site_ = await serveSite(site);
const { address, requests } = site_;
const engine = await startEngine(engineName);

// A page of its own, 800 × 600 unless told, with the game opened: served, with
// the named test scripts put in, or from the address given.
async function openGame({ scripts = [], from = site_.pageWith(...scripts), ...view } = {}) {
    const page = await engine.newPage({ width: 800, height: 600, ...view });
    const game = new GamePage(page, rule);
    await game.open(from);
    return { page, game };
}

// A page of its own, 800 × 600, served with its program held back on the way
// until the check calls letThrough.
async function openWhileTheProgramIsHeld() {
    const page = await engine.newPage({ width: 800, height: 600 });
    const game = new GamePage(page, rule);
    const held = site_.hold('/quandrel.wasm');
    await page.goto(site_.pageWith());
    return { page, game, letThrough: await held };
}

// The page's errors, which every served page records (page_errors): none.
async function noErrors(page) {
    assertEqual(await page.evaluate(() => window.pageErrors), [], 'errors in the page');
}

for (const scale of [1, 2]) {
    check(`the main window at scale ${scale} is the Linux build's but for its texts and buttons`, async () => {
        const { page, game } = await openGame({ scale, ...pixelViewport });
        const shot = await mainWindow(game);
        const linux = readFileSync(join(reference, scale === 1 ? 'form1_at_start.png' : 'form1_at_start@2x.png'));
        const result = await differingPixels(page, shot, linux, textBoxes(), scale);
        await page.close();
        assert(!result.size, `the page's main window is ${result.size}`);
        console.log(`    ${result.differing} pixels differ from the Linux build's outside the texts and buttons`);
        assert(result.differing <= differingAllowed[engineName][scale], `${result.differing} pixels differ`);
    }, { needs: scale === 1 ? [] : ['scale'] });
}

check('the page is titled, has its icon, loads nothing after it has loaded and stores nothing', async () => {
    // Dealt four clicks from a win, so that the click on the board cannot
    // open the win window over the About button.
    const { page, game } = await openGame({ scripts: ['scripted_chance'] });
    assertEqual(await page.evaluate(() => document.title), programName, 'the title');
    assert(await page.evaluate(() => document.querySelector('link[rel="icon"]')?.getAttribute('href')), 'the page has no icon');
    // The win and About pictures come once the game is ready: then the page has loaded.
    await page.evaluate(() => Promise.all([...document.images].filter(image => image.getAttribute('src'))
        .map(image => image.decode().catch(() => {}))));
    const loaded = requests.length;
    await game.playDealt('213/312/132');
    await game.hover(game.tile(5));
    await game.click(game.tile(5));
    await game.click(game.control('Command2'));
    await game.click(game.control('frmAbout'));
    await game.click(game.control('Command3'));
    await game.click('#again');
    await game.play();
    // What reaches the server: some engines report a picture their cache
    // answered as a request of their own.
    assertEqual(requests.slice(loaded), [], 'requests after loading');
    const stored = await page.evaluate(async () => [document.cookie.length, localStorage.length, sessionStorage.length,
                                                    (await indexedDB.databases()).length, (await caches.keys()).length]);
    assertEqual(stored, [0, 0, 0, 0, 0], 'cookie, local, session, database and cache entries');
    await noErrors(page);
    await page.close();
});

// The page is written with the main window, so it shows as soon as the page does.
check('the main window shows with the page, while its program is still on its way', async () => {
    const { page, game, letThrough } = await openWhileTheProgramIsHeld();
    await page.evaluate(selector => document.querySelector(selector).decode().then(() => true),
                        `${byId('Form1')} > img.background`);
    assert(await game.shown(byId('Form1')), 'no main window before the program');
    assertEqual(await game.text('statuslbl'), `Welcome to ${programName}`, 'the status line');
    assert(await game.shown('#loading'), 'no line says the game is loading');
    letThrough();
    await game.waitFor('#loading', 'hidden');
    await game.play();
    assertEqual(await game.text('statuslbl'), 'Crack it !!!', 'the status line after Play');
    await page.close();
});

// The first frame and the first game need neither the win picture nor
// About's: they come once the game is ready to play, well before a game can be
// won or About opened.
check('the win and About pictures are asked for once the game is ready, not before', async () => {
    const { page, game, letThrough } = await openWhileTheProgramIsHeld();
    // Each picture window's picture, as the page holds it: asked for once it has an address.
    const pictures = () => page.evaluate(() => [...document.querySelectorAll('img[data-picture-of]')]
        .map(picture => `${picture.dataset.pictureOf} ${!picture.getAttribute('src') ? 'not asked for' : picture.complete ? 'here' : 'on its way'}`));
    assertEqual(await pictures(), ['Form2 not asked for', 'frmAbout not asked for'], 'while the program is on its way');
    letThrough();
    await game.waitFor('#loading', 'hidden');
    await game.until('the win and About pictures', async () =>
        JSON.stringify(await pictures()) === JSON.stringify(['Form2 here', 'frmAbout here']));
    await page.close();
});

// Each text the page draws in a font of the system's, with that font, as
// Chromium reports the fonts of an element's texts. A character that the
// page's faces lack is drawn so, and, worse, sends the browser through the
// system's fonts to find one, asking its main process for each family it
// tries, before the page's first frame.
async function textsInSystemFonts(page) {
    await page.evaluate(() => document.fonts.ready.then(() => true));
    const session = await page.context.newCDPSession(page.native);
    await session.send('DOM.enable');
    await session.send('CSS.enable');
    const { root } = await session.send('DOM.getDocument', { depth: -1 });
    const textNode = 3;
    const texts = [];
    const gather = node => {
        if (node.nodeType === textNode && node.nodeValue.trim())
            texts.push(node);
        node.children?.forEach(gather);
    };
    gather(root);
    const found = [];
    for (const text of texts) {
        const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId: text.parentId });
        for (const font of fonts.filter(font => !font.isCustomFont))
            found.push(`"${text.nodeValue.trim()}" in ${font.familyName}`);
    }
    await session.detach();
    return found;
}

// The page carries its two faces inside and makes them from its own bytes. A
// face named in a style rule may come from the system (local()), which holds
// whatever the player has installed under that name: another version, or
// another face that only claims the name.
check('the page makes its faces from its own bytes alone, never from the system', async () => {
    const { page } = await openGame();
    const { rules, faces } = await page.evaluate(async () => {
        await document.fonts.ready;
        return {
            rules: [...document.styleSheets].flatMap(sheet => [...sheet.cssRules])
                .filter(rule => rule instanceof CSSFontFaceRule).map(rule => rule.cssText),
            faces: [...document.fonts].map(face => `${face.family.replaceAll('"', '')} ${face.weight} ${face.status}`).sort(),
        };
    });
    assertEqual(rules, [], 'style rules that name faces');
    assertEqual(faces, ['Liberation Sans 400 loaded', 'Liberation Sans 700 loaded'], 'the faces');
    await page.close();
});

// The ended line's button keeps the browser's own face for buttons, and shows
// long after the first frame.
check('the window, its loading line and the sentence without WebAssembly are drawn in the page\'s own faces', async () => {
    const { page, game, letThrough } = await openWhileTheProgramIsHeld();
    assertEqual(await textsInSystemFonts(page), [], 'texts in system fonts while the game loads');
    letThrough();
    await game.waitFor('#loading', 'hidden');
    await game.play();
    assertEqual(await textsInSystemFonts(page), [], 'texts in system fonts in a game');
    await page.goto(site_.pageWith('no_webassembly'));
    await game.until('the sentence without WebAssembly', async () => (await game.text('loading')).includes('WebAssembly'));
    assertEqual(await textsInSystemFonts(page), [], 'texts in system fonts without WebAssembly');
    await page.close();
}, { needs: ['devtools'] });

check('the bar follows the pointer over rows and columns', async () => {
    const { page, game } = await openGame();
    await game.play();
    assertEqual(await game.shownBars(), ['blokh(1)'], 'after Play');
    for (const mode of ['row', 'column']) {
        for (let p = 1; p <= 3; ++p) {
            const bar = `${mode === 'row' ? 'blokh' : 'blokv'}(${p})`;
            await game.hover(game.tileOfLine(mode, p));
            assertEqual(await game.shownBars(), [bar], `over line ${p} in ${mode} mode`);
            const [x, y] = fact(bar).split(' ').map(Number);
            const { x: left, y: top } = await game.box(game.control('Form1'));
            await game.drawn();
            const pixel = await page.screenshot({ x: Math.round(left) + x, y: Math.round(top) + y, width: 1, height: 1 });
            const colour = await page.evaluate(async png => {
                // From its bytes: the page's policy refuses data: addresses.
                const image = await createImageBitmap(new Blob([Uint8Array.from(atob(png), c => c.charCodeAt(0))]));
                const context = new OffscreenCanvas(1, 1).getContext('2d');
                context.drawImage(image, 0, 0);
                const [r, g, b] = context.getImageData(0, 0, 1, 1).data;
                return '#' + [r, g, b].map(c => c.toString(16).padStart(2, '0')).join('').toUpperCase();
            }, pixel.toString('base64'));
            assertEqual(colour, fact('selection_bar'), `the colour where ${bar} shows`);
        }
        await game.click(game.tile(1), { button: 'right' });
    }
    await page.close();
});

// A press the page left to the browser as well would start the browser's own
// dragging of the tile's picture, which takes the pointer's moves from the
// game, or move the focus to the pressed tile.
check('a press dragged across the tiles moves the bar along, drags nothing and leaves the focus', async () => {
    // The press shifts row 1, which must not win the game and end the drag's
    // moves: this deal is four clicks from a win.
    const { page, game } = await openGame({ scripts: ['scripted_chance'] });
    await game.playDealt('213/312/132');
    const focused = () => page.evaluate(() => document.activeElement?.id ?? null);
    const focusBefore = await focused();
    await page.evaluate(() => {
        window.dragsStarted = 0;
        document.addEventListener('dragstart', () => { ++window.dragsStarted; }, true);
    });
    const [from, to] = [await game.middle(game.tile(1)), await game.middle(game.tile(9))];
    const steps = 8;
    const moves = [...Array(steps)].map((_, n) => ({
        move: [from[0] + (to[0] - from[0]) * (n + 1) / steps, from[1] + (to[1] - from[1]) * (n + 1) / steps],
    }));
    await page.pointer([{ move: from }, { down: 'left' }, ...moves, { up: 'left' }]);
    const after = { bars: await game.shownBars(), drags: await page.evaluate(() => window.dragsStarted), focus: await focused() };
    assertEqual(after, { bars: ['blokh(3)'], drags: 0, focus: focusBefore }, 'the bar, the drags and the focus after the drag');
    await page.close();
});

check('a right click switches rows and columns and opens no menu', async () => {
    const { page, game } = await openGame();
    await page.evaluate(() => {
        window.menusLetThrough = 0;
        addEventListener('contextmenu', event => { window.menusLetThrough += !event.defaultPrevented; });
    });
    await game.play();
    await game.hover(game.tile(5));
    await game.click(game.tile(5), { button: 'right' });
    assertEqual(await game.shownBars(), ['blokv(2)'], 'after a right click over the middle tile');
    await game.click(game.tile(5), { button: 'right' });
    assertEqual(await game.shownBars(), ['blokh(2)'], 'after a second one');
    assertEqual(await page.evaluate(() => window.menusLetThrough), 0, 'context menus let through');
    await page.close();
});

check('a left click shifts the selected row one place right, and every press counts', async () => {
    // Four clicks from a win, so that the check's own three cannot end the game.
    const { page, game } = await openGame({ scripts: ['scripted_chance'] });
    await game.playDealt('213/312/132');
    const before = await game.board();
    // A row whose shift changes the board, so that the click shows.
    const row = rule('moving_row', before);
    await game.hover(game.tileOfLine('row', row));
    await game.click(game.tileOfLine('row', row));
    assertEqual(await game.board(), rule('shift', 'row', row, before), `the board after one left click on row ${row}`);
    // A double click is two presses: the row goes round twice more, back where it started.
    await game.click(game.tileOfLine('row', row), { times: 2 });
    assertEqual(await game.board(), before, 'the board after three shifts of one row');
    await page.close();
});

check("a whole game, played by the solver's shortest clicks, opens the win window over the main window", async () => {
    const { page, game } = await openGame({ scripts: ['fake_clock'] });
    await game.play();
    const moves = await game.shortestWin();
    for (const move of moves) {
        const [mode, p] = move.split(' ');
        await game.shift(mode, Number(p));
    }
    const win = game.control('Form2');
    await game.waitFor(win);
    await overMain(game, win);
    await game.click(win);
    await game.waitFor(win, 'detached');
    const [board, clock] = [await game.board(), await game.text('timelbl')];
    await game.click(game.tile(5));
    await game.runClockFor(5 * second);
    assertEqual([await game.board(), await game.text('timelbl')], [board, clock], 'the board and clock after the win');
    console.log(`    won in ${moves.length} clicks: ${moves.join(', ')}`);
    await noErrors(page);
    await page.close();
});

check('About opens one window over the main window, which a click closes', async () => {
    const { page, game } = await openGame();
    // The About window covers its button, as on the desktop: the keyboard presses it again.
    await game.click(game.control('Command2'));
    await game.pressOn(game.control('Command2'), 'Enter');
    assertEqual(await page.evaluate(() => document.querySelectorAll('.picture-window').length), 1,
                'About windows after two presses');
    const about = game.control('frmAbout');
    await overMain(game, about);
    await game.click(about);
    await game.waitFor(about, 'detached');
    await page.close();
});

check('Get Out ends the game, and the page offers to start again from the beginning', async () => {
    const { page, game } = await openGame();
    const atStart = await mainWindow(game);
    await game.play();
    await game.click(game.control('Command2'));
    await game.pressOn(game.control('Command3'), 'Enter');
    await game.waitFor('#ended');
    assert(!(await game.shown(game.control('Form1'))), 'the main window is still shown');
    assert(!(await game.shown(game.control('frmAbout'))), 'the About window is still shown');
    await game.click('#again');
    await game.waitFor('#ended', 'hidden');
    assert((await mainWindow(game)).equals(atStart), 'the game did not start afresh');
    await page.close();
});

check('Tab moves the focus as on the desktop; Enter and Space press buttons', async () => {
    const { page, game } = await openGame();
    const focused = () => page.evaluate(() => document.activeElement.id);
    assertEqual(await focused(), 'Picture1', 'the focus on opening');
    const order = [];
    for (let n = 0; n < 12; ++n) {
        await page.press('Tab');
        order.push(await focused());
    }
    const expected = [...Array(9)].map((_, i) => `box(${i + 1})`).concat(['Command1', 'Command2', 'Command3']);
    assertEqual(order, expected, 'the focus order');
    await game.pressOn(game.control('Command2'), 'Enter');
    await game.click(game.control('frmAbout'));
    await game.pressOn(game.control('Command1'), ' ');
    await game.waitFor(byId('blokh(1)'));
    await page.close();
});

// Chromium answers an access key on the character typed with Alt held, which
// Playwright's keyboard leaves out: it is sent as the system sends it. Each
// engine has modifiers of its own for access keys.
check('the access keys press buttons', async () => {
    const { page, game } = await openGame();
    const key = await game.attribute('Command2', 'accesskey');
    const keyboard = await page.context.newCDPSession(page.native);
    const alt = 1;
    await keyboard.send('Input.dispatchKeyEvent', { type: 'rawKeyDown', modifiers: alt, key });
    await keyboard.send('Input.dispatchKeyEvent', { type: 'char', modifiers: alt, key, text: key, unmodifiedText: key });
    await keyboard.send('Input.dispatchKeyEvent', { type: 'keyUp', modifiers: alt, key });
    await game.waitFor(game.control('frmAbout'));
    await page.close();
}, { needs: ['devtools'] });

check('a tap shifts and a long press switches rows and columns; the game neither scrolls nor zooms', async () => {
    const { page, game } = await openGame({ width: 390, height: 844, scale: 3, touch: true,
                                            scripts: ['fake_clock', 'scripted_chance'] });
    assert(await game.shown('#help'), 'the help line is not shown under a finger');
    assertEqual(await page.evaluate(() => getComputedStyle(document.getElementById('game')).touchAction), 'none',
                "the game's touch action");
    await game.playDealt('213/312/132');
    const before = await game.board();
    const [x, y] = await game.middle(game.tile(5));
    await page.tap(x, y);
    const tapped = rule('shift', 'row', '2', before);
    assertEqual(await game.board(), tapped, 'the board after a tap on the middle tile');
    await page.touchDown(x, y);
    await game.runClockFor(second);
    await page.touchUp();
    assertEqual(await game.shownBars(), ['blokv(2)'], 'after a long press on the middle tile');
    assertEqual(await game.board(), tapped, 'the board after a long press');
    await noErrors(page);
    await page.close();
}, { needs: ['touch'] });

check("the clock ticks each second, taunts each hour, and a hidden tab's missed seconds all arrive", async () => {
    const { page, game } = await openGame({ scripts: ['fake_clock'] });
    const atStart = await game.text('timelbl');
    await game.runClockFor(10 * second);
    assertEqual(await game.text('timelbl'), atStart, 'the clock ten seconds before Play');
    await game.play();
    await page.evaluate(() => {
        window.statusWrites = 0;
        new MutationObserver(changes => { window.statusWrites += changes.length; })
            .observe(document.querySelector('[id="statuslbl"]'), { childList: true });
    });
    await game.runClockFor(second);
    assertEqual(await game.text('timelbl'), '00:00:01', 'the clock a second into the game');
    const urging = await game.text('statuslbl');
    await game.runClockFor(hour - 2 * second);
    assertEqual([await game.text('timelbl'), await game.text('statuslbl')], ['00:59:59', urging],
                'a second before the hour');
    await game.runClockFor(second);
    assertEqual(await game.text('timelbl'), '01:00:00', 'the clock on the hour');
    assertEqual(await page.evaluate(() => window.statusWrites), 1, 'taunts shown on the hour');
    // A hidden tab's timer comes late, at most once, after the time it missed.
    await game.jumpClockBy(2 * hour + 5 * second);
    assertEqual(await game.text('timelbl'), '03:00:05', 'the clock once the late tick has come');
    assertEqual(await page.evaluate(() => window.statusWrites), 3, 'taunts shown by then');
    // Where no timer came at all, the tab's showing again brings the clock up to time.
    await game.hideFor(7 * second);
    assertEqual(await game.text('timelbl'), '03:00:12', 'the clock as the tab shows again');
    await noErrors(page);
    await page.close();
});

check('screen readers hear the controls by their desktop names, the status line as it changes, and the tiles', async () => {
    const { page, game } = await openGame();
    await game.play();
    await game.hover(game.tile(6));
    const accessibility = await page.context.newCDPSession(page.native);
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
    assertEqual(await game.attribute('statuslbl', 'role'), 'status', "the status line's role");
    await page.close();
}, { needs: ['devtools'] });

// A Play in a game that kept the pending tick would start a second chain of
// them, and each Play one more.
check('no timer runs before Play, one however often Play is pressed, and none after Get Out', async () => {
    const { page, game } = await openGame({ scripts: ['fake_clock', 'live_timers'] });
    const liveTimers = () => page.evaluate(() => window.liveTimers());
    assertEqual(await liveTimers(), 0, 'timers before Play');
    for (let play = 0; play < 3; ++play) {
        await game.play();
        await game.runClockFor(1.5 * second);
    }
    assertEqual(await liveTimers(), 1, 'timers after three Plays and a few seconds');
    await game.click(game.control('Command3'));
    assertEqual(await liveTimers(), 0, 'timers after Get Out');
    await page.close();
});

check('a browser without WebAssembly, and a program that fails to arrive, get a sentence', async () => {
    const program = '/quandrel.wasm';
    for (const [what, address, sentence] of [
        ['without WebAssembly', site_.pageWith('no_webassembly'), 'WebAssembly'],
        ['without its program', site_.pageWith(), 'could not be loaded'],
    ]) {
        if (what === 'without its program')
            site_.refuse(program);
        const page = await engine.newPage({ width: 800, height: 600 });
        const game = new GamePage(page, rule);
        await page.goto(address);
        await game.until(`a sentence ${what}`, async () => (await game.text('loading')).includes(sentence));
        assert(!(await game.shown(byId('Form1'))), `a main window shown ${what}`);
        site_.allow(program);
        await page.close();
    }
});

// Alone in a folder, the page would miss whatever it asked for beyond itself,
// which the page's error record (page_errors) names; no engine records what a
// page loads from disk among its resource timings.
check('the single page plays from disk, asking for nothing beyond itself', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'quandrel-page-'));
    writeFileSync(join(folder, 'quandrel.html'), withTestScripts(readFileSync(join(site, 'quandrel.html'), 'utf8')));
    const file = pathToFileURL(join(folder, 'quandrel.html')).href;
    const { page, game } = await openGame({ from: file });
    await game.play();
    await game.hover(game.tile(1));
    await game.click(game.tile(1));
    const { width } = await game.box(game.control('Form1'));
    assertEqual(`${width}`, fact('client_size').split(' ')[0], "the main window's width");
    await noErrors(page);
    const faces = await page.evaluate(() => [...document.fonts].map(face => `${face.family} ${face.status}`));
    assert(faces.length && faces.every(face => !face.endsWith(' error')), `the fonts: ${faces.join(', ')}`);
    await page.close();
    rmSync(folder, { recursive: true });
});

await runChecks(checks, { word, cannot: engine.cannot, label: `${engineName}: ` });
await endTest(() => engine.close(), () => site_.server.close());
