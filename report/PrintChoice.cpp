// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/PrintChoice.h"

// Stores a new list before checking the index against it, so the chosen index is -1 or valid by
// the time a signal goes out.
void PrintChoice::offerPrinters(QStringList names, int chosen) {
    m_printers = std::move(names);
    m_printer = within(m_printers, chosen);
    emit printersOffered();
}

void PrintChoice::offerPapers(QStringList names, int chosen) {
    m_papers = std::move(names);
    m_paper = within(m_papers, chosen);
    emit papersOffered();
}

void PrintChoice::choosePrinter(int index) {
    index = within(m_printers, index);
    // With three entries, 7 has become -1 by now, so choosing 7 twice signals once at most.
    if (index == m_printer)
        return;
    m_printer = index;
    emit printerChosen(m_printer);
}

void PrintChoice::choosePaper(int index) {
    index = within(m_papers, index);
    if (index == m_paper)
        return;
    m_paper = index;
    emit paperChosen(m_paper);
}
