#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package dist/lyrandel_<version>_<arch>.deb and the source package
# dist/lyrandel_<version>.dsc (with its .tar.xz) with Debian's own tools: the debian/ folder,
# built by dpkg-buildpackage in a copy of the tree, so that the tree itself stays as it is.
# The version and its date come from the top CMakeLists.txt; debian/changelog must name
# them. Building needs only what `scripts/install-deps.sh package` installs.
#
#   DIST_DIR  where the package is put (default: dist/ in the tree)
#   JOBS      parallel compile jobs (default: every core)
#   LINTIAN   "no" leaves out the lintian checks (default: the binary package must have no
#             errors, the source package no tag at all, pedantic ones included)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
dist="${DIST_DIR:-$here/dist}"
jobs="${JOBS:-$(nproc)}"

fail() {
  echo "package.sh: $*" >&2
  exit 1
}

for tool in dpkg-buildpackage dpkg-checkbuilddeps dh dpkg-shlibdeps; do
  command -v "$tool" >/dev/null 2>&1 ||
    fail "$tool not found; as root, run: $here/scripts/install-deps.sh package"
done
(cd "$here" && dpkg-checkbuilddeps) ||
  fail "build dependencies missing; as root, run: $here/scripts/install-deps.sh package"

version="$(sed -n 's/^project(Lyrandel VERSION \([0-9][0-9.]*\).*/\1/p' "$here/CMakeLists.txt")"
released="$(sed -n 's/^set(LYRANDEL_RELEASE_DATE \([0-9-]*\))$/\1/p' "$here/CMakeLists.txt")"
[ -n "$version" ] || fail "no project(Lyrandel VERSION ...) in CMakeLists.txt"
[ -n "$released" ] || fail "no set(LYRANDEL_RELEASE_DATE ...) in CMakeLists.txt"
# The package's version is the project's: the newest entry of debian/changelog names it
# and its release date.
logged="$(dpkg-parsechangelog -l "$here/debian/changelog" -S Version)"
logged_date="$(LC_ALL=C date -u -d "$(dpkg-parsechangelog -l "$here/debian/changelog" -S Date)" +%F)"
[ "$logged" = "$version" ] ||
  fail "debian/changelog is at $logged, CMakeLists.txt at $version: add an entry for $version (dch -v $version)"
[ "$logged_date" = "$released" ] ||
  fail "debian/changelog dates $version $logged_date, CMakeLists.txt $released"
arch="$(dpkg --print-architecture)"
name="lyrandel_${version}_${arch}.deb"

work="$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT INT TERM
src="$work/lyrandel-$version"
mkdir -p "$src"
# The files of the tree: the tracked ones and the untracked ones git does not ignore, or,
# outside a git checkout, everything but build folders and packages.
if git -C "$here" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  (cd "$here" && git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null) | tar -xf - -C "$src"
else
  (cd "$here" && tar --exclude='./build*' --exclude=./dist --exclude=./.git -cf - .) |
    tar -xf - -C "$src"
fi

# The source package first (debian/source/options leaves the compiled help out of it: the
# build compiles it from help/source), then the binary one.
dsc="lyrandel_${version}.dsc"
tarball="lyrandel_${version}.tar.xz"
echo "Building $name and $dsc with $jobs jobs"
if ! (cd "$src" && DEB_BUILD_OPTIONS="parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -us -uc) >"$work/build.log" 2>&1; then
  tail -n 80 "$work/build.log" >&2
  fail "dpkg-buildpackage failed"
fi
for f in "$name" "$dsc" "$tarball"; do
  [ -f "$work/$f" ] || fail "dpkg-buildpackage wrote no $f"
done
mkdir -p "$dist"
mv -f "$work/$name" "$work/$dsc" "$work/$tarball" "$dist/"

if [ "${LINTIAN:-yes}" != no ]; then
  command -v lintian >/dev/null 2>&1 ||
    fail "lintian not found; as root, run: $here/scripts/install-deps.sh package (or LINTIAN=no)"
  lintian --fail-on error "$dist/$name" || fail "lintian reports errors on $name"
  lintian --pedantic --fail-on error,warning,info,pedantic "$dist/$dsc" ||
    fail "lintian reports tags on the source package $dsc"
fi
echo "$dist/$name"
