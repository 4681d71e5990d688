/*
 * Keeps at most one bundles badge on screen. ShowBadge works out a deadline from the active
 * bundles and registers the badge; HideBadge unregisters it, after which ShowBadge can build a new
 * one with a new deadline.
 */
#include "Quillmoor/DynamicBundles/DynamicBundleBadgeController.h"

#include <utility>

#include "Quillmoor/DynamicBundles/IDynamicBundle.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleController.h"
#include "Quillmoor/UI/Badges/IBadgeController.h"
#include "Quillmoor/UI/Badges/ResourcesBadgeLoader.h"
#include "Quillmoor/UI/Badges/TimedBadge.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

DynamicBundleBadgeController::DynamicBundleBadgeController(
    std::shared_ptr<IDynamicBundleController> dynamicBundleController,
    std::shared_ptr<Time::ITimeController> timeController,
    std::shared_ptr<UI::Badges::IBadgeController> badgeController,
    std::shared_ptr<Platform::Async::CancellationToken> cancellationToken)
    : dynamicBundleController_(std::move(dynamicBundleController)),
      timeController_(std::move(timeController)),
      badgeController_(std::move(badgeController)),
      cancellationToken_(cancellationToken ? *cancellationToken : Platform::Async::CancellationToken()) {}

void DynamicBundleBadgeController::ShowBadge(std::function<void()> onClick) {
    // While a badge is up, a further call is ignored together with its onClick, so the first
    // callback stays in force.
    if (activeBadge_ || !badgeController_) {
        return;
    }
    std::optional<Platform::DateTime> latest;
    if (dynamicBundleController_) {
        for (const auto& bundle : dynamicBundleController_->GetActiveBundles()) {
            bundle->Model().EndTime().MatchSome([&](const Platform::DateTime& end) {
                // Ends of 10:00, 12:00 and 11:00 give 12:00; a bundle without an end does not take
                // part.
                if (!latest || *latest < end) {
                    latest = end;
                }
            });
        }
    }
    activeBadge_ = std::make_shared<UI::Badges::TimedBadge>(
        latest.value_or(Platform::DateTime::MaxValue()), false,
        std::make_shared<UI::Badges::ResourcesBadgeLoader>(std::string(BadgeTemplate)), std::move(onClick));
    badgeController_->SetupBadge(activeBadge_);
}

void DynamicBundleBadgeController::HideBadge() {
    if (!activeBadge_) {
        return;
    }
    // The field is emptied before the removal, so a call that comes back here meanwhile finds no
    // badge and cannot remove it twice.
    const std::shared_ptr<UI::Badges::ITimedBadge> badge = std::exchange(activeBadge_, nullptr);
    if (badgeController_) {
        badgeController_->RemoveBadge(badge);
    }
}

}  // namespace Tarnwick::Quillmoor::DynamicBundles
