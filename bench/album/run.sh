#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the album benchmark in a release build of its own and runs it offscreen; prints
# its figures.
#   bench/album/run.sh [--runs R] [TRACKS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_album
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" "$build/bench_album" "$@"
