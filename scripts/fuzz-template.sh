#!/usr/bin/env bash
# Fuzzes the template loader for a bounded time (default 60 s) with clang's libFuzzer,
# AddressSanitizer and UndefinedBehaviorSanitizer, seeded with the program's templates and
# the engine's test fixtures. Exits non-zero on a crash, leak, hang or sanitizer finding.
#   FUZZ_SECONDS=300 scripts/fuzz-template.sh
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLYRANDEL_FUZZ=ON -DLYRANDEL_SANITIZE=ON >/dev/null
cmake --build "$build" --target fuzz_template

corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
shopt -s nullglob
for seed in "$root"/report/templates/*.rtm "$root"/tests/engine/fixtures/*.rtm; do
  cp "$seed" "$corpus/"
done

cd "$build"
"$build/fuzz_template" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -max_len=65536 -dict="$root/tests/fuzz/template.dict" -print_final_stats=1 "$corpus"
