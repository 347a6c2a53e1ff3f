#!/usr/bin/env bash
# Makes the Wine prefix that the tests built for Windows run in ("up"), or
# ends its Wine server and removes it ("down").
# Usage: wine_prefix.sh up|down PREFIX
set -euo pipefail
export WINEPREFIX=$2
source "$(dirname "$0")/wine_settings.sh"
case $1 in
up)
    rm -rf "$WINEPREFIX"
    wineboot -i
    wineserver -w
    ;;
down)
    wineserver -k || true
    rm -rf "$WINEPREFIX"
    ;;
esac
