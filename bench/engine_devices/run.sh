#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds and runs the preview and PDF benchmarks in a release build of their own; prints
# their figures.
#   bench/engine_devices/run.sh [pages ...]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="${BENCH_BUILD_DIR:-$root/build-bench}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_preview bench_pdf
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
"$build/bench_preview" "$@"
echo "== PDF of booklet pages"
out=$(mktemp -d "${TMPDIR:-/tmp}/lyrandel-pdf-XXXXXX")
trap 'rm -rf "$out"' EXIT
"$build/bench_pdf" --out "$out"
if command -v pdftoppm >/dev/null; then
    # The PDF as painted now and as the former paint function painted it, page by page.
    pdftoppm -r 150 "$out/present.pdf" "$out/now"
    pdftoppm -r 150 "$out/former.pdf" "$out/was"
    differ=0
    pages=0
    for f in "$out"/now-*.ppm; do
        pages=$((pages + 1))
        cmp -s "$f" "$out/was-${f##*/now-}" || differ=$((differ + 1))
    done
    echo "PDF pages rastered at 150 dpi, now against the former painter: $differ of $pages differ"
fi
