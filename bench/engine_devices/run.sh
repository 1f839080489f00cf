#!/usr/bin/env bash
# Builds and runs the preview benchmark in a release build of its own; prints its figures.
#   bench/engine_devices/run.sh [pages ...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_preview
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench_preview" "$@"
