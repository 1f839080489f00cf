#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fuzzes the libFuzzer targets for a bounded time each, built with clang, AddressSanitizer
# and UndefinedBehaviorSanitizer, each target with its dictionary and its seeds:
#   fuzz_template   the template loader; tests/fuzz/template.dict, the shipped templates
#                   and the engine's fixtures
#   fuzz_scan       the name mask and the path helpers; tests/fuzz/scan.dict and
#                   tests/fuzz/seeds/fuzz_scan
#   fuzz_album      the tag reader and the picture decoder; tests/fuzz/album.dict and
#                   tests/fuzz/seeds/fuzz_album
#
#   scripts/fuzz.sh [TARGET...]            (all of them when none is named)
#
# FUZZ_SECONDS (default 60) bounds each target's run, and the targets run side by side, up
# to LYRANDEL_JOBS (default: every core) at once; the build goes to FUZZ_BUILD_DIR
# (default build-fuzz). An input that makes a target fail (a crash, a sanitizer finding,
# a leak, a hang) is kept in FUZZ_ARTIFACTS (default build-fuzz/artifacts) and named on
# the last line of the output; the script then ends non-zero.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
artifacts="${FUZZ_ARTIFACTS:-$build/artifacts}"
seconds="${FUZZ_SECONDS:-60}"
clangxx="${CLANGXX:-clang++}"
jobs="${LYRANDEL_JOBS:-$(nproc)}"

targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_template fuzz_scan fuzz_album)
for t in "${targets[@]}"; do
  case "$t" in
    fuzz_template | fuzz_scan | fuzz_album) ;;
    *) echo "fuzz: unknown target $t" >&2; exit 2 ;;
  esac
done
if ! command -v "$clangxx" >/dev/null 2>&1; then
  echo "fuzz: $clangxx not found (Debian packages clang and libclang-rt-14-dev)" >&2
  exit 1
fi

# shellcheck source=scripts/ccache.sh
. "$root/scripts/ccache.sh"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$clangxx" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$(ccache_launcher "$root")" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLYRANDEL_FUZZ=ON -DLYRANDEL_SANITIZE=ON \
  -DLYRANDEL_WERROR=ON >/dev/null
cmake --build "$build" --parallel "$jobs" --target "${targets[@]}"

mkdir -p "$artifacts"

# fuzz_one TARGET: one target's bounded run; its output goes to build-fuzz/TARGET.log and
# its exit status to TARGET.status.
fuzz_one() {
  local t="$1" options=() seeds=() corpus status=0
  case "$t" in
    fuzz_template)
      options=(-dict="$root/tests/fuzz/template.dict" -max_len=65536)
      seeds=("$root/report/templates" "$root/tests/engine/fixtures")
      ;;
    fuzz_scan)
      options=(-dict="$root/tests/fuzz/scan.dict")
      seeds=("$root/tests/fuzz/seeds/fuzz_scan")
      ;;
    fuzz_album)
      options=(-dict="$root/tests/fuzz/album.dict" -max_len=65536)
      seeds=("$root/tests/fuzz/seeds/fuzz_album")
      ;;
  esac
  corpus="$(mktemp -d)"
  # intercept_tls_get_addr=0: see sanitize() in quality.sh.
  ASAN_OPTIONS="detect_leaks=1:intercept_tls_get_addr=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$root/tests/sanitizer/lsan.supp:print_suppressions=0" \
    "$build/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$artifacts/$t-" "${options[@]}" \
    "$corpus" "${seeds[@]}" >"$build/$t.log" 2>&1 || status=$?
  rm -rf "$corpus"
  echo "$status" >"$build/$t.status"
}

# Each target is one process: up to LYRANDEL_JOBS of them run at once, each for its
# FUZZ_SECONDS.
running=0
for t in "${targets[@]}"; do
  echo "-- $t, ${seconds}s"
  rm -f "$build/$t.status"
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
wait

failed=0
for t in "${targets[@]}"; do
  log="$build/$t.log"
  status="$(cat "$build/$t.status" 2>/dev/null || echo "no status")"
  if [ "$status" = 0 ]; then
    echo "-- $t"
    grep -E '^(Done|stat::number_of_executed_units)' "$log" || tail -n 3 "$log"
    continue
  fi
  failed=1
  # The sanitizer's report, then where the input that caused it is kept.
  grep -v -E '^#[0-9]+\s+(NEW|REDUCE|pulse|INITED|RELOAD)' "$log" | tail -n 60
  kept="$(sed -n -E 's/.*Test unit written to (.*)$/\1/p' "$log" | tail -n 1)"
  if [ -n "$kept" ]; then
    echo "fuzz: $t failed; the input that made it fail is kept in $kept"
  else
    echo "fuzz: $t failed (exit $status) without writing an input; its output is in $log"
  fi
done
exit $failed
