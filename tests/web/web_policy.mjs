// The page under its own Content-Security-Policy, in each engine Debian
// packages: served as web/serve.mjs serves it, with the policy in its header
// and in its <meta>, and opened from disk as one file with the policy that
// fits a file. Played to a win, with About opened, it does nothing its policy
// refuses: no violation is reported, to the page or to the console. The
// policy is no formality: a planted inline script, inline handler or eval is
// refused, and the watch sees it.
// Usage: node web_policy.mjs ENGINE
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';
import { startEngine } from '../support/browsers/engines.mjs';
import { injected, serveSite, withTestScripts } from '../support/browsers/test_site.mjs';
import { askBoardRule, assert, assertEqual, endTest, required, runChecks } from '../support/browser.mjs';
import { framing, otherHeaders } from '../../web/generators/content_policy.mjs';
import { GamePage } from './game_page.mjs';

const [engineName] = process.argv.slice(2);
const site = required('QUANDREL_WEB_SITE');
const boardRule = required('QUANDREL_BOARD_RULE');
const rule = (...args) => askBoardRule(boardRule, ...args);

// The watchers, put into a page as files of its site, right after its policy,
// which governs them as it does the page's own scripts.
const watchers = ['page_errors', 'policy_violations'];
const declared = /<meta http-equiv="Content-Security-Policy"[^>]*>/;

// A copy of the site whose page is watched, with whatever `plant` changes in
// it and the files it adds; removed once the check is done.
async function withWatchedSite(check, { plant = page => page, files = {} } = {}) {
    const folder = mkdtempSync(join(tmpdir(), 'quandrel-policy-'));
    try {
        cpSync(site, folder, { recursive: true });
        for (const name of watchers)
            writeFileSync(join(folder, `${name}.js`), injected(name));
        for (const [name, text] of Object.entries(files))
            writeFileSync(join(folder, name), text);
        const page = readFileSync(join(folder, 'index.html'), 'utf8');
        assert(declared.test(page), 'index.html declares no Content-Security-Policy');
        const scripts = watchers.map(name => `<script src="${name}.js"></script>`).join('\n');
        writeFileSync(join(folder, 'index.html'), plant(page.replace(declared, policy => `${policy}\n${scripts}`)));
        const served = await serveSite(folder);
        try {
            await check(served);
        } finally {
            served.server.close();
        }
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}

const engine = await startEngine(engineName);

// A page of its own with the game opened from the address, and what the
// browser writes to its console as an error, where its driver hears it.
async function openGame(address) {
    const page = await engine.newPage({ width: 800, height: 600 });
    const consoleErrors = [];
    page.native?.on('console', message => {
        if (message.type() === 'error')
            consoleErrors.push(message.text());
    });
    const game = new GamePage(page, rule);
    await game.open(address);
    return { page, game, consoleErrors };
}

// What the page and the browser reported: errors and breaches of the policy.
async function reports(page, consoleErrors) {
    const [errors, violations] = await page.evaluate(() => [window.pageErrors ?? [], window.policyViolations]);
    assert(Array.isArray(violations), 'the page was not watched for breaches of its policy');
    return { errors: [...errors, ...consoleErrors], violations };
}

// A whole game, by the solver's shortest clicks, then About.
async function playToWinThenAbout(game) {
    await game.play();
    for (const move of await game.shortestWin()) {
        const [mode, p] = move.split(' ');
        await game.shift(mode, Number(p));
    }
    await game.waitFor(game.control('Form2'));
    await game.click(game.control('Form2'));
    await game.waitFor(game.control('Form2'), 'detached');
    await game.click(game.control('Command2'));
    await game.waitFor(game.control('frmAbout'));
}

const checks = [];
const check = (name, run) => checks.push({ name, run });

check('the server sends the page its policy, with no framing, no type guessing and no referrer', async () => {
    const served = await serveSite(site);
    try {
        const { headers } = await fetch(served.address);
        const page = readFileSync(join(site, 'index.html'), 'utf8');
        const metaPolicy = page.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/)[1];
        assertEqual(headers.get('Content-Security-Policy'), `${metaPolicy}; ${framing}`, 'the policy sent');
        for (const [name, value] of Object.entries(otherHeaders))
            assertEqual(headers.get(name), value, name);
    } finally {
        served.server.close();
    }
});

check('the served page plays to a win and opens About with nothing its policy refuses', () => withWatchedSite(async served => {
    const { page, game, consoleErrors } = await openGame(served.address);
    await playToWinThenAbout(game);
    assertEqual(await reports(page, consoleErrors), { errors: [], violations: [] }, 'what the page reported');
    await page.close();
}));

check('the single page plays from disk to a win and opens About with nothing its policy refuses', async () => {
    const folder = mkdtempSync(join(tmpdir(), 'quandrel-policy-'));
    try {
        const file = join(folder, 'quandrel.html');
        writeFileSync(file, withTestScripts(readFileSync(join(site, 'quandrel.html'), 'utf8'), ['policy_violations']));
        const { page, game, consoleErrors } = await openGame(pathToFileURL(file).href);
        await playToWinThenAbout(game);
        assertEqual(await reports(page, consoleErrors), { errors: [], violations: [] }, 'what the page reported');
        await page.close();
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
});

// Faults planted in the page, each of which the policy must refuse and the
// watch must see, once Play is pressed (a handler is compiled when it is first called).
const planted = [
    { what: 'an inline script', plant: page => page.replace('</main>', '</main>\n<script>document.title = "planted";</script>') },
    { what: 'an inline handler', plant: page => page.replace('id="Command1"', 'id="Command1" onclick="document.title = 1"') },
    {
        what: 'an eval',
        plant: page => page.replace('</main>', '</main>\n<script src="planted.js"></script>'),
        files: { 'planted.js': 'try { eval("document.title = 1"); } catch {}\n' },
    },
];
for (const { what, plant, files } of planted) {
    check(`${what}, planted in the page, is refused and reported`, () => withWatchedSite(async served => {
        const { page, game, consoleErrors } = await openGame(served.address);
        await game.play();
        const { violations } = await reports(page, consoleErrors);
        assert(violations.some(violation => violation.startsWith('script-src')), `no breach reported: ${violations}`);
        const title = await page.evaluate(() => document.title);
        assert(!['planted', '1'].includes(title), `${what} ran: the title is ${title}`);
        await page.close();
    }, { plant, files }));
}

await runChecks(checks, { label: `${engineName}: ` });
await endTest(() => engine.close());
