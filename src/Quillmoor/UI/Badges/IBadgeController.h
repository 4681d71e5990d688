#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/Event.h"

namespace Tarnwick::Quillmoor::UI::Badges {

class ITimedBadge;

// The registry of the badges features announce; the main screen's badge containers show its leading
// ones. Lives with the game context, so a restart starts it empty.
class IBadgeController {
public:
    virtual ~IBadgeController() = default;

    // Raised after every SetupBadge and RemoveBadge.
    [[nodiscard]] virtual Platform::Event<>& UpdateBadges() = 0;
    // Adds the badge (once, by identity), then raises UpdateBadges even when it was there.
    virtual void SetupBadge(std::shared_ptr<ITimedBadge> badge) = 0;
    // Removes the badge, then raises UpdateBadges even when it was not there.
    virtual void RemoveBadge(const std::shared_ptr<ITimedBadge>& badge) = 0;
    // The `count` most important badges, soonest ending first: sticky badges are taken before the others,
    // expired ones too (a badge stays until its feature removes it).
    [[nodiscard]] virtual std::vector<std::shared_ptr<ITimedBadge>> GetPrioritizedBadges(int count) const = 0;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
