#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Tarnwick::Quillmoor::Teams {

// The stored override asking for a help request to take one help per item; kept across restarts.
class EnableOneHelpPerTeamGiftingHelpRequestCheat final : public DebugSystem::IToggleDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IToggleDebugControl>;

    [[nodiscard]] std::string Name() const override { return "Only one Help per Item"; }
    [[nodiscard]] bool State() const override;
    void SetState(bool state) override;
};

}  // namespace Tarnwick::Quillmoor::Teams
