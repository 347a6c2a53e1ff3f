#!/usr/bin/env bash
# The program as a player meets it: its titled window opens, Play deals, and
# real pointer events on the board, moves, right clicks that switch between
# rows and columns and left clicks that shift, play on until the win window
# comes up; a click puts that away, Get Out ends the program with status 0,
# and in all that it writes no file and starts no other program. The clicks
# are drawn at random from a seed that the test prints, and a deal is won,
# by chance, within a few hundred shifts: the test gives up after many more.
#
# Run under an X server: xvfb-run -a played_to_a_win.sh PROGRAM [SEED]
source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/traced_writes.sh"
program=$1
seed=${2:-$RANDOM}
most_clicks=5000
# A bare X, as where no desktop session runs; a runtime directory of the
# user's own, as a desktop session gives, where nothing may appear either.
unset DBUS_SESSION_BUS_ADDRESS
mkdir -m 0700 "$scratch/runtime" "$scratch/home" "$scratch/tmp"
export XDG_RUNTIME_DIR=$scratch/runtime HOME=$scratch/home TMPDIR=$scratch/tmp
log=$scratch/log
trace=$scratch/trace

echo "clicks drawn from seed $seed (played_to_a_win.sh PROGRAM $seed draws them again)"
RANDOM=$seed
strace -f -ff -qq -e trace="$traced_calls" -e signal=none -o "$trace" "$program" >"$log" 2>&1 &
pid=$!
stop_at_exit "$pid"
main=$(window_named "$main_title") || fail "no window titled '$main_title' came up; $(cat "$log")"
click_in "$main" "${play_at[@]}"

clicks=0
until shown_window "$win_title" >/dev/null; do
    ((clicks < most_clicks)) || fail "no win in $most_clicks clicks on the board"
    # On a tile drawn at random, which selects its row or column: one click in
    # four a right one, which switches between rows and columns, the others
    # left ones, which shift.
    button=1
    ((RANDOM % 4)) || button=3
    # shellcheck disable=SC2046
    click_in "$main" $(tile_at $((RANDOM % 9 + 1))) "$button"
    clicks=$((clicks + 1))
    # A shift that wins opens the win window before the program reads the next event.
    wait_for_program "$main" || fail "the program stopped answering after $clicks clicks; $(cat "$log")"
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
