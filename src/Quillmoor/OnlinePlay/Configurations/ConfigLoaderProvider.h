/*
 * Declares the owner of the table loader that ConfigFactory asks for on every read.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// Forward declarations are enough for the pointers below, provided that the constructor and
// destructor are defined where the loader type is complete.
class ConfigurationController;
class IConfigLoader;

// The process's one table loader, made at the first request.
class ConfigLoaderProvider {
public:
    using Inject = Platform::Di::Inject<ConfigurationController>;

    explicit ConfigLoaderProvider(std::shared_ptr<ConfigurationController> configurationController);
    ~ConfigLoaderProvider();
    ConfigLoaderProvider(const ConfigLoaderProvider&) = delete;
    ConfigLoaderProvider& operator=(const ConfigLoaderProvider&) = delete;

    [[nodiscard]] IConfigLoader& Create();

private:
    // Kept for the first Create, which hands it to the new loader.
    std::shared_ptr<ConfigurationController> configurationController_;
    std::unique_ptr<IConfigLoader> remoteConfigLoader_;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
