// The page's own script: it loads the program with a line of progress, says so
// in a sentence where the browser cannot run it, and turns a finger's taps and
// long presses on the tiles into the mouse presses the program listens for.
'use strict';

// How long a finger rests on a tile to switch between rows and columns, in ms.
const longPress = 500;

const loading = document.getElementById('loading');
const game = document.getElementById('game');

function say(sentence) {
    loading.textContent = sentence;
    loading.hidden = false;
}

// The window the page was written with cannot be played without its program.
function cannotPlay(sentence) {
    game.hidden = true;
    say(sentence);
}

function failed(why) {
    cannotPlay('The game could not be loaded (' + why + '). Reload the page to try again.');
}

// The program's size as the page was built with it: behind a compressing
// server the Content-Length counts the compressed bytes, not those read.
const programBytes = Number(loading.dataset.programBytes);

// Passes the program's bytes through, telling on the line how far they have come.
function countedOnTheLine() {
    let received = 0;
    return new TransformStream({
        transform(piece, stream) {
            received += piece.length;
            say('Loading the game… ' + Math.min(100, Math.round(100 * received / programBytes)) + ' %');
            stream.enqueue(piece);
        },
    });
}

// Compiles the program while it arrives where the server says it is
// WebAssembly, which the browser requires for that; else once it is all here.
async function compileProgram(address) {
    const response = await fetch(address);
    if (!response.ok)
        throw new Error(address + ': ' + response.status + ' ' + response.statusText);
    const type = response.headers.get('Content-Type') || '';
    const counted = new Response(response.body.pipeThrough(countedOnTheLine()), { headers: { 'Content-Type': type } });
    if (type.split(';')[0].trim() === 'application/wasm')
        return WebAssembly.compileStreaming(counted);
    return WebAssembly.compile(await counted.arrayBuffer());
}

// Once the program is in, the first game starts and the page shows it ready
// to play; what the first game does not need waits for a task of its own, so
// that the frame which shows the game ready is not held back by it.
var Module = {
    onAbort(what) {
        failed(String(what));
    },
    postRun: [() => {
        Module._play_first_game();
        loading.hidden = true;
        fitToScreen();
        nextTask(() => {
            fetchPictures('img[data-picture-of]');
            offerAsApp();
            keepForOffline();
        });
    }],
};

// The program that the page carries inside, where it does.
const inlined = document.getElementById('quandrel.js');

// Asks for the program's two files at once, and runs it once both are here.
function load() {
    const script = document.createElement('script');
    if (inlined) {
        script.textContent = inlined.textContent;
    } else {
        const program = compileProgram('quandrel.wasm');
        program.catch(error => failed(error.message));
        Module.instantiateWasm = (imports, receive) => {
            program.then(module => WebAssembly.instantiate(module, imports).then(instance => receive(instance, module)))
                .catch(error => failed(error.message));
            return {};
        };
        script.src = 'quandrel.js';
        script.onerror = () => failed('quandrel.js did not arrive');
    }
    document.body.append(script);
    // The windows as the page was written, copied while the program is on
    // its way, when the page has nothing else to do: the program plays a
    // fresh copy of them when the player, having got out, starts again.
    Module.windowsAsWritten = game.firstElementChild.cloneNode(true);
}

// A right click over the game switches rows and columns, never opens a menu.
game.addEventListener('contextmenu', event => event.preventDefault());

// A tap is a left click on its tile, a long press a right click; the pointer
// moves there first, as a mouse would, so the tile's line is selected.
let pressTimer = 0;
let pressed = null;

function press(tile, button) {
    tile.dispatchEvent(new MouseEvent('mousemove', { bubbles: true }));
    tile.dispatchEvent(new MouseEvent('mousedown', { bubbles: true, button }));
}

function tileUnder(touch) {
    const at = document.elementFromPoint(touch.clientX, touch.clientY);
    return at && at.closest('.tile');
}

game.addEventListener('touchstart', event => {
    const tile = tileUnder(event.changedTouches[0]);
    if (!tile)
        return;
    event.preventDefault();
    pressed = tile;
    pressTimer = setTimeout(() => {
        pressTimer = 0;
        press(tile, 2);
    }, longPress);
}, { passive: false });

game.addEventListener('touchend', event => {
    if (!pressed)
        return;
    event.preventDefault();
    if (pressTimer) {
        clearTimeout(pressTimer);
        pressTimer = 0;
        press(pressed, 0);
    }
    pressed = null;
}, { passive: false });

game.addEventListener('touchcancel', () => {
    clearTimeout(pressTimer);
    pressTimer = 0;
    pressed = null;
});

// Under a finger (phones, tablets) the window fills the screen's width at its
// designed proportions, within the height the page's lines leave it; under a
// mouse it keeps its designed size, pixel for pixel. Zoom, unlike a
// transform, lays the window out afresh at its new size, so its texts and
// pictures are drawn at the screen's resolution. The lines stay one device
// pixel wide: --line shrinks as the zoom grows.
const coarsePointer = matchMedia('(pointer: coarse)');
// Zooms in steps this fine, rounded down, so the window never spills over the screen by a rounding.
const zoomSteps = 1000;

function fitToScreen() {
    game.style.zoom = '';
    game.style.removeProperty('--line');
    if (!coarsePointer.matches)
        return;
    const windows = game.firstElementChild;
    const screen = document.documentElement;
    const page = game.parentElement.getBoundingClientRect().height;
    const heightLeft = screen.clientHeight - (page - game.getBoundingClientRect().height);
    const [width, height] = [windows.style.width, windows.style.height].map(parseFloat);
    const fitting = Math.min(screen.clientWidth / width, heightLeft / height);
    const zoom = Math.floor(fitting * zoomSteps) / zoomSteps;
    game.style.zoom = zoom;
    game.style.setProperty('--line', 1 / (zoom * devicePixelRatio) + 'px');
    for (const open of game.querySelectorAll('.picture-window'))
        shrinkToScreen(open);
    shrinking.takeRecords();
}

// The program places a picture window, centred on the main window and kept
// on the screen, as on the desktop, and places it again when the screen
// changes. Where the window is larger than the screen, the page draws it
// shrunk to fit, by zoom, which, unlike a transform, leaves no room to scroll
// to where the window would have reached. The shrink leaves it where the
// program put it: along a side that fits the screen its middle stays, and
// along one that does not, its start stays, where the program put it, on the
// screen's.
function shrinkToScreen(pictureWindow) {
    const placed = pictureWindow.dataset;
    Object.assign(pictureWindow.style, { zoom: '', left: placed.left, top: placed.top });
    const screen = document.documentElement;
    const box = pictureWindow.getBoundingClientRect();
    const scale = Math.min(1, screen.clientWidth / box.width, screen.clientHeight / box.height);
    if (scale === 1)
        return;
    // The window's place is in its own pixels, zoomed with the game's and its
    // own; shrinking it draws its corner nearer its parent's, and the part of
    // it that stays moves by what it loses before that part.
    const zoom = (Number(game.style.zoom) || 1) * scale;
    const stays = (size, room) => (size > room ? 0 : 1 / 2);
    const shift = (start, size, room) => (start + (1 - scale) * size * stays(size, room)) / zoom;
    const parent = pictureWindow.offsetParent.getBoundingClientRect();
    pictureWindow.style.zoom = scale;
    pictureWindow.style.left = shift(box.left - parent.left, box.width, screen.clientWidth) + 'px';
    pictureWindow.style.top = shift(box.top - parent.top, box.height, screen.clientHeight) + 'px';
}

// The program opens a picture window by adding it to the windows, reopens it
// by adding it again, and moves it by its style: each time the page takes the
// place the program gave and fits the window before it is drawn. The page's
// own changes to the style are taken off the record, not seen as the program's.
const shrinking = new MutationObserver(changes => {
    for (const change of changes) {
        const moved = change.type === 'attributes' && change.target.classList.contains('picture-window');
        if (moved)
            Object.assign(change.target.dataset, { left: change.target.style.left, top: change.target.style.top });
        for (const added of change.addedNodes)
            if (added.classList?.contains('picture-window')) {
                added.dataset.left ??= added.style.left;
                added.dataset.top ??= added.style.top;
            }
    }
    const fitted = new Set(changes.flatMap(change => [change.target, ...change.addedNodes]));
    for (const pictureWindow of fitted)
        if (pictureWindow.classList?.contains('picture-window') && pictureWindow.isConnected)
            shrinkToScreen(pictureWindow);
    shrinking.takeRecords();
});
shrinking.observe(game, { childList: true, subtree: true, attributes: true, attributeFilter: ['style'] });

addEventListener('resize', fitToScreen);
coarsePointer.addEventListener('change', fitToScreen);
fitToScreen();
game.parentElement.classList.remove('unfitted');

// Once the game plays, the page offers itself as an app for the home screen.
// Linked in the first document, the manifest and its icon were fetched beside
// the background on a slow network, and on a phone held the largest paint
// back by a round trip in some loads. The page that carries everything inside
// opens from a file, where there is no site to install.
function offerAsApp() {
    if (inlined)
        return;
    const manifest = document.createElement('link');
    manifest.rel = 'manifest';
    manifest.href = 'manifest.webmanifest';
    document.head.append(manifest);
}

// Once the game plays, its files are kept by the site's worker (sw.js), so
// that it opens and plays with no network from then on: its pictures at the
// resolution this screen loaded, which the worker is told. The page that
// carries everything inside needs none, and from a file could have none.
function keepForOffline() {
    if (inlined || !('serviceWorker' in navigator))
        return;
    const scale = game.querySelector('img.background').currentSrc.endsWith('@2x.webp') ? 2 : 1;
    navigator.serviceWorker.register('sw.js?scale=' + scale).catch(() => {});
}

// Runs then in a task of its own, after those queued before it. The task is
// a message, not a timer, so that a clock put in the page's place (the tests
// put a fake one) cannot hold it back.
function nextTask(then) {
    const channel = new MessageChannel();
    channel.port1.onmessage = () => then();
    channel.port2.postMessage(null);
}

// The tiles' pictures, and the program, are asked for once the window's first
// frame is drawn, so that they do not hold it back: right after the frame
// that its decoded background goes into, in a task of its own, which runs
// once that frame is painted (waiting for a second frame cost the first game
// 17 ms and more). The win and About pictures, shown only once a game is
// won or About asked for, are asked for once the game is ready to play,
// behind all the first game needs, and are here long before either can open.
function afterFirstFrame(then) {
    const drawn = () => new Promise(resolve => requestAnimationFrame(() => nextTask(resolve)));
    game.querySelector('img.background').decode().catch(() => {}).then(drawn).then(then);
}

function fetchPictures(selector) {
    for (const picture of game.querySelectorAll(`${selector}[data-src]`)) {
        picture.srcset = picture.dataset.srcset;
        picture.src = picture.dataset.src;
    }
}

if (typeof WebAssembly !== 'object')
    cannotPlay('This browser cannot run the game: it needs WebAssembly, which every current browser has.');
else
    afterFirstFrame(() => {
        fetchPictures('img.picture');
        load();
    });
