// SPDX-License-Identifier: GPL-3.0-or-later
// The devices a report runs to, each named once with the spelling that DeviceType and the
// template files give it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <QString>

enum class ppDeviceType : std::uint8_t {
    Screen,     // the preview
    Printer,    // the printer of the report's printer setup
    ArchiveFile // the engine's own archive file, written by the core
};

// The spellings, in the order of ppDeviceType.
inline constexpr const char* const ppDeviceTypeNames[] = {"Screen", "Printer", "ArchiveFile"};

inline QString ppDeviceTypeName(ppDeviceType device) {
    return QString::fromLatin1(ppDeviceTypeNames[static_cast<std::size_t>(device)]);
}

// The device a spelling names; none for a text that names no device.
inline std::optional<ppDeviceType> ppDeviceTypeOf(const QString& name) {
    for (std::size_t i = 0; i < std::size(ppDeviceTypeNames); ++i)
        if (name == QLatin1String(ppDeviceTypeNames[i]))
            return static_cast<ppDeviceType>(i);
    return std::nullopt;
}
