/*
 * Picks the slot transforms that the badges in use will occupy, from the slot list and the number
 * of badges, and leaves the choice to the base class when the list is too short for the fixed
 * picks.
 */
#include "Quillmoor/UI/Badges/MapViewBadgeContainerPresenter.h"

#include <string>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::UI::Badges {

std::vector<Platform::Engine::Transform*> MapViewBadgeContainerPresenter::GetBadgeSlots(
    const std::vector<Platform::Engine::Transform*>& slots, int usedCount) {
    if (slots.size() < RequiredSlots) {
        if (!reportedTooFewSlots_) {
            reportedTooFewSlots_ = true;
            TWDebug::LogError("The town map's badge container has " + std::to_string(slots.size()) +
                                  " slots; it needs " + std::to_string(RequiredSlots),
                              this);
        }
        return BadgeContainerPresenter::GetBadgeSlots(slots, usedCount);
    }
    switch (usedCount) {
        case 0:
        case 1:
        case 2:
            // For a count of 0 both iterators are equal, so the result is empty.
            return {slots.begin(), slots.begin() + usedCount};
        case 3:
            // The fixed indices go up to 4 and are not checked here; the size test above makes
            // them valid.
            return {slots[0], slots[1], slots[4]};
        case 4:
            return {slots[0], slots[1], slots[3], slots[4]};
        default:
            // The whole list is returned, not its first usedCount entries: five badges and seven
            // slots give seven.
            return slots;
    }
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
