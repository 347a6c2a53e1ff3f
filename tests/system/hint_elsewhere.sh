#!/usr/bin/env bash
# Each script that installs what it needs, run on a system with no apt-get
# and whose date is not GNU's (as on macOS or the BSDs), gets as far as naming
# what to install there, and stops.
#
# Usage: hint_elsewhere.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The programs such a system has too, and a date that knows no -d; neither apt
# nor dpkg nor any build tool is there.
bin="$scratch/bin"
mkdir "$bin"
for tool in bash env dirname sed head tail uname cat id grep awk mktemp nproc tr cut ls rm mkdir; do
    ln -s "$(command -v "$tool")" "$bin/$tool"
done
cat >"$bin/date" <<'STAND_IN'
#!/bin/sh
for argument; do
    case $argument in -d*) echo "date: illegal option -- d" >&2; exit 1 ;; esac
done
exec /bin/date "$@"
STAND_IN
chmod +x "$bin/date"
"$bin/date" -d today 2>/dev/null && fail "the stand-in date takes -d"

hint="quandrel: to build the game, install: "
for script in scripts/run scripts/test scripts/web scripts/win64 scripts/bench scripts/release .ci/run; do
    status=0
    timeout 60 env -i PATH="$bin" HOME="$scratch" "$source_dir/$script" >"$scratch/out" 2>&1 || status=$?
    grep -q "^$hint" "$scratch/out" ||
        fail "$script (status $status) did not say what to install: $(cat "$scratch/out")"
    [ "$status" -eq 1 ] || fail "$script went on, or stopped otherwise, with status $status: $(cat "$scratch/out")"
done
echo "what to install, elsewhere: every script said it"
