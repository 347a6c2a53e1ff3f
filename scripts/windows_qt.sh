# Qt for Windows, made from the distribution's own source of the Qt installed
# here, whose host tools (moc, rcc, uic) it builds with, so the two must be the
# same version. Built once per machine into a per-user cache named after the
# version and the options; nothing is installed anywhere else. Sourced by
# scripts/windows, not run.

# Only what the game and its tests use: Core, Gui, Widgets and Test, the
# windows and offscreen platforms, the Fusion and Windows styles, PNG.
windows_qt_options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
    -DFEATURE_optimize_size=ON -DFEATURE_gc_binaries=ON
    -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF -DFEATURE_network=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_sql=OFF -DFEATURE_xml=OFF
    # The windows are drawn in software; "no" turns dynamic OpenGL off with it.
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF
    # The game's texts are drawn by FreeType; DirectWrite needs Direct2D in
    # this Qt, and the platform plugin would ask for it without.
    -DFEATURE_direct2d=OFF -DFEATURE_directwrite=OFF
    -DFEATURE_style_windowsvista=OFF
    -DFEATURE_gif=OFF -DFEATURE_jpeg=OFF -DFEATURE_ico=OFF
    # Debian's source leaves out the tablet headers, which the platform plugin needs.
    -DFEATURE_tabletevent=OFF
)

# Sets QUANDREL_WINDOWS_QT, which the windows preset reads, to the folder of Qt
# for Windows, building it first when the cache lacks it.
use_windows_qt() {
    local version key
    version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
    key=$({ echo "$version"; printf '%s\n' "${windows_qt_options[@]}"; cat cmake/mingw-w64.cmake; } |
        sha256sum | cut -c1-12)
    export QUANDREL_WINDOWS_QT=${XDG_CACHE_HOME:-$HOME/.cache}/quandrel/qt-$version-windows-$key
    if [ ! -f "$QUANDREL_WINDOWS_QT/complete" ]; then
        build_windows_qt "$version" "$QUANDREL_WINDOWS_QT" >&2
    fi
}

# Says what the build is doing now; a failure names it (see scripts/windows).
step() {
    current_step=$1
    echo "quandrel: $1" >&2
}

# The deb-src lines of the archives the installed Qt came from, as apt itself
# reports them, so that no mirror's address is written into the repository.
qt_source_list() {
    apt-cache policy qt6-base-dev | awk '
        /^ (\*\*\*| {3}) [^ ]/ { installed = /\*\*\*/; next }
        installed && $2 ~ /:\/\// { split($3, suite, "/"); print "deb-src", $2, suite[1], suite[2] }'
}

build_windows_qt() {
    local version=$1 prefix=$2
    local work
    # What a build that failed before left behind, its logs included, goes now.
    rm -rf "$prefix".work.*
    mkdir -p "$(dirname "$prefix")"
    work=$(mktemp -d "$prefix.work.XXXXXX")

    step "fetching the source of Qt $version (qt6-base), once for this machine"
    # apt with lists and caches of its own, so the system's are left as they are.
    qt_source_list >"$work/sources.list"
    [ -s "$work/sources.list" ] || { echo "quandrel: apt names no archive for the installed Qt" >&2; return 1; }
    mkdir -p "$work/lists/partial" "$work/cache/archives/partial"
    local apt=(apt-get -q -o Dir::Etc::SourceList="$work/sources.list" -o Dir::Etc::SourceParts=/dev/null
               -o Dir::State::Lists="$work/lists" -o Dir::Cache="$work/cache")
    "${apt[@]}" update >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; return 1; }
    (cd "$work" && "${apt[@]}" source --download-only "qt6-base=$version") >>"$work/apt.log" 2>&1 ||
        { cat "$work/apt.log" >&2; return 1; }
    dpkg-source -x "$work"/qt6-base_*.dsc "$work/source" >"$work/unpack.log" 2>&1 ||
        { cat "$work/unpack.log" >&2; return 1; }

    step "configuring Qt for Windows"
    cmake -S "$work/source" -B "$work/build" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake" \
        -DCMAKE_INSTALL_PREFIX="$prefix" "${windows_qt_options[@]}" >"$work/configure.log" 2>&1 ||
        { tail -n 40 "$work/configure.log" >&2; return 1; }

    step "building Qt for Windows: about 1,000 steps, half an hour on two cores"
    # Every 50th step and the errors; the end of the log on failure. (Qt's own
    # code warns of its deprecated calls by the hundred.)
    cmake --build "$work/build" --parallel "$(nproc)" 2>&1 | tee "$work/build.log" |
        awk '/^\[[0-9]*[05]0\// || /error:|FAILED:/ { print; fflush() }' ||
        { tail -n 40 "$work/build.log" >&2; return 1; }

    step "installing Qt for Windows into $prefix"
    rm -rf "$prefix"
    cmake --install "$work/build" >"$work/install.log" 2>&1 || { tail -n 40 "$work/install.log" >&2; return 1; }
    touch "$prefix/complete"
    rm -rf "$work"
}
