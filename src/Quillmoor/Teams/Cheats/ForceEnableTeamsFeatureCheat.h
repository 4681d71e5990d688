#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Tarnwick::Quillmoor::Teams {

// The stored override asking for teams whatever the configuration says; kept across restarts.
class ForceEnableTeamsFeatureCheat final : public DebugSystem::IToggleDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IToggleDebugControl>;

    [[nodiscard]] std::string Name() const override { return "Force Enable Teams Feature"; }
    [[nodiscard]] bool State() const override;
    void SetState(bool state) override;
};

}  // namespace Tarnwick::Quillmoor::Teams
