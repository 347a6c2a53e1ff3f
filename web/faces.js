// The windows' two faces come inside the page, each in a data block ahead of
// this script, rather than as files of their own: on a phone's slow network
// every file asked for beside the background shares the line with it, and
// the background is what the first frame waits for. Made from the page's own
// bytes, a face is never one of the system's; until it is read, which takes
// a moment, the texts in it wait unseen ("block"), as they would for a file.
'use strict';

// A face's bytes from the text of its data block. Uint8Array.from(text,
// mapping) walks the text by its iterator and calls back for each character:
// a millisecond more before the first frame than this loop.
function bytesOf(base64) {
    const text = atob(base64);
    const bytes = new Uint8Array(text.length);
    for (let i = 0; i < text.length; ++i)
        bytes[i] = text.charCodeAt(i);
    return bytes;
}

for (const face of document.querySelectorAll('script[type="font/woff2"]')) {
    const bytes = bytesOf(face.text);
    document.fonts.add(new FontFace(face.dataset.family, bytes, { weight: face.dataset.weight, display: 'block' }));
}
