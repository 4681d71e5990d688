#pragma once

#include <string>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Cheats/DebugSystem/IToggleDebugControl.h"

namespace Tarnwick::Quillmoor::Teams {

// The stored override asking for the gifting cooldown to be skippable with an ad; kept across restarts.
class ForceEnableTeamsGiftingSkipCooldownWithAdsCheat final : public DebugSystem::IToggleDebugControl {
public:
    using Interfaces = Platform::Di::Interfaces<DebugSystem::IDebugControl, DebugSystem::IToggleDebugControl>;

    [[nodiscard]] std::string Name() const override {
        return "Force Enable Teams Gifting Skip Cooldown With Ads";
    }
    [[nodiscard]] bool State() const override;
    void SetState(bool state) override;
};

}  // namespace Tarnwick::Quillmoor::Teams
