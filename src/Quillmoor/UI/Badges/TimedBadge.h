/*
 * Holds a badge's values, fixed at construction, and hands them out through the getters; there is
 * no way to change them later.
 */
#pragma once

#include <functional>
#include <memory>

#include "Quillmoor/UI/Badges/ITimedBadge.h"

namespace Tarnwick::Quillmoor::UI::Badges {

// The plain badge record. Not copyable: a copy would be another badge.
class TimedBadge final : public ITimedBadge {
public:
    // An empty action becomes none.
    TimedBadge(Platform::DateTime expiration, bool isSticky, std::shared_ptr<IBadgeLoader> badgeLoader,
               std::function<void()> badgeClicked);
    // Deleting the copy operations also suppresses the implicit moves, so a badge keeps one
    // address for its whole life and is passed around by pointer or reference.
    TimedBadge(const TimedBadge&) = delete;
    TimedBadge& operator=(const TimedBadge&) = delete;

    [[nodiscard]] Platform::DateTime Expiration() const override { return expiration_; }
    [[nodiscard]] bool IsSticky() const override { return isSticky_; }
    // Hands out a further owner of the same loader, so the loader can outlive the badge; null if
    // the badge was built with null.
    [[nodiscard]] std::shared_ptr<IBadgeLoader> BadgeLoader() const override { return badgeLoader_; }
    [[nodiscard]] Tarnwick::Common::Option<std::function<void()>> BadgeClicked() const override {
        return badgeClicked_;
    }

private:
    Platform::DateTime expiration_;
    bool isSticky_;
    std::shared_ptr<IBadgeLoader> badgeLoader_;
    Tarnwick::Common::Option<std::function<void()>> badgeClicked_;
};

}  // namespace Tarnwick::Quillmoor::UI::Badges
