/*
 * Carries the four values of one bubble action as an immutable event, readable through the
 * IBubbleActionAnalyticsEvent interface.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Board/IBubbleActionAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Board {

class BubbleActionAnalyticsEvent final : public IBubbleActionAnalyticsEvent {
public:
    // Arguments are taken by value and moved into the fields, so the event owns its strings and
    // can outlive the item data they came from.
    BubbleActionAnalyticsEvent(std::string category, std::string action, std::string productId,
                               Tarnwick::Common::Option<std::string> source)
        : category_(std::move(category)),
          action_(std::move(action)),
          productId_(std::move(productId)),
          source_(std::move(source)) {}

    // The getters return references into this event, so they are valid only while it is alive.
    [[nodiscard]] const std::string& Category() const override { return category_; }
    [[nodiscard]] const std::string& Action() const override { return action_; }
    [[nodiscard]] const std::string& ProductID() const override { return productId_; }
    [[nodiscard]] const Tarnwick::Common::Option<std::string>& Source() const override { return source_; }

private:
    std::string category_;
    std::string action_;
    std::string productId_;
    Tarnwick::Common::Option<std::string> source_;
};

}  // namespace Tarnwick::Quillmoor::Board
