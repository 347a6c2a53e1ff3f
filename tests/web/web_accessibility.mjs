// The page as axe-core judges it, in Chromium, by the WCAG 2.2 A and AA
// rules and axe's best practices: at start, during a game and with About
// open, under a mouse on a desktop and under a finger on a phone. axe, pinned
// in tests/support/browsers' lock file, is put into the page by the driver, past the
// page's policy, which refuses any script the page did not bring.
// Usage: node web_accessibility.mjs [WORD]   (only the checks whose names hold the word)
import { existsSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { startBrowser } from '../support/browsers/chromium.mjs';
import { installedPath } from '../support/browsers/packages.mjs';
import { serveSite } from '../support/browsers/test_site.mjs';
import { assert, endTest, required, runChecks } from '../support/browser.mjs';

const site = required('QUANDREL_WEB_SITE');
if (!existsSync(join(site, 'index.html')))
    throw new Error(`no page in ${site}: scripts/web builds it (scripts/test does so before these tests)`);

const axeSource = readFileSync(installedPath('axe-core/axe.min.js'), 'utf8');
const rules = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice'];

const byId = id => `[id="${id}"]`;

const screens = [
    { name: 'a desktop under a mouse', viewport: { width: 800, height: 600 } },
    { name: 'a phone under a finger', viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
];

// The page's states, each reached from the page just ready to play.
const states = [
    { name: 'at start', reach: async () => {} },
    {
        name: 'during a game',
        reach: async page => {
            await page.locator(byId('Command1')).click();
            await page.locator(byId('box(5)')).hover();
        },
    },
    {
        name: 'with About open',
        reach: async page => {
            await page.locator(byId('Command2')).click();
            await page.locator(byId('frmAbout')).waitFor();
        },
    },
];

const { server, pageWith } = await serveSite(site);
const browser = await startBrowser();

// axe's violations on the page as it stands, each as its rule and the elements it names.
async function violations(page) {
    await page.evaluate(axeSource);
    return page.evaluate(tags => window.axe.run(document, { runOnly: { type: 'tag', values: tags } })
        .then(results => results.violations.map(({ id, nodes }) => `${id}: ${nodes.map(node => node.target).join(', ')}`)),
    rules);
}

const checks = [];
for (const screen of screens) {
    for (const state of states) {
        checks.push({
            name: `axe finds no violation on ${screen.name} ${state.name}`,
            run: async () => {
                const { name, ...options } = screen;
                const context = await browser.newContext(options);
                const page = await context.newPage();
                await page.goto(pageWith());
                await page.locator('#loading').waitFor({ state: 'hidden' });
                await state.reach(page);
                const found = await violations(page);
                await context.close();
                assert(!found.length, found.join('; '));
            },
        });
    }
}

await runChecks(checks, { word: process.argv[2] ?? '' });
await endTest(() => browser.close(), () => server.close());
