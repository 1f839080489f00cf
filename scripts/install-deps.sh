#!/usr/bin/env bash
# Installs what Lyrandel needs to build, run and test on Debian 12, where it is missing.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ qt6-base-dev qt6-base-dev-tools libgl-dev
  # fonts the layouts and the window measure their text with
  fonts-liberation2 fontconfig
  # the help file and its check
  fp-utils libchm-dev libchm-bin
  # tests: a private print server, PDF checks, screens
  cups cups-client cups-bsd cups-filters poppler-utils qpdf xvfb xauth imagemagick
  # benchmarks: the parallel finder the scan is measured against
  fd-find
  # the sanitizer build, the fuzzers and the static checks
  clang libclang-rt-14-dev clang-tidy clang-format cppcheck
)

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
