// SPDX-License-Identifier: GPL-3.0-or-later
// Where finished pages go. The engine lays a report out and hands the pages to the output
// registered for its DeviceType; the printer and the preview live outside the engine and
// are registered by the program (or by a test) before the first report is printed.
#pragma once

#include "engine/ppPage.h"

#include <memory>
#include <QString>

// Where and how a document is printed.
struct ppPrintTarget {
    QString printerName; // a real queue name; empty: the system's default printer
    QString paperName;   // as the setup holds it
    ppLength paperWidth = 0, paperHeight = 0; // as the page lies
    TppOrientation orientation = poPortrait;
    QString documentName; // job name
};

// What became of a document handed to an output.
struct [[nodiscard]] ppOutputResult {
    enum Status { Printed, Refused, Cancelled };
    Status status = Printed;
    // With Refused: the sentence for the user, and the system's own words where it gave any.
    QString reason;
    QString detail;

    static ppOutputResult printed() { return {}; }
    static ppOutputResult refused(const QString& reason, const QString& detail = QString()) {
        return {Refused, reason, detail};
    }
    static ppOutputResult cancelled() { return {Cancelled, {}, {}}; }
    bool isPrinted() const { return status == Printed; }
};

// The pages of a run handed to an output while the run still lays them out: the first page
// can be shown long before the last one exists.
class ppPageFeed {
public:
    virtual ~ppPageFeed() = default;
    // The pages laid out so far; each more() adds to them.
    virtual const ppDocument& document() const = 0;
    // How many pages the run will have as its first pass counted them; -1 when the count
    // is not known before the end.
    virtual int expectedPageCount() const = 0;
    // Lays out a little more (a few milliseconds' worth); false once the run is done. A
    // fault of the run ends it: more() returns false and failed() is true, and the run's
    // owner raises the fault once the output has returned.
    virtual bool more() = 0;
    virtual bool done() const = 0;
    virtual bool failed() const = 0;
    // Lays out until page `page` (from 1) is complete, or the run is done, and no further
    // than it needs to.
    virtual void layOutTo(int page);
    void finish();
};

class ppOutput {
public:
    virtual ~ppOutput() = default;
    // Takes the finished pages of one run. A refusal is returned, not shown: the caller
    // tells the user where it tells the user every other fault.
    virtual ppOutputResult send(const ppDocument& doc, const ppPrintTarget& target) = 0;
    // Takes the pages of a run while they are laid out. This one lets the run end first and
    // sends the whole document; an output that can show pages as they come does better.
    // With a failed run nothing is sent (the fault is raised instead).
    virtual ppOutputResult sendFeed(ppPageFeed& feed, const ppPrintTarget& target);
};

// Makes `output` the one for `deviceType` ("Screen", "Printer"), replacing any before it;
// null removes it.
void ppRegisterOutput(const QString& deviceType, std::unique_ptr<ppOutput> output);
// The output registered for `deviceType`; null when there is none.
ppOutput* ppFindOutput(const QString& deviceType);
