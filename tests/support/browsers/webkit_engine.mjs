// Debian's WebKitGTK as one of the engines the web tests play the page in
// (engines.mjs): its MiniBrowser driven by WebKitWebDriver over W3C WebDriver,
// with Node's own fetch as the client. It needs an X display (Xvfb).
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const miniBrowser = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
// WebDriver's codes for the keys the tests press, and for the mouse's buttons.
const keys = { Tab: '\uE004', Enter: '\uE007', ' ': '\uE00D' };
const buttons = { left: 0, right: 2 };
// How long the driver has to start listening, in tries a tenth of a second apart.
const startTries = 100;

function freePort() {
    return new Promise(resolve => {
        const probe = createServer().listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
}

// One WebDriver command; its value, or the error the driver answered with.
async function command(base, method, path, body) {
    const response = await fetch(base + path, {
        method, headers: { 'Content-Type': 'application/json' }, body: body && JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok)
        throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
    return value;
}

async function untilListening(base) {
    for (let n = 0; n < startTries; ++n) {
        try {
            return await command(base, 'GET', '/status');
        } catch {
            await new Promise(resolve => setTimeout(resolve, 100));
        }
    }
    throw new Error('WebKitWebDriver did not start');
}

class WebKitPage {
    constructor(send) {
        this.send = send;
    }

    goto(address) {
        return this.send('POST', '/url', { url: address });
    }

    // Runs the function in the page with the argument; WebDriver awaits a
    // promise it returns.
    evaluate(run, argument) {
        return this.send('POST', '/execute/sync', { script: `return (${run})(arguments[0]);`, args: [argument ?? null] });
    }

    // The whole list goes in one command, however long it is.
    async pointer(steps) {
        const actions = steps.map(step => step.move
            ? { type: 'pointerMove', duration: 0, origin: 'viewport', x: Math.round(step.move[0]), y: Math.round(step.move[1]) }
            : { type: step.down ? 'pointerDown' : 'pointerUp', button: buttons[step.down ?? step.up] });
        await this.send('POST', '/actions', { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
        await this.send('DELETE', '/actions');
    }

    async press(key) {
        const value = keys[key] ?? key;
        await this.send('POST', '/actions', { actions: [{ type: 'key', id: 'keyboard', actions: [
            { type: 'keyDown', value }, { type: 'keyUp', value }] }] });
    }

    // The viewport's picture, cut to the clip in the page itself, decoded from
    // its bytes: the page's policy refuses data: addresses.
    async screenshot({ x, y, width, height }) {
        const whole = await this.send('GET', '/screenshot');
        const cut = await this.evaluate(async ({ whole, x, y, width, height }) => {
            const image = await createImageBitmap(new Blob([Uint8Array.from(atob(whole), c => c.charCodeAt(0))]));
            const scale = image.width / innerWidth;
            const canvas = new OffscreenCanvas(width * scale, height * scale);
            canvas.getContext('2d').drawImage(image, -x * scale, -y * scale);
            const bytes = new Uint8Array(await (await canvas.convertToBlob()).arrayBuffer());
            return btoa(String.fromCharCode(...bytes));
        }, { whole, x, y, width, height });
        return Buffer.from(cut, 'base64');
    }

    close() {
        return this.send('POST', '/url', { url: 'about:blank' });
    }
}

export async function startWebKit() {
    const port = await freePort();
    // In a process group of its own with the MiniBrowser it starts, which ends
    // with this program however that ends, a failed check or an uncaught error.
    const driver = spawn('WebKitWebDriver', [`--port=${port}`], { stdio: 'ignore', detached: true });
    const stopDriver = () => {
        try {
            process.kill(-driver.pid, 'SIGKILL');
        } catch {
            // Already gone.
        }
    };
    process.on('exit', stopDriver);
    const base = `http://127.0.0.1:${port}`;
    await untilListening(base);
    const session = await command(base, 'POST', '/session', { capabilities: { alwaysMatch: {
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        // WebKitWebDriver times a script with one of the page's own timers,
        // which the page's fake clock would fire and its timer count would
        // see: scripts here are not timed.
        timeouts: { script: null },
    } } });
    const send = (method, path, body) => command(base, method, `/session/${session.sessionId}${path}`, body);
    return {
        name: 'webkit',
        cannot: {
            touch: 'WebDriver\'s touch pointer reaches WebKitGTK as a mouse, with no touch events',
            scale: 'WebKitWebDriver cannot set the device pixel ratio',
            devtools: 'WebKitWebDriver speaks W3C WebDriver, not Chromium\'s own protocol',
        },
        // One window serves every page in turn, sized so that its viewport is
        // the one asked for.
        async newPage({ width, height }) {
            const page = new WebKitPage(send);
            await page.goto('about:blank');
            const rect = await send('GET', '/window/rect');
            const inner = await page.evaluate(() => [innerWidth, innerHeight]);
            await send('POST', '/window/rect', { width: rect.width + width - inner[0], height: rect.height + height - inner[1] });
            return page;
        },
        async close() {
            try {
                await command(base, 'DELETE', `/session/${session.sessionId}`);
            } finally {
                stopDriver();
            }
        },
    };
}
