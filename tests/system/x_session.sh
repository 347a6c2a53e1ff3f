# Helpers for the tests that run the real program on an X server: find its
# windows, click in them, ask them to close and wait for the program to end.
# Sourced, not run; DISPLAY names the server.

# The real program draws on X, whatever the test runner chose for the other tests.
export QT_QPA_PLATFORM=xcb

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# Prints the id of the shown window with exactly this name; waits up to 30 seconds.
window_named() {
    local name=$1 id
    for _ in $(seq 150); do
        id=$(xdotool search --onlyvisible --name "^${name}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.2
    done
    echo "no window named '$name' was shown" >&2
    return 1
}

# Succeeds once no window of this name is shown; waits up to 10 seconds.
window_gone() {
    local name=$1
    for _ in $(seq 50); do
        xdotool search --onlyvisible --name "^${name}\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    return 1
}

# Moves the pointer to x, y in the window and clicks the button (1 left, 3 right).
click_in() {
    xdotool mousemove --window "$1" "$2" "$3" click "${4:-1}"
    sleep 0.3
}

# A left click on a tile can win the game by chance, and the win window then
# covers the menu: it is clicked away, so the next click reaches the main window.
dismiss_win_window() {
    local win
    for _ in $(seq 10); do
        win=$(xdotool search --onlyvisible --name '^You Win !!!$' 2>/dev/null | head -n 1 || true)
        if [ -n "$win" ]; then
            click_in "$win" 100 100
            window_gone "You Win !!!" || fail "a click left the win window up"
            return 0
        fi
        sleep 0.2
    done
}

move_in() {
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.1
}

# Places on the main window, in its client area: the menu buttons and the tiles.
play_at=(44 180)
about_at=(44 212)
get_out_at=(44 244)
# The middle of each tile, as "x y", where the main window places it; the build
# names the helper that reads them from the window itself.
mapfile -t tile_centres < <(QT_QPA_PLATFORM=offscreen "${QUANDREL_TILE_CENTRES:?names the tile_centres helper}")
[ "${#tile_centres[@]}" -eq 9 ] || fail "tile_centres gave ${#tile_centres[@]} tiles, not 9"
# The middle of tile i (1 to 9).
tile_at() {
    echo "${tile_centres[$1 - 1]}"
}

# Waits for the process, a child of this shell, to end and sets exit_status to
# its status; a process still running after the given seconds is killed and
# reported as hanging (124).
wait_for_exit() {
    local pid=$1 seconds=$2
    for _ in $(seq $((seconds * 10))); do
        if ! kill -0 "$pid" 2>/dev/null; then
            exit_status=0
            wait "$pid" || exit_status=$?
            return 0
        fi
        sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    exit_status=124
}

# Fails if the log holds a report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer.
no_sanitizer_report() {
    if grep -E 'ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:|SUMMARY: (Address|Undefined|Leak)' "$1" >&2; then
        fail "a sanitizer reported the above (log: $1)"
    fi
}
