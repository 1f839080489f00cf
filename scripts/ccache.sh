#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that configure a build. ccache_launcher TOP prints the value for
# CMAKE_CXX_COMPILER_LAUNCHER that compiles through ccache (Debian package ccache) where
# it is installed, and an empty one where it is not or LYRANDEL_CCACHE is "no".
#
# The launcher carries its settings, so that a tree rebuilt by hand or by a test shares
# the cache as well: paths under TOP are taken relative to the build folder
# (CCACHE_BASEDIR), and the folder itself is left out of the key (CCACHE_NOHASHDIR).
# So a tree built again, and a copy of the tree elsewhere with the same compiler and flags
# (the self-check's), reuse what was compiled once. The cache is ccache's own
# (~/.cache/ccache, or CCACHE_DIR): a fresh machine starts with an empty one.
ccache_launcher() {
  if [ "${LYRANDEL_CCACHE:-yes}" != no ] && command -v ccache >/dev/null 2>&1; then
    printf '%s\n' "env;CCACHE_BASEDIR=$1;CCACHE_NOHASHDIR=true;ccache"
  fi
}
