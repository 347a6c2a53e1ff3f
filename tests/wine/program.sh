#!/usr/bin/env bash
# The real quandrel.exe as a Windows player meets it, under Wine on an X server:
# - one file that needs no DLL that Windows lacks, a GUI program with its
#   version record and icon;
# - its titled main window has the designed client area, and looks as the
#   Linux build's does but for the anti-aliasing at the edges of its texts;
# - Play shows row bar 1 in blue, and the bar follows the pointer;
# - a left click shifts the selected line one place right;
# - won by the shortest clicks from the board it shows, it opens the win
#   window, and About opens the About window: each without a frame, over the
#   main window, and gone at a click;
# - Get Out ends it with status 0.
#
# Run under an X server, with WINEPREFIX naming the prefix of the tests:
#   xvfb-run -a program.sh PROGRAM LINUX_PROGRAM BOARD_RULE
# The build gives QUANDREL_VERSION, QUANDREL_DESCRIPTION and QUANDREL_COMMENT,
# which the version record carries.
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/wine_settings.sh"
program=$1
linux_program=$2
board_rule=$3
[ -x "$linux_program" ] ||
    fail "no Linux build to compare with at $linux_program: run 'cmake --preset test && cmake --build --preset test' first"
pictures="$(dirname "$0")/../../pictures"
# Where a text's edge may be drawn another way, one pixel's colours may differ by this much.
edge_fuzz=10%
# How far the mean brightness of a text's box may stray, as a fraction of white:
# edges drawn another way move it by thousandths, another face or weight by hundredths.
text_brightness_fuzz=0.01

# --- The program file -------------------------------------------------------

headers=$(x86_64-w64-mingw32-objdump -p "$program")
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "quandrel.exe is not a Windows GUI program"
# Windows' own: in its system folder, or a set of its functions that it maps to its own DLLs.
for dll in $(awk '/DLL Name:/ { print $3 }' <<<"$headers"); do
    [[ $dll == api-ms-win-* ]] || [ -n "$(find "$WINEPREFIX/drive_c/windows/system32" -maxdepth 1 -iname "$dll")" ] ||
        fail "quandrel.exe needs $dll, which Windows does not have"
done
echo "imports only Windows' own DLLs: $(awk '/DLL Name:/ { print $3 }' <<<"$headers" | tr '\n' ' ')"
record=$(strings -e l "$program")
for text in "$QUANDREL_VERSION" "$QUANDREL_DESCRIPTION" "$QUANDREL_COMMENT"; do
    grep -qxF "$text" <<<"$record" || fail "the version record lacks \"$text\""
done
wrestool -l "$program" | grep -q -- '--type=14' || fail "quandrel.exe carries no icon"

# --- Helpers ----------------------------------------------------------------

# The window grabbed into the file once two grabs in a row come out the same:
# Wine draws a window a while after it maps it.
settled_grab() {
    local window=$1 shot=$2
    import -window "$window" "$shot.previous.png"
    local n
    for n in $(seq 100); do
        sleep 0.1
        import -window "$window" "$shot"
        compare -metric AE "$shot" "$shot.previous.png" null: 2>/dev/null && return 0
        mv "$shot" "$shot.previous.png"
    done
    fail "window $window never stopped changing"
}

# The names of the controls that draw a text, and where they draw it.
text_boxes() {
    local name
    for name in "${!facts[@]}"; do
        if [[ $name == text\(* ]]; then echo "$name ${facts[$name]}"; fi
    done
}

# The picture with every place where the main window draws a text blacked out.
without_texts() {
    local name x y w h draw=()
    while read -r name x y w h; do
        draw+=(-draw "rectangle $x,$y $((x + w - 1)),$((y + h - 1))")
    done < <(text_boxes)
    convert "$1" -fill black "${draw[@]}" "$2"
}

# Fails for a text whose box is brighter or darker in one picture than in the
# other by more than the edges of its letters make.
same_texts() {
    local name x y w h box ours theirs
    while read -r name x y w h; do
        box="${w}x$h+$x+$y"
        ours=$(convert "$1" -crop "$box" -colorspace gray -format '%[fx:mean]' info:)
        theirs=$(convert "$2" -crop "$box" -colorspace gray -format '%[fx:mean]' info:)
        awk -v a="$ours" -v b="$theirs" -v fuzz="$text_brightness_fuzz" 'BEGIN { exit !(a - b <= fuzz && b - a <= fuzz) }' ||
            fail "$name is drawn in another face or weight than on Linux: brightness $ours against $theirs"
    done < <(text_boxes)
}

# How many pixels of the two pictures differ by more than the fuzz.
pixels_differing() {
    compare -metric AE -fuzz "$edge_fuzz" "$1" "$2" null: 2>&1 || true
}

# The colour of one pixel of the window, as #RRGGBB.
colour_at() {
    import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR == 2 { print $3 }'
}

# The main window's controls of one kind (tile, row_bar...) in the order of
# their index, box(1) first: the design lists them front to back instead.
controls_of_kind() {
    local name
    for name in $(fact Form1.controls); do
        if [ "$(fact "Form1.$name.kind")" = "$1" ]; then echo "$name"; fi
    done | sort -t '(' -k 2 -n
}

# Whether the bar, such as blokh(1), shows in the selection's colour in the window.
bar_shows() {
    # shellcheck disable=SC2046
    [ "$(colour_at "$1" $(fact "$2"))" = "$(fact selection_bar)" ]
}

# Succeeds once this bar shows and the other two of its kind do not; waits
# up to 10 seconds. (A bar of the other kind would show at all three.)
only_bar_shows() {
    local window=$1 bar=$2
    only() {
        local other
        for other in $(controls_of_kind "$(fact "Form1.$bar.kind")"); do
            if [ "$other" = "$bar" ]; then bar_shows "$window" "$other" || return 1
            else ! bar_shows "$window" "$other" || return 1; fi
        done
    }
    wait_until 10 "$bar alone to show" only
}

# The board the window shows, as board_rule reads it (123/231/312): the
# picture on each tile, told by its pixels, or 0 for a tile that shows none.
board_shown() {
    local shot="$scratch/board.png" cells="" tile holder x y w h found
    settled_grab "$1" "$shot"
    for tile in $(controls_of_kind tile); do
        read -r x y w h <<<"$(fact "picture($tile)")"
        found=0
        for holder in $(controls_of_kind picture_holder); do
            if compare -metric AE "$shot[${w}x$h+$x+$y]" "$pictures/$(fact "Form1.$holder.picture")" null: 2>/dev/null; then
                found=${holder//[^0-9]/}
            fi
        done
        cells+=$found
    done
    "$board_rule" text "$cells" | tr -d '\r'
}

# Whether every row, or every column, of the board shows one picture: the game's own rule.
won() {
    "$board_rule" won "$1"
}

# The board once line P (row or column) has shifted, by the game's own rule.
shifted_board() {
    "$board_rule" shift "$1" "$2" "$3" | tr -d '\r'
}

# The place of the first tile of a line, row or column P.
line_at() {
    tile_at "$("$board_rule" tile "$1" "$2" | tr -d '\r')"
}

# The bar that shows a line, row or column P, selected.
bar_of() {
    local bar
    for bar in $(controls_of_kind "${1}_bar"); do
        if [[ $bar == *"($2)" ]]; then echo "$bar"; fi
    done
}

# Succeeds once the window shows that board; waits up to 10 seconds.
board_becomes() {
    shows() { [ "$(board_shown "$1")" = "$2" ]; }
    wait_until 10 "the board $2" shows "$1" "$2"
}

# The window's place and size as "X Y WIDTH HEIGHT".
geometry_of() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^(X|Y|WIDTH|HEIGHT)=/ { printf "%s ", $2 }'
}

# Whether the program asked the window system for a frame (a title or a border)
# for the window: a window with no Motif hints leaves it to the window manager.
asks_for_a_frame() {
    local hints flags decorations
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS)
    [[ $hints == *=* ]] || return 0
    # Flags, functions, decorations...: the decorations count where the flags say so.
    IFS=', ' read -r flags _ decorations _ <<<"${hints#*= }"
    (((flags & 2) == 0 || decorations != 0))
}

# A picture window opens without a frame, at its designed size, over the
# middle of the main window (within the height of the title bar Windows
# counts in the main window's frame), and goes at a click.
check_picture_window() {
    local title=$1 size=$2 window
    window=$(window_named "$title") || fail "no window named $title"
    asks_for_a_frame "$window" && fail "$title asks for a frame"
    local x y w h mx my mw mh
    read -r x y w h <<<"$(geometry_of "$window")"
    read -r mx my mw mh <<<"$(geometry_of "$main")"
    [ "$w $h" = "$size" ] || fail "$title is ${w}x$h, not $size"
    local dx=$(((x + w / 2) - (mx + mw / 2))) dy=$(((y + h / 2) - (my + mh / 2)))
    ((dx * dx <= 4 && dy * dy <= 30 * 30)) || fail "$title opens ($dx, $dy) away from the middle of the main window"
    echo "$title: no frame, ${w}x$h, over the main window ($dx, $dy from its middle)"
    click_in "$window" 100 100
    window_gone "$title" || fail "a click left $title up"
}

# --- The main window beside the Linux build's -------------------------------

# Each build is grabbed with the pointer away from it, so no button is drawn hovered.
xdotool mousemove 0 0
"$linux_program" >"$scratch/linux.log" 2>&1 &
linux_pid=$!
linux_main=$(window_named "$main_title") || fail "the Linux build showed no main window; $(cat "$scratch/linux.log")"
settled_grab "$linux_main" "$scratch/linux.png"
click_in "$linux_main" "${get_out_at[@]}"
ends_cleanly "$linux_pid" "$scratch/linux.log" "the Linux build"
xdotool mousemove 0 0

started=${EPOCHREALTIME/[.,]/}
wine "$program" >"$scratch/wine.log" 2>&1 &
pid=$!
main=$(window_named "$main_title") || fail "no main window; $(cat "$scratch/wine.log")"
settled_grab "$main" "$scratch/windows.png"
echo "the main window was up and drawn $(((${EPOCHREALTIME/[.,]/} - started) / 1000)) ms after the start"
read -r _ _ width height <<<"$(geometry_of "$main")"
[ "$width $height" = "$(fact client_size)" ] || fail "the client area is ${width}x$height, not $(fact client_size)"
asks_for_a_frame "$main" || fail "the main window asks for no frame"
without_texts "$scratch/windows.png" "$scratch/windows-shapes.png"
without_texts "$scratch/linux.png" "$scratch/linux-shapes.png"
elsewhere=$(pixels_differing "$scratch/windows-shapes.png" "$scratch/linux-shapes.png")
[ "$elsewhere" = 0 ] || fail "the client area differs from the Linux build's in $elsewhere pixels outside its texts"
same_texts "$scratch/windows.png" "$scratch/linux.png"
echo "the client area differs from the Linux build's in $(pixels_differing "$scratch/windows.png" "$scratch/linux.png")" \
    "of $((width * height)) pixels, all at the edges of its texts"

# --- Playing ----------------------------------------------------------------

click_in "$main" "${play_at[@]}"
only_bar_shows "$main" "$(bar_of row 1)" || fail "Play shows not row bar 1 alone"
# shellcheck disable=SC2046
move_in "$main" $(line_at row 2)
only_bar_shows "$main" "$(bar_of row 2)" || fail "the bar did not follow the pointer to row 2"

# A row that the shift changes, as one of three different pictures or two of a kind.
board=$(board_shown "$main")
row=$("$board_rule" moving_row "$board" | tr -d '\r')
# shellcheck disable=SC2046
move_in "$main" $(line_at row "$row")
only_bar_shows "$main" "$(bar_of row "$row")" || fail "the bar did not follow the pointer to row $row"
# shellcheck disable=SC2046
click_in "$main" $(line_at row "$row")
shifted=$(shifted_board row "$row" "$board")
# A shift that wins opens the win window over the board, to be clicked away first.
if won "$shifted"; then
    check_picture_window "$win_title" "$(fact win_size)"
fi
board_becomes "$main" "$shifted" || fail "row $row of $board did not shift one place right"
echo "a left click shifted row $row: $board became $shifted"

# --- Winning ----------------------------------------------------------------

if ! won "$shifted"; then
    mode=row
    while read -r kind line; do
        if [ "$kind" != "$mode" ]; then
            # shellcheck disable=SC2046
            click_in "$main" $(line_at row 1) 3
            mode=$kind
        fi
        # shellcheck disable=SC2046
        move_in "$main" $(line_at "$kind" "$line")
        only_bar_shows "$main" "$(bar_of "$kind" "$line")" || fail "the bar did not follow the pointer to $kind $line"
        # shellcheck disable=SC2046
        click_in "$main" $(line_at "$kind" "$line")
    done < <("$board_rule" solve "$shifted" | tr -d '\r')
    check_picture_window "$win_title" "$(fact win_size)"
fi

click_in "$main" "${about_at[@]}"
check_picture_window "$about_title" "$(fact about_size)"

click_in "$main" "${get_out_at[@]}"
ends_cleanly "$pid" "$scratch/wine.log" "Get Out"
echo "Get Out ended it with status 0"
echo "the Windows program: 1 passed, 0 failed"
