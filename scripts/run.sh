#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing to build and run Lyrandel, builds the program alone (no tests,
# no benchmarks) and starts it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/install-deps.sh" run
BUILD_DIR="$build" "$here/scripts/build.sh" -DLYRANDEL_BUILD_TESTS=OFF
exec "$build/lyrandel"
