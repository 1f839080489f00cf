#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the engine benchmark in a release build of its own; prints its figures.
# Then times fitted text and long captions as whole processes: one label of thousands of
# words in a box 10 m wide (two lines, shrinking down to 1 point) and 80 unfitted labels
# of 65,535 characters, each laid out and painted, against the same process with a label
# of one word (the anchor: starting the process and its font system), the captions against
# the same process that lays them out without painting them.
#   bench/engine/run.sh [--strict]
#   BENCH_ENGINE_BEFORE=/path/to/bench_engine   also times that build (the former engine)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_engine
status=0
"$build/bench_engine" "$@" || status=$?

export QT_QPA_PLATFORM=offscreen
before="${BENCH_ENGINE_BEFORE:-}"
# The engine's first run in a process, with the page faults of its pages.
for bin in "$build/bench_engine" ${before:+"$before"}; do
  side=after
  [ "$bin" = "$before" ] && side=before
  echo "$side: $("$bin" --first-print 100000)" || true
done
echo "fitted text, whole processes (cores: $(nproc)); seconds are the median of 3 (before: 1)"
# Seconds and peak memory (KiB) of one whole process; its output must be the same on both
# sides.
run_once() {
  local out
  out="$( { /usr/bin/time -f 'TIME %e %M' "$@" >/dev/null; } 2>&1 | grep '^TIME' )"
  echo "${out#TIME }"
}
median() { printf '%s\n' "$@" | sort -g | sed -n "$((($# + 1) / 2))p"; }
# name|arguments|the anchor's arguments|most times the anchor (the first case is the anchor
# of the fitted ones: a process that starts, reads a template and measures one word; the
# long captions' anchor is the same process laying them out without painting them)
cases=("anchor: 1 word|--fit 1||" "2,048 words|--fit 2048|--fit 1|3"
  "8,192 words|--fit 8192|--fit 1|3" "32,767 one-letter words|--fit 32767 letters|--fit 1|3"
  "80 long captions, no paint|--long-captions --no-paint||"
  "80 long unfitted captions|--long-captions|--long-captions --no-paint|2")
declare -A seconds=()
for c in "${cases[@]}"; do
  IFS='|' read -r name argv anchorv limit <<<"$c"
  read -r -a args <<<"$argv"
  for side in after before; do
    bin="$build/bench_engine"
    if [ "$side" = before ]; then
      [ -n "$before" ] || continue
      bin="$before"
    fi
    times=()
    mems=()
    # The former engine takes minutes on the long texts: it runs once.
    reps=3
    [ "$side" = before ] && reps=1
    for _ in $(seq "$reps"); do
      read -r t m <<<"$(timeout 600 bash -c "$(declare -f run_once); run_once \"\$@\"" _ "$bin" "${args[@]}")"
      times+=("$t")
      mems+=("$m")
    done
    t="$(median "${times[@]}")"
    m="$(median "${mems[@]}")"
    seconds["$side $argv"]="$t"
    what="$("$bin" "${args[@]}" 2>/dev/null | tail -1)"
    ratio="-"
    verdict=""
    if [ -n "$anchorv" ]; then
      a="${seconds["$side $anchorv"]:-0}"
      ratio="$(awk -v t="$t" -v a="$a" 'BEGIN { printf "%.1f", (a > 0 ? t / a : 0) }')"
      if [ "$side" = after ]; then
        # Goal: well under a second, and at most `limit` times its anchor.
        if awk -v t="$t" -v r="$ratio" -v l="$limit" 'BEGIN { exit !(t < 1.0 && r <= l) }'; then
          verdict="; goal under 1 s and at most $limit x its anchor: met"
        else
          verdict="; goal under 1 s and at most $limit x its anchor: MISSED"
          status=1
        fi
      fi
    fi
    printf '%-28s %-6s %6.2f s  %5s x anchor  %7d KiB peak  (%s)%s\n' "$name" "$side" "$t" \
      "$ratio" "$m" "$what" "$verdict"
  done
done
if [ "${1:-}" = "--strict" ]; then
  exit "$status"
fi
