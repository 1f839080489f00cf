#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the scan's benchmarks and prints their figures:
# - FindFiles against find -iname and fd -u -g -i on 100,000 files in 10,000 folders, and
#   on 1,000,000 files in 10,000 folders one of which holds 100,000 entries; its peak memory;
# - on 1,000,000 files in 100,000 folders (100,000 tracks): its peak memory, FindFiles as a
#   whole process printing every match against find and fd on two cores (warm, and cold when
#   run as root), and the first page's scan in a fresh window from Next to the list painted
#   against the same search alone (and against find, cold), with the memory the window keeps;
# - its lists against those of the former search on those trees and on hostile ones;
# - the first page's scan filling the two list boxes.
#   bench/scan/run.sh [BUILD_DIR]   (default: build)
# The window is timed on $DISPLAY when it is set, else on an Xvfb of its own.
set -eu
build=${1:-build}
cmake --build "$build" --target bench_scan bench_scan_window
root=$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-bench-XXXXXX")
trap 'chmod -R u+rwx "$root" 2>/dev/null; rm -rf "$root"' EXIT INT TERM
mkdir "$root/small" "$root/large" "$root/hostile"

echo "== FindFiles, 100,000 files in 10,000 folders"
"$build/bench_scan" --root "$root/small" --runs 7
[ "${SCAN_BENCH_SMALL_ONLY:-}" = 1 ] && exit 0
echo "== FindFiles, 1,000,000 files in 10,000 folders, one of them holding 100,000 entries"
"$build/bench_scan" --root "$root/large" --files 1000000 --big 100000 --runs 5
rm -rf "$root/large"

echo "== 1,000,000 files in 100,000 folders, 100,000 of them tracks"
mkdir "$root/table"
"$build/bench_scan" --root "$root/table" --files 1000000 --folders 100000 --runs 3
# Two of the CPUs this may use.
two=$(taskset -pc $$ | sed 's/.*: //' | tr ',' '\n' | while IFS=- read -r a b; do
    seq "$a" "${b:-$a}"; done | head -n 2 | paste -sd, -)
echo "-- whole processes on CPUs $two, warm"
taskset -c "$two" "$build/bench_scan" --whole "$root/table" 5
if [ "$(id -u)" = 0 ]; then
    echo "-- whole processes on CPUs $two, cold (the caches dropped before each run)"
    taskset -c "$two" "$build/bench_scan" --whole "$root/table" 3 cold
else
    echo "-- cold cache: not measured (dropping the caches needs root)"
fi
xvfb=
if [ -z "${DISPLAY:-}" ]; then
    exec 3>"$root/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -noreset -nolisten tcp 2>/dev/null &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$root/display" ] && break; sleep 0.1; done
    DISPLAY=:$(cat "$root/display")
    export DISPLAY
fi
echo "-- the first page's scan in the window (xcb on $DISPLAY), warm"
QT_QPA_PLATFORM=xcb "$build/bench_scan_window" --root "$root/table" --runs 5
if [ "$(id -u)" = 0 ]; then
    echo "-- the first page's scan in the window, cold"
    QT_QPA_PLATFORM=xcb "$build/bench_scan_window" --root "$root/table" --runs 3 --cold
fi
[ -n "$xvfb" ] && kill "$xvfb"
rm -rf "$root/table"

echo "== the lists of the former and the present search on hostile trees"
h="$root/hostile"
# 50,000 files in one folder, made against their name order.
mkdir -p "$h/many/many"
(cd "$h/many/many" && seq -f 't%05g.mp3' 49999 -1 0 | xargs touch)
# 300 folders deep, each with a match; paths past PATH_MAX.
mkdir "$h/deep" "$h/long"
"$build/bench_scan" --make-chain "$h/deep" 5 300
"$build/bench_scan" --make-chain "$h/long" 200 24
# Link cycles, a second name of a folder, a link to /, a link to itself, a link to /proc.
mkdir -p "$h/links/A/B" "$h/links/D"
: >"$h/links/r.mp3"; : >"$h/links/A/a.mp3"; : >"$h/links/A/B/b.mp3"; : >"$h/links/D/d.mp3"
ln -s .. "$h/links/A/B/up"; ln -s ../.. "$h/links/A/B/top"; ln -s . "$h/links/A/self"
ln -s ../D "$h/links/D/again"; ln -s A "$h/links/C"; ln -s / "$h/links/slash"
ln -s knot.mp3 "$h/links/knot.mp3"; ln -s /proc "$h/links/proc"; ln -s nowhere "$h/links/x.mp3"
# Names: not UTF-8, a newline, dashes, 255 bytes, case, a folder named like a match.
n="$h/names"
mkdir -p "$n/Dir" "$n/dir" "$n/$(printf 'd\377')" "$n/$(printf 'new\nfolder')" "$n/-" "$n/x.mp3"
for f in "$(printf 'bad\377\376.mp3')" "$(printf 'new\nline.mp3')" -rf.mp3 --help.mp3 \
    "$(printf 'L%.0s' $(seq 251)).mp3" "$(printf '\303\251%.0s' $(seq 125))x.mp3" \
    Song.mp3 song.mp3 SONG.MP3 -rf.txt "$(printf '\303\204pfel.mp3')" _x.mp3 10.mp3 9.mp3; do
    : >"$n/$f"
done
for d in Dir dir "$(printf 'd\377')" "$(printf 'new\nfolder')" - x.mp3; do : >"$n/$d/in.mp3"; done
# Hidden and special entries, an unreadable folder (readable all the same when run as root).
s="$h/special"
mkdir -p "$s/.hidden/deeper" "$s/fifo" "$s/shut/in" "$s/.dot" "$s/plain"
: >"$s/.hidden/a.mp3"; : >"$s/.hidden/deeper/b.mp3"; : >"$s/.h.mp3"; : >"$s/plain/c.mp3"
mkfifo "$s/fifo/x.mp3" "$s/y.mp3"; ln -s fifo/x.mp3 "$s/lf.mp3"; : >"$s/shut/in/d.mp3"
chmod 000 "$s/shut"
# A wide tree read side by side, its folders linked to their siblings, whose first name
# in the walk's order must win.
for i in $(seq 10 69); do
    mkdir -p "$h/wide/f$i/sub$i/deeper"; : >"$h/wide/f$i/a$i.mp3"; : >"$h/wide/f$i/sub$i/deeper/b.mp3"
    ln -s "../f$((i + 1))" "$h/wide/f$i/next"; ln -s "../../f$((i + 7))/sub$((i + 7))" "$h/wide/f$i/sub$i/s"
done
"$build/bench_scan" --compare "$h"

if cmake --build "$build" --target bench_scan_lists >/dev/null 2>&1; then
    echo "== ScanFolders filling the list boxes"
    QT_QPA_PLATFORM=offscreen "$build/bench_scan_lists" --root "$root/small"
else
    echo "== ScanFolders: not measured (the window does not build yet)"
fi
