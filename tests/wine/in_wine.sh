#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix, quietly, and returns
# its exit status: how CTest runs the tests built for Windows. The test's QT_
# variables (the platform, the scale) reach the program: Wine keeps QT_
# variables from Windows programs, but hands on WINEQT_ ones as QT_.
# Usage: in_wine.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
export WINEPREFIX=$1
shift
source "$(dirname "$0")/wine_settings.sh"
for name in $(compgen -e | grep '^QT_'); do
    export "WINE$name=${!name}"
done
exec wine "$@"
