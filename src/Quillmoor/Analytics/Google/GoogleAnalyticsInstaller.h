#pragma once

#include <cstddef>

#include "Platform/Di/Installer.h"
#include "Quillmoor/OnlinePlay/Configurations/ConfigurationController.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

class IGoogleAnalyticsController;

// The Firebase analytics provider: its service, its controller for every event it maps, and the
// configuration hash as the "configHash" user property.
class GoogleAnalyticsInstaller final : public Platform::Di::Installer {
public:
    // The property keeps at most this many characters of the hash.
    static constexpr std::size_t kConfigHashLength = 36;

    void InstallBindings(Platform::Di::Container& container) override;

    static void HandleConfigHashResolved(
        IGoogleAnalyticsController& controller,
        const OnlinePlay::ConfigurationController::ConfigHashResolved& signal);
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
