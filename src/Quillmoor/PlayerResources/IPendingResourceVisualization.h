#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Core/IDisposable.h"

namespace Tarnwick::Quillmoor::PlayerResources {

// Amounts already granted that the screens keep out of the shown balances until they are animated in;
// disposing it (or letting it go) shows them. Disposing twice is harmless.
class IPendingResourceVisualization : public Platform::IDisposable {
public:
    // 0 for a code the handle does not hold.
    [[nodiscard]] virtual int32_t GetPendingResourceAmount(std::string_view code) const = 0;

protected:
    IPendingResourceVisualization() = default;
    IPendingResourceVisualization(const IPendingResourceVisualization&) = default;
    IPendingResourceVisualization& operator=(const IPendingResourceVisualization&) = default;
};

}  // namespace Tarnwick::Quillmoor::PlayerResources
