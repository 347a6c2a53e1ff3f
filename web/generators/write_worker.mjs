// Writes the site's worker, sw.js, from worker.js: the game's own files, as
// the served page asks for them, its pictures apart by resolution, and the
// cache's name, made of the program's name and a hash of those files'
// contents and the worker's own, so that the same build always gives the same
// worker, byte for byte, and a new build a new cache.
// Usage: node write_worker.mjs SITE PROGRAM_NAME
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const [site, programName] = process.argv.slice(2);
// Files of the site the served page never asks for: the page to save, which
// carries everything inside, the faces' licence, the worker itself, and the
// home screen's icons, of which the home screen keeps its own copy.
const notTheGames = new Set(['quandrel.html', 'fonts/OFL.txt', 'sw.js']);
const isIcon = file => file.startsWith('icons/');
const isPicture = file => file.startsWith('pictures/') && file.endsWith('.webp');
const isDoubleResolution = file => file.endsWith('@2x.webp');
// Enough of the hash to tell builds apart.
const hashDigits = 16;

function filesUnder(folder) {
    return readdirSync(join(site, folder), { withFileTypes: true }).flatMap(entry => {
        const path = folder ? `${folder}/${entry.name}` : entry.name;
        return entry.isDirectory() ? filesUnder(path) : [path];
    });
}

const files = filesUnder('').filter(file => !notTheGames.has(file) && !isIcon(file)).sort();
const template = readFileSync(fileURLToPath(new URL('../worker.js', import.meta.url)), 'utf8');
const hash = createHash('sha256').update(template);
for (const file of files)
    hash.update(file).update('\0').update(readFileSync(join(site, file)));
const cacheName = `${programName.toLowerCase()}-${hash.digest('hex').slice(0, hashDigits)}`;
writeFileSync(join(site, 'sw.js'), template
    .replace('@CACHE_NAME@', cacheName)
    .replace('@FILES@', () => JSON.stringify(files.filter(file => !isPicture(file))))
    .replace('@PICTURES@', () => JSON.stringify({
        1: files.filter(file => isPicture(file) && !isDoubleResolution(file)),
        2: files.filter(file => isPicture(file) && isDoubleResolution(file)),
    })));
