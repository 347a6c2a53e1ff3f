# Shared by scripts/run and scripts/test: installs what is missing and builds a preset.
# Sourced, not run.

build_packages=(cmake g++ make qt6-base-dev fonts-liberation2)
# windres compiles the Windows version record, so that script is checked here too.
# The installed files are checked by the desktop's validators; CPack's Debian
# package needs dpkg-shlibdeps and file, and lintian checks it as Debian checks
# its own; dpkg-buildflags gives the hardening that a test checks; man (man-db on
# groff-base) renders the manual page with groff's warnings on; Qt reads .icns
# through its image formats plugins. The real program is tested on an X server
# (xvfb, whose xvfb-run needs xauth), traced with strace, driven with xdotool and
# asked to close by a helper on libx11; the accessibility test has its own D-Bus
# session and accessibility bus.
test_packages=(binutils-mingw-w64-x86-64
               desktop-file-utils appstream
               dpkg-dev file lintian man-db groff-base
               qt6-image-formats-plugins
               xvfb xauth strace xdotool libx11-dev
               dbus-daemon dbus-bin at-spi2-core)
# scripts/bench watches a private X server with DAMAGE and drives it with XTEST.
bench_packages=(xvfb libx11-dev libxdamage-dev libxfixes-dev libxtst-dev)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q ' installed$' || echo "$package"
    done
}

# Installs the given Debian packages that are not installed yet, and nothing else.
ensure_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "quandrel: not a Debian or Ubuntu system; install these packages (Debian names) by hand: $*" >&2
        exit 1
    fi
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "quandrel: installing" $missing >&2
    "${sudo[@]}" apt-get update -qq
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# Configures the preset once, then builds whatever changed.
build_preset() {
    local preset=$1
    [ -f "build/$preset/CMakeCache.txt" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" -j "$(nproc)"
}
