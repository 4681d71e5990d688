/*
 * Declares the shop's analytics sender, which is bound as IShopAnalyticsController and receives
 * the dispatcher through its constructor. The public methods cover opening, closing and the
 * purchase steps, with the purchase ones sharing one private helper.
 */
#pragma once

#include <memory>

#include "Platform/Di/Inject.h"
#include "Platform/Di/Interfaces.h"
#include "Quillmoor/Shop/IShopAnalyticsController.h"

namespace Tarnwick::Quillmoor::Analytics {
// Naming the type is enough for a shared_ptr member; the source file includes the full definition,
// which it needs to call the dispatcher.
class IAnalyticsController;
}

namespace Tarnwick::Quillmoor::Shop {

class ShopAnalyticsController final : public IShopAnalyticsController {
public:
    using Inject = Platform::Di::Inject<Analytics::IAnalyticsController>;
    using Interfaces = Platform::Di::Interfaces<IShopAnalyticsController>;

    // Action words of the screen and product events. Purchase steps use words of their own:
    // "start", "success" and "fail".
    static constexpr const char* UI_ACTION_OPEN = "open";
    static constexpr const char* UI_ACTION_CLOSE = "close";

    // Throws std::invalid_argument on a null dispatcher.
    explicit ShopAnalyticsController(std::shared_ptr<Analytics::IAnalyticsController> analytics);

    void SendOpenShopUIAction(const std::string& context, const Text& category) override;
    void SendCloseShopUIAction(const std::string& context, const Text& category) override;
    void SendOpenProductUIAction(const std::string& context, const std::string& productId,
                                 const std::string& category) override;
    void SendCloseProductUIAction(const std::string& context, const std::string& productId,
                                  const std::string& category) override;
    void SendStartPurchaseAction(const std::string& context, const std::string& productId,
                                 const std::string& productValue) override;
    void SendSuccessPurchaseAction(const std::string& context, const std::string& productId,
                                   const std::string& productValue) override;
    void SendFailPurchaseAction(const std::string& context, const std::string& productId,
                                const std::string& productValue, const Text& failReason) override;

private:
    // Expects action to be one of the purchase words; it is passed on unchecked.
    void SendPurchase(const std::string& context, const std::string& productId,
                      const std::string& productValue, const char* action, const Text& failReason);

    // Not null once the constructor has returned, and not reassigned by the methods.
    std::shared_ptr<Analytics::IAnalyticsController> analytics_;
};

}  // namespace Tarnwick::Quillmoor::Shop
