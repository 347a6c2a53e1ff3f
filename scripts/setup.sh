# Shared by the scripts: installs what is missing, builds a preset, and makes
# once, under a lock, what the per-user cache keeps. Sourced, not run.

build_packages=(cmake g++ make qt6-base-dev)
# A virtual X server to run the real program on (xvfb, whose xvfb-run needs
# xauth), the programs that speak X to drive it, and the GTK theme plugin of a
# GNOME session: the system tests and the benchmark both use them.
x_session_packages=(xvfb xauth libx11-dev qt6-gtk-platformtheme)
# Debian's own checks of the release's Debian packages: lintian, autopkgtest,
# piuparts (which makes its minimal system with debootstrap), blhc, and
# reprotest, with faketime and disorderfs for its time and file ordering
# variations and diffoscope to show a difference.
debian_check_packages=(lintian autopkgtest piuparts debootstrap blhc reprotest faketime disorderfs diffoscope-minimal)
# windres compiles the Windows version record, so that script is checked here too.
# The installed files are checked by the desktop's validators; dpkg-buildflags
# gives the hardening that a test checks; man (man-db on
# groff-base) renders the manual page with groff's warnings on; Qt reads .icns
# through its image formats plugins. The real program is traced with strace,
# driven with xdotool, its windows grabbed by imagemagick, and framed by a
# window manager, Openbox, whose frames xprop and xwininfo (x11-utils) read;
# the accessibility test has its own D-Bus session and accessibility bus; a
# headless Wayland compositor runs it with Qt's Wayland plugin. diffoscope shows where two
# builds of the release differ.
test_packages=("${x_session_packages[@]}"
               binutils-mingw-w64-x86-64
               desktop-file-utils appstream
               dpkg-dev man-db groff-base
               qt6-image-formats-plugins
               strace xdotool imagemagick openbox x11-utils
               dbus-daemon dbus-bin at-spi2-core
               weston qt6-wayland
               diffoscope-minimal)
# scripts/win64 cross-builds with MinGW-w64 in its POSIX thread model, which
# Qt needs, and Ninja; it unpacks Qt's source with dpkg-source and makes the
# installer with NSIS, and its .zip with zip.
win64_packages=(g++-mingw-w64-x86-64-posix ninja-build dpkg-dev xz-utils nsis zip)
# The Windows program and its tests run under Wine, the program on the X
# session, whose window hints xprop reads; wrestool lists the program's icon.
win64_test_packages=("${x_session_packages[@]}" wine wine64 xdotool imagemagick x11-utils icoutils)
# scripts/debian makes its Debian roots with debootstrap, and brings the
# working tree's changes into them with rsync.
debian_root_packages=(debootstrap rsync)
# scripts/web configures and builds with CMake and make, compiles the game to
# WebAssembly with emscripten (whose tools run on Node.js), writes the pictures
# as lossless WebP (webp) and cuts the faces down to web fonts (fonttools,
# which writes WOFF2 with python3-brotli); the web tests and the web benchmark
# drive the page from Node.js, with Playwright and puppeteer-core installed by
# npm, which some builds of Node.js carry and Debian packages apart: the tests
# in Chromium, in Firefox, which speaks WebDriver BiDi itself, and in WebKitGTK's
# MiniBrowser through its WebDriver (webkit2gtk-driver), on Xvfb.
web_packages=(cmake make emscripten nodejs webp fonttools python3-brotli)
web_test_packages=("${web_packages[@]}" chromium firefox-esr webkit2gtk-driver)
command -v npm >/dev/null || web_test_packages+=(npm)
# The faces a Debian 12 desktop has: Chromium recommends fonts-liberation
# (1.07 there), and the desktops bring DejaVu and Noto. With
# QUANDREL_AS_ON_A_DESKTOP=yes, as in CI's Debian 12 root, ensure_packages
# installs these too, and every package with what it recommends, as apt does on
# a desktop, so that the tests meet the faces that players have; but not
# fonts-liberation2, which graphviz recommends and which would hide the older
# face (a test puts a face of the same family beside the bundled ones itself),
# nor the recommends of the tools no player has: diffoscope's are a thousand
# megabytes of other tools (Java, R, Android's), which only slow CI down.
desktop_packages=(fonts-liberation fonts-dejavu-core fonts-noto-core)
desktop_unwanted=(fonts-liberation2)
tools_without_recommends=(diffoscope-minimal)
# scripts/bench watches its X server with DAMAGE and drives it with XTEST.
bench_packages=("${x_session_packages[@]}" libxdamage-dev libxfixes-dev libxtst-dev)

# The tools that stamp a time into what they make (the resource compiler, the
# archives, the linker of Windows programs, the installer maker) read it from
# SOURCE_DATE_EPOCH. Every build and package that the scripts make is given the
# date of the changelog's newest entry there, as Debian dates its packages,
# and nothing else is: other programs read it too (fontconfig, run under it,
# takes the caches it wrote under it for stale and writes them again). With
# the new files' modes pinned as Debian's package builder pins them, the same
# source gives the same bytes whoever builds it.
umask 022
release_date_reader=$PWD/packaging/release_date.cmake

# Runs COMMAND [ARGUMENT...] with the release's date for the tools that stamp
# one, read by the build's own reader of the changelog once cmake is installed.
dated() {
    SOURCE_DATE_EPOCH=$(release_date) "$@"
}

# The release's date, in seconds since 1970, as the changelog's newest entry gives it.
release_date() {
    cmake -P "$release_date_reader"
}

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || echo "$package"
    done
}

# The command that installs what the game builds with, on a system without apt.
build_packages_elsewhere() {
    [ "$(uname -s)" = Darwin ] && { echo "brew install cmake qt"; return; }
    local ID="" ID_LIKE=""
    # shellcheck disable=SC1091
    [ -r /etc/os-release ] && . /etc/os-release
    case " $ID $ID_LIKE " in
        *" fedora "* | *" rhel "*) echo "dnf install cmake gcc-c++ make qt6-qtbase-devel" ;;
        *" arch "*) echo "pacman -S cmake gcc make qt6-base" ;;
        *" suse "* | *" opensuse "*) echo "zypper install cmake gcc-c++ make qt6-base-devel" ;;
        *) echo "CMake 3.25 or later, a C++20 compiler and the Qt 6 Widgets development files" ;;
    esac
}

# Installs the given Debian packages that are not installed yet, and nothing else.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "quandrel: not a Debian or Ubuntu system, so nothing is installed for you." >&2
        echo "quandrel: to build the game, install: $(build_packages_elsewhere)" >&2
        echo "quandrel: everything this command needs, by its Debian package names: $*" >&2
        exit 1
    fi
    local desktop=false
    if [ "${QUANDREL_AS_ON_A_DESKTOP:-}" = yes ]; then
        desktop=true
        set -- "$@" "${desktop_packages[@]}"
    fi
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "quandrel: installing" $missing >&2
    "${sudo[@]}" apt-get update -qq
    local install=(env DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq)
    if ! "$desktop"; then
        # shellcheck disable=SC2086
        "${install[@]}" --no-install-recommends $missing
        return
    fi
    local tool tools=() others=()
    for tool in $missing; do
        if [[ " ${tools_without_recommends[*]} " = *" $tool "* ]]; then tools+=("$tool"); else others+=("$tool"); fi
    done
    [ ${#tools[@]} -eq 0 ] || "${install[@]}" --no-install-recommends "${tools[@]}"
    [ ${#others[@]} -eq 0 ] || "${install[@]}" --install-recommends "${others[@]}" "${desktop_unwanted[@]/%/-}"
}

# Configures the preset when it has no build yet or CMakePresets.json has
# changed since it was configured (the build itself notices a changed
# CMakeLists.txt), then builds whatever changed. CMake leaves an unchanged
# cache untouched, so the presets it was configured with are kept beside it.
build_preset() {
    local preset=$1
    local configured_with=build/$preset/configured-presets.json
    if [ ! -f "build/$preset/CMakeCache.txt" ] || ! cmp -s CMakePresets.json "$configured_with"; then
        cmake --preset "$preset"
        cp CMakePresets.json "$configured_with"
    fi
    dated cmake --build --preset "$preset" -j "$(nproc)"
}

# Where every script keeps what it makes once per machine and user.
quandrel_cache=${XDG_CACHE_HOME:-$HOME/.cache}/quandrel

# Takes the lock beside FOLDER on a new descriptor, whose number goes into the
# variable named second: one run at a time makes or uses FOLDER, and a second
# one says that it waits. Closing the descriptor gives the lock back.
lock_folder() {
    local folder=$1
    local -n descriptor=$2
    mkdir -p "$(dirname "$folder")"
    exec {descriptor}>"$folder.lock"
    flock -n "$descriptor" && return
    echo "quandrel: waiting for another run to finish with $folder" >&2
    flock "$descriptor"
}

# Makes FOLDER once, while the caller holds its lock (lock_folder): COMMAND
# [ARGUMENT...] WORK leaves what it made in WORK/made, which is renamed to
# FOLDER only when the command has succeeded, so that nothing half made is
# ever taken for FOLDER. What a making that failed before left behind goes
# first.
make_once() {
    local folder=$1
    shift
    [ -e "$folder" ] && return
    rm -rf "$folder".work.*
    local work
    work=$(mktemp -d "$folder.work.XXXXXX")
    "$@" "$work" || return
    mv "$work/made" "$folder"
    rm -rf "$work"
}

# The Debian archives that apt uses, one "ADDRESS SUITE COMPONENT" line each, as
# apt itself reports them, so that no mirror's address is written into the
# repository: with a PACKAGE, those that serve its installed version; without,
# all of Debian's own.
debian_archives() {
    apt-cache policy "$@" | awk -v package="$#" '
        package && /^ (\*\*\*| {3}) [^ ]/ { installed = /\*\*\*/; next }
        $2 ~ /:\/\// {
            split($3, where, "/"); archive = $2 " " where[1] " " where[2]
            if (package && installed) print archive
            next
        }
        !package && /release .*o=Debian,/ && archive { print archive; archive = "" }'
}
