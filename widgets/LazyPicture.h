// SPDX-License-Identifier: GPL-3.0-or-later
// A picture given as pixels, or as a file read only when it is first needed, with the last
// copy of it drawn again for another screen scale. A new picture drops that copy.
#pragma once

#include <QPixmap>
#include <QString>

class LazyPicture {
public:
    void set(const QPixmap& picture);
    // `fileName` (a resource) is read at the first picture() call.
    void setFile(const QString& fileName);
    const QPixmap& picture() const;

    // The last copy drawn again, null when there is none; the owner fills it.
    QPixmap& drawn() const { return m_drawn; }
    void forgetDrawn() { m_drawn = QPixmap(); }

private:
    mutable QPixmap m_picture;
    mutable QString m_file; // still to be read into m_picture
    mutable QPixmap m_drawn;
};
