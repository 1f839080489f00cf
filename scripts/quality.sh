#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The checks beyond the test suite. Each stage ends non-zero on a finding and on a missing
# tool; each stage's time is printed as it ends, and all of them at the end.
#   scripts/quality.sh [STAGE...]   (sanitize fuzz format tidy cppcheck when none is named)
#
#   sanitize   a clang build with AddressSanitizer, UndefinedBehaviorSanitizer and
#              LeakSanitizer that runs the test suite again (SANITIZE_TESTS: a ctest -R
#              pattern to run only some tests, and build only those)
#   fuzz       scripts/fuzz.sh: every fuzz target (or those in FUZZ_TARGETS) for
#              FUZZ_SECONDS each (default 60)
#   format     clang-format --dry-run over the sources
#   tidy       clang-tidy with the checks in .clang-tidy, over the compile commands of
#              BUILD_DIR (default build, configured by scripts/test.sh; .ci/run gives
#              it the sanitizer build's, build-asan), as many files at once as there
#              are jobs
#   cppcheck   cppcheck over the program's sources
#   static     format, tidy and cppcheck
#   selfcheck  scripts/quality-selfcheck.sh: plants a fault for each stage in a copy of
#              the tree and expects that stage to fail for it
#
# QUALITY_FILES (sources relative to the tree, separated by blanks) narrows format, tidy
# and cppcheck to those files. The tools can be named by CLANG_FORMAT, CLANG_TIDY,
# CPPCHECK and CLANGXX.
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
stages=("$@")
[ ${#stages[@]} -eq 0 ] && stages=(sanitize fuzz format tidy cppcheck)
jobs="${LYRANDEL_JOBS:-$(nproc)}"
clang_format="${CLANG_FORMAT:-clang-format}"
clang_tidy="${CLANG_TIDY:-clang-tidy}"
cppcheck="${CPPCHECK:-cppcheck}"
clangxx="${CLANGXX:-clang++}"
# shellcheck source=scripts/ccache.sh
. "$here/scripts/ccache.sh"
declare -a report=()
# The test suite's times (the default and the Release build), when the caller ran it first.
if [ -n "${LYRANDEL_TEST_SECONDS:-}" ]; then
  report+=("$(printf '%-10s %5ds  ok' tests "$LYRANDEL_TEST_SECONDS")")
fi
if [ -n "${LYRANDEL_RELEASE_SECONDS:-}" ]; then
  report+=("$(printf '%-10s %5ds  ok' release "$LYRANDEL_RELEASE_SECONDS")")
fi
failed=0

run_stage() {
  local name="$1"
  shift
  local start=$SECONDS
  echo "==== $name"
  if "$@"; then
    report+=("$(printf '%-10s %5ds  ok' "$name" $((SECONDS - start)))")
  else
    report+=("$(printf '%-10s %5ds  FAILED' "$name" $((SECONDS - start)))")
    failed=1
  fi
  echo "==== ${report[-1]}"
}

need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "$1 not found (Debian package $2)"
    return 1
  fi
}

# The sources the static stages look at: QUALITY_FILES, else every C++ file of the tree
# but the fuzz targets.
sources() {
  if [ -n "${QUALITY_FILES:-}" ]; then
    printf '%s\n' $QUALITY_FILES
  else
    (cd "$here" && git ls-files '*.cpp' '*.h' | grep -v '^tests/fuzz/')
  fi
}

sanitize() {
  need "$clangxx" clang || return 1
  local build="${SANITIZE_BUILD_DIR:-$here/build-asan}"
  CXX="$clangxx" cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_COMPILER_LAUNCHER="$(ccache_launcher "$here")" \
    -DLYRANDEL_SANITIZE=ON -DLYRANDEL_WERROR=ON >/dev/null || return 1
  local select=()
  if [ -n "${SANITIZE_TESTS:-}" ]; then
    select=(-R "$SANITIZE_TESTS")
    local targets
    mapfile -t targets < <(cd "$build" && ctest -N "${select[@]}" | sed -n -E 's/^ *Test +#[0-9]+: +//p')
    [ ${#targets[@]} -gt 0 ] || { echo "no test matches $SANITIZE_TESTS"; return 1; }
    cmake --build "$build" --parallel "$jobs" --target "${targets[@]}" || return 1
  else
    cmake --build "$build" --parallel "$jobs" || return 1
  fi
  # intercept_tls_get_addr=0: clang 14's runtime takes a thread-local block of a library
  # loaded later (libjpeg's, read by the image plugin) that happens to lie 16 bytes past a
  # page start for one with a glibc 2.19 header, reads the allocator's words before it as
  # its bounds, and the leak check dies scanning them. Without the interceptor, such
  # blocks are still scanned: they are heap blocks the dynamic linker allocated, which the
  # leak check counts as reachable and searches for pointers.
  (cd "$build" &&
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0" \
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$jobs" --timeout 600 \
    "${select[@]}")
}

fuzz() {
  # shellcheck disable=SC2086
  CLANGXX="$clangxx" bash "$here/scripts/fuzz.sh" ${FUZZ_TARGETS:-}
}

format_check() {
  need "$clang_format" clang-format || return 1
  local files
  mapfile -t files < <(sources)
  (cd "$here" && "$clang_format" --dry-run --Werror "${files[@]}")
}

tidy() {
  need "$clang_tidy" clang-tidy || return 1
  local build="${BUILD_DIR:-$here/build}"
  [ -f "$build/compile_commands.json" ] || {
    echo "no $build/compile_commands.json: configure or build first (scripts/test.sh)"
    return 1
  }
  local cpp=() s
  while read -r s; do
    [[ $s == *.cpp ]] && cpp+=("$here/$s")
  done < <(sources)
  # Every finding is an error; the output is kept whole, so that a finding is seen
  # however xargs ends. One file per run, the largest first, so that no job is left with a
  # long file at the end while the others wait. The tests' and benchmarks' own code is
  # checked without the static analyzer's path search, which takes about half of each
  # file's time: every line of it runs under the sanitizers in the sanitizer stage, and the
  # analyzer is kept for the program's code, which has paths no test takes.
  local out status=0
  out="$(stat -c '%s %n' -- "${cpp[@]}" | sort -rn | cut -d ' ' -f 2- |
    while read -r s; do
      case "$s" in
        "$here"/tests/* | "$here"/bench/*) printf '%s\n%s\n' '--checks=-clang-analyzer-*' "$s" ;;
        *) printf '%s\n%s\n' '--checks=' "$s" ;;
      esac
    done |
    xargs -d '\n' -P "$jobs" -n 2 "$clang_tidy" -p "$build" --quiet --warnings-as-errors='*' 2>&1)" ||
    status=$?
  local findings
  findings="$(grep -E '(warning|error):' <<<"$out")"
  if [ -n "$findings" ] || [ "$status" -ne 0 ]; then
    printf '%s\n' "${findings:-$out}"
    echo "clang-tidy: findings above (exit $status)"
    return 1
  fi
}

cppcheck_check() {
  need "$cppcheck" cppcheck || return 1
  local targets=()
  if [ -n "${QUALITY_FILES:-}" ]; then
    local s
    while read -r s; do targets+=("$here/$s"); done < <(sources)
  else
    targets=("$here/engine" "$here/scan" "$here/report" "$here/widgets" "$here/help" "$here/app")
  fi
  "$cppcheck" --quiet --error-exitcode=1 --enable=warning,portability --inline-suppr \
    --std=c++20 --language=c++ --suppress=missingIncludeSystem --library=qt -j "$jobs" \
    -I "$here" "${targets[@]}"
}

for s in "${stages[@]}"; do
  case "$s" in
    sanitize) run_stage sanitize sanitize ;;
    fuzz) run_stage fuzz fuzz ;;
    format) run_stage format format_check ;;
    tidy) run_stage tidy tidy ;;
    cppcheck) run_stage cppcheck cppcheck_check ;;
    static)
      run_stage format format_check
      run_stage tidy tidy
      run_stage cppcheck cppcheck_check
      ;;
    selfcheck) run_stage selfcheck bash "$here/scripts/quality-selfcheck.sh" ;;
    *)
      echo "unknown stage $s"
      exit 2
      ;;
  esac
done

# The table, where there is more than the one line printed already.
if [ ${#report[@]} -gt 1 ]; then
  echo "==== stage times"
  printf '%s\n' "${report[@]}"
fi
exit $failed
