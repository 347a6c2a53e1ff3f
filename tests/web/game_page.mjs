// The web page as a player sees it, over any engine's page
// (tests/support/browsers/engines.mjs): its controls found by name, pressed with the
// mouse and the keys, and its board, bars and texts read back. The web tests
// and the soak share it.
import { assert, assertEqual } from '../support/browser.mjs';

// How long a control may take to show or go, in ms, and how often it is looked
// for: on a machine whose every processor is busy, the program has taken over
// ten seconds to arrive and compile.
const waitLimit = 60000;
const waitStep = 20;

export const byId = id => `[id="${id}"]`;

export class GamePage {
    // rule runs the game's own rule program (board_rule) with the arguments.
    constructor(page, rule) {
        this.page = page;
        this.rule = rule;
    }

    async open(address) {
        await this.page.goto(address);
        await this.waitFor(byId('Form1'));
        await this.waitFor('#loading', 'hidden');
        await this.page.evaluate(() => document.fonts.ready.then(() => true));
    }

    // Whether the element is there and drawn, with a box of its own.
    shown(selector) {
        return this.page.evaluate(selector => {
            const element = document.querySelector(selector);
            const { width, height } = element?.getBoundingClientRect() ?? {};
            return Boolean(element && element.checkVisibility() && width && height);
        }, selector);
    }

    // Waits until the element is shown, hidden, or gone from the page (detached).
    waitFor(selector, state = 'shown') {
        return this.until(`${selector} ${state}`, {
            shown: () => this.shown(selector),
            hidden: async () => !(await this.shown(selector)),
            detached: () => this.page.evaluate(selector => !document.querySelector(selector), selector),
        }[state]);
    }

    // Waits until the condition (an async function) holds.
    async until(what, condition) {
        for (let waited = 0; waited < waitLimit; waited += waitStep) {
            if (await condition())
                return;
            await new Promise(resolve => setTimeout(resolve, waitStep));
        }
        throw new Error(`no ${what} after ${waitLimit} ms`);
    }

    // Waits until the page has drawn what it was told so far: the frame that
    // carries the changes, and the start of the one after, by when that frame
    // has gone to the screen. WebKitGTK's screenshot is its view as last
    // shown: taken sooner, after Start again, it still showed the line saying
    // the game had ended.
    async drawn() {
        const frames = this.page.evaluate(() => new Promise(
            drawn => requestAnimationFrame(() => requestAnimationFrame(() => drawn(true)))));
        let timer;
        const late = new Promise((_, fail) => {
            timer = setTimeout(() => fail(new Error(`no frame drawn after ${waitLimit} ms`)), waitLimit);
        });
        try {
            await Promise.race([frames, late]);
        } finally {
            clearTimeout(timer);
        }
    }

    async box(selector) {
        const box = await this.page.evaluate(selector => {
            const element = document.querySelector(selector);
            if (!element)
                return null;
            const { x, y, width, height } = element.getBoundingClientRect();
            return { x, y, width, height };
        }, selector);
        assert(box && box.width && box.height, `${selector} is not shown`);
        return box;
    }

    async middle(selector) {
        const { x, y, width, height } = await this.box(selector);
        return [x + width / 2, y + height / 2];
    }

    async hover(selector) {
        await this.page.pointer([{ move: await this.middle(selector) }]);
    }

    // A press and release of the button over the element's middle, `times` over.
    async click(selector, { button = 'left', times = 1 } = {}) {
        const presses = Array(times).fill([{ down: button }, { up: button }]).flat();
        await this.page.pointer([{ move: await this.middle(selector) }, ...presses]);
    }

    // The key pressed with the element focused.
    async pressOn(selector, key) {
        await this.page.evaluate(selector => document.querySelector(selector).focus(), selector);
        await this.page.press(key);
    }

    text(name) {
        return this.page.evaluate(selector => document.querySelector(selector).textContent, byId(name));
    }

    attribute(name, attribute) {
        return this.page.evaluate(([selector, attribute]) => document.querySelector(selector).getAttribute(attribute),
                                  [byId(name), attribute]);
    }

    control(name) {
        return byId(name);
    }

    tile(i) {
        return this.control(`box(${i})`);
    }

    async play() {
        await this.click(this.control('Command1'));
    }

    // Plays a game dealt as the board, "213/312/132", through the page's
    // scripted chance (served with scripted_chance).
    async playDealt(board) {
        const draws = this.rule('draws', board).trim().split('\n').map(Number);
        await this.page.evaluate(draws => window.scriptedChance.deal(draws), draws);
        await this.play();
        assertEqual(await this.board(), board, 'the board dealt');
    }

    // The game's own solver's shortest clicks to a win, as "row 2", "column 1"...
    async shortestWin() {
        return this.rule('solve', await this.board()).split('\n');
    }

    // The board as "123/231/312", top row first, the pictures numbered as the
    // hidden picture boxes gambar(1) to gambar(3) hold them.
    board() {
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

    shownBars() {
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
        return this.tile(this.rule('tile', mode, `${p}`));
    }

    // One left click that shifts row or column p, switching modes first where needed.
    async shift(mode, p) {
        const tile = this.tileOfLine(mode, p);
        await this.hover(tile);
        if (await this.mode() !== mode) {
            await this.click(tile, { button: 'right' });
            // The switched bar keeps its line number until the pointer moves,
            // and some engines send no move where the pointer stays put: it
            // moves a pixel, as a hand would, and the click brings it back.
            const [x, y] = await this.middle(tile);
            await this.page.pointer([{ move: [x + 1, y + 1] }]);
        }
        await this.click(tile);
    }

    // The page's fake clock (served with fake_clock) moves on: every timer
    // runs in turn, or, jumping, each due one runs once.
    runClockFor(ms) {
        return this.page.evaluate(ms => { window.fakeClock.runFor(ms); }, ms);
    }

    jumpClockBy(ms) {
        return this.page.evaluate(ms => { window.fakeClock.fastForward(ms); }, ms);
    }

    // The tab is hidden for so long, with no timer run meanwhile, and shows again.
    hideFor(ms) {
        return this.page.evaluate(ms => {
            const show = hidden => {
                Object.defineProperty(document, 'hidden', { value: hidden, configurable: true });
                Object.defineProperty(document, 'visibilityState', { value: hidden ? 'hidden' : 'visible', configurable: true });
                document.dispatchEvent(new Event('visibilitychange'));
            };
            show(true);
            window.fakeClock.passWithoutTimers(ms);
            show(false);
        }, ms);
    }
}
