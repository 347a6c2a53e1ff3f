#!/bin/sh
# Installs what the web tests and the web benchmark drive the browsers with
# (Playwright for Chromium, puppeteer-core for Firefox) and the judges they
# run on the page (axe-core, put into it, and Lighthouse), from the lock file
# beside this script into the build folder, build/browsers/node_modules (the
# source tree holds no packages), again only when the lock file has changed.
# scripts/test and scripts/bench run it before the browsers are driven; the
# tests themselves need no network.
set -eu
cd "$(dirname "$0")"
folder=../../../build/browsers
cmp -s package-lock.json "$folder/node_modules/.installed-from-lock" 2>/dev/null && exit 0
mkdir -p "$folder"
cp package.json package-lock.json "$folder/"
cd "$folder"
npm ci --no-audit --no-fund
cp package-lock.json node_modules/.installed-from-lock
