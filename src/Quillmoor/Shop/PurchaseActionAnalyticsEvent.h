/*
 * Carries the details of one purchase analytics event, including an optional reason for failure,
 * from the constructor to getters that return references into the object, so those references end
 * with the event.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Shop/IPurchaseActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Shop {

class PurchaseActionAnalyticsEvent final : public IPurchaseActionAnalyticsEvent {
public:
    // The product id comes second and the action fourth, unlike in ProductUIActionAnalyticsEvent;
    // mixing up two of the strings still compiles.
    PurchaseActionAnalyticsEvent(std::string context, std::string productId, std::string productValue,
                                 std::string action, Tarnwick::Common::Option<std::string> failReason)
        : context_(std::move(context)),
          productId_(std::move(productId)),
          productValue_(std::move(productValue)),
          action_(std::move(action)),
          failReason_(std::move(failReason)) {}

    [[nodiscard]] const std::string& Context() const override { return context_; }
    [[nodiscard]] const std::string& ProductID() const override { return productId_; }
    [[nodiscard]] const std::string& ProductValue() const override { return productValue_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& FailReason() const override {
        return failReason_;
    }

private:
    std::string context_;
    std::string productId_;
    std::string productValue_;
    std::string action_;
    // None means that no reason was given, which a reader can tell apart from an empty text.
    Tarnwick::Common::Option<std::string> failReason_;
};

}  // namespace Tarnwick::Quillmoor::Shop
