/*
 * Declares the badge registry, a list of shared badges and the event that announces its changes.
 * SetupBadge and RemoveBadge edit the list and raise the event, while GetPrioritizedBadges only
 * reads and returns a separate vector.
 */
#pragma once

#include <memory>
#include <vector>

#include "Platform/Di/Interfaces.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"

namespace Tarnwick::Quillmoor::UI::Badges {

class BadgeController final : public IBadgeController {
public:
    using Interfaces = Platform::Di::Interfaces<IBadgeController>;

    [[nodiscard]] Platform::Event<>& UpdateBadges() override { return updateBadges_; }
    void SetupBadge(std::shared_ptr<ITimedBadge> badge) override;
    void RemoveBadge(const std::shared_ptr<ITimedBadge>& badge) override;
    [[nodiscard]] std::vector<std::shared_ptr<ITimedBadge>> GetPrioritizedBadges(int count) const override;

private:
    // In the order they were set up; each once.
    std::vector<std::shared_ptr<ITimedBadge>> badges_;
    Platform::Event<> updateBadges_;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
