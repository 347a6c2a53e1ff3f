// Makes the page that carries everything inside, so that a player can save it
// and open it from disk: the site's index.html, which carries its faces and
// its icon already, with the program (its WebAssembly already inside its
// script) and the pictures that the page names written into it as data. It
// leaves out the preload of the background, which it carries inside; its
// policy allows only what it carries. (The page's script links the manifest,
// whose home-screen app is the served site's, only where it is served.)
// Usage: node single_page.mjs SITE PROGRAM_JS OUTPUT
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { declarePolicy, singleFilePolicy } from './content_policy.mjs';
import { carriedAsData, dataAddress } from './page_data.mjs';

const [site, program, output] = process.argv.slice(2);

const pictures = readdirSync(join(site, 'pictures')).map(name => `pictures/${name}`).filter(carriedAsData);

let page = readFileSync(join(site, 'index.html'), 'utf8');
// The background is written into the page below; a preload would carry it twice.
const preloads = /<link rel="preload" [^>]*>\n/g;
const withoutPreloads = page.replace(preloads, '');
if (withoutPreloads === page)
    throw new Error('index.html lacks the preload of its background, which the single page leaves out');
page = withoutPreloads;
for (const address of pictures)
    page = page.replaceAll(address, dataAddress(join(site, address)));
const script = readFileSync(program, 'utf8');
if (script.includes('</script'))
    throw new Error(`${program} holds "</script", which would end it early in the page`);
// Before the page's own script, the last, which runs the program.
const pageScript = page.lastIndexOf('<script>');
if (pageScript < 0)
    throw new Error('index.html lacks <script>, before which the program goes');
page = `${page.slice(0, pageScript)}<script type="text/plain" id="quandrel.js">${script}</script>\n${page.slice(pageScript)}`;
writeFileSync(output, declarePolicy(page, singleFilePolicy(page)));
