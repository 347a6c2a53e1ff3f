// Debian's Firefox ESR as one of the engines the web tests play the page in
// (engines.mjs), driven over WebDriver BiDi, which it speaks itself, by
// puppeteer-core (pinned in the lock file beside this one).
import { NativePage } from './native_page.mjs';
import { installedPackage } from './packages.mjs';

const puppeteer = installedPackage('puppeteer-core');

// Firefox on a desktop has no touch screen; these preferences give it one,
// with touch events and a coarse pointer beside the mouse, as on a tablet.
const touchScreen = { 'dom.w3c_touch_events.enabled': 1, 'ui.allPointerCapabilities': 7 };

// How long Firefox may take to start, in ms: on a busy machine it has taken
// longer than puppeteer's usual half minute.
const startLimit = 120000;

function launch(preferences = {}) {
    return puppeteer.launch({
        browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, extraPrefsFirefox: preferences,
        timeout: startLimit,
    });
}

class FirefoxPage extends NativePage {
    constructor(page, close) {
        super(page);
        this.close = close;
    }

    async touchDown(x, y) {
        this.touch = await this.native.touchscreen.touchStart(x, y);
    }

    touchUp() {
        return this.touch.end();
    }

    async screenshot(clip) {
        return Buffer.from(await this.native.screenshot({ clip }));
    }
}

export async function startFirefox() {
    const browser = await launch();
    // The Firefoxes of the touch pages that are still open, closed with the engine.
    const own = new Set();
    return {
        name: 'firefox',
        cannot: { devtools: 'Firefox speaks WebDriver BiDi, not Chromium\'s own protocol' },
        // A page with a touch screen has a Firefox of its own, whose preferences give it one.
        async newPage({ width, height, scale = 1, touch = false }) {
            const its = touch ? await launch(touchScreen) : null;
            if (its)
                own.add(its);
            const context = await (its ?? browser).createBrowserContext();
            const page = await context.newPage();
            await page.setViewport({ width, height, deviceScaleFactor: scale });
            return new FirefoxPage(page, () => its ? (own.delete(its), its.close()) : context.close());
        },
        close: () => Promise.all([...own, browser].map(firefox => firefox.close())),
    };
}
