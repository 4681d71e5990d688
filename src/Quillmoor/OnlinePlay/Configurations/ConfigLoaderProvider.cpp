/*
 * Builds a RemoteConfigLoader on the first request and returns that same object from then on. The
 * provider owns it, so callers must not keep the reference longer than the provider lives.
 */
#include "Quillmoor/OnlinePlay/Configurations/ConfigLoaderProvider.h"

#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"
#include "Quillmoor/OnlinePlay/Configurations/RemoteConfigLoader.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

ConfigLoaderProvider::ConfigLoaderProvider(std::shared_ptr<ConfigurationController> configurationController)
    : configurationController_(std::move(configurationController)) {}

// Defined here because unique_ptr needs the complete loader type to delete it.
ConfigLoaderProvider::~ConfigLoaderProvider() = default;

IConfigLoader& ConfigLoaderProvider::Create() {
    if (!remoteConfigLoader_) {
        remoteConfigLoader_ = std::make_unique<RemoteConfigLoader>(configurationController_);
    }
    return *remoteConfigLoader_;
}

}  // namespace Tarnwick::Quillmoor::OnlinePlay
