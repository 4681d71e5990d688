/*
 * Declares a listener that owns its subscriptions and hands its last reported status to whoever
 * asks. It has to be owned by a shared_ptr before Initialize runs, since its callbacks reach it
 * through a weak pointer. Initialize, Dispose and the stored status are all that other code needs;
 * the two handlers run from the subscriptions.
 */
#pragma once

#include <memory>

#include "Common/Option/Option.h"
#include "Platform/Core/CompositeDisposable.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/Di/IInitializable.h"
#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"

namespace Tarnwick::Quillmoor::Analytics {
// Forward declarations are enough here and below, because this header uses these types just
// through shared pointers and references.
class IAnalyticsController;
}
namespace Tarnwick::Quillmoor::Analytics::Google {
class IGoogleAnalyticsController;
}
namespace Tarnwick::Quillmoor::Shop {
class IShopAnalyticsController;
}

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;
class IVIPFlowController;
class VIPPopupActionEventArgs;

// Reports the pass: the user property "vip_status" on every change of the pass, each purchase-screen
// action as "vip_ui_action", and its opening and closing as the shop's product-screen events. Only listens.
class VIPAnalyticsController final : public Platform::Di::IInitializable,
                                     public Platform::IDisposable,
                                     public std::enable_shared_from_this<VIPAnalyticsController> {
public:
    using Interfaces = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::IDisposable>;
    using Inject =
        Platform::Di::Inject<Analytics::Google::IGoogleAnalyticsController, Shop::IShopAnalyticsController,
                             IVIPController, IVIPFlowController, Analytics::IAnalyticsController>;

    // The property name under which HandleStatus reports "True" or "False".
    static constexpr const char* StatusProperty = "vip_status";
    // Sent together with Category in both the open and the close event, so the two can be matched.
    static constexpr const char* ProductId = "vip_pass";
    static constexpr const char* Category = "VIP Pass";

    VIPAnalyticsController(
        std::shared_ptr<Analytics::Google::IGoogleAnalyticsController> googleAnalyticsController,
        std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController,
        std::shared_ptr<IVIPController> vipController, std::shared_ptr<IVIPFlowController> vipFlowController,
        std::shared_ptr<Analytics::IAnalyticsController> analyticsController);
    ~VIPAnalyticsController() override;
    // Not copyable, because the subscriptions are tied to this one object.
    VIPAnalyticsController(const VIPAnalyticsController&) = delete;
    VIPAnalyticsController& operator=(const VIPAnalyticsController&) = delete;

    // Call it once: each call adds another pair of subscriptions, and every event would then be
    // reported twice.
    void Initialize() override;
    void Dispose() override;

    // The last "vip_status" this controller set, none before the first.
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& LastStatus() const { return lastStatus_; }

private:
    void HandleStatus(bool isActive);
    void HandleUIAction(const VIPPopupActionEventArgs& args);

    // Holds the status and the action subscription from Initialize until Dispose.
    Platform::CompositeDisposable disposables;
    // This, the shop controller and the analytics controller may be null; the handlers test them
    // before use.
    std::shared_ptr<Analytics::Google::IGoogleAnalyticsController> googleAnalyticsController;
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController;
    // Must not be null, and neither must the flow controller, since Initialize subscribes to both
    // without a test.
    std::shared_ptr<IVIPController> vipController;
    std::shared_ptr<IVIPFlowController> vipFlowController;
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController;
    // Empty until the first status arrives, which tells "not reported yet" from "False".
    Tarnwick::Common::Option<std::string> lastStatus_;
};

}  // namespace Tarnwick::Quillmoor::VIP
