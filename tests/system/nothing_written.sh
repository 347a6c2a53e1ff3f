#!/usr/bin/env bash
# Runs the real program under strace on a scripted session (start, Play, pointer
# moves and clicks on the board, About and its click, Get Out) and shows that it
# creates and writes no file: no open for writing, no new file, directory,
# link or socket, nothing renamed, removed or truncated, by the program or by
# anything it starts; and that it starts no other program (with no session bus
# named, D-Bus's library would start a bus daemon that outlives the game).
#
# The session runs twice. First as in a desktop session, where XDG_RUNTIME_DIR
# names the user's runtime directory: nothing at all may be written. Then with
# XDG_RUNTIME_DIR unset: Qt 6.4, while it picks its platform theme, looks for
# flatpak-info in the runtime directory and, finding none named, makes
# $TMPDIR/runtime-$USER itself (and warns so). The program cannot stop that
# without inventing a runtime directory of its own; that one empty directory is
# all it may create, and all else stays unwritten.
#
# Run under an X server: xvfb-run -a nothing_written.sh PROGRAM
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/traced_writes.sh"
program=$1
# A bare X: no session bus, as where no desktop session runs.
unset DBUS_SESSION_BUS_ADDRESS
# LeakSanitizer cannot work under a tracer; the other sanitizers still do.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# Runs the session under strace; the calls of every process go to $1.* files.
traced_session() {
    local trace=$1 log=$2
    strace -f -ff -qq -e trace="$traced_calls" -e signal=none -o "$trace" "$program" >"$log" 2>&1 &
    local pid=$!
    local main
    main=$(window_named "$main_title") || fail "the main window never came up; $(cat "$log")"
    click_in "$main" "${play_at[@]}"
    for i in 5 1 9 3 7; do
        # shellcheck disable=SC2046
        move_in "$main" $(tile_at "$i")
    done
    # shellcheck disable=SC2046
    click_in "$main" $(tile_at 5) 1
    # shellcheck disable=SC2046
    click_in "$main" $(tile_at 2) 3
    # shellcheck disable=SC2046
    click_in "$main" $(tile_at 8) 1
    dismiss_win_window "$main"
    click_in "$main" "${about_at[@]}"
    local about
    about=$(window_named "$about_title") || fail "About opened no window"
    click_in "$about" 100 100
    window_gone "$about_title" || fail "a click left the About window up"
    click_in "$main" "${get_out_at[@]}"
    wait_for_exit "$pid" 30
    [ "$exit_status" -eq 0 ] || fail "the program ended with status $exit_status; $(cat "$log")"
}

# What the trace shows that is no file but worth saying.
notes_in() {
    local files=("$1".*)
    echo "  processes traced: ${#files[@]} (threads included)"
    echo "  file calls traced: $(cat "$1".* | wc -l)"
    local others
    # Each program once, with what came of it: 0 if it ran, the error if no directory on PATH had it.
    others=$(programs_started_in "$1" |
        sed -E 's|^execve\("([^"]*/)?([^/"]*)".*= (0\|-1 [A-Z]+).*$|\2: \3|' | sort | uniq -c || true)
    [ -z "$others" ] || { echo "  programs it tried to start (tries: name: result):"; echo "$others" | sed 's/^/   /'; }
    local shm
    shm=$(cat "$1".* | grep -c -E '^(shmget|memfd_create)\(' || true)
    [ "$shm" -eq 0 ] || echo "  shared memory segments made (in memory, no file): $shm"
}

run() {
    local name=$1
    mkdir -p "$scratch/$name/home" "$scratch/$name/tmp"
    HOME="$scratch/$name/home" TMPDIR="$scratch/$name/tmp" traced_session "$scratch/$name/trace" "$scratch/$name/log"
    echo "session $name:"
    notes_in "$scratch/$name/trace"
    [ -z "$(programs_started_in "$scratch/$name/trace")" ] || fail "the program tried to start the programs above"
    writes_in "$scratch/$name/trace" >"$scratch/$name/writes"
}

# As in a desktop session: a runtime directory of the user's own, empty.
mkdir -m 0700 "$scratch/runtime"
XDG_RUNTIME_DIR="$scratch/runtime" run with-runtime-dir
if [ -s "$scratch/with-runtime-dir/writes" ]; then
    cat "$scratch/with-runtime-dir/writes" >&2
    fail "the program wrote the above"
fi
echo "  created or wrote: nothing"
appeared=$(find "$scratch/runtime" "$scratch/with-runtime-dir/home" "$scratch/with-runtime-dir/tmp" -mindepth 1)
[ -z "$appeared" ] || fail "files appeared: $appeared"

(unset XDG_RUNTIME_DIR && run without-runtime-dir)
# Qt 6.8 looks for /.flatpak-info instead, and so makes nothing.
qt_runtime_dir="$scratch/without-runtime-dir/tmp/runtime-$(id -un)"
written=$(cat "$scratch/without-runtime-dir/writes")
case "$written" in
    "") echo "  created or wrote: nothing" ;;
    "mkdir(\"$qt_runtime_dir\", 0700) = 0")
        echo "  created or wrote: only Qt's runtime directory, runtime-$(id -un) in \$TMPDIR, left empty" ;;
    *) echo "$written" >&2; fail "with no XDG_RUNTIME_DIR more than Qt's runtime directory was written" ;;
esac
appeared=$(find "$scratch/without-runtime-dir/home" "$scratch/without-runtime-dir/tmp" -mindepth 1)
case "$appeared" in "" | "$qt_runtime_dir") ;; *) fail "files appeared: $appeared" ;; esac
echo "nothing written: 1 passed, 0 failed"
