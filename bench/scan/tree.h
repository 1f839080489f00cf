// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's folder tree: many folders, a tenth of the files matching "*.mp3".
#pragma once

#include <string>

struct TreeSize {
    int files = 100000;
    int folders = 10000;
    int bigFolder = 0; // of the files, how many go into one folder of their own
};

// Makes `size.folders` folders below `root` (which must exist and be empty), breadth-first
// with ten sub-folders each, and spreads `size.files` files over them; about one file in
// ten is named *.mp3 (some in upper case), about one in each folder. With `bigFolder`, that
// many of the files go into the last folder instead. Returns the number of *.mp3
// files, or -1 with a message on stderr when something could not be made.
int MakeBenchTree(const std::string& root, const TreeSize& size);
