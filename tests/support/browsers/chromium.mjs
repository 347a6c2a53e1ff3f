// Debian's Chromium, as the web tests and the web benchmark both start it:
// through Playwright, pinned in the lock file beside this one.
import { installedPackage } from './packages.mjs';

const { chromium } = installedPackage('playwright-core');

// Root may run Chromium only without its sandbox; the rest keeps it from
// reaching for the network, which is closed here, and from setting itself up.
export const flags = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync',
];

// A fresh browser: Playwright gives each launch a new, empty profile of its
// own and removes it when the browser closes.
export function startBrowser() {
    return chromium.launch({ executablePath: '/usr/bin/chromium', args: flags });
}


// A browser on a profile kept in the folder, as a player's is, not incognito:
// Chromium installs apps only from such.
export function startWithProfile(folder) {
    return chromium.launchPersistentContext(folder, { executablePath: '/usr/bin/chromium', args: flags });
}
