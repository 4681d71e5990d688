#pragma once

#include <string>
#include <string_view>

namespace Tarnwick::Quillmoor::Analytics {

// Lower-cases by the same rules on every device, whatever its language: A-Z only, every other byte as it
// is (so "I" never becomes a dotless i).
[[nodiscard]] std::string ToLowerInvariant(std::string_view text);

}  // namespace Tarnwick::Quillmoor::Analytics
