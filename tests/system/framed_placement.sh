#!/usr/bin/env bash
# Under a window manager that draws frames (Openbox), the About window opens
# centred on the main window's frame, its title bar included, not on its
# client area alone: on a bare X server, with no frames, the two are the same.
#
# Run under an X server: xvfb-run -a framed_placement.sh PROGRAM
source "$(dirname "$0")/../support/x_session.sh"
program=$1
# One pixel's rounding either way when a window is centred.
slack=1

# Openbox keeps its settings and session in the scratch folder.
export XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
openbox >"$scratch/openbox.log" 2>&1 &
stop_at_exit $!
window_manager_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
wait_until 30 "Openbox to manage the screen" window_manager_running || fail "$(cat "$scratch/openbox.log")"

# The frame a window manager drew around the window: left, right, top, bottom.
frame_extents() {
    xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.* = //p' | tr -d ,
}
# The window's client area on the screen: x, y, width, height. (xdotool's
# getwindowgeometry counts a reparenting window manager's frame in twice.)
client_area() {
    xwininfo -id "$1" | awk -F: '
        /Absolute upper-left X/ { x = $2 } /Absolute upper-left Y/ { y = $2 }
        /Width/ { width = $2 } /Height/ { height = $2 }
        END { print x, y, width, height }'
}

"$program" >"$scratch/run.log" 2>&1 &
pid=$!
main=$(window_named "$main_title") || fail "no main window; $(cat "$scratch/run.log")"
wait_for_program "$main" || fail "the program stopped answering"
click_in "$main" "${about_at[@]}"
about=$(window_named "$about_title") || fail "no About window"
wait_for_program "$main" || fail "the program stopped answering"

read -r left right top bottom <<<"$(frame_extents "$main")"
[ "${top:-0}" -gt 0 ] || fail "the window manager drew no title bar on the main window"
read -r x y width height <<<"$(client_area "$main")"
read -r about_x about_y about_width about_height <<<"$(client_area "$about")"
# Twice the distance between the middles, in whole pixels.
dx=$(((2 * about_x + about_width) - (2 * (x - left) + width + left + right)))
dy=$(((2 * about_y + about_height) - (2 * (y - top) + height + top + bottom)))
((${dx#-} <= 2 * slack && ${dy#-} <= 2 * slack)) ||
    fail "the About window's middle is $((dx / 2)), $((dy / 2)) pixels off the main window's frame's"

click_in "$about" 100 100
window_gone "$about_title" || fail "a click left the About window up"
click_in "$main" "${get_out_at[@]}"
ends_cleanly "$pid" "$scratch/run.log" "the program"
echo "placed on the frame: passed"
