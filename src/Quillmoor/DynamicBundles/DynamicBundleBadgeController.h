#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleBadgeController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::Quillmoor::UI::Badges {
class IBadgeController;
class TimedBadge;
}  // namespace Tarnwick::Quillmoor::UI::Badges

namespace Tarnwick::Quillmoor::DynamicBundles {

class IDynamicBundleController;

// One timed badge while dynamic bundles are on offer, counting to the latest end among them (never
// expiring when none has an end). It keeps its deadline until it is hidden.
class DynamicBundleBadgeController final : public IDynamicBundleBadgeController {
public:
    static constexpr std::string_view BadgeTemplate = "DynamicBundles/DynamicBundlesBadge";

    using Interfaces = Platform::Di::Interfaces<IDynamicBundleBadgeController>;
    using Inject = Platform::Di::Inject<Platform::Di::Optional<IDynamicBundleController>,
                                        Platform::Di::Optional<Time::ITimeController>,
                                        Platform::Di::Optional<UI::Badges::IBadgeController>,
                                        Platform::Di::Optional<Platform::Async::CancellationToken>>;

    DynamicBundleBadgeController(std::shared_ptr<IDynamicBundleController> dynamicBundleController,
                                 std::shared_ptr<Time::ITimeController> timeController,
                                 std::shared_ptr<UI::Badges::IBadgeController> badgeController,
                                 std::shared_ptr<Platform::Async::CancellationToken> cancellationToken);

    void ShowBadge(std::function<void()> onClick) override;
    void HideBadge() override;

    // The badge up now; null when none.
    [[nodiscard]] const std::shared_ptr<UI::Badges::TimedBadge>& ActiveBadge() const { return activeBadge_; }

private:
    std::shared_ptr<IDynamicBundleController> dynamicBundleController_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<UI::Badges::IBadgeController> badgeController_;
    Platform::Async::CancellationToken cancellationToken_;
    std::shared_ptr<UI::Badges::TimedBadge> activeBadge_;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
