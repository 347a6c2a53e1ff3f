// The script half of the program's listening, linked into the program's own
// script: each event goes to its handler in the program, with the address of
// what it is for, which the program gave when it began listening. The
// page's timer comes in the same way.
mergeInto(LibraryManager.library, {
    // The pointer moving over a tile, and every button that goes down over
    // it. The press is the game's alone: no text selection, scrolling or
    // menu comes of it.
    listen_to_tile: function (id, idLength, target) {
        const tile = byId(id, idLength);
        tile.addEventListener('mousemove', function () {
            _html_form1_pointer_over(target);
        });
        tile.addEventListener('mousedown', function (event) {
            event.preventDefault();
            _html_form1_press(target, event.button);
        });
    },
    listen_to_tile__deps: ['$byId'],
    listen_to_clicks: function (id, idLength, target) {
        byId(id, idLength).addEventListener('click', function (event) {
            event.preventDefault();
            _html_form1_click(target);
        });
    },
    listen_to_clicks__deps: ['$byId'],

    // The tab showing again, and the screen changing, for as long as a form
    // plays; the page's own script, listening from the start, has fitted the
    // windows to the new screen before.
    $pageListening: 'new Map()',
    listen_to_page: function (form) {
        const listening = new AbortController();
        document.addEventListener('visibilitychange', function () {
            if (!document.hidden)
                _html_form1_shown(form);
        }, { signal: listening.signal });
        addEventListener('resize', function () {
            _html_form1_resized(form);
        }, { signal: listening.signal });
        pageListening.set(form, listening);
    },
    listen_to_page__deps: ['$pageListening'],
    stop_listening_to_page: function (form) {
        pageListening.get(form).abort();
        pageListening.delete(form);
    },
    stop_listening_to_page__deps: ['$pageListening'],

    // The browser's id of a timer is any number it gives, so it goes as a double.
    schedule_tick: function (form, delay) {
        return setTimeout(function () {
            _html_form1_tick(form);
        }, delay);
    },
    cancel_tick: function (timer) {
        clearTimeout(timer);
    },

    // The page's own: starting again, once the game has ended, in a copy of
    // the windows as the page was written, which the page's script took.
    listen_for_start_again: function (id, idLength) {
        byId(id, idLength).addEventListener('click', function (event) {
            event.preventDefault();
            _start_again();
        });
    },
    listen_for_start_again__deps: ['$byId'],
    append_windows_as_written: function (parent, parentLength) {
        byId(parent, parentLength).append(Module.windowsAsWritten.cloneNode(true));
    },
    append_windows_as_written__deps: ['$byId'],
});
