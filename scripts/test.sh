#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs the whole test suite. Arguments go
# to CMake (CI passes -DLYRANDEL_WERROR=ON); TEST_ARGS (split at blanks) go to ctest, such as
# "-LE package" to leave out the tests of a label.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build}"
"$here/scripts/install-deps.sh" test
BUILD_DIR="$build" "$here/scripts/build.sh" -DLYRANDEL_BUILD_TESTS=ON "$@"
cd "$build"
# shellcheck disable=SC2086
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "${LYRANDEL_JOBS:-$(nproc)}" --timeout 300 \
  ${TEST_ARGS:-}
