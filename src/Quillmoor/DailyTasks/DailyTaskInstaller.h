#pragma once

#include <memory>
#include <string_view>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks::DailyTasks {
class DailyTaskConfig;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// Game context, after the gameplay installer: the daily chains' settings, queries and controller, and
// their signals.
class DailyTaskInstaller final : public Platform::Di::Installer {
public:
    // The engine resource of the daily settings.
    static constexpr std::string_view DailyTaskConfigPath = "DailyTaskConfig";

    void InstallBindings(Platform::Di::Container& container) override;

    // The settings from the engine resources; a missing or unreadable resource is logged and the defaults
    // serve.
    [[nodiscard]] static std::shared_ptr<Gameplay::Tasks::DailyTasks::DailyTaskConfig> LoadConfig();
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
