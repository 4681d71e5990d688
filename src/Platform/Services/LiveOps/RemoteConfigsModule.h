#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Services/LiveOps/RemoteConfig.h"

namespace Platform::Services::LiveOps {

// The service's remote configs: loaded once a session is open, announced by OnRemoteConfigsLoaded.
class RemoteConfigsModule {
public:
    [[nodiscard]] Event<>& OnRemoteConfigsLoaded() { return onRemoteConfigsLoaded_; }
    // Null until the configs have been loaded.
    [[nodiscard]] const std::vector<RemoteConfig>* ActiveRemoteConfigs() const {
        return activeRemoteConfigs_ ? &*activeRemoteConfigs_ : nullptr;
    }

    // Service side: holds the configs, then tells the subscribers.
    void Load(std::vector<RemoteConfig> configs) {
        activeRemoteConfigs_ = std::move(configs);
        onRemoteConfigsLoaded_.Invoke();
    }

private:
    Event<> onRemoteConfigsLoaded_;
    std::optional<std::vector<RemoteConfig>> activeRemoteConfigs_;
};

}  // namespace Platform::Services::LiveOps
