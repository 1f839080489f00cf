// SPDX-License-Identifier: GPL-3.0-or-later
// Folder trees for the scan tests, built from a few lines of text and removed again.
#pragma once

#include "TreeRemoval.h" // RemoveTree, for the tests that use these trees

#include <QByteArray>
#include <QByteArrayList>
#include <string>
#include <vector>

// A fresh folder under the temporary folder, removed with everything in it (also trees
// deeper than PATH_MAX) when the object goes.
class TempTree {
public:
    TempTree();
    ~TempTree();
    TempTree(const TempTree&) = delete;
    TempTree& operator=(const TempTree&) = delete;

    bool isValid() const { return !m_root.empty(); }
    // The absolute path, without trailing '/'.
    const std::string& root() const { return m_root; }
    std::string path(const QByteArray& relative) const;

    // Builds entries below the root, one per line, in the given order:
    //   "d NAME"              a folder
    //   "f NAME"              an empty file
    //   "r NAME"              an empty read-only file (mode 0444)
    //   "p NAME"              a FIFO
    //   "s NAME"              a Unix socket
    //   "l NAME -> TARGET"    a symbolic link (TARGET as written)
    //   "m MODE NAME"         change the mode (octal) at the end, after every other line
    // Returns an empty text on success, else what went wrong.
    QByteArray build(const QByteArrayList& lines) const;

private:
    std::string m_root;
};

// The number of open file descriptors of this process.
int OpenDescriptorCount();
