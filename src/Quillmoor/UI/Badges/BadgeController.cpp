/*
 * Keeps the registered badges in order of setup and picks the leading ones on request. Adding and
 * removing change the list first and raise the event afterwards, so a listener that asks for
 * badges at once sees the new state.
 */
#include "Quillmoor/UI/Badges/BadgeController.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::UI::Badges {

namespace {

void SortByExpiration(std::vector<std::shared_ptr<ITimedBadge>>& badges) {
    std::stable_sort(badges.begin(), badges.end(),
                     [](const auto& a, const auto& b) { return a->Expiration() < b->Expiration(); });
}

}  // namespace

void BadgeController::SetupBadge(std::shared_ptr<ITimedBadge> badge) {
    if (!badge) {
        throw std::invalid_argument("BadgeController::SetupBadge: no badge");
    }
    // A badge already present keeps its place in the order.
    if (std::find(badges_.begin(), badges_.end(), badge) == badges_.end()) {
        badges_.push_back(std::move(badge));
    }
    updateBadges_.Invoke();
}

void BadgeController::RemoveBadge(const std::shared_ptr<ITimedBadge>& badge) {
    std::erase(badges_, badge);
    updateBadges_.Invoke();
}

std::vector<std::shared_ptr<ITimedBadge>> BadgeController::GetPrioritizedBadges(int count) const {
    if (count <= 0) {
        return {};
    }
    std::vector<std::shared_ptr<ITimedBadge>> sticky;
    std::vector<std::shared_ptr<ITimedBadge>> others;
    for (const auto& badge : badges_) {
        (badge->IsSticky() ? sticky : others).push_back(badge);
    }
    SortByExpiration(sticky);
    SortByExpiration(others);
    sticky.insert(sticky.end(), others.begin(), others.end());
    // Cutting before the last sort lets sticky badges win places without winning the front. With a
    // sticky badge ending at 50, others at 10 and 20, and count 2, the cut keeps 50 and 10, and
    // the sort returns 10, 50.
    if (sticky.size() > static_cast<std::size_t>(count)) {
        sticky.resize(static_cast<std::size_t>(count));
    }
    // Stable: on a tie a sticky badge stays before a plain one.
    SortByExpiration(sticky);
    return sticky;
}

}  // namespace Tarnwick::Quillmoor::UI::Badges
