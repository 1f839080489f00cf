// SPDX-License-Identifier: GPL-3.0-or-later
// The CD's two lists, each an ordered list of text lines, appended at the end and never
// sorted or de-duplicated, held compactly: the UTF-8 bytes of every line one after the
// other in one block, and where each line ends. A line is spelled as a QString only when it
// is read. The list model serves such a list to a list view, a line a row.
#pragma once

#include <cstdint>
#include <QAbstractListModel>
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

class Utf8Lines {
public:
    qsizetype size() const { return static_cast<qsizetype>(m_ends.size()); }
    bool empty() const { return m_ends.empty(); }
    // Line i as UTF-8; valid until the list changes.
    QByteArrayView utf8(qsizetype i) const {
        const qsizetype from = i == 0 ? 0 : m_ends[static_cast<std::size_t>(i - 1)];
        return QByteArrayView(m_text).sliced(from, m_ends[static_cast<std::size_t>(i)] - from);
    }
    QString at(qsizetype i) const;
    // The bytes of every line together.
    qsizetype textBytes() const { return m_text.size(); }

    // Room for `lines` more lines of `bytes` more bytes in all.
    void reserve(qsizetype lines, qsizetype bytes);
    void append(QStringView line);
    // The line that a file system's bytes name, as QString::fromLocal8Bit reads them: bytes
    // that are not UTF-8 show as U+FFFD.
    void appendLocal8Bit(QByteArrayView bytes);

    QStringList toStringList() const;
    static Utf8Lines fromStringList(const QStringList& lines);

private:
    // `bytes` is UTF-8.
    void appendUtf8(QByteArrayView bytes);

    QByteArray m_text;
    std::vector<std::uint32_t> m_ends; // where each line ends in m_text
};

// A list of lines as a list model: row i shows line i, in the list's order.
class LineListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit LineListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    const Utf8Lines& lines() const { return m_lines; }
    qsizetype size() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.empty(); }
    QString at(qsizetype i) const { return m_lines.at(i); }
    QStringList toStringList() const { return m_lines.toStringList(); }

    // Replaces every line: what shows the list starts again from nothing.
    void setLines(Utf8Lines lines);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    Utf8Lines m_lines;
};
