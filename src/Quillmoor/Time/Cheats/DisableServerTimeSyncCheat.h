#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Tarnwick::Time {

// The cheat preference that asks to keep the clock off the server's time; kept across restarts.
class DisableServerTimeSyncCheat final : public DebugSystem::IToggleDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IToggleDebugControl>;

    [[nodiscard]] std::string Name() const override { return "Disable Server Time Sync"; }
    [[nodiscard]] bool State() const override;
    void SetState(bool state) override;
};

}  // namespace Tarnwick::Time
