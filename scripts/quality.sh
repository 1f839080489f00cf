#!/usr/bin/env bash
# The checks beyond the test suite: a sanitizer build that runs the whole suite again,
# bounded fuzzing, static analysis and formatting. Prints each stage's time at the end.
#   scripts/quality.sh [sanitize] [fuzz] [static]   (all three when none is named)
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(sanitize fuzz static)
fuzz_seconds="${FUZZ_SECONDS:-60}"
jobs="$(nproc)"
declare -a report=()
# The test suite's time, when the caller ran it first.
if [ -n "${LYRANDEL_TEST_SECONDS:-}" ]; then
  report+=("$(printf '%-10s %5ds  ok' tests "$LYRANDEL_TEST_SECONDS")")
fi
failed=0

run_stage() {
  local name="$1"; shift
  local start=$SECONDS
  echo "==== $name"
  if "$@"; then
    report+=("$(printf '%-10s %5ds  ok' "$name" $((SECONDS - start)))")
  else
    report+=("$(printf '%-10s %5ds  FAILED' "$name" $((SECONDS - start)))")
    failed=1
  fi
}

sanitize() {
  local build="$here/build-asan"
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DLYRANDEL_SANITIZE=ON >/dev/null || return 1
  cmake --build "$build" --parallel "$jobs" || return 1
  (cd "$build" &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600)
}

fuzz() {
  local build="$here/build-fuzz"
  CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DLYRANDEL_FUZZ=ON >/dev/null || return 1
  local targets=(fuzz_template fuzz_scan)
  cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" || return 1
  local ok=0
  for t in "${targets[@]}"; do
    local corpus seeds
    corpus="$(mktemp -d)"
    seeds="$here/tests/fuzz/seeds/$t"
    [ "$t" = fuzz_template ] && seeds="$here/report/templates $here/tests/engine/fixtures"
    # shellcheck disable=SC2086
    "$build/$t" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/$t-" "$corpus" $seeds 2>&1 | tail -n 3 || ok=1
    rm -rf "$corpus"
  done
  return $ok
}

static_checks() {
  local build="${BUILD_DIR:-$here/build}"
  [ -f "$build/compile_commands.json" ] || { echo "build first (scripts/test.sh)"; return 1; }
  local sources
  mapfile -t sources < <(cd "$here" && git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/')
  local ok=0
  echo "-- clang-format"
  (cd "$here" && clang-format --dry-run --Werror "${sources[@]}") || ok=1
  echo "-- clang-tidy"
  local cpp=()
  for s in "${sources[@]}"; do [[ $s == *.cpp ]] && cpp+=("$here/$s"); done
  printf '%s\n' "${cpp[@]}" | xargs -P "$jobs" -n 4 clang-tidy -p "$build" --quiet \
    --warnings-as-errors='*' 2>/dev/null | grep -E 'warning:|error:' && ok=1
  echo "-- cppcheck"
  cppcheck --quiet --error-exitcode=1 --enable=warning,portability --inline-suppr \
    --std=c++20 --language=c++ --suppress=missingIncludeSystem --library=qt -j "$jobs" \
    -I "$here/engine" -I "$here/engine/devices" -I "$here/scan" -I "$here/report" \
    -I "$here/widgets" -I "$here/help" -I "$here/app" \
    "$here/engine" "$here/scan" "$here/report" "$here/widgets" "$here/help" "$here/app" || ok=1
  return $ok
}

for s in "${stages[@]}"; do
  case "$s" in
    sanitize) run_stage sanitize sanitize ;;
    fuzz) run_stage fuzz fuzz ;;
    static) run_stage static static_checks ;;
    *) echo "unknown stage $s"; exit 2 ;;
  esac
done

echo "==== stage times"
printf '%s\n' "${report[@]}"
exit $failed
