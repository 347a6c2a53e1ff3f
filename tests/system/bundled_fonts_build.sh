#!/usr/bin/env bash
# Builds the game from a clean copy of its sources with every system font
# hidden, and shows that the program drawn from it shows its texts in the
# bundled face: its main window is, pixel for pixel, the one that the tested
# build shows with the system's fonts in place.
#
# Run under an X server: xvfb-run -a bundled_fonts_build.sh SOURCE_DIR PROGRAM CXX_FLAGS
source "$(dirname "$0")/../support/x_session.sh"
source_dir=$1
program=$2
cxx_flags=$3
copy="$scratch/source"
mkdir "$copy"
# The files of the checkout, without any build folder or other leftovers; a
# source tree that is no checkout, as scripts/debian's copy, holds no
# leftovers but its build folder.
if [ -e "$source_dir/.git" ]; then
    git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
        (cd "$source_dir" && xargs -0 cp --parents -t "$copy")
else
    tar -C "$source_dir" --exclude=./build -c . | tar -x -C "$copy"
fi

# The system's rules for drawing text, but no font folder: only the program's own fonts exist.
no_fonts=(FONTCONFIG_FILE="$source_dir/tests/support/no_system_fonts.conf")
[ -z "$(env "${no_fonts[@]}" fc-list)" ] || fail "the system fonts are still visible"

env "${no_fonts[@]}" cmake -S "$copy" -B "$scratch/build" -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$cxx_flags" >"$scratch/configure.log" 2>&1 || fail "configure: $(cat "$scratch/configure.log")"
env "${no_fonts[@]}" cmake --build "$scratch/build" --target quandrel -j "$(nproc)" >"$scratch/build.log" 2>&1 ||
    fail "build: $(tail -n 30 "$scratch/build.log")"

# Grabs the main window of a program started in the given environment as it opens.
main_window_of() {
    local shot=$1 log="$scratch/run.log"
    shift
    xdotool mousemove 0 0
    env "$@" >"$log" 2>&1 &
    local pid=$!
    local main
    main=$(window_named "$main_title") || fail "no main window; $(cat "$log")"
    wait_for_program "$main" || fail "the program stopped answering"
    import -window "$main" "$shot"
    click_in "$main" "${get_out_at[@]}"
    ends_cleanly "$pid" "$log" "the program drawn into $shot"
}

main_window_of "$scratch/tested.ppm" "$program"
main_window_of "$scratch/clean-copy.ppm" "${no_fonts[@]}" "$scratch/build/quandrel"
cmp -s "$scratch/tested.ppm" "$scratch/clean-copy.ppm" ||
    fail "with no system font, the clean copy's texts differ from the tested build's"
echo "bundled fonts: 1 passed, 0 failed"
