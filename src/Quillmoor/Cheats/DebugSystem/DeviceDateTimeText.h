#pragma once

#include <locale>
#include <string>

#include "Platform/Core/DateTime.h"

namespace Tarnwick::DebugSystem {

// Times of the debug views in the general pattern of a locale: its short date, a space, its long time. The
// neutral locale ("C", "C.UTF-8", "POSIX") writes "MM/dd/yyyy HH:mm:ss". The time's fields are written as
// they are, whatever its kind: a UTC time shows UTC.
class DeviceDateTimeText {
public:
    DeviceDateTimeText() = delete;

    // In the device's locale.
    [[nodiscard]] static std::string Format(Platform::DateTime time);
    [[nodiscard]] static std::string Format(Platform::DateTime time, const std::locale& locale);
};

}  // namespace Tarnwick::DebugSystem
