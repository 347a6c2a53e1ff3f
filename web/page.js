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

// The program's file, read in pieces so that the line can tell how far it has come.
async function fetchWithProgress(address) {
    const response = await fetch(address);
    if (!response.ok)
        throw new Error(address + ': ' + response.status + ' ' + response.statusText);
    const total = Number(response.headers.get('Content-Length')) || 0;
    const reader = response.body.getReader();
    const pieces = [];
    let received = 0;
    for (;;) {
        const { done, value } = await reader.read();
        if (done)
            break;
        pieces.push(value);
        received += value.length;
        if (total)
            say('Loading the game… ' + Math.min(100, Math.round(100 * received / total)) + ' %');
    }
    return new Blob(pieces).arrayBuffer();
}

var Module = {
    onAbort(what) {
        failed(String(what));
    },
    postRun: [() => { loading.hidden = true; }],
};

// The program that the page carries inside, where it does.
const inlined = document.getElementById('quandrel.js');

// Asks for the program's two files at once, and runs it once both are here.
function load() {
    const script = document.createElement('script');
    if (inlined) {
        script.textContent = inlined.textContent;
    } else {
        const bytes = fetchWithProgress('quandrel.wasm');
        bytes.catch(error => failed(error.message));
        Module.instantiateWasm = (imports, receive) => {
            bytes.then(buffer => WebAssembly.instantiate(buffer, imports))
                .then(result => receive(result.instance, result.module))
                .catch(error => failed(error.message));
            return {};
        };
        script.src = 'quandrel.js';
        script.onerror = () => failed('quandrel.js did not arrive');
    }
    document.body.append(script);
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

// The pictures shown only later, and the program, are asked for once the
// window's first frame is drawn, so that they do not hold it back: that is one
// frame after its background is ready.
function afterFirstFrame(then) {
    const nextFrame = () => new Promise(resolve => requestAnimationFrame(resolve));
    game.querySelector('img.background').decode().catch(() => {}).then(nextFrame).then(nextFrame).then(then);
}

function fetchLaterPictures() {
    for (const picture of game.querySelectorAll('img[data-src]')) {
        picture.srcset = picture.dataset.srcset;
        picture.src = picture.dataset.src;
    }
}

if (typeof WebAssembly !== 'object')
    cannotPlay('This browser cannot run the game: it needs WebAssembly, which every current browser has.');
else
    afterFirstFrame(() => {
        fetchLaterPictures();
        load();
    });
