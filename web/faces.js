// The windows' two faces come inside the page, each in a data block ahead of
// this script, rather than as files of their own: on a phone's slow network
// every file asked for beside the background shares the line with it, and
// the background is what the first frame waits for. Made from the page's own
// bytes, a face is never one of the system's; until it is read, which takes
// a moment, the texts in it wait unseen ("block"), as they would for a file.
'use strict';
for (const face of document.querySelectorAll('script[type="font/woff2"]')) {
    const bytes = Uint8Array.from(atob(face.text), character => character.charCodeAt(0));
    document.fonts.add(new FontFace(face.dataset.family, bytes, { weight: face.dataset.weight, display: 'block' }));
}
