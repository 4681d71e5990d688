/*
 * Carries the four texts of one product-related analytics event from the constructor to getters
 * that return references into the object, so those references end with the event.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Shop/IProductUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Shop {

class ProductUIActionAnalyticsEvent final : public IProductUIActionAnalyticsEvent {
public:
    // All four parameters are strings, so a swapped pair still compiles; keep the order shown.
    // They are taken by value and moved into the fields.
    ProductUIActionAnalyticsEvent(std::string context, std::string category, std::string action,
                                  std::string productId)
        : context_(std::move(context)),
          category_(std::move(category)),
          action_(std::move(action)),
          productId_(std::move(productId)) {}

    [[nodiscard]] const std::string& Context() const override { return context_; }
    [[nodiscard]] const std::string& Category() const override { return category_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }
    [[nodiscard]] const std::string& ProductId() const override { return productId_; }

private:
    std::string context_;
    std::string category_;
    std::string action_;
    std::string productId_;
};

}  // namespace Tarnwick::Quillmoor::Shop
