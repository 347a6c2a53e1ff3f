#!/usr/bin/env bash
# The real program in Wayland sessions, with a headless Wayland compositor:
# - where X is there too, it opens on X, so that its windows stand where the
#   design puts them, unless the user names Wayland in QT_QPA_PLATFORM;
# - with the compositor alone, it opens on Wayland, stays up while it is used
#   and ends cleanly when the player gets out.
# The compositor takes no input, so on Wayland the buttons are pressed through
# the accessibility bus.
#
# Run under an X server, in a D-Bus session of its own:
#   xvfb-run -a dbus-run-session -- wayland_sessions.sh PROGRAM PRESS_BUTTON
source "$(dirname "$0")/../support/x_session.sh"
program=$1
press_button=$2
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=quandrel-test QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The real program chooses its own window system here.
unset QT_QPA_PLATFORM
# Mesa's EGL driver, which Qt's Wayland plugin opens, has no frame pointers and
# is gone when LeakSanitizer reports: only a full unwind names what it keeps.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}fast_unwind_on_malloc=0"
log="$scratch/log"

weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 >"$scratch/weston.log" 2>&1 &
stop_at_exit $!
wait_until 10 "the compositor's socket" test -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ||
    fail "the compositor never opened its socket; $(cat "$scratch/weston.log")"
# Starts the accessibility bus, as a desktop does for a screen reader.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null

# Which of Qt's window system plugins the running program has loaded.
window_system_of() {
    grep -o -E 'libq(xcb|wayland-[a-z]+)\.so' "/proc/$1/maps" | sort -u | tr '\n' ' '
}

# libwayland's debug log names an object as interface@id up to 1.22 (Debian 12)
# and as interface#id from 1.23 (Debian 13).
titled_on_wayland() {
    grep -q "xdg_toplevel[@#][0-9]*\.set_title(\"$1\")" "$log"
}

# Succeeds once the program's Wayland log shows a window of that title; waits up to 10 seconds.
wayland_window_titled() {
    wait_until 10 "a Wayland window titled '$1'" titled_on_wayland "$1"
}

# X and Wayland both there: the game opens on X.
"$program" >"$log" 2>&1 &
pid=$!
main=$(window_named "$main_title") || fail "no window on X; $(cat "$log")"
[ "$(window_system_of "$pid")" = "libqxcb.so " ] || fail "not on X alone: $(window_system_of "$pid")"
click_in "$main" "${get_out_at[@]}"
ends_cleanly "$pid" "$log" "on X in a Wayland session"
echo "X and Wayland: opens on X"

# The user's choice wins.
QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
pid=$!
wayland_window_titled "$main_title" || fail "no window on Wayland; $(tail -n 20 "$log")"
case "$(window_system_of "$pid")" in *libqxcb.so*) fail "QT_QPA_PLATFORM=wayland ran on X" ;; esac
"$press_button" "$(fact "spoken(Command3)")" 20 || fail "Get Out could not be pressed"
ends_cleanly "$pid" "$log" "on Wayland as the user asked"
echo "X and Wayland, QT_QPA_PLATFORM=wayland: opens on Wayland"

# No X: the game opens on Wayland, opens About, and gets out.
DISPLAY='' WAYLAND_DEBUG=client "$program" >"$log" 2>&1 &
pid=$!
wayland_window_titled "$main_title" || fail "no window on Wayland; $(tail -n 20 "$log")"
"$press_button" "$(fact "spoken(Command1)")" 20 || fail "Play could not be pressed"
"$press_button" "$(fact "spoken(Command2)")" 20 || fail "About could not be pressed"
wayland_window_titled "$about_title" || fail "About opened no window on Wayland"
kill -0 "$pid" 2>/dev/null || fail "the program did not stay up; $(tail -n 20 "$log")"
"$press_button" "$(fact "spoken(Command3)")" 20 || fail "Get Out could not be pressed"
ends_cleanly "$pid" "$log" "on Wayland alone"
echo "Wayland alone: opens, plays, shows About and ends cleanly"
echo "wayland sessions: 3 passed, 0 failed"
