// The page's Content-Security-Policy, which the page declares itself in a
// <meta> and a server sends again as a header: scripts only from the site
// itself or the page's own inline ones, named by their hashes, WebAssembly
// compiled but no eval, no plug-ins, no <base>, no form sent anywhere. The
// windows' places are written into their elements' style attributes, hence
// inline styles; the icon comes inside the page, as a data: address, hence
// pictures from data. (The faces come inside too, but as bytes that the
// page's script reads, which no policy governs.) The page saved as one file
// has no site to load from: all it shows comes inside it, as data, and its
// program fetches its WebAssembly from a data: address.
// Usage: node content_policy.mjs PAGE   (writes the served page's policy into PAGE)
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { pathToFileURL } from 'node:url';

const everywhere = ["object-src 'none'", "base-uri 'none'", "form-action 'none'"];

// What a <meta> cannot say, which a server adds to the page's own policy.
export const framing = "frame-ancestors 'none'";
// The other headers a server sends with every file of the site.
export const otherHeaders = { 'X-Content-Type-Options': 'nosniff', 'Referrer-Policy': 'no-referrer' };

const declared = /<meta http-equiv="Content-Security-Policy" content="([^"]*)">/;
const charset = '<meta charset="utf-8">';

// Each inline script's text, as CSP hashes it: what lies between its tags.
// A face's data block is no script, and never runs.
function inlineScriptHashes(page) {
    return [...page.matchAll(/<script(?![^>]*\s(?:src=|type="font\/))[^>]*>([\s\S]*?)<\/script>/g)]
        .map(([, text]) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`);
}

export function servedPolicy(page) {
    return ["default-src 'self'", `script-src 'self' 'wasm-unsafe-eval' ${inlineScriptHashes(page).join(' ')}`,
            "style-src 'self' 'unsafe-inline'", "img-src 'self' data:", ...everywhere].join('; ');
}

export function singleFilePolicy(page) {
    return ["default-src 'none'", `script-src 'wasm-unsafe-eval' ${inlineScriptHashes(page).join(' ')}`,
            "style-src 'unsafe-inline'", 'img-src data:', 'connect-src data:', ...everywhere].join('; ');
}

// The page with the policy declared first in its head, after its character
// set, in place of any it declared before; a policy governs only what follows it.
export function declarePolicy(page, policy) {
    const meta = `<meta http-equiv="Content-Security-Policy" content="${policy}">`;
    if (declared.test(page))
        return page.replace(declared, () => meta);
    if (!page.includes(charset))
        throw new Error(`the page lacks ${charset}, after which its policy goes`);
    return page.replace(charset, () => `${charset}\n${meta}`);
}

// The policy the page declares, as a server sends it, or null for a page with none.
export function headerPolicy(page) {
    const found = page.match(declared);
    return found && `${found[1]}; ${framing}`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [file] = process.argv.slice(2);
    const page = readFileSync(file, 'utf8');
    writeFileSync(file, declarePolicy(page, servedPolicy(page)));
}
