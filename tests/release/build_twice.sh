#!/usr/bin/env bash
# Makes the release twice, in this tree and then in a copy of it elsewhere, in
# another folder, later, with every file newer and with other modes, another
# umask, locale and time zone, and fails on any byte that differs, which
# diffoscope then shows.
#
#   tests/release/build_twice.sh [linux] [web] [windows]   the parts of the release, as scripts/release takes them
set -euo pipefail
cd "$(dirname "$0")/../.."

first=$(scripts/release "$@" | tail -n 1)

elsewhere=$(mktemp -d /var/tmp/quandrel-built-again.XXXXXX)
trap 'rm -rf "$elsewhere"' EXIT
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
