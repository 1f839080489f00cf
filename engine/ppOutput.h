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

class ppOutput {
public:
    virtual ~ppOutput() = default;
    // Takes the finished pages of one run. A refusal is returned, not shown: the caller
    // tells the user where it tells the user every other fault.
    virtual ppOutputResult send(const ppDocument& doc, const ppPrintTarget& target) = 0;
};

// Makes `output` the one for `deviceType` ("Screen", "Printer"), replacing any before it;
// null removes it.
void ppRegisterOutput(const QString& deviceType, std::unique_ptr<ppOutput> output);
// The output registered for `deviceType`; null when there is none.
ppOutput* ppFindOutput(const QString& deviceType);
