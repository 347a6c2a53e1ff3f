#!/usr/bin/env bash
# When the display goes away in the middle of a game (its X server dies), the
# program does not hang or crash: it ends with a non-zero status, says that it
# lost the display, and no sanitizer has anything to report.
#
# Run: display_lost.sh PROGRAM X_SERVER..., where X_SERVER is the xvfb-run
# command line that starts an X server of its own for the test. The script kills
# that server; xvfb-run then fails to stop the server it started, so the verdict
# comes back through a file rather than through xvfb-run's status.
source "$(dirname "$0")/../support/x_session.sh"

if [ "$1" != --inside ]; then
    program=$1
    shift
    verdict="$scratch/verdict"
    echo 1 >"$verdict"
    "$@" bash "$0" --inside "$verdict" "$program" || true
    exit "$(cat "$verdict")"
fi
verdict=$2
program=$3
log="$scratch/log"

# The server's lock file names its process: the server xvfb-run started for this test.
number=${DISPLAY#:}
number=${number%%.*}
server=$(tr -d ' \n' <"/tmp/.X${number}-lock")
{ [ -n "$server" ] && kill -0 "$server"; } || fail "no X server found for $DISPLAY"

"$program" >"$log" 2>&1 &
pid=$!
main=$(window_named "$main_title") || fail "no main window; $(cat "$log")"
click_in "$main" "${play_at[@]}"
# shellcheck disable=SC2046
click_in "$main" $(tile_at 4)
dismiss_win_window "$main"
click_in "$main" "${about_at[@]}"
about=$(window_named "$about_title") || fail "About opened no window"
# The display goes while the game runs and the program waits for its next event.
wait_for_program "$about" || fail "the program stopped answering; $(cat "$log")"

kill "$server"
wait_for_exit "$pid" 20
cat "$log"
[ "$exit_status" -ne 124 ] || fail "the program hung once its display had gone"
[ "$exit_status" -ne 0 ] || fail "the program ended with status 0 though its display went away"
[ "$exit_status" -lt 128 ] || fail "the program was killed by signal $((exit_status - 128))"
grep -q 'X11 connection broke' "$log" || fail "the program ended without a word about its display"
no_sanitizer_report "$log"
echo "ends with status $exit_status and a message when its display goes away"
echo "display lost: 1 passed, 0 failed"
echo 0 >"$verdict"
