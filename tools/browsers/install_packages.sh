#!/bin/sh
# Installs what the web tests and the web benchmark drive the browsers with
# (Playwright for Chromium, puppeteer-core for Firefox), and the judges they
# run on the page (axe-core, put into it, and Lighthouse), from the lock file into
# node_modules beside it, again only when the lock file has changed.
set -eu
cd "$(dirname "$0")"
cmp -s package-lock.json node_modules/.installed-from-lock 2>/dev/null && exit 0
npm ci --no-audit --no-fund
cp package-lock.json node_modules/.installed-from-lock
