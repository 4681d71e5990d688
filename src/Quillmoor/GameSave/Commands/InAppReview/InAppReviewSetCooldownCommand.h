/*
 * Writes a cooldown kind and the time it runs from into the in-app review record.
 */
#pragma once

#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/InAppReview/InAppReviewCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview {

// A cooldown of that kind from `flowLastSeen` (UTC).
class InAppReviewSetCooldownCommand final : public InAppReviewCommandBase {
public:
    InAppReviewSetCooldownCommand(Platform::DateTime flowLastSeen,
                                  ::Tarnwick::Quillmoor::InAppReview::InAppReviewCooldownType cooldownType)
        : flowLastSeen_(flowLastSeen), cooldownType_(cooldownType) {}

protected:
    void Execute(::Tarnwick::Quillmoor::InAppReview::InAppReviewSave& save) override {
        // Both fields are overwritten in one run, so the time matches the kind; an earlier
        // cooldown is replaced even if its time is later.
        save.SetCooldownType(cooldownType_);
        save.SetFlowLastSeen(flowLastSeen_);
    }

private:
    // The moment the cooldown counts from, not its end; the command carries no duration.
    Platform::DateTime flowLastSeen_;
    ::Tarnwick::Quillmoor::InAppReview::InAppReviewCooldownType cooldownType_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::InAppReview
