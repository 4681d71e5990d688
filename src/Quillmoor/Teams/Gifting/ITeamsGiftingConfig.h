#pragma once

#include <cstdint>

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The gifting settings of the game configuration.
class ITeamsGiftingConfig {
public:
    virtual ~ITeamsGiftingConfig() = default;

    // Gifting also needs teams switched on.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    [[nodiscard]] virtual bool IsSkipCooldownWithAdsEnabled() const = 0;
    // After a request, before the player may ask again.
    [[nodiscard]] virtual Platform::TimeSpan HelpCooldownTime() const = 0;
    [[nodiscard]] virtual int32_t SkipCooldownGemAmount() const = 0;
    // The lifetime of a request, sent with every ask.
    [[nodiscard]] virtual Platform::TimeSpan HelpDecayTime() const = 0;
    // Coins a team mate earns for each help.
    [[nodiscard]] virtual int32_t HelpingCoinsReward() const = 0;

protected:
    ITeamsGiftingConfig() = default;
    ITeamsGiftingConfig(const ITeamsGiftingConfig&) = default;
    ITeamsGiftingConfig& operator=(const ITeamsGiftingConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
