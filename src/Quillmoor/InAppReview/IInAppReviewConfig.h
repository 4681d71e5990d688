#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/TimeSpan.h"

namespace Tarnwick::Quillmoor::InAppReview {

// When the game may ask for a store review ("InAppReviewConfig").
class IInAppReviewConfig {
public:
    virtual ~IInAppReviewConfig() = default;

    // Task completions (task name and level, "BramBakes3") that schedule the flow.
    [[nodiscard]] virtual const std::vector<std::string>& TaskCompletionTriggers() const = 0;
    // A level-up to this level or above schedules the flow.
    [[nodiscard]] virtual int32_t LevelUpTriggerLevel() const = 0;
    [[nodiscard]] virtual int32_t MinEnergyToShow() const = 0;
    [[nodiscard]] virtual int32_t MaxFlowCount() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan ShortCooldown() const = 0;
    [[nodiscard]] virtual Platform::TimeSpan LongCooldown() const = 0;

protected:
    IInAppReviewConfig() = default;
    IInAppReviewConfig(const IInAppReviewConfig&) = default;
    IInAppReviewConfig& operator=(const IInAppReviewConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
