// The web page in Debian's Chromium, as the web tests and the web benchmark
// both drive it: the browser started through Playwright (pinned in the lock
// file beside this one), the built site served on 127.0.0.1, and a count of
// the page's timers.
import { chromium } from 'playwright-core';
import { addressOf, serve } from '../../web/serve.mjs';

// Root may run Chromium only without its sandbox; the rest keeps it from
// reaching for the network, which is closed here, and from setting itself up.
const flags = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
];

// A fresh browser: Playwright gives each launch a new, empty profile of its
// own and removes it when the browser closes.
export function startBrowser() {
    return chromium.launch({ executablePath: '/usr/bin/chromium', args: flags });
}

// A browser on a profile kept in the folder, as a player's is, not incognito: Chromium installs apps only from such.
export const startWithProfile = folder => chromium.launchPersistentContext(folder, { executablePath: '/usr/bin/chromium', args: flags });

// Serves the site; every path asked for is kept in `requests`, in order.
export async function serveSite(site) {
    const requests = [];
    const server = await serve(site, { onRequest: path => requests.push(path) });
    return { server, address: addressOf(server), requests };
}

// Put into a page before its scripts run (addInitScript), this keeps count of
// its timeouts and intervals that are set and have neither run nor been
// cleared: window.liveTimers() tells how many.
export function countTimers() {
    const live = new Set();
    const { setTimeout: set, clearTimeout: clear, setInterval: repeat, clearInterval: stop } = window;
    window.setTimeout = (run, ...rest) => {
        const id = set((...args) => { live.delete(id); run(...args); }, ...rest);
        live.add(id);
        return id;
    };
    window.clearTimeout = id => { live.delete(id); clear(id); };
    window.setInterval = (...args) => { const id = repeat(...args); live.add(id); return id; };
    window.clearInterval = id => { live.delete(id); stop(id); };
    window.liveTimers = () => live.size;
}
