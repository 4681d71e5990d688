#pragma once

#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/Firebase/ConfigValue.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The remote configuration values.
class IRemoteConfig {
public:
    virtual ~IRemoteConfig() = default;

    // Fetches fresh values and activates them, retrying behind the connection-failure screen; a throttled
    // fetch keeps the values already active.
    virtual Platform::Async::Task<> UpdateValues(Platform::Async::CancellationToken ct) = 0;
    // The active value of a key; no fetch.
    [[nodiscard]] virtual Platform::Services::Firebase::ConfigValue GetValue(std::string_view key) const = 0;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
