// Files a page carries inside as data rather than asking for them: a data:
// address of a file, and a data block of a face, which the page's faces.js
// reads. Run, it prints either, for write_page.cmake.
// Usage: node page_data.mjs address FILE
//        node page_data.mjs face FAMILY WEIGHT FILE.woff2
import { readFileSync } from 'node:fs';
import { extname } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = { '.webp': 'image/webp', '.svg': 'image/svg+xml' };

const base64 = file => readFileSync(file).toString('base64');

export function dataAddress(file) {
    const type = types[extname(file)];
    if (!type)
        throw new Error(`${file} is of no type that a page carries as data`);
    return `data:${type};base64,${base64(file)}`;
}

export function faceBlock(family, weight, file) {
    return `<script type="font/woff2" data-family="${family}" data-weight="${weight}">${base64(file)}</script>`;
}

export const carriedAsData = file => extname(file) in types;

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [what, ...rest] = process.argv.slice(2);
    if (what === 'address' && rest.length === 1)
        process.stdout.write(dataAddress(...rest));
    else if (what === 'face' && rest.length === 3)
        process.stdout.write(faceBlock(...rest));
    else
        throw new Error('usage: node page_data.mjs address FILE | face FAMILY WEIGHT FILE.woff2');
}
