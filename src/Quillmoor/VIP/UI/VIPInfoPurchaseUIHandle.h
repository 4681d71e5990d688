/*
 * Gives the purchase screen its services and relays buy taps to outside listeners through an event
 * it owns. Its result is handled by value, unlike the pointer results of the other popups here, so
 * the result's header is included rather than forward declared.
 */
#pragma once

#include <memory>
#include <utility>

#include "Platform/Core/Event.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"
#include "Quillmoor/VIP/UI/VIPInfoPurchaseUIResult.h"

namespace Tarnwick::Time {
class ITimeProvider;
}
namespace Tarnwick::Quillmoor::Shop {
class ShopAggregate;
class ShopDataVariables;
}  // namespace Tarnwick::Quillmoor::Shop

namespace Tarnwick::Quillmoor::VIP {

class IVIPController;

// The purchase screen's services and the unit it sells; each buy tap is announced before the purchase.
class VIPInfoPurchaseUIHandle final : public Tarnwick::UI::UIHandleWithResultBase<VIPInfoPurchaseUIResult> {
public:
    VIPInfoPurchaseUIHandle(std::shared_ptr<IVIPController> vipController,
                            std::shared_ptr<const Time::ITimeProvider> timeProvider,
                            std::shared_ptr<Shop::ShopAggregate> shopAggregate,
                            std::shared_ptr<Shop::ShopDataVariables> shopDataVariables)
        : VIPController(std::move(vipController)),
          TimeProvider(std::move(timeProvider)),
          ShopAggregate(std::move(shopAggregate)),
          ShopDataVariables(std::move(shopDataVariables)) {}

    // Returned by reference, so listeners subscribe to the handle's own event; the reference is
    // valid only while the handle exists.
    [[nodiscard]] Platform::Event<>& PurchaseAttempted() { return purchaseAttempted_; }
    // Carries no data: listeners learn that a tap happened, not whether the purchase succeeded.
    void NotifyPurchaseAttempted() { purchaseAttempted_.Invoke(); }

    const std::shared_ptr<IVIPController> VIPController;
    // Shared as const, so the screen can read the time through it but not call anything that
    // changes the provider.
    const std::shared_ptr<const Time::ITimeProvider> TimeProvider;
    const std::shared_ptr<Shop::ShopAggregate> ShopAggregate;
    const std::shared_ptr<Shop::ShopDataVariables> ShopDataVariables;

private:
    Platform::Event<> purchaseAttempted_;
};

}  // namespace Tarnwick::Quillmoor::VIP
