#!/bin/sh
# Runs the scan's benchmarks on one generated tree and prints their figures.
#   bench/scan/run.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
here=$(cd "$(dirname "$0")" && pwd)
[ -x "$build/bench_scan" ] || cmake --build "$build" --target bench_scan
root=$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-bench-XXXXXX")
trap 'rm -rf "$root"' EXIT INT TERM

echo "== FindFiles against find -iname '*.mp3'"
"$build/bench_scan" --root "$root"
echo "== memory growth (own trees of 100,000 and 10,000 files)"
"$build/bench_scan" --runs 3 | grep -E 'peak memory \(VmHWM\)|tenth-size'

if cmake --build "$build" --target bench_scan_lists >/dev/null 2>&1; then
    echo "== ScanFolders filling the list boxes"
    QT_QPA_PLATFORM=offscreen "$build/bench_scan_lists" --root "$root"
else
    echo "== ScanFolders: not measured (the window does not build yet)"
fi
: "$here"
