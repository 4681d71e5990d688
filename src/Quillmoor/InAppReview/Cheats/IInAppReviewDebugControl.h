#pragma once

#include <string>

#include "Platform/Core/TimeSpan.h"
#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::InAppReview {

// The in-app review as the debug menu drives and shows it.
class IInAppReviewDebugControl : public DebugSystem::DebugControlKind<IInAppReviewDebugControl> {
public:
    virtual void ScheduleInAppReviewFlow() = 0;
    virtual void CancelInAppReviewFlow() = 0;
    // Runs the flow now, eligible or not.
    virtual void ForceRunInAppReviewFlow() = 0;
    // Runs the flow now when the player is eligible.
    virtual void TryRunInAppReviewFlow() = 0;
    // The review record starts afresh.
    virtual void ClearSave() = 0;
    [[nodiscard]] virtual bool IsScheduled() const = 0;
    // What is left of the cooldown; zero when none runs.
    [[nodiscard]] virtual Platform::TimeSpan GetCooldownDuration() const = 0;
    // Why the flow would not run now, or "None".
    [[nodiscard]] virtual std::string GetBlockerReason() const = 0;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
