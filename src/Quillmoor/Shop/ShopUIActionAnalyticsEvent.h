/*
 * Carries one action in the shop's interface as three values that are set at construction and then
 * only read through the event interface.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Shop/IShopUIActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Shop {

class ShopUIActionAnalyticsEvent final : public IShopUIActionAnalyticsEvent {
public:
    ShopUIActionAnalyticsEvent(std::string context, Tarnwick::Common::Option<std::string> category,
                               std::string action)
        : context_(std::move(context)), category_(std::move(category)), action_(std::move(action)) {}

    // The getters return references into the event, so a caller that outlives it must copy the
    // value.
    [[nodiscard]] const std::string& Context() const override { return context_; }
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& Category() const override { return category_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }

private:
    std::string context_;
    // Empty when the action belongs to no category.
    Tarnwick::Common::Option<std::string> category_;
    std::string action_;
};

}  // namespace Tarnwick::Quillmoor::Shop
