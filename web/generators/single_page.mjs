// Makes the page that carries everything inside, so that a player can save it
// and open it from disk: the site's index.html with the program (its
// WebAssembly already inside its script), and the faces, the icon and the
// pictures that the page names written into it as data. It leaves out the
// preloads of the background and the faces, which it carries inside; its
// policy allows only what it carries. (The page's script links the manifest,
// whose home-screen app is the served site's, only where it is served.)
// Usage: node single_page.mjs SITE PROGRAM_JS OUTPUT
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { declarePolicy, singleFilePolicy } from './content_policy.mjs';

const [site, program, output] = process.argv.slice(2);
const types = { '.webp': 'image/webp', '.svg': 'image/svg+xml', '.woff2': 'font/woff2' };

function dataAddress(address) {
    const type = types[address.slice(address.lastIndexOf('.'))];
    return `data:${type};base64,${readFileSync(join(site, address)).toString('base64')}`;
}

function filesIn(folder) {
    return readdirSync(join(site, folder))
        .map(name => `${folder}/${name}`)
        .filter(address => types[address.slice(address.lastIndexOf('.'))]);
}

let page = readFileSync(join(site, 'index.html'), 'utf8');
// The background and the faces are written into the page below; a preload would carry each twice.
const preloads = /<link rel="preload" [^>]*>\n/g;
const withoutPreloads = page.replace(preloads, '');
if (withoutPreloads === page)
    throw new Error('index.html lacks the preloads of its background and faces, which the single page leaves out');
page = withoutPreloads;
for (const address of [...filesIn('pictures'), ...filesIn('fonts')])
    page = page.replaceAll(address, dataAddress(address));
const script = readFileSync(program, 'utf8');
if (script.includes('</script'))
    throw new Error(`${program} holds "</script", which would end it early in the page`);
if (!page.includes('<script>'))
    throw new Error('index.html lacks <script>, before which the program goes');
page = page.replace('<script>', () => `<script type="text/plain" id="quandrel.js">${script}</script>\n<script>`);
writeFileSync(output, declarePolicy(page, singleFilePolicy(page)));
