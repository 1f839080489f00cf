// SPDX-License-Identifier: GPL-3.0-or-later
#include "album/BoundedStream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

// Hands TagLib bytes from a descriptor or from memory while counting them against a budget. Both
// sources share one position, which seek() keeps within the length and readBlock() advances. A
// read the budget cannot cover returns nothing and sets a flag that stays set, so the user has to
// ask overBudget() after TagLib has parsed.
BoundedStream::BoundedStream(int fd, QByteArray name, qint64 length, qint64 budget)
    : m_fd(fd), m_name(std::move(name)), m_length(length), m_budget(budget) {}

// Only the address of data is kept; its being non-null is what makes readBlock() copy from memory.
BoundedStream::BoundedStream(const QByteArray& data, QByteArray name, qint64 budget)
    : m_data(&data), m_name(std::move(name)), m_length(data.size()), m_budget(budget) {}

TagLib::FileName BoundedStream::name() const {
    return m_name.constData();
}

TagLib::ByteVector BoundedStream::readBlock(unsigned long length) {
    const qint64 wanted =
        std::min<qint64>(static_cast<qint64>(length), std::max<qint64>(0, m_length - m_position));
    if (wanted <= 0)
        return {};
    // All or nothing: with 100 bytes left, a read of 60 leaves 40, and a read of 50 is then
    // refused and empties the budget, so even 10 bytes fail afterwards.
    if (wanted > m_budget) {
        m_overBudget = true;
        m_budget = 0;
        return {};
    }
    m_budget -= wanted;
    if (m_data) {
        TagLib::ByteVector block(m_data->constData() + m_position,
                                 static_cast<unsigned int>(wanted));
        m_position += wanted;
        return block;
    }
    TagLib::ByteVector block(static_cast<unsigned int>(wanted), '\0');
    qint64 done = 0;
    while (done < wanted) {
        const ssize_t n = ::pread(m_fd, block.data() + done, static_cast<size_t>(wanted - done),
                                  static_cast<off_t>(m_position + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += n;
    }
    // Cuts the unfilled zeros when the file ended early or a read failed.
    block.resize(static_cast<unsigned int>(done));
    m_position += done;
    return block;
}

// Nothing of a music file is ever written.
void BoundedStream::writeBlock(const TagLib::ByteVector&) {}
void BoundedStream::insert(const TagLib::ByteVector&, unsigned long, unsigned long) {}
void BoundedStream::removeBlock(unsigned long, unsigned long) {}
void BoundedStream::truncate(long) {}

void BoundedStream::seek(long offset, Position p) {
    qint64 to = offset;
    if (p == Current)
        to += m_position;
    else if (p == End)
        to += m_length;
    // From the end, offsets are negative: -128 in 1000 bytes gives 872. A target outside the
    // stream lands on its nearest end.
    m_position = std::clamp<qint64>(to, 0, m_length);
}

long BoundedStream::tell() const {
    return static_cast<long>(m_position);
}

long BoundedStream::length() {
    return static_cast<long>(m_length);
}
