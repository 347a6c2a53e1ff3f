# Helpers for the tests that run the real program on an X server: find its
# windows, click in them, ask them to close and wait, bounded, for what each
# step brings about. Sourced, not run, first thing; DISPLAY names the server.

# Every script stops at its first failing command and works in a scratch folder
# of its own, removed when it ends, after the steps named to at_exit have run
# and the processes named to stop_at_exit have been stopped.
set -euo pipefail
scratch=$(mktemp -d)
exit_steps=()
background_processes=()
# Runs the named function when the script ends; it must not fail.
at_exit() {
    exit_steps+=("$1")
}
# Stops the background process when the script ends.
stop_at_exit() {
    background_processes+=("$1")
}
end_script() {
    local step pid
    for step in "${exit_steps[@]}"; do
        "$step"
    done
    for pid in "${background_processes[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    rm -rf "$scratch"
}
trap end_script EXIT

# The real program draws on X, whatever the test runner chose for the other tests.
export QT_QPA_PLATFORM=xcb

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The build hands over the program that tells what the windows show where, and
# the stand-in for a window manager.
as_window_manager() {
    "${AS_WINDOW_MANAGER:?the build gives the as_window_manager program in AS_WINDOW_MANAGER}" "$@"
}
declare -A facts
# A window_facts built for Windows ends its lines with a carriage return.
while read -r name value; do
    facts[$name]=${value%$'\r'}
done < <(QT_QPA_PLATFORM=offscreen \
    "${QUANDREL_WINDOW_FACTS:?the build gives the window_facts program in QUANDREL_WINDOW_FACTS}")
# Prints one of the windows' facts, and fails where window_facts told none.
fact() {
    [ -n "${facts[$1]:-}" ] || fail "window_facts tells nothing of $1"
    echo "${facts[$1]}"
}
main_title=$(fact title)
about_title=$(fact about_caption)
win_title=$(fact win_caption)

# Runs the command every 20 ms until it succeeds; once the given seconds have
# passed, says what it waited for and returns 1.
wait_until() {
    local seconds=$1 what=$2
    shift 2
    local deadline=$((${EPOCHREALTIME//[.,]/} + seconds * 1000000))
    until "$@"; do
        if ((${EPOCHREALTIME//[.,]/} >= deadline)); then
            echo "waited ${seconds} s in vain for $what" >&2
            return 1
        fi
        sleep 0.02
    done
}

# Prints the id of the shown window with exactly this name, if there is one.
shown_window() {
    local ids
    ids=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) || return 1
    echo "${ids%%[[:space:]]*}"
}

no_shown_window() {
    ! shown_window "$1" >/dev/null
}

# Prints the id of the shown window with exactly this name; waits up to 30 seconds.
window_named() {
    wait_until 30 "a window named '$1'" shown_window "$1"
}

# Succeeds once no window of this name is shown; waits up to 10 seconds.
window_gone() {
    wait_until 10 "the window named '$1' to go" no_shown_window "$1"
}

# Returns once the program of the window has handled every event sent to it
# before: it answers two pings in turn, so its event loop has come round after
# reading them. Fails if it does not answer within 10 seconds.
wait_for_program() {
    as_window_manager ping "$1" 10 && as_window_manager ping "$1" 10
}

# Moves the pointer to x, y in the window and clicks the button (1 left, 3 right).
# The X server passes the program its events in order, so the next click needs
# no wait; what a click brings about is waited for where it matters.
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
}

move_in() {
    xdotool mousemove --window "$1" "$2" "$3"
}

# A left click on a tile can win the game by chance, and the win window then
# covers the menu: once the program behind the main window has handled the
# click, a win window shown is clicked away, so the next click reaches the main window.
dismiss_win_window() {
    wait_for_program "$1" || fail "the program stopped answering after a click on the board"
    local win
    win=$(shown_window "$win_title") || return 0
    click_in "$win" 100 100
    window_gone "$win_title" || fail "a click left the win window up"
}

# Places on the main window, in its client area: the middle of Play
# (Command1), About (Command2) and Get Out (Command3), and of tile i (1 to 9).
read -r -a play_at <<<"$(fact Command1)"
read -r -a about_at <<<"$(fact Command2)"
read -r -a get_out_at <<<"$(fact Command3)"
tile_at() {
    fact "box($1)"
}

process_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Waits for the process, a child of this shell, to end and sets exit_status to
# its status; a process still running after the given seconds is killed and
# reported as hanging (124).
wait_for_exit() {
    local pid=$1 seconds=$2
    if wait_until "$seconds" "process $pid to end" process_ended "$pid"; then
        exit_status=0
        wait "$pid" || exit_status=$?
        return 0
    fi
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit_status=124
}

# Waits up to 20 seconds for the program, a child of this shell, to end, and
# fails unless it ended with status 0 and its log holds no sanitizer report.
ends_cleanly() {
    local pid=$1 log=$2 what=$3
    wait_for_exit "$pid" 20
    [ "$exit_status" -eq 0 ] || fail "$what: ended with status $exit_status; $(tail -n 20 "$log")"
    no_sanitizer_report "$log"
}

# Fails if the log holds a report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer.
no_sanitizer_report() {
    if grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined|Leak)' "$1" >&2; then
        fail "a sanitizer reported the above (log: $1)"
    fi
}
