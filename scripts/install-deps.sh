#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages Lyrandel needs, where they are missing.
#   scripts/install-deps.sh run      what building and running the program needs
#   scripts/install-deps.sh test     that and what the tests and the further checks need
#                                    (the default)
#   scripts/install-deps.sh package  only what building the Debian package needs
#                                    (scripts/package.sh): the build dependencies of
#                                    debian/control, Debian's build tools and lintian
#   scripts/install-deps.sh --print LIST   prints the list's packages, one a line
# Not root and without sudo, it installs nothing and says what to run as root.
set -euo pipefail

# Building and running the program.
run_packages=(
  # the compiler, the build and Qt
  cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev pkg-config
  # TagLib, which reads the album's names and embedded picture from the tracks' tags
  libtag1-dev
  # fontconfig's library, whose configuration the program reads early at its start
  libfontconfig-dev
  # Qt Linguist's tools, which compile the program's translations
  qt6-tools-dev qt6-l10n-tools
  # fonts the layouts and the window measure their text with, and the faces that print
  # emoji in outlines (a colour emoji face prints them as blank gaps): Symbola, and Unifont
  # Upper for the emoji newer than Symbola's
  fonts-liberation2 fontconfig fonts-symbola fonts-unifont
  # Qt's own translations: its dialogs (Save as PDF) in the desktop's language
  qt6-translations-l10n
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
  # scripts/soak.sh: the suite under a CPU load of twice the core count
  stress-ng
  # the sanitizer build, the fuzzers and the static checks
  clang libclang-rt-14-dev clang-tidy clang-format cppcheck
  # fonts a Latin font falls back to for Japanese, Chinese and Korean, which the fitting
  # tests draw
  fonts-noto-cjk
  # the compiler cache every build goes through where it is installed (scripts/ccache.sh)
  ccache
  # the Debian package (scripts/package.sh) and its test: Debian's build tools, lintian,
  # the icon renderer (the icons target and its test) and the checkers of the desktop entry
  # and the software-centre data
  dpkg-dev debhelper librsvg2-bin lintian desktop-file-utils appstream
)

# Building the Debian package and nothing else: what `apt-get build-dep ./` brings for
# debian/control's Build-Depends, the compiler and Debian's build tools, and lintian.
package_packages=(
  build-essential dpkg-dev debhelper
  cmake ninja-build qt6-base-dev qt6-tools-dev qt6-l10n-tools libgl-dev fp-utils
  pkg-config libtag1-dev libfontconfig-dev
  lintian
)

print=no
if [ "${1:-}" = --print ]; then
  print=yes
  shift
fi

case "${1:-test}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  package) packages=("${package_packages[@]}") ;;
  *)
    echo "usage: $0 [--print] [run|test|package]" >&2
    exit 2
    ;;
esac

if [ "$print" = yes ]; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    echo "install-deps.sh: missing packages; as root, run: apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
