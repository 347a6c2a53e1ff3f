// Lighthouse, pinned in the lock file beside this one, judging a page in
// Debian's Chromium, started as the web tests start it, headless, with an
// empty profile of its own each time, as a first visit: on a phone, its
// default (a mid-range phone on a slow 4G network, its processor slowed four
// times), or on a desktop.
import { flags } from './chromium.mjs';
import { installedModule } from './packages.mjs';

const chromeLauncher = await installedModule('chrome-launcher');
const { default: lighthouse } = await installedModule('lighthouse');
const { default: desktop } = await installedModule('lighthouse/core/config/desktop-config.js');

export const profiles = { phone: undefined, desktop };

// Lighthouse's result and its report as HTML and JSON.
export async function judge(address, profile) {
    const chrome = await chromeLauncher.launch({ chromePath: '/usr/bin/chromium', chromeFlags: ['--headless=new', ...flags] });
    try {
        const { lhr, report: [html, json] } = await lighthouse(
            address, { port: chrome.port, output: ['html', 'json'], logLevel: 'error' }, profiles[profile]);
        return { lhr, html, json };
    } finally {
        await chrome.kill();
    }
}
