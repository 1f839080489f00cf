// SPDX-License-Identifier: GPL-3.0-or-later
// The outputs registered for the device types.
#include "engine/ppOutput.h"

#include <map>

namespace {
// Never destroyed: an output may hold Qt objects that must not outlive the application
// object, and static destructors run after it is gone.
std::map<QString, std::unique_ptr<ppOutput>>& outputs() {
    static auto* table = new std::map<QString, std::unique_ptr<ppOutput>>();
    return *table;
}
} // namespace

void ppRegisterOutput(const QString& deviceType, std::unique_ptr<ppOutput> output) {
    if (output)
        outputs()[deviceType] = std::move(output);
    else
        outputs().erase(deviceType);
}

ppOutput* ppFindOutput(const QString& deviceType) {
    const auto it = outputs().find(deviceType);
    return it == outputs().end() ? nullptr : it->second.get();
}

void ppPageFeed::layOutTo(int page) {
    while (!done() && int(document().pages.size()) <= page && more()) {
    }
}

void ppPageFeed::finish() {
    while (more()) {
    }
}

ppOutputResult ppOutput::sendFeed(ppPageFeed& feed, const ppPrintTarget& target) {
    feed.finish();
    if (feed.failed())
        return ppOutputResult::cancelled();
    return send(feed.document(), target);
}
