// Put into every page the test server hands out, before the page's own
// scripts: what would reach the browser's console as an error, uncaught
// errors and rejections among it, and every picture, script or style sheet
// that failed to arrive, is kept in window.pageErrors, which every engine's
// driver can read.
(() => {
    const errors = [];
    window.pageErrors = errors;
    addEventListener('error', event => errors.push(`uncaught: ${event.message}`));
    // A file that fails to arrive says so on its element, heard on the way down.
    addEventListener('error', ({ target }) => {
        if (target !== window)
            errors.push(`not arrived: ${target.currentSrc || target.src || target.href}`);
    }, true);
    addEventListener('unhandledrejection', event => errors.push(`unhandled rejection: ${event.reason}`));
    const consoleError = console.error.bind(console);
    console.error = (...args) => {
        errors.push(`console.error: ${args.join(' ')}`);
        consoleError(...args);
    };
})();
