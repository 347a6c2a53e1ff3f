// What Playwright's page and puppeteer's page do alike, wrapped as the
// engines' common page (engines.mjs) for Chromium and Firefox.
export class NativePage {
    constructor(page) {
        this.native = page;
    }

    goto(address) {
        return this.native.goto(address);
    }

    evaluate(run, argument) {
        return this.native.evaluate(run, argument);
    }

    async pointer(steps) {
        const { mouse } = this.native;
        for (const step of steps) {
            if (step.move)
                await mouse.move(...step.move);
            else if (step.down)
                await mouse.down({ button: step.down });
            else
                await mouse.up({ button: step.up });
        }
    }

    tap(x, y) {
        return this.native.touchscreen.tap(x, y);
    }

    press(key) {
        return this.native.keyboard.press(key);
    }
}
