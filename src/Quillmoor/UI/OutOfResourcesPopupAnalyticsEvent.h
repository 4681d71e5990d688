/*
 * Holds the values of one popup analytics event as an immutable record. The constructor moves the
 * strings into private members, and the accessors read them back through the interface. No method
 * changes a field afterwards, so one instance can be shared through pointers to const.
 */
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "Quillmoor/UI/IOutOfResourcesPopupAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::UI {

class OutOfResourcesPopupAnalyticsEvent final : public IOutOfResourcesPopupAnalyticsEvent {
public:
    using Text = Tarnwick::Common::Option<std::string>;

    // Argument order needs care, because neighbours share a type: category and context, the two
    // flags, and the two amounts each compile when swapped. Nothing is validated here; empty
    // strings and zero amounts are stored as given.
    OutOfResourcesPopupAnalyticsEvent(std::string category, std::string context, Text action, Text target,
                                      bool isAdAvailable, bool isProductAvailable, std::string productId,
                                      std::string productCurrencyType, float productCost,
                                      int32_t amountFromProduct, int32_t amountFromAd)
        : category_(std::move(category)),
          context_(std::move(context)),
          action_(std::move(action)),
          target_(std::move(target)),
          isAdAvailable_(isAdAvailable),
          isProductAvailable_(isProductAvailable),
          productId_(std::move(productId)),
          productCurrencyType_(std::move(productCurrencyType)),
          productCost_(productCost),
          amountFromProduct_(amountFromProduct),
          amountFromAd_(amountFromAd) {}

    // The accessors that return references point into this object, so a caller that outlives the
    // event has to copy the value.
    [[nodiscard]] const std::string& Category() const override { return category_; }
    [[nodiscard]] const std::string& Context() const override { return context_; }
    [[nodiscard]] const Text& Action() const override { return action_; }
    [[nodiscard]] const Text& Target() const override { return target_; }
    [[nodiscard]] bool IsAdAvailable() const override { return isAdAvailable_; }
    [[nodiscard]] bool IsProductAvailable() const override { return isProductAvailable_; }
    [[nodiscard]] const std::string& ProductID() const override { return productId_; }
    [[nodiscard]] const std::string& ProductCurrencyType() const override { return productCurrencyType_; }
    [[nodiscard]] float ProductCost() const override { return productCost_; }
    [[nodiscard]] int32_t AmountFromProduct() const override { return amountFromProduct_; }
    [[nodiscard]] int32_t AmountFromAd() const override { return amountFromAd_; }

private:
    std::string category_;
    std::string context_;
    // Action and target are optional separately: an open event, for example, has an action but no
    // target.
    Text action_;
    Text target_;
    bool isAdAvailable_;
    bool isProductAvailable_;
    std::string productId_;
    std::string productCurrencyType_;
    float productCost_;
    int32_t amountFromProduct_;
    int32_t amountFromAd_;
};

}  // namespace Tarnwick::Quillmoor::UI
