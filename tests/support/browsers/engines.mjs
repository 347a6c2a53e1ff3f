// The browser engines the web tests play the page in, all from Debian's
// packages, behind one page that each drives its own way:
//   goto(address), evaluate(function, argument)   the page and a script in it
//   pointer([{ move: [x, y] } | { down: BUTTON } | { up: BUTTON }...])
//                                                 the mouse, 'left' or 'right'
//   tap(x, y), touchDown(x, y), touchUp()         a finger, where it has one
//   press(KEY), screenshot({ x, y, width, height }) → PNG, close()
// An engine's `cannot` says why, where it cannot give a page a touch screen
// (touch), a device pixel ratio other than 1 (scale), or Chromium's own
// protocol (devtools), which a Chromium page reaches as page.context and
// page.native.
import { startChromium } from './chromium_engine.mjs';
import { startFirefox } from './firefox_engine.mjs';
import { startWebKit } from './webkit_engine.mjs';

const engines = { chromium: startChromium, firefox: startFirefox, webkit: startWebKit };

export const engineNames = Object.keys(engines);

export function startEngine(name) {
    if (!engines[name])
        throw new Error(`no engine is called ${name}: ${engineNames.join(', ')}`);
    return engines[name]();
}
