// SPDX-License-Identifier: GPL-3.0-or-later
// The template format (see TEMPLATES.md): reading and writing a report's layout as XML.
#pragma once

#include <QByteArray>
#include <QString>

class TppReport;

// Largest template file the loader reads.
constexpr qint64 ppMaxTemplateSize = 16 * 1024 * 1024;

// Parses `data` into a fresh layout and, when the whole text is good, moves it into
// `report`. Data pipelines are named and resolved through report.findPipeline. Raises
// ETemplateReadError naming `fileName`, the line and the fault; `report` is then untouched.
void ppReadTemplate(const QByteArray& data, const QString& fileName, TppReport& report);

// The layout of `report` in the template format. Raises EppError for a text that the
// format cannot hold (a control character other than tab, line feed or carriage return).
QByteArray ppTemplateText(const TppReport& report);
