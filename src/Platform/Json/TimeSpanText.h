#pragma once

#include <optional>
#include <string_view>

#include "Platform/Core/TimeSpan.h"

namespace Platform::Json {

// Reads "[-]d", "[-][d.]hh:mm" and "[-][d.]hh:mm:ss[.f...]" (up to seven fraction digits); surrounding
// spaces are allowed. Hours must be below 24, minutes and seconds below 60.
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);

}  // namespace Platform::Json
