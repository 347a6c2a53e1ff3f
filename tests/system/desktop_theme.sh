#!/usr/bin/env bash
# The real program on a desktop that has a theme plugin for Qt installed (GTK 3)
# and a dark colour scheme: a GNOME session with Adwaita dark. It looks, pixel
# for pixel, as with no desktop at all, and does not load the theme plugin;
# when the user names the plugin in QT_QPA_PLATFORMTHEME it is loaded, and the
# pixels still hold. Compared are the main window before Play and the About
# window, grabbed from the X server.
#
# Run under an X server: xvfb-run -a desktop_theme.sh PROGRAM
source "$(dirname "$0")/../support/x_session.sh"
program=$1
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
theme_plugin=libqgtk3.so
mapfile -t dark_gnome < <(grep -v "^#" "$(dirname "$0")/../support/dark_gnome_session.env")

# Starts the program in the given environment, grabs its windows into
# $scratch/NAME-main.ppm and $scratch/NAME-about.ppm, notes in $scratch/NAME-plugin
# whether the theme plugin is mapped into it, then gets out.
shown_in() {
    local name=$1 log="$scratch/$1.log"
    shift
    # Every run starts with the pointer away from where the windows open, which it would light up.
    xdotool mousemove 0 0
    env "$@" "$program" >"$log" 2>&1 &
    local pid=$!
    local main about
    main=$(window_named "$main_title") || fail "$name: no main window; $(cat "$log")"
    wait_for_program "$main" || fail "$name: the program stopped answering"
    import -window "$main" "$scratch/$name-main.ppm"
    click_in "$main" "${about_at[@]}"
    about=$(window_named "$about_title") || fail "$name: About opened no window; $(cat "$log")"
    wait_for_program "$about" || fail "$name: the program stopped answering"
    import -window "$about" "$scratch/$name-about.ppm"
    if grep -q "/$theme_plugin\$" "/proc/$pid/maps"; then echo loaded; else echo absent; fi >"$scratch/$name-plugin"
    # The About window covers the menu until it is clicked away.
    click_in "$about" 100 100
    window_gone "$about_title" || fail "$name: a click left the About window up"
    click_in "$main" "${get_out_at[@]}"
    ends_cleanly "$pid" "$log" "$name"
}

same_pixels() {
    local window
    for window in main about; do
        cmp -s "$scratch/bare-$window.ppm" "$scratch/$1-$window.ppm" ||
            fail "$1: the $window window differs from the one with no desktop"
    done
}

plugin_is() {
    [ "$(cat "$scratch/$1-plugin")" = "$2" ] || fail "$1: the theme plugin is $(cat "$scratch/$1-plugin"), not $2"
}

shown_in bare
plugin_is bare absent

shown_in dark_gnome "${dark_gnome[@]}"
plugin_is dark_gnome absent
same_pixels dark_gnome
echo "dark GNOME session: the designed pixels, no theme plugin"

shown_in theme_asked_for "${dark_gnome[@]}" QT_QPA_PLATFORMTHEME=gtk3
plugin_is theme_asked_for loaded
same_pixels theme_asked_for
echo "theme plugin asked for: loaded, the designed pixels"
echo "desktop theme: 3 passed, 0 failed"
