#pragma once

#include <cstdint>

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/InAppReview/InAppReviewCooldownType.h"

namespace Tarnwick::Quillmoor::InAppReview {

// What features read of the in-app review: how often the flow started, the last cooldown (UTC) and its
// kind (short while none is stored), and whether the player agreed to rate the game.
class IReadOnlyInAppReviewSave {
public:
    virtual ~IReadOnlyInAppReviewSave() = default;

    [[nodiscard]] virtual int32_t FlowDisplayCount() const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<Platform::DateTime> FlowLastSeen() const = 0;
    [[nodiscard]] virtual InAppReviewCooldownType CooldownType() const = 0;
    [[nodiscard]] virtual bool IsCompleted() const = 0;

protected:
    IReadOnlyInAppReviewSave() = default;
    IReadOnlyInAppReviewSave(const IReadOnlyInAppReviewSave&) = default;
    IReadOnlyInAppReviewSave& operator=(const IReadOnlyInAppReviewSave&) = default;
    IReadOnlyInAppReviewSave(IReadOnlyInAppReviewSave&&) = default;
    IReadOnlyInAppReviewSave& operator=(IReadOnlyInAppReviewSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
