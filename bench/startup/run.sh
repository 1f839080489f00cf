#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up of the main window against a bare Qt Widgets window; prints the figures.
#   bench/startup/run.sh [BUILD_DIR]   (default: build; QT_QPA_PLATFORM picks the platform)
set -eu
build=${1:-build}
cmake --build "$build" --target bench_startup
"$build/bench_startup" --runs 21
