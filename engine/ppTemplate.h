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

// A report's template file: loading a layout from it and saving one to it.
class TppReportTemplate {
public:
    explicit TppReportTemplate(TppReport* report) : m_report(report) {}
    QString FileName;
    // Names the file by the bytes of its path, which need not be text (a folder whose name is
    // not valid UTF-8); FileName becomes their text, for messages. LoadFromFile opens these
    // bytes for as long as FileName keeps that text.
    void SetFilePath(const QByteArray& path);
    // Replaces the report's whole layout (printer setup included) with the file's.
    // Missing file: ETemplateLoadError "File not found: <path>". Unreadable layout:
    // ETemplateReadError naming the file, line and fault. The layout stays as it was.
    void LoadFromFile();
    // Writes the report's layout to FileName.
    void SaveToFile() const;

private:
    TppReport* m_report;
    QByteArray m_filePath;
    QString m_filePathText;
};
