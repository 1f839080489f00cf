#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The help viewer's look-up at start with hostile mimeapps.list files of up to 1 MiB,
# against the start with an empty one; prints the figures and whether the goal holds.
#   bench/help/run.sh [BUILD_DIR]   (default: build)
set -eu
build=${1:-build}
cmake --build "$build" --target bench_help
"$build/bench_help" --runs 11
