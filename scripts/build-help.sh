#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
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
# chmcmd stamps the file with the time of the build, in the file's header and in #SYSTEM
# (the entry of code 10, first after the version, at the start of the uncompressed
# section). Both stamps are set to zero, so that the same sources give the same file, byte
# for byte. No viewer reads them.
perl -e '
    my $path = $ARGV[0];
    open(my $fh, "+<:raw", $path) or die "cannot open $path: $!\n";
    local $/;
    my $data = <$fh>;
    die "$path is no ITSF file\n" unless substr($data, 0, 4) eq "ITSF" && length($data) > 0x60;
    my $section0 = unpack("Q<", substr($data, 0x58, 8));
    my $system = index($data, "\x03\x00\x00\x00\x0a\x00\x04\x00", $section0);
    die "no time stamp found in the #SYSTEM of $path\n" if $system < 0 || $system > $section0 + 4096;
    seek($fh, 0x10, 0) and print $fh "\0" x 4 or die "cannot write $path: $!\n";
    seek($fh, $system + 8, 0) and print $fh "\0" x 4 or die "cannot write $path: $!\n";
    close($fh) or die "cannot write $path: $!\n";
' "$work/lyrandel.chm"
mkdir -p "$(dirname "$out")"
cp "$work/lyrandel.chm" "$out.tmp.$$"
mv -f "$out.tmp.$$" "$out"
