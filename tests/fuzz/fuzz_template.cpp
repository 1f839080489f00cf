// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the template loader must turn any bytes into a layout or a read error,
// never a crash, a leak or a hang; a loaded layout must save and load back unchanged.
#include "engine/ppReport.h"
#include "engine/ppTemplate.h"

#include <cstdint>
#include <cstdlib>

namespace {
void registerPipelines(TppReport& report) {
    static TppJITPipeline pipes[3];
    static bool named = false;
    if (!named) {
        pipes[0].UserName = QStringLiteral("Tracks");
        pipes[1].UserName = QStringLiteral("Cover");
        pipes[2].UserName = QStringLiteral("Spine");
        named = true;
    }
    for (TppJITPipeline& p : pipes)
        report.RegisterPipeline(&p);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > static_cast<size_t>(ppMaxTemplateSize) + 1)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    TppReport report;
    registerPipelines(report);
    try {
        ppReadTemplate(bytes, QStringLiteral("fuzz.rtm"), report);
    } catch (const ETemplateReadError&) {
        return 0;
    }
    QByteArray saved;
    try {
        saved = ppTemplateText(report);
    } catch (const EppError&) {
        return 0; // a text XML cannot carry; saving refuses it with an error
    }
    TppReport again;
    registerPipelines(again);
    try {
        ppReadTemplate(saved, QStringLiteral("saved.rtm"), again);
    } catch (const ETemplateReadError&) {
        std::abort(); // what the writer wrote must load
    }
    if (ppTemplateText(again) != saved)
        std::abort(); // and load to the same layout
    return 0;
}
