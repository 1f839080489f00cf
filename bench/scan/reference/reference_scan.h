// SPDX-License-Identifier: GPL-3.0-or-later
// The folder search as it was before each folder came to be read once: kept here only so
// that the benchmark can check the present search gives the same lists, line for line.
#pragma once

#include "scan/mask.h"

#include <string>
#include <vector>

namespace reference {

using LineList = std::vector<std::string>;

// The same contract as ::FindFiles; options: 1 prefix the folder path, 2 include sub-folders.
void FindFiles(const std::string& pattern, int attributes, LineList& output, unsigned options,
               LineList& folders);

} // namespace reference
