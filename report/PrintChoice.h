// SPDX-License-Identifier: GPL-3.0-or-later
// The printer and the paper the user chose on the printer page, from the lists offered
// there. The page's two drop-down lists show it and write what the user picks back into
// it; the jobs read it.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class PrintChoice : public QObject {
    Q_OBJECT
public:
    explicit PrintChoice(QObject* parent = nullptr) : QObject(parent) {}

    const QStringList& printers() const { return m_printers; }
    const QStringList& papers() const { return m_papers; }
    // The index of the chosen entry; -1 when nothing is chosen.
    int printerIndex() const { return m_printer; }
    int paperIndex() const { return m_paper; }
    // The chosen entry's text; empty when nothing is chosen.
    QString printer() const { return entry(m_printers, m_printer); }
    QString paper() const { return entry(m_papers, m_paper); }

    // New lists to choose from, with the entry chosen in each (-1: none); told even when
    // the entries are the ones before.
    void offerPrinters(QStringList names, int chosen);
    void offerPapers(QStringList names, int chosen);
    // An index outside the list chooses nothing.
    void choosePrinter(int index);
    void choosePaper(int index);

signals:
    void printersOffered();
    void papersOffered();
    void printerChosen(int index);
    void paperChosen(int index);

private:
    static QString entry(const QStringList& list, int index) {
        return index >= 0 && index < list.size() ? list.at(index) : QString();
    }
    static int within(const QStringList& list, int index) {
        return index >= 0 && index < list.size() ? index : -1;
    }

    QStringList m_printers;
    QStringList m_papers;
    int m_printer = -1;
    int m_paper = -1;
};
