// SPDX-License-Identifier: GPL-3.0-or-later
// The template files beside the executable, and loading one into a report.
#pragma once

#include <QByteArray>
#include <QString>

class TppReport;

// The folder of the running executable, as the bytes of its path (no trailing '/', except
// for "/" itself).
QByteArray ExecutableFolder();
// The full path of a template file in the executable's folder, as bytes.
QByteArray TemplateFilePath(const QString& fileName);

// Loads a template into the report; landscape afterwards when asked.
void LoadTemplate(TppReport& report, const QString& fileName, bool landscape);
