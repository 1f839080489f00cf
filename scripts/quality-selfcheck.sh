#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Shows that every stage of scripts/quality.sh can fail: in a temporary copy of the tree it
# plants one fault per stage, runs only that stage over the few files concerned, and
# expects the stage to fail and to name the fault. Each static stage must also fail when
# its tool is missing. Ends non-zero when a stage passed that should have failed.
#   scripts/quality-selfcheck.sh
set -uo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs="${LYRANDEL_JOBS:-$(nproc)}"
work="$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-selfcheck.XXXXXX")"
[ -n "${SELFCHECK_KEEP:-}" ] && echo "keeping $work" || trap 'rm -rf "$work"' EXIT
tree="$work/tree"
mkdir -p "$tree"
# The tree as committed and as edited, without build folders. The copy's builds go into
# folders inside it, placed as CI places them in the tree, so that ccache finds the objects
# of the files left as they are (scripts/ccache.sh) and only the planted fault is compiled.
(cd "$here" && git ls-files -z --cached --others --exclude-standard |
  tar -cf - --null --files-from=- --ignore-failed-read 2>/dev/null) | tar -xf - -C "$tree"

failures=0

# expect_failure NAME PATTERN ENV... -- STAGE: runs the stage in the copy and checks that
# it ends non-zero with PATTERN in its output.
expect_failure() {
  local name="$1" pattern="$2"
  shift 2
  local env=()
  while [ "$1" != "--" ]; do
    env+=("$1")
    shift
  done
  shift
  local log="$work/$name.log" status=0
  env "${env[@]}" LYRANDEL_JOBS="$jobs" bash "$tree/scripts/quality.sh" "$@" >"$log" 2>&1 ||
    status=$?
  if [ "$status" -eq 0 ]; then
    echo "FAILED $name: the stage passed"
    tail -n 20 "$log"
    failures=$((failures + 1))
  elif ! grep -q -E -- "$pattern" "$log"; then
    echo "FAILED $name: the stage failed, but not for the planted fault (no \"$pattern\")"
    tail -n 20 "$log"
    failures=$((failures + 1))
  else
    echo "ok     $name: $(grep -m 1 -E -- "$pattern" "$log" | cut -c 1-150)"
  fi
}

missing=lyrandel-no-such-tool
planted=scan/pathutil.cpp

# Formatting: a misformatted line.
cp "$tree/$planted" "$work/pathutil.orig"
printf '\nint   lyrandelPlantedFormat( ){return 0;}\n' >>"$tree/$planted"
expect_failure format 'pathutil\.cpp.*clang-format-violations' QUALITY_FILES="$planted" -- format
expect_failure format-tool "$missing not found" QUALITY_FILES="$planted" \
  CLANG_FORMAT="$missing" -- format
cp "$work/pathutil.orig" "$tree/$planted"

# clang-tidy: an integer division assigned to a double. It reads the compile commands of
# a configured (not built) copy of the program.
cat >>"$tree/$planted" <<'EOF'

double lyrandelPlantedRatio(int done, int all);
double lyrandelPlantedRatio(int done, int all) {
    const double ratio = done / all;
    return ratio;
}
EOF
cmake -S "$tree" -B "$work/build" -G Ninja -DLYRANDEL_BUILD_TESTS=OFF >"$work/configure.log" 2>&1 ||
  { cat "$work/configure.log"; exit 1; }
expect_failure tidy 'bugprone-integer-division' QUALITY_FILES="$planted" BUILD_DIR="$work/build" \
  -- tidy
expect_failure tidy-tool "$missing not found" QUALITY_FILES="$planted" BUILD_DIR="$work/build" \
  CLANG_TIDY="$missing" -- tidy
cp "$work/pathutil.orig" "$tree/$planted"

# cppcheck: a read past the end of an array.
cat >>"$tree/$planted" <<'EOF'

int lyrandelPlantedIndex();
int lyrandelPlantedIndex() {
    const int counts[2] = {1, 2};
    return counts[2];
}
EOF
expect_failure cppcheck 'arrayIndexOutOfBounds' QUALITY_FILES="$planted" -- cppcheck
expect_failure cppcheck-tool "$missing not found" QUALITY_FILES="$planted" CPPCHECK="$missing" \
  -- cppcheck
cp "$work/pathutil.orig" "$tree/$planted"

# The sanitizer build: a small test that writes past the end of a heap block.
cat >"$tree/tests/scan/tst_planted_overflow.cpp" <<'EOF'
#include <QtTest>

class PlantedOverflow : public QObject {
    Q_OBJECT
private slots:
    void writesPastTheEnd() {
        char* volatile block = new char[4]; // volatile: the optimiser keeps the block
        volatile int end = 4;
        block[end] = 'x';
        delete[] block;
    }
};

QTEST_GUILESS_MAIN(PlantedOverflow)
#include "tst_planted_overflow.moc"
EOF
echo 'lyrandel_add_test(tst_planted_overflow SOURCES tst_planted_overflow.cpp LIBS Qt6::Core)' \
  >>"$tree/tests/scan/CMakeLists.txt"
expect_failure sanitize 'heap-buffer-overflow' SANITIZE_TESTS='^tst_planted_overflow$' \
  SANITIZE_BUILD_DIR="$tree/build-asan" -- sanitize
expect_failure sanitize-tool "$missing not found" CLANGXX="$missing" \
  SANITIZE_BUILD_DIR="$work/build-asan-none" -- sanitize

# Fuzzing: a fault in the scan target that one input reaches, and that input among the
# seeds. The stage must fail and name the file it kept the input in.
fuzz_target="$tree/tests/fuzz/fuzz_scan.cpp"
python3 - "$fuzz_target" <<'EOF'
import sys
path = sys.argv[1]
text = open(path).read()
head = "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {\n"
assert head in text
text = text.replace(head, head + """    if (size == 7 && std::string_view(reinterpret_cast<const char*>(data), size) == "PLANTED") {
        char* volatile block = new char[4]; // volatile: the optimiser keeps the block
        volatile int end = 4;
        block[end] = 'x';
        delete[] block;
    }
""", 1)
open(path, "w").write(text)
EOF
printf 'PLANTED' >"$tree/tests/fuzz/seeds/fuzz_scan/planted"
expect_failure fuzz 'fuzz_scan failed; the input that made it fail is kept in' \
  FUZZ_TARGETS=fuzz_scan FUZZ_SECONDS=5 FUZZ_BUILD_DIR="$tree/build-fuzz" \
  FUZZ_ARTIFACTS="$work/artifacts" -- fuzz
if ! grep -q -s 'heap-buffer-overflow' "$work/fuzz.log" || ! ls "$work/artifacts"/fuzz_scan-crash-* >/dev/null 2>&1; then
  echo "FAILED fuzz: no sanitizer report or no kept input"
  failures=$((failures + 1))
fi
expect_failure fuzz-tool "$missing not found" CLANGXX="$missing" FUZZ_TARGETS=fuzz_scan \
  FUZZ_BUILD_DIR="$work/build-fuzz-none" -- fuzz

if [ "$failures" -ne 0 ]; then
  echo "selfcheck: $failures stage(s) did not fail as they should"
  exit 1
fi
echo "selfcheck: every planted fault made its stage fail"
