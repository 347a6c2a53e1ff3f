// Debian's Chromium as one of the engines the web tests play the page in
// (engines.mjs), driven by Playwright, which emulates a phone's touch screen
// and scale, and reaches Chromium's own protocol for what only it can do.
import { startBrowser } from './chromium.mjs';
import { NativePage } from './native_page.mjs';

// The protocol's bits for the buttons held.
const buttonBits = { left: 1, right: 2 };


class ChromiumPage extends NativePage {
    constructor(context, page) {
        super(page);
        this.context = context;
    }

    // The whole list is sent at once, without waiting on each event, through
    // Chromium's own protocol, as Playwright's mouse sends them one by one.
    async pointer(steps) {
        this.input ??= await this.context.newCDPSession(this.native);
        const sent = steps.map(step => {
            if (step.move)
                [this.x, this.y] = step.move;
            const button = step.down ?? step.up ?? 'none';
            this.buttons = (this.buttons ?? 0) ^ (step.move ? 0 : buttonBits[button]);
            const type = step.move ? 'mouseMoved' : step.down ? 'mousePressed' : 'mouseReleased';
            return this.input.send('Input.dispatchMouseEvent',
                                   { type, x: this.x ?? 0, y: this.y ?? 0, button, buttons: this.buttons, clickCount: step.move ? 0 : 1 });
        });
        await Promise.all(sent);
    }

    // A finger that stays down until touchUp, through Chromium's own protocol,
    // which Playwright's touch screen leaves out.
    async touchDown(x, y) {
        this.touch ??= await this.context.newCDPSession(this.native);
        await this.touch.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    }

    touchUp() {
        return this.touch.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }

    screenshot(clip) {
        return this.native.screenshot({ clip });
    }

    close() {
        return this.context.close();
    }
}

export async function startChromium() {
    const browser = await startBrowser();
    return {
        name: 'chromium',
        cannot: {},
        async newPage({ width, height, scale = 1, touch = false }) {
            const context = await browser.newContext({
                viewport: { width, height }, deviceScaleFactor: scale, isMobile: touch, hasTouch: touch,
            });
            return new ChromiumPage(context, await context.newPage());
        },
        close: () => browser.close(),
    };
}
