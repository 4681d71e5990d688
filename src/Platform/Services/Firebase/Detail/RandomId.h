#pragma once

#include <cstddef>
#include <string>

namespace Platform::Services::Firebase::detail {

// Lower-case hex digits from the system's random source.
std::string RandomHex(std::size_t digits);

}  // namespace Platform::Services::Firebase::detail
