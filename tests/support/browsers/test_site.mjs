// The built site as the web tests and the web benchmark serve it, on
// 127.0.0.1 through the page's own server (tools/serve.mjs), with what a test
// needs in every browser alike: each path asked for, in order; a file held
// back or refused; the page's own script brought late; and test-only scripts
// put into the page before its own, named in the address
// (?with=fake_clock,scripted_chance). The built page itself never carries them.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { addressOf, serve } from '../../../tools/serve.mjs';
import { countTimers } from './timers.mjs';

export const injected = name => readFileSync(new URL(`injected/${name}.js`, import.meta.url), 'utf8');
// Every page records its errors and keeps no service worker, which would answer
// the browser's later pages from its cache, past this server (web_app.mjs
// tests the worker); the rest only where the address asks.
const scripts = {
    page_errors: injected('page_errors'),
    fake_clock: injected('fake_clock'),
    scripted_chance: injected('scripted_chance'),
    no_webassembly: injected('no_webassembly'),
    no_worker: injected('no_worker'),
    policy_violations: injected('policy_violations'),
    live_timers: `(${countTimers})();`,
};

// The page's text with the named test scripts put in first, and page_errors and no_worker.
export function withTestScripts(page, names = []) {
    const chosen = ['page_errors', 'no_worker', ...names].map(name => {
        if (!scripts[name])
            throw new Error(`no test script is called ${name}`);
        return scripts[name];
    });
    return page.replace('<head>', `<head>\n<script>\n${chosen.join('\n')}\n</script>`);
}

// Serves the site; resolves once it listens.
export async function serveSite(site) {
    const requests = [];
    const refused = new Set();
    const held = new Map();
    const server = await serve(site, { onRequest: path => requests.push(path) });
    // The page's server answers everything it is not told otherwise.
    const [answer] = server.listeners('request');
    server.removeAllListeners('request');
    server.on('request', async (request, response) => {
        const url = new URL(request.url, 'http://localhost');
        if (held.has(url.pathname)) {
            const wait = held.get(url.pathname);
            held.delete(url.pathname);
            await wait();
        }
        if (refused.has(url.pathname)) {
            requests.push(url.pathname);
            response.writeHead(404).end();
        } else if (url.pathname === '/' && (url.searchParams.has('with') || url.searchParams.has('script-after'))) {
            requests.push(url.pathname);
            const names = (url.searchParams.get('with') ?? '').split(',').filter(Boolean);
            const body = withTestScripts(readFileSync(join(site, 'index.html'), 'utf8'), names);
            response.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8', 'Cache-Control': 'no-cache' });
            const late = url.searchParams.get('script-after');
            if (late === null)
                return response.end(body);
            const pageScript = body.lastIndexOf('<script>');
            response.write(body.slice(0, pageScript));
            await new Promise(resolve => setTimeout(resolve, Number(late)));
            response.end(body.slice(pageScript));
        } else {
            answer(request, response);
        }
    });
    const address = addressOf(server);
    return {
        server,
        address,
        requests,
        // The page's address with the named test scripts put in.
        pageWith: (...names) => `${address}?with=${['', ...names].join(',')}`,
        // The page as a slow network brings it: all but its own script,
        // which comes the given milliseconds later.
        pageWithScriptAfter: milliseconds => `${address}?script-after=${milliseconds}`,
        // Answers the path with 404 until allowed again.
        refuse: path => refused.add(path),
        allow: path => refused.delete(path),
        // The next request for the path waits: resolves, once it has come, to
        // the function that lets it through.
        hold: path => new Promise(arrived => held.set(path, () => new Promise(letThrough => arrived(letThrough)))),
    };
}
