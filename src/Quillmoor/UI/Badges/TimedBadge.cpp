/*
 * Stores the constructor's values and keeps a click action only when there is one to call.
 */
#include "Quillmoor/UI/Badges/TimedBadge.h"

#include <utility>

namespace Tarnwick::Quillmoor::UI::Badges {

TimedBadge::TimedBadge(Platform::DateTime expiration, bool isSticky,
                       std::shared_ptr<IBadgeLoader> badgeLoader, std::function<void()> badgeClicked)
    : expiration_(expiration), isSticky_(isSticky), badgeLoader_(std::move(badgeLoader)) {
    // An empty std::function tests false, and calling one would throw, so badgeClicked_ stays none
    // for it.
    if (badgeClicked) {
        badgeClicked_ = std::move(badgeClicked);
    }
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
