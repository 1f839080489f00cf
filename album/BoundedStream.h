// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only TagLib stream over an open file or over bytes in memory that reads at most
// a budget of bytes: a tag that claims a frame of 100 MB gets nothing instead of the
// memory, and the stream says it ran over.
#pragma once

#include <QByteArray>
#include <taglib/tiostream.h>

class BoundedStream : public TagLib::IOStream {
public:
    // Over the open file `fd` (not taken over), named `name` (its extension tells TagLib
    // the file's type).
    BoundedStream(int fd, QByteArray name, qint64 length, qint64 budget);
    // Over `data`, which must outlive the stream.
    BoundedStream(const QByteArray& data, QByteArray name, qint64 budget);

    // True once a read was refused for the budget: what TagLib made of the file is not
    // to be trusted then.
    bool overBudget() const { return m_overBudget; }

    TagLib::FileName name() const override;
    TagLib::ByteVector readBlock(unsigned long length) override;
    void writeBlock(const TagLib::ByteVector& data) override;
    void insert(const TagLib::ByteVector& data, unsigned long start = 0,
                unsigned long replace = 0) override;
    void removeBlock(unsigned long start = 0, unsigned long length = 0) override;
    bool readOnly() const override { return true; }
    bool isOpen() const override { return true; }
    void seek(long offset, Position p = Beginning) override;
    void clear() override {}
    long tell() const override;
    long length() override;
    void truncate(long length) override;

private:
    int m_fd = -1;
    const QByteArray* m_data = nullptr;
    QByteArray m_name;
    qint64 m_length = 0;
    qint64 m_position = 0;
    qint64 m_budget = 0;
    bool m_overBudget = false;
};
