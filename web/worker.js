// The site's worker: it keeps the game's own files, and nothing else, in one
// cache named after the build, and answers the page's requests for them from
// there, so that once visited the game opens and plays with no network.
// write_worker.mjs writes the build's name and files in when the site is built.
// A new build's worker fetches its files afresh while the old one still
// serves the open page; it takes over, and drops the old files, once no page
// of the old build is open.
'use strict';

const cacheName = '@CACHE_NAME@';
// The files of every screen, and the pictures of each resolution, of which
// the page names the one its screen loaded (sw.js?scale=1 or 2).
const files = @FILES@;
const pictures = @PICTURES@;
const scale = new URL(location.href).searchParams.get('scale') === '2' ? 2 : 1;
// Every build's cache is named so; the others are a former build's.
const buildPrefix = cacheName.slice(0, cacheName.lastIndexOf('-') + 1);

// Asked of the server each time, past any copy a cache between holds.
self.addEventListener('install', event => {
    event.waitUntil(caches.open(cacheName)
        .then(cache => cache.addAll([...files, ...pictures[scale]].map(file => new Request(file, { cache: 'no-cache' })))));
});

self.addEventListener('activate', event => {
    event.waitUntil(caches.keys().then(names => Promise.all(names
        .filter(name => name.startsWith(buildPrefix) && name !== cacheName)
        .map(name => caches.delete(name)))));
});

// The site's address, as the page is asked for, is its index.html.
function keptAs(request) {
    const url = new URL(request.url);
    if (url.pathname.endsWith('/'))
        url.pathname += 'index.html';
    url.search = '';
    return url.href;
}

// What the cache holds comes from it; anything else goes to the network as it would.
self.addEventListener('fetch', event => {
    if (event.request.method !== 'GET' || new URL(event.request.url).origin !== location.origin)
        return;
    event.respondWith(caches.open(cacheName)
        .then(cache => cache.match(keptAs(event.request)))
        .then(kept => kept || fetch(event.request)));
});
