#!/usr/bin/env bash
# Makes the release twice, in this tree, used as a player's is, and then in a
# fresh copy of it elsewhere, in another folder, later, with every file newer
# and with other modes, another umask, locale and time zone, and fails on any
# byte that differs, which diffoscope then shows.
#
# reprotest varies the build of the Debian packages from their source package
# in more ways than these (tests/release/debian_checks.sh). What it cannot
# vary, and this script does, is the tree a release is made from: reprotest
# builds twice from one copy of the source, never from a working tree that
# other commands have built in, against a fresh checkout. The web page and
# the Windows packages are built twice here alone: reprotest, which takes any
# build command, would build each twice afresh, where this script reuses the
# tree's builds for the first, and a cold CI run has no time for more.
#
#   tests/release/build_twice.sh [linux] [web] [win64]   the parts of the release, as scripts/release takes them
set -euo pipefail
cd "$(dirname "$0")/../.."

# A player's tree has the game that scripts/run built in build/default; where
# scripts/run ran before dpkg-dev was installed, that build has none of the
# distribution's hardening flags. Where the tree has no such build, one is
# configured so, as scripts/run does (build_preset), and removed at the end:
# no release may take anything from it.
made_default=false
elsewhere=$(mktemp -d /var/tmp/quandrel-built-again.XXXXXX)
trap 'rm -rf "$elsewhere"; ! "$made_default" || rm -rf build/default' EXIT
if [ ! -e build/default ]; then
    made_default=true
    cmake --preset default -DDPKG_BUILDFLAGS=true >/dev/null
    cp CMakePresets.json build/default/configured-presets.json
fi
first=$(scripts/release "$@" | tail -n 1)

copy=$elsewhere/in/another/folder/quandrel
mkdir -p "$copy"
# The source as it is, without what was built or installed from it, every file
# stamped with the time of copying and writable by its group, as a checkout
# under umask 002 has it.
tar -c --exclude=./.git --exclude=./build . | tar -x -m -C "$copy"
chmod -R g+w "$copy"
second=$(cd "$copy" && umask 077 && LC_ALL=C TZ=UTC-13 scripts/release "$@" | tail -n 1)

if cmp -s "$first/SHA256SUMS" "$second/SHA256SUMS"; then
    echo "quandrel: the release built twice is the same, byte for byte:"
    cat "$first/SHA256SUMS"
    exit 0
fi
echo "quandrel: the release built twice differs:" >&2
diff "$first/SHA256SUMS" "$second/SHA256SUMS" >&2 || true
# Each file whose sums differ, as diffoscope sees the difference, cut short.
diff --unchanged-line-format= --old-line-format='%L' --new-line-format= "$first/SHA256SUMS" "$second/SHA256SUMS" |
    cut -d ' ' -f 3- | while IFS= read -r file; do
        diffoscope --no-progress "$first/$file" "$second/$file" 2>&1 | head -n 200 >&2 || true
    done
exit 1
