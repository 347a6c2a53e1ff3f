#!/usr/bin/env bash
# The packages for Windows players, made afresh by CPack from this build:
# - the .zip holds the program, the game's licence, the fonts' licence and
#   how to play;
# - the installer, run silently in a Wine prefix of its own, puts the program
#   under Program Files with its texts and uninstaller, adds a Start menu
#   shortcut to it, and registers the uninstaller in the list of installed
#   programs with the program's icon; the installed program starts, and Get
#   Out ends it with status 0; the silent uninstall leaves no file, folder,
#   shortcut or registry key of the game behind.
#
# Run under an X server: xvfb-run -a installer.sh BUILD_DIR
# The build gives QUANDREL_NAME, the program's name, which names its folder,
# shortcut and uninstaller.
source "$(dirname "$0")/../support/x_session.sh"
source "$(dirname "$0")/wine_settings.sh"
build_dir=$1
texts=(README.txt LICENSE.txt FONTS-LICENSE.txt)

(cd "$build_dir" && cpack -B "$scratch/packages" >"$scratch/cpack.log" 2>&1) ||
    fail "CPack made no packages; $(tail -n 20 "$scratch/cpack.log")"
zip=$(find "$scratch/packages" -maxdepth 1 -name '*.zip')
installer=$(find "$scratch/packages" -maxdepth 1 -name '*.exe')

in_zip=$(cmake -E tar tf "$zip")
for file in quandrel.exe "${texts[@]}"; do
    grep -q "/$file\$" <<<"$in_zip" || fail "the .zip lacks $file"
done
echo "the .zip holds $(grep -c -v '/$' <<<"$in_zip") files: $(grep -v '/$' <<<"$in_zip" | sed 's|.*/||' | tr '\n' ' ')"

export WINEPREFIX="$scratch/prefix"
"$(dirname "$0")/wine_prefix.sh" up "$WINEPREFIX"
take_prefix_down() {
    "$(dirname "$0")/wine_prefix.sh" down "$WINEPREFIX"
}
at_exit take_prefix_down
drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/$QUANDREL_NAME"
start_menu="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs"
uninstall_key="HKLM\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$QUANDREL_NAME"

# Every file and folder outside Windows' own and the temporary ones, where
# Wine and the uninstaller leave what they use in passing.
files_and_folders() {
    find "$drive_c" -path "$drive_c/windows" -prune -o -print | grep -v -i '/temp\(/\|$\)' | sort
}
files_and_folders >"$scratch/before"

wine "$installer" /S
wineserver -w
for file in quandrel.exe "${texts[@]}" Uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer put no $file under Program Files\\$QUANDREL_NAME"
done
shortcut=$(find "$start_menu" -iname "$QUANDREL_NAME.lnk")
[ -n "$shortcut" ] || fail "the installer added no Start menu shortcut"
grep -q -a -i 'quandrel\.exe' "$shortcut" || fail "the shortcut does not start quandrel.exe"
registered=$(wine reg query "$uninstall_key" | tr -d '\r')
grep -q 'UninstallString.*Uninstall\.exe' <<<"$registered" || fail "no uninstaller registered; $registered"
grep -q 'DisplayIcon.*quandrel\.exe' <<<"$registered" || fail "the installed programs list shows no icon of the game"
echo "installed: the program and its texts under Program Files, ${shortcut#"$start_menu/"}, the uninstaller registered"

wine "$folder/quandrel.exe" >"$scratch/installed.log" 2>&1 &
pid=$!
main=$(window_named "$main_title") || fail "the installed program showed no window; $(cat "$scratch/installed.log")"
click_in "$main" "${get_out_at[@]}"
ends_cleanly "$pid" "$scratch/installed.log" "the installed program's Get Out"
echo "the installed program starts, and Get Out ends it with status 0"

# The uninstaller runs a copy of itself from the temporary folder and returns at once.
wine "$folder/Uninstall.exe" /S
uninstalled() { [ ! -e "$folder" ]; }
wait_until 60 "the uninstaller to remove the game's folder" uninstalled || fail "the game's folder stayed"
wineserver -w
files_and_folders >"$scratch/after"
diff "$scratch/before" "$scratch/after" >&2 || fail "the uninstaller left the above behind"
if wine reg query "$uninstall_key" >/dev/null 2>&1; then fail "the uninstaller left its registry key"; fi
echo "uninstalled: nothing of the game is left"
echo "the Windows packages: 1 passed, 0 failed"
