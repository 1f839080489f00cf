#!/bin/sh
# Compiles the help file from its HTML sources with chmcmd (Debian package fp-utils).
#
#   scripts/build-help.sh [SOURCE_FOLDER [OUTPUT_FILE]]
#
# SOURCE_FOLDER holds lyrandel.hhp and the pages (default: help/source beside this script);
# OUTPUT_FILE is the compiled file to write (default: help/lyrandel.chm, the copy kept in
# the repository for builds without chmcmd).
#
# What the viewers on Debian need of the sources (checked by tests/help):
# - pages are named .html, not .htm. CHM viewers take a page's type from its name, and
#   xchm's toolkit (wxWidgets 3.2) reads ".htm" through the shared MIME database as
#   application/xhtml+xml, which its HTML window shows as plain text: the page's source.
# - lyrandel.hhp says "Binary Index=No". The index is kept as the sitemap lyrandel.hhk,
#   which xchm and kchmviewer read; a binary index makes chmcmd add a topic for every
#   keyword, and kchmviewer then titles a page with one of its keywords.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)
src=${1:-"$here/help/source"}
out=${2:-"$here/help/lyrandel.chm"}

if ! command -v chmcmd >/dev/null 2>&1; then
    echo "build-help.sh: chmcmd not found; install the Debian package fp-utils" >&2
    exit 1
fi
if [ ! -f "$src/lyrandel.hhp" ]; then
    echo "build-help.sh: no lyrandel.hhp in $src" >&2
    exit 1
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-help.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
cp -R "$src/." "$work/"
(
    cd "$work"
    # chmcmd writes the compiled file into the current folder.
    chmcmd --verbosity 1 lyrandel.hhp >chmcmd.log 2>&1 || {
        cat chmcmd.log >&2
        echo "build-help.sh: chmcmd failed" >&2
        exit 1
    }
    if grep -qi 'warning\|error' chmcmd.log; then
        cat chmcmd.log >&2
        echo "build-help.sh: chmcmd reported problems" >&2
        exit 1
    fi
)
if [ ! -s "$work/lyrandel.chm" ]; then
    echo "build-help.sh: chmcmd wrote no lyrandel.chm" >&2
    exit 1
fi
mkdir -p "$(dirname "$out")"
cp "$work/lyrandel.chm" "$out.tmp.$$"
mv -f "$out.tmp.$$" "$out"
