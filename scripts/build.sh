#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Lyrandel into BUILD_DIR (default: build), with the build type
# BUILD_TYPE (default: RelWithDebInfo), through ccache where it is installed
# (scripts/ccache.sh). Arguments go to CMake.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
# shellcheck source=scripts/ccache.sh
. "$here/scripts/ccache.sh"
cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCMAKE_CXX_COMPILER_LAUNCHER="$(ccache_launcher "$here")" "$@" >/dev/null
cmake --build "$build" --parallel "${LYRANDEL_JOBS:-$(nproc)}"
