/*
 * Carries the drawn items to DailyTaskRewardUIRoot, which reads them once in Init.
 */
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Gameplay::Data {
class ItemData;
}

namespace Tarnwick::Quillmoor::DailyTasks {

// The preview of a chain's item rewards.
class DailyTaskRewardUIHandle final : public Tarnwick::UI::UIHandleBase {
public:
    using Items = std::vector<std::shared_ptr<const Gameplay::Data::ItemData>>;

    explicit DailyTaskRewardUIHandle(Items rewards) : rewards_(std::move(rewards)) {}

    // The reference points into the handle, so it must not outlive it.
    [[nodiscard]] const Items& Rewards() const { return rewards_; }

private:
    // Shared ownership keeps the items alive while the preview is open.
    Items rewards_;
};

}  // namespace Tarnwick::Quillmoor::DailyTasks
