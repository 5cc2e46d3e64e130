#!/usr/bin/env bash
# Serves the browser build (scripts/build-web.sh) on this machine only and
# prints its address. Open it in a browser; Ctrl-C stops the server.
#
# usage: serve-web.sh [PORT] [BUILD_DIR]   (default 8080, build-web)
set -euo pipefail
cd "$(dirname "$0")/.."
port=${1:-8080}
page=${2:-build-web}/page
[ -f "$page/index.html" ] || { echo "serve-web: no $page/index.html: run scripts/build-web.sh first" >&2; exit 1; }
echo "Brindlecove is served at http://127.0.0.1:$port/"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
