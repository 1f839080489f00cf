// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the three template files from the layouts as authored:
//   write_templates <folder>
#include "engine/ppReport.h"
#include "report/authoring/Layouts.h"
#include "report/DataSources.h"
#include "report/IndexLayout.h"

#include <cstdio>
#include <QCoreApplication>

// Builds the three layouts in turn in one report and saves each to its own file. Every build
// clears the layout before it, so each must be saved before the next one starts. A wrong argument
// count returns 2 and an exception returns 1; files saved before the exception stay in the folder.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: write_templates <folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    // Declared before the report and outside the try block, so that the pipelines outlive the
    // report, which is given their addresses.
    TppJITPipeline tracks, cover, spine;
    DefineTracks(tracks);
    DefineCover(cover);
    DefineSpine(spine);
    try {
        TppReport report;
        report.RegisterPipeline(&tracks);
        report.RegisterPipeline(&cover);
        report.RegisterPipeline(&spine);
        BuildIndexLayout(report, tracks);
        report.Template.FileName = dir + QStringLiteral("Index.rtm");
        report.Template.SaveToFile();
        BuildCoverLayout(report, cover);
        report.Template.FileName = dir + QStringLiteral("Cover.rtm");
        report.Template.SaveToFile();
        BuildSpineLayout(report, spine);
        report.Template.FileName = dir + QStringLiteral("Spine.rtm");
        report.Template.SaveToFile();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_templates: %s\n", e.what());
        return 1;
    }
    return 0;
}
