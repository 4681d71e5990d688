#pragma once

#include <vector>

#include "Quillmoor/UI/Badges/BadgeContainerPresenter.h"

namespace Tarnwick::Quillmoor::UI::Badges {

// The town map's badges: up to two take the first slots; three take slots 0, 1 and 4, four take 0, 1, 3
// and 4 (around the map's middle); five or more fill the slots in order. It needs five slots: with fewer
// it reports one error and fills them in order.
class MapViewBadgeContainerPresenter final : public BadgeContainerPresenter {
public:
    static constexpr int RequiredSlots = 5;

protected:
    [[nodiscard]] std::vector<Platform::Engine::Transform*> GetBadgeSlots(
        const std::vector<Platform::Engine::Transform*>& slots, int usedCount) override;

private:
    bool reportedTooFewSlots_ = false;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
