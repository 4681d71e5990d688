/*
 * Turns two streams into analytics calls: the pass's active flag becomes a user property, and
 * purchase-screen actions become a signal plus, for some, a shop event. Initialize opens both
 * subscriptions and Dispose closes them. The handlers just forward what they get and remember the
 * last status.
 */
#include "Quillmoor/VIP/VIPAnalyticsController.h"

#include <string>
#include <utility>

#include "Quillmoor/Analytics/Google/IGoogleAnalyticsController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"
#include "Quillmoor/VIP/IVIPController.h"
#include "Quillmoor/VIP/IVIPFlowController.h"
#include "Quillmoor/VIP/IVIPPopupUIActionAnalyticsEvent.h"
#include "Quillmoor/VIP/VIPPopupActionEventArgs.h"
#include "Quillmoor/VIP/VIPPopupUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::VIP {

// Only stores its collaborators. Subscribing waits for Initialize because weak_from_this gives a
// usable pointer only once a shared_ptr owns the object.
VIPAnalyticsController::VIPAnalyticsController(
    std::shared_ptr<Analytics::Google::IGoogleAnalyticsController> googleAnalyticsController_,
    std::shared_ptr<Shop::IShopAnalyticsController> shopAnalyticsController_,
    std::shared_ptr<IVIPController> vipController_, std::shared_ptr<IVIPFlowController> vipFlowController_,
    std::shared_ptr<Analytics::IAnalyticsController> analyticsController_)
    : googleAnalyticsController(std::move(googleAnalyticsController_)),
      shopAnalyticsController(std::move(shopAnalyticsController_)),
      vipController(std::move(vipController_)),
      vipFlowController(std::move(vipFlowController_)),
      analyticsController(std::move(analyticsController_)) {}

VIPAnalyticsController::~VIPAnalyticsController() = default;

void VIPAnalyticsController::Initialize() {
    // The callbacks hold a weak pointer, so the subscriptions don't keep the controller alive and
    // do nothing after it is gone.
    const std::weak_ptr<VIPAnalyticsController> weak = weak_from_this();
    disposables.Add(vipController->IsVIPPassActive().Subscribe([weak](const bool& active) {
        if (const auto self = weak.lock()) {
            self->HandleStatus(active);
        }
    }));
    disposables.Add(
        vipFlowController->UIActionHappened().Subscribe([weak](const VIPPopupActionEventArgs& args) {
            if (const auto self = weak.lock()) {
                self->HandleUIAction(args);
            }
        }));
}

void VIPAnalyticsController::Dispose() {
    disposables.Dispose();
}

void VIPAnalyticsController::HandleStatus(bool isActive) {
    const std::string status = isActive ? "True" : "False";
    // Stored before the null check, so LastStatus has the value even when there is no Google
    // controller to receive it.
    lastStatus_ = status;
    if (googleAnalyticsController) {
        googleAnalyticsController->SetUserProperty(StatusProperty,
                                                   Tarnwick::Common::Option<std::string>(status));
    }
}

// Every action goes out as a signal first. A missing shop controller skips the shop events and
// leaves that signal untouched.
void VIPAnalyticsController::HandleUIAction(const VIPPopupActionEventArgs& args) {
    if (analyticsController) {
        analyticsController->HandleSignal<IVIPPopupUIActionAnalyticsEvent>(
            std::make_shared<const VIPPopupUIActionAnalyticsEvent>(args));
    }
    if (!shopAnalyticsController) {
        return;
    }
    // Only the exact names "open" and "close" have a shop event; any other action ends with the
    // signal above.
    if (args.Action() == "open") {
        shopAnalyticsController->SendOpenProductUIAction(args.Context(), ProductId, Category);
    } else if (args.Action() == "close") {
        shopAnalyticsController->SendCloseProductUIAction(args.Context(), ProductId, Category);
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
