/*
 * Turns shop screen, product and purchase steps into event objects and passes each one to the
 * analytics dispatcher. Each public method fixes the action word of its event; the screen and
 * product ones send directly, while the three purchase ones meet in SendPurchase. Beyond the
 * dispatcher pointer the controller keeps no state, so calls need no particular order and a
 * "success" is not checked against an earlier "start".
 */
#include "Quillmoor/Shop/ShopAnalyticsController.h"

#include <stdexcept>

#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/Shop/ProductUIActionAnalyticsEvent.h"
#include "Quillmoor/Shop/PurchaseActionAnalyticsEvent.h"
#include "Quillmoor/Shop/ShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Shop {

ShopAnalyticsController::ShopAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analytics)
    : analytics_(std::move(analytics)) {
    // Tests the member and not the parameter, which has been moved from by now. Failing here lets
    // every send method use analytics_ without a null check.
    if (!analytics_) {
        throw std::invalid_argument("ShopAnalyticsController needs the analytics dispatcher");
    }
}

void ShopAnalyticsController::SendOpenShopUIAction(const std::string& context, const Text& category) {
    // The template argument names the interface as the signal type, although the object built is
    // the concrete event. Leaving it to deduction could send the signal under another type.
    analytics_->HandleSignal<IShopUIActionAnalyticsEvent>(
        std::make_shared<const ShopUIActionAnalyticsEvent>(context, category, UI_ACTION_OPEN));
}

void ShopAnalyticsController::SendCloseShopUIAction(const std::string& context, const Text& category) {
    analytics_->HandleSignal<IShopUIActionAnalyticsEvent>(
        std::make_shared<const ShopUIActionAnalyticsEvent>(context, category, UI_ACTION_CLOSE));
}

void ShopAnalyticsController::SendOpenProductUIAction(const std::string& context,
                                                      const std::string& productId,
                                                      const std::string& category) {
    // The event takes productId last, while this method takes it second. Both are std::string
    // here, so take care with the order when editing.
    analytics_->HandleSignal<IProductUIActionAnalyticsEvent>(
        std::make_shared<const ProductUIActionAnalyticsEvent>(context, category, UI_ACTION_OPEN, productId));
}

void ShopAnalyticsController::SendCloseProductUIAction(const std::string& context,
                                                       const std::string& productId,
                                                       const std::string& category) {
    analytics_->HandleSignal<IProductUIActionAnalyticsEvent>(
        std::make_shared<const ProductUIActionAnalyticsEvent>(context, category, UI_ACTION_CLOSE, productId));
}

void ShopAnalyticsController::SendStartPurchaseAction(const std::string& context,
                                                      const std::string& productId,
                                                      const std::string& productValue) {
    // Start and success pass an empty-initialised Text as the reason; only the fail step brings
    // one from its caller.
    SendPurchase(context, productId, productValue, "start", {});
}

void ShopAnalyticsController::SendSuccessPurchaseAction(const std::string& context,
                                                        const std::string& productId,
                                                        const std::string& productValue) {
    SendPurchase(context, productId, productValue, "success", {});
}

void ShopAnalyticsController::SendFailPurchaseAction(const std::string& context, const std::string& productId,
                                                     const std::string& productValue,
                                                     const Text& failReason) {
    SendPurchase(context, productId, productValue, "fail", failReason);
}

// The single place where purchase events are built, so a new field or step has to pass through
// here to keep the three outcomes alike.
void ShopAnalyticsController::SendPurchase(const std::string& context, const std::string& productId,
                                           const std::string& productValue, const char* action,
                                           const Text& failReason) {
    analytics_->HandleSignal<IPurchaseActionAnalyticsEvent>(
        std::make_shared<const PurchaseActionAnalyticsEvent>(context, productId, productValue, action,
                                                             failReason));
}

}  // namespace Tarnwick::Quillmoor::Shop
