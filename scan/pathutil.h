// SPDX-License-Identifier: GPL-3.0-or-later
// Small path helpers of the scan. They work on file names as the file system holds them
// ('/' as the separator).
#pragma once

#include <cstddef>
#include <string>

// The path followed by a '/' unless it already ends in one: "" gives "/", "/music" gives
// "/music/", "/" stays "/".
std::string AddTrailingSeparator(const std::string& path);

// The path without its one trailing '/', if it has one: "/music/rock/" gives "/music/rock",
// "/" gives "", "*" stays "*".
std::string RemoveTrailingSeparator(const std::string& path);

// The first bytes of `text`, at most `maxBytes` of them, cut so that no UTF-8 character is
// split: a character that would not fit whole is left out. Bytes that are not part of a
// valid UTF-8 sequence count as characters of their own.
std::string CutAtCharBoundary(const std::string& text, std::size_t maxBytes);
