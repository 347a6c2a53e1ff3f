// Serves a built site folder on 127.0.0.1 as any static host would, with the
// types a browser needs (application/wasm for the program, which browsers
// require to compile it while it arrives), gzip for the texts, an ETag,
// so that asking again for a file the browser has costs a few bytes, and the
// headers that keep it to itself: a page's own policy, with no framing by
// other sites, no guessing at types, and no address passed on. The tests
// and the benchmark serve the page with it; run alone, it serves a folder to
// play in locally.
// Usage: node serve.mjs FOLDER [PORT]
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';
import { headerPolicy, otherHeaders } from '../web/generators/content_policy.mjs';

const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.webp': 'image/webp',
    '.svg': 'image/svg+xml',
    '.woff2': 'font/woff2',
    '.txt': 'text/plain; charset=utf-8',
    '.png': 'image/png',
    '.webmanifest': 'application/manifest+json',
};
// Pictures and fonts are compressed already.
const compressed = new Set(['.html', '.js', '.wasm', '.svg', '.txt', '.webmanifest']);
// The page shows its pictures again and again, on every tile and window: kept
// for a while, they are not asked for again each time, which a browser that
// revalidates what it may not keep (WebKit) would do. The rest is asked for
// afresh on each visit, so that a new build is seen at once.
const pictureLifetime = 'max-age=3600';
const kept = new Set(['.webp', '.png', '.svg', '.woff2']);
const cacheControl = file => (kept.has(extname(file)) ? pictureLifetime : 'no-cache');
// Each text is compressed once, by its ETag, as a host that keeps its files
// compressed sends them, rather than again on every request.
const gzipped = new Map();
const gzipOnce = (etag, body) => {
    if (!gzipped.has(etag))
        gzipped.set(etag, gzipSync(body, { level: 9 }));
    return gzipped.get(etag);
};

// Starts serving the folder; resolves to the server once it listens.
// Each request's path is handed to onRequest, if given.
export function serve(folder, { port = 0, onRequest = () => {} } = {}) {
    const server = createServer(async (request, response) => {
        const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        onRequest(path);
        const file = normalize(join(folder, path.endsWith('/') ? path + 'index.html' : path));
        if (!file.startsWith(normalize(folder) + sep) || !types[extname(file)]) {
            response.writeHead(404).end();
            return;
        }
        let body;
        try {
            body = await readFile(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        const etag = `"${createHash('sha256').update(body).digest('base64url')}"`;
        if (request.headers['if-none-match'] === etag) {
            response.writeHead(304, { ETag: etag, 'Cache-Control': cacheControl(file) }).end();
            return;
        }
        const headers = { 'Content-Type': types[extname(file)], 'Cache-Control': cacheControl(file), ETag: etag,
                          ...otherHeaders };
        const policy = extname(file) === '.html' && headerPolicy(body.toString('utf8'));
        if (policy)
            headers['Content-Security-Policy'] = policy;
        if (compressed.has(extname(file)) && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = gzipOnce(etag, body);
            headers['Content-Encoding'] = 'gzip';
        }
        headers['Content-Length'] = body.length;
        response.writeHead(200, headers).end(body);
    });
    return new Promise(resolve => server.listen(port, '127.0.0.1', () => resolve(server)));
}

export function addressOf(server) {
    return `http://127.0.0.1:${server.address().port}/`;
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port = '8000'] = process.argv.slice(2);
    const server = await serve(folder, { port: Number(port) });
    console.log(`Quandrel is served at ${addressOf(server)} (Ctrl+C stops it)`);
}
