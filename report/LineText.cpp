// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/LineText.h"

#include <limits>
#include <QCoreApplication>
#include <QStringDecoder>
#include <stdexcept>
#include <utility>

namespace {
// The ends in m_ends are 32-bit, so the whole block, not a single line, may hold at most
// 4294967295 bytes.
constexpr qsizetype kMaxTextBytes = std::numeric_limits<std::uint32_t>::max();
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";
} // namespace

void Utf8Lines::reserve(qsizetype lines, qsizetype bytes) {
    // Both containers take a total capacity, so the room asked for is added to what is already
    // held.
    m_ends.reserve(m_ends.size() + static_cast<std::size_t>(lines));
    m_text.reserve(m_text.size() + bytes);
}

void Utf8Lines::appendUtf8(QByteArrayView bytes) {
    // Subtracting from the limit avoids a sum that could overflow; m_text never exceeds the limit,
    // so the difference is never negative.
    if (bytes.size() > kMaxTextBytes - m_text.size())
        throw std::length_error(
            QCoreApplication::translate("LineText", "A line list cannot hold this many bytes")
                .toStdString());
    // Only the end is stored, as a line starts where the one before it ends: "ab", "" and "cde"
    // give the ends 2, 2 and 5. The end goes in first because taking it back cannot throw if the
    // text then fails to grow.
    m_ends.push_back(static_cast<std::uint32_t>(m_text.size() + bytes.size()));
    try {
        m_text.append(bytes);
    } catch (...) {
        m_ends.pop_back(); // the list stays as it was
        throw;
    }
}

void Utf8Lines::append(QStringView line) {
    appendUtf8(line.toUtf8());
}

void Utf8Lines::appendLocal8Bit(QByteArrayView bytes) {
    // Most names are UTF-8 already and are kept as they are. The decoder drops a byte order
    // mark at the start, so a line that begins with one is decoded like any other.
    if (bytes.isValidUtf8() && !bytes.startsWith(kByteOrderMark))
        appendUtf8(bytes);
    else
        append(QString::fromLocal8Bit(bytes));
}

QString Utf8Lines::at(qsizetype i) const {
    const QByteArrayView line = utf8(i);
    if (!line.startsWith(kByteOrderMark))
        return QString::fromUtf8(line);
    // A line may begin with U+FEFF, which QString::fromUtf8 would drop.
    QStringDecoder decode(QStringConverter::Utf8, QStringConverter::Flag::Stateless |
                                                      QStringConverter::Flag::ConvertInitialBom);
    return decode(line);
}

QStringList Utf8Lines::toStringList() const {
    QStringList lines;
    lines.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        lines.append(at(i));
    return lines;
}

Utf8Lines Utf8Lines::fromStringList(const QStringList& lines) {
    Utf8Lines list;
    // Only the count of lines is known here; their UTF-8 length is not until each is converted.
    list.m_ends.reserve(static_cast<std::size_t>(lines.size()));
    for (const QString& line : lines)
        list.append(line);
    return list;
}

void LineListModel::setLines(Utf8Lines lines) {
    // The swap must lie between the two reset calls, so that views drop their indexes into the old
    // lines.
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

int LineListModel::rowCount(const QModelIndex& parent) const {
    // Rows have no children, so a valid parent reports none.
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant LineListModel::data(const QModelIndex& index, int role) const {
    // checkIndex also turns away rows out of range and indexes of another model, which at() would
    // not catch.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_lines.at(index.row());
}

Qt::ItemFlags LineListModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Without ItemIsEditable, views open no editor even though data() answers EditRole.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
