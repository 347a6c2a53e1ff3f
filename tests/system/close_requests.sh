#!/usr/bin/env bash
# When the window system asks windows to close (a WM_DELETE_WINDOW message, as
# a window manager sends for the close box or at the end of a session) the
# program ends cleanly, with status 0 and no sanitizer report: asked of the main
# window alone; of the main window while the About window is up, which stays up
# until it is asked too; and of all its windows at once in the middle of a game.
#
# Run under an X server: xvfb-run -a close_requests.sh PROGRAM SEND_CLOSE_REQUEST
set -euo pipefail
program=$1
send_close_request=$2
source "$(dirname "$0")/x_session.sh"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
log="$scratch/log"

start() {
    "$program" >"$log" 2>&1 &
    pid=$!
    main=$(window_named "Quandrel 1.0 - Torvane 2002") || fail "no main window; $(cat "$log")"
}

ends_cleanly() {
    wait_for_exit "$pid" 20
    [ "$exit_status" -eq 0 ] || fail "$1: ended with status $exit_status; $(cat "$log")"
    no_sanitizer_report "$log"
    echo "ends cleanly: $1"
}

start
"$send_close_request" "$main"
ends_cleanly "the main window asked to close"

start
click_in "$main" "${play_at[@]}"
click_in "$main" "${about_at[@]}"
about=$(window_named "About Quandrel") || fail "About opened no window"
"$send_close_request" "$main"
window_gone "Quandrel 1.0 - Torvane 2002" || fail "the main window stayed up"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended while the About window was up; $(cat "$log")"
xdotool search --onlyvisible --name "^About Quandrel\$" >/dev/null || fail "the About window went with the main window"
"$send_close_request" "$about"
ends_cleanly "the main window, then the About window left up, asked to close"

start
click_in "$main" "${play_at[@]}"
# shellcheck disable=SC2046
click_in "$main" $(tile_at 5)
dismiss_win_window
click_in "$main" "${about_at[@]}"
window_named "About Quandrel" >/dev/null || fail "About opened no window"
# shellcheck disable=SC2046
"$send_close_request" $(xdotool search --onlyvisible --pid "$pid")
ends_cleanly "all windows asked to close at once, mid-game"
echo "close requests: 1 passed, 0 failed"
