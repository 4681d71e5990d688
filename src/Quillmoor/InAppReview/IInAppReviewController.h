#pragma once

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
class TaskCompletedSignal;
}
namespace Tarnwick::Quillmoor::PlayerLevel {
struct PlayerLevelUpSignal;
}

namespace Tarnwick::Quillmoor::InAppReview {

// Schedules the store-review flow on its triggers; the flow runs at the next idle point when eligible.
class IInAppReviewController {
public:
    virtual ~IInAppReviewController() = default;

    // Raised when a schedule is cancelled and when the flow starts.
    [[nodiscard]] virtual Platform::Event<>& SchedulingCancelled() = 0;
    virtual void HandleTaskCompleted(const Gameplay::Tasks::TaskCompletedSignal& payload) = 0;
    virtual void ScheduleInAppReviewFlow() = 0;
    virtual void CancelInAppReviewFlow() = 0;
    virtual void HandlePlayerLevelUp(const PlayerLevel::PlayerLevelUpSignal& payload) = 0;

protected:
    IInAppReviewController() = default;
    IInAppReviewController(const IInAppReviewController&) = default;
    IInAppReviewController& operator=(const IInAppReviewController&) = default;
};

}  // namespace Tarnwick::Quillmoor::InAppReview
