#pragma once

#include <string_view>

#include "Platform/Core/AsciiCase.h"

namespace Tarnwick::Utility {

using Platform::ToLowerAscii;

// Ids of tasks, chains and shipments are compared without regard to letter case in some places.
[[nodiscard]] constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return Platform::EqualsIgnoreAsciiCase(a, b);
}

}  // namespace Tarnwick::Utility
