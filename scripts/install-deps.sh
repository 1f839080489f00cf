#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Lyrandel needs, where they are missing.
#   scripts/install-deps.sh run    what building and running the program needs
#   scripts/install-deps.sh test   that and what the tests and the further checks need
#                                  (the default)
set -euo pipefail

# Building and running the program.
run_packages=(
  # the compiler, the build and Qt
  cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
  # fonts the layouts and the window measure their text with, and the faces that print
  # emoji in outlines (a colour emoji face prints them as blank gaps): Symbola, and Unifont
  # Upper for the emoji newer than Symbola's
  fonts-liberation2 fontconfig fonts-symbola fonts-unifont
  # the help viewer the Help button starts (any viewer registered for
  # application/vnd.ms-htmlhelp or application/x-chm does as well)
  xchm
)

# The tests and the further checks (scripts/quality.sh), on top of the run packages.
test_packages=(
  # the help file compiled from its sources, and read back by its test
  fp-utils libchm-dev libchm-bin
  # the help file in the real viewers, read back from the screen with OCR
  tesseract-ocr kchmviewer
  # the colour emoji face of many desktops, which the emoji test prefers as they do
  fonts-noto-color-emoji
  # a private print server, PDF checks, screens
  cups cups-client cups-bsd cups-filters poppler-utils qpdf xvfb xauth imagemagick
  # tests: screens at 125 to 200 per cent (xrdb, xwininfo, reading captions back) and a
  # screen reader's view through the accessibility bus
  x11-xserver-utils x11-utils tesseract-ocr-eng
  at-spi2-core python3-pyatspi dbus-daemon
  # benchmarks: the parallel finder the scan is measured against
  fd-find
  # the sanitizer build, the fuzzers and the static checks
  clang libclang-rt-14-dev clang-tidy clang-format cppcheck
  # the Debian package (scripts/package.sh) and its test: Debian's build tools, the icon
  # renderer, lintian and the checkers of the desktop entry and the software-centre data
  dpkg-dev debhelper librsvg2-bin lintian desktop-file-utils appstream
)

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 [run|test]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
