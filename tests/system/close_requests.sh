#!/usr/bin/env bash
# When the window system asks windows to close (a WM_DELETE_WINDOW message, as
# a window manager sends for the close box or at the end of a session) the
# program ends cleanly, with status 0 and no sanitizer report: asked of the main
# window alone; of the main window while the About window is up, which stays up
# until it is asked too; and of all its windows at once in the middle of a game.
#
# Run under an X server: xvfb-run -a close_requests.sh PROGRAM
source "$(dirname "$0")/../support/x_session.sh"
program=$1
log="$scratch/log"

start() {
    "$program" >"$log" 2>&1 &
    pid=$!
    main=$(window_named "$main_title") || fail "no main window; $(cat "$log")"
}

ended_cleanly() {
    ends_cleanly "$pid" "$log" "$1"
    echo "ends cleanly: $1"
}

start
as_window_manager close "$main"
ended_cleanly "the main window asked to close"

start
click_in "$main" "${play_at[@]}"
click_in "$main" "${about_at[@]}"
about=$(window_named "$about_title") || fail "About opened no window"
as_window_manager close "$main"
window_gone "$main_title" || fail "the main window stayed up"
# Had closing the main window ended the program, it would no longer answer once
# its event loop has come round.
wait_for_program "$about" || fail "the program ended while the About window was up; $(cat "$log")"
shown_window "$about_title" >/dev/null || fail "the About window went with the main window"
as_window_manager close "$about"
ended_cleanly "the main window, then the About window left up, asked to close"

start
click_in "$main" "${play_at[@]}"
# shellcheck disable=SC2046
click_in "$main" $(tile_at 5)
dismiss_win_window "$main"
click_in "$main" "${about_at[@]}"
window_named "$about_title" >/dev/null || fail "About opened no window"
# shellcheck disable=SC2046
as_window_manager close $(xdotool search --onlyvisible --pid "$pid")
ended_cleanly "all windows asked to close at once, mid-game"
echo "close requests: 1 passed, 0 failed"
