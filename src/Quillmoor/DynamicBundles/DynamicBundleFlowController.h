/*
 * Declares the controller that links the idle points of the application flow, the badge and the
 * bundle popup. Initialize and Dispose add and remove it as an idle handler, and in between Handle
 * is the automatic way to the popup and the badge click the manual one. Which offers run is left
 * to IDynamicBundleController; the state kept here is the unlock block and the registration flag,
 * while the last show time lives in the save.
 */
#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowIdleHandler.h"
#include "Quillmoor/DynamicBundles/IDynamicBundleFlowController.h"

namespace Tarnwick::Time {
class ITimeController;
}
namespace Tarnwick::UI {
class IUIRootController;
}
namespace Tarnwick::Quillmoor::ApplicationFlow {
class IApplicationFlowController;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopAnalyticsController;
class IShopFlowController;
class ShopAggregate;
}  // namespace Tarnwick::Quillmoor::Shop
namespace Tarnwick::Quillmoor::UIBlock {
class IUIBlockController;
}

namespace Tarnwick::Quillmoor::DynamicBundles {

// Names are enough here, as the header holds these types only through pointers and references;
// calling them needs the full headers in the source file.
class IDynamicBundle;
class IDynamicBundleBadgeController;
class IDynamicBundleController;
class IGlobalDynamicBundleConfig;

// At every idle point: the badge, then the popup when an active bundle is unseen, or when bundles run and
// the popup was not shown for the cooldown. After a tiered bundle starts, only the badge opens it. The
// popup marks its bundles seen, remembers when it showed, sends the product-popup analytics and shows
// the collect screen for a bundle bought in it.
class DynamicBundleFlowController final : public IDynamicBundleFlowController,
                                          public Platform::Di::IInitializable,
                                          public Platform::IDisposable,
                                          public ApplicationFlow::IApplicationFlowIdleHandler,
                                          public std::enable_shared_from_this<DynamicBundleFlowController> {
public:
    using SettingsOption = Tarnwick::Common::Option<std::shared_ptr<const IGlobalDynamicBundleConfig>>;
    using Interfaces =
        Platform::Di::Interfaces<IDynamicBundleFlowController, Platform::Di::IInitializable,
                                 Platform::IDisposable, ApplicationFlow::IApplicationFlowIdleHandler>;
    using Inject = Platform::Di::Inject<
        IDynamicBundleController, Platform::Di::Optional<ApplicationFlow::IApplicationFlowController>,
        Platform::Di::Optional<Tarnwick::UI::IUIRootController>, Time::ITimeController,
        GameSave::IGameSaveController, Platform::Di::Optional<SettingsOption>,
        Platform::Di::Optional<Shop::ShopAggregate>, Platform::Di::Optional<UIBlock::IUIBlockController>,
        Platform::Di::Optional<Shop::IShopFlowController>, IDynamicBundleBadgeController,
        Platform::Di::Optional<Shop::IShopAnalyticsController>,
        Platform::Di::Optional<Platform::Async::CancellationToken>>;

    // Sent with both the open and the close event, so the two can be matched by the same context
    // and category.
    static constexpr const char* AnalyticsContext = "BundleAdvertisementUI";
    static constexpr const char* AnalyticsCategory = "Bundles";

    // Parameters follow the order of the Inject list, so change both together. Entries marked
    // Optional there may arrive as null and are tested before use; the bundle, time and save
    // controllers are used without a test and must be present.
    DynamicBundleFlowController(
        std::shared_ptr<IDynamicBundleController> dynamicBundleController,
        std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController,
        std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController,
        std::shared_ptr<Time::ITimeController> timeController,
        std::shared_ptr<GameSave::IGameSaveController> gameSaveController,
        std::shared_ptr<SettingsOption> globalDynamicBundleConfig,
        std::shared_ptr<Shop::ShopAggregate> shopAggregate,
        std::shared_ptr<UIBlock::IUIBlockController> uiBlockController,
        std::shared_ptr<Shop::IShopFlowController> shopFlowController,
        std::shared_ptr<IDynamicBundleBadgeController> dynamicBundleBadgeController,
        std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController,
        std::shared_ptr<Platform::Async::CancellationToken> contextToken);
    ~DynamicBundleFlowController() override;
    DynamicBundleFlowController(const DynamicBundleFlowController&) = delete;
    DynamicBundleFlowController& operator=(const DynamicBundleFlowController&) = delete;

    void Initialize() override;
    void Dispose() override;
    // Gives back a finished task when there is nothing to show. Otherwise the task lasts until the
    // popup has closed, including a collect screen shown after a purchase.
    [[nodiscard]] Platform::Async::Task<> Handle(Platform::Async::CancellationToken ct) override;

    void HandleNewBundleUnlockedSignal(const Bundle::NewBundleUnlockedSignal& signal) override;
    // Tests neither the unlock block nor the cooldown, so a direct call opens the popup whenever
    // bundles run and a UI root exists. The object must be owned by a shared_ptr.
    [[nodiscard]] Platform::Async::Task<> ShowDynamicBundles(Platform::Async::CancellationToken ct) override;
    void UpdateBadge() override;

    [[nodiscard]] bool IsBlockedByRecentBundleUnlock() const { return isBlockedByRecentBundleUnlock_; }

private:
    // Compares the current time with the show time that ShowDynamicBundles stores in the save.
    [[nodiscard]] bool WasPopupShownRecently() const;
    void SendProductAction(const IDynamicBundle& bundle, bool open) const;
    // Static, with the owner as a by-value parameter, because a member coroutine would hold just a
    // raw this and could outlive the object.
    static Platform::Async::Task<> RunShow(std::shared_ptr<DynamicBundleFlowController> self,
                                           Platform::Async::CancellationToken ct);

    std::shared_ptr<IDynamicBundleController> dynamicBundleController_;
    std::shared_ptr<ApplicationFlow::IApplicationFlowController> applicationFlowController_;
    std::shared_ptr<Tarnwick::UI::IUIRootController> uiRootController_;
    std::shared_ptr<Time::ITimeController> timeController_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
    // Null when the settings are missing. In this class that only removes the cooldown; it does
    // not keep the popup shut.
    std::shared_ptr<const IGlobalDynamicBundleConfig> globalDynamicBundleConfig_;
    // Null means no shop unit is found, so product events are replaced by a logged warning.
    std::shared_ptr<Shop::ShopAggregate> shopAggregate_;
    // Not called here, only passed on to the popup's handle.
    std::shared_ptr<UIBlock::IUIBlockController> uiBlockController_;
    // Without it a bought bundle gets no collect screen, and the flow goes straight on to wait for
    // the popup to close.
    std::shared_ptr<Shop::IShopFlowController> shopFlowController_;
    std::shared_ptr<IDynamicBundleBadgeController> dynamicBundleBadgeController_;
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController_;
    // Goes from false to true and is not set back by any method here, so it lasts as long as the
    // controller. Handle obeys it and ShowDynamicBundles does not, which is why the badge still
    // works.
    bool isBlockedByRecentBundleUnlock_ = false;
    // The badge's click runs the popup on the game context's token, so it ends with the context.
    Platform::Async::CancellationToken contextToken_;
    // True only after a real registration: it stays false when there is no application flow
    // controller, and Dispose then does nothing.
    bool registeredIdleHandler_ = false;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
