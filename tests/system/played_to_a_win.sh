#!/usr/bin/env bash
# The program as a player meets it: its titled window opens, Play deals, and
# real pointer events on the board play the deal to the win window; a click
# puts that away, Get Out ends the program with status 0, and in all that it
# writes no file and starts no other program.
#
# The test plays as a player who looks before each move: it reads the board
# from the window's pixels (tiles whose pictures have the same pixels show the
# same picture), finds the fewest shifts to a win by a search of its own over
# boards written as nine letters, and points at the first shift's line and
# left clicks, with a right click first where the window selects the other
# kind of line. Which kind it selects shows in what the first left click
# shifts; the search starts again from the board as it is after each shift.
#
# Run under an X server: xvfb-run -a played_to_a_win.sh PROGRAM
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/traced_writes.sh"
program=$1
# LeakSanitizer cannot work under a tracer; the other sanitizers still do.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
# More clicks than any deal needs: every board is a few shifts from a win.
most_clicks=40
# A bare X, as where no desktop session runs; a runtime directory of the
# user's own, as a desktop session gives, where nothing may appear either.
unset DBUS_SESSION_BUS_ADDRESS
mkdir -m 0700 "$scratch/runtime" "$scratch/home" "$scratch/tmp"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home TMPDIR=$scratch/tmp
log=$scratch/log
trace=$scratch/trace

# The board as the window shows it: tile 1 to 9, row by row, each a letter
# for its picture, a, b and c in the order of the pictures' pixels' hashes,
# so that a picture keeps its letter from one look to the next.
board_shown() {
    local shot=$scratch/board.ppm i place crops=()
    import -window "$main" "$shot"
    for i in 1 2 3 4 5 6 7 8 9; do
        read -r -a place <<<"$(fact "picture(box($i))")"
        crops+=("(" -clone 0 -crop "${place[2]}x${place[3]}+${place[0]}+${place[1]}" +repage ")")
    done
    # The hash of each tile's picture's pixels, tile 1 first.
    local -a signature
    mapfile -t signature < <(convert "$shot" "${crops[@]}" -delete 0 -format '%#\n' info:)
    local -a pictures
    mapfile -t pictures < <(printf '%s\n' "${signature[@]}" | sort -u)
    [ ${#pictures[@]} -eq 3 ] || fail "the board shows ${#pictures[@]} different pictures, not 3"
    local board="" letter
    for i in 0 1 2 3 4 5 6 7 8; do
        for letter in 0 1 2; do
            [ "${signature[i]}" = "${pictures[letter]}" ] && board+=${letters:letter:1}
        done
    done
    echo "$board"
}
letters=abc

# Sets shifted_board to the board after shifting row r (1 to 3) one place
# right, or column c one place down.
shift_board() {
    local board=$1 kind=$2 line=$3 a b c
    if [ "$kind" = row ]; then
        a=$(((line - 1) * 3)) b=$((a + 1)) c=$((a + 2))
    else
        a=$((line - 1)) b=$((a + 3)) c=$((a + 6))
    fi
    local -a tile
    local i
    for ((i = 0; i < 9; i++)); do tile[i]=${board:i:1}; done
    local last=${tile[c]}
    tile[c]=${tile[b]} tile[b]=${tile[a]} tile[a]=$last
    local IFS=
    shifted_board="${tile[*]}"
}

# Won when every row, or every column, shows one picture.
won() {
    local b=$1
    [[ ${b:0:1} == "${b:1:1}" && ${b:1:1} == "${b:2:1}" && ${b:3:1} == "${b:4:1}" && ${b:4:1} == "${b:5:1}" &&
       ${b:6:1} == "${b:7:1}" && ${b:7:1} == "${b:8:1}" ]] && return 0
    [[ ${b:0:1} == "${b:3:1}" && ${b:3:1} == "${b:6:1}" && ${b:1:1} == "${b:4:1}" && ${b:4:1} == "${b:7:1}" &&
       ${b:2:1} == "${b:5:1}" && ${b:5:1} == "${b:8:1}" ]]
}

# Prints the first shift ("row 2", "column 3") of a shortest way from the
# board to a win, one shift at least: the game looks for a win after each
# shift, so a deal that came out cracked is won by a shift that keeps it so.
first_shift_to_win() {
    local start=$1 board next kind line move
    # The first shift of the way to each board seen.
    local -A first=([$start]=none)
    local -a queue=("$start")
    local at=0
    while ((at < ${#queue[@]})); do
        board=${queue[at]}
        at=$((at + 1))
        for kind in row column; do
            for line in 1 2 3; do
                shift_board "$board" $kind $line
                next=$shifted_board
                move=${first[$board]}
                [ "$board" = "$start" ] && move="$kind $line"
                won "$next" && { echo "$move"; return; }
                [ -n "${first[$next]:-}" ] && continue
                first[$next]=$move
                queue+=("$next")
            done
        done
    done
    fail "no shifts win the board $start"
}

# The tile on the board's diagonal that is on the line, so that row n and
# column n share it: whichever kind of line the window selects, it is number n.
tile_on() {
    tile_at $((($2 - 1) * 4 + 1))
}

# Clicks the button on a tile of the line and waits until the program has handled it.
click_on_line() {
    # shellcheck disable=SC2046
    click_in "$main" $(tile_on "$1" "$2") "$3"
    wait_for_program "$main" || fail "the program stopped answering after a click on the board; $(cat "$log")"
}

strace -f -ff -qq -e trace="$traced_calls" -e signal=none -o "$trace" "$program" >"$log" 2>&1 &
pid=$!
stop_at_exit "$pid"
main=$(window_named "$main_title") || fail "no window titled '$main_title' came up; $(cat "$log")"
click_in "$main" "${play_at[@]}"
wait_for_program "$main" || fail "the program stopped answering after Play; $(cat "$log")"

board=$(board_shown)
echo "dealt: $board"
clicks=0
# Which kind of line the window selects: unknown until a shift shows it.
selecting=unknown
until shown_window "$win_title" >/dev/null; do
    ((clicks < most_clicks)) || fail "no win in $most_clicks clicks on the board"
    read -r kind line <<<"$(first_shift_to_win "$board")"
    if [ "$selecting" != unknown ] && [ "$selecting" != "$kind" ]; then
        click_on_line "$kind" "$line" 3
        clicks=$((clicks + 1))
        selecting=$kind
    fi
    click_on_line "$kind" "$line" 1
    clicks=$((clicks + 1))
    shown_window "$win_title" >/dev/null && break
    now=$(board_shown)
    shift_board "$board" "$kind" "$line"
    if [ "$now" = "$shifted_board" ]; then
        selecting=$kind
    else
        selecting=column
        [ "$kind" = column ] && selecting=row
        shift_board "$board" "$selecting" "$line"
        [ "$now" = "$shifted_board" ] ||
            fail "a left click on $kind $line turned $board into $now, which no one shift does"
    fi
    echo "a left click on $selecting $line: $now"
    won "$now" && fail "the shift cracked the board, $now, but no win window came up"
    board=$now
done
echo "the win window came up after $clicks clicks on the board"
win=$(shown_window "$win_title")
click_in "$win" 100 100
window_gone "$win_title" || fail "a click left the win window up"
click_in "$main" "${get_out_at[@]}"
wait_for_exit "$pid" 30
[ "$exit_status" -eq 0 ] || fail "Get Out ended the program with status $exit_status; $(cat "$log")"

started=$(programs_started_in "$trace")
[ -z "$started" ] || fail "the program started other programs: $started"
written=$(writes_in "$trace")
[ -z "$written" ] || fail "the program wrote: $written"
appeared=$(find "$scratch/runtime" "$scratch/home" "$scratch/tmp" -mindepth 1)
[ -z "$appeared" ] || fail "files appeared: $appeared"
echo "played to a win: 1 passed, 0 failed"
