/*
 * Carries an event name and an item id as one immutable analytics event; the class stores both
 * texts and the interface exposes them read-only.
 */
#pragma once

#include <string>
#include <utility>

namespace Tarnwick::Quillmoor::Items {

// An item put into ("pack") or taken out of ("unpack") the backpack.
class IBackPackActionAnalyticsEvent {
public:
    virtual ~IBackPackActionAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& EventName() const = 0;
    [[nodiscard]] virtual const std::string& ItemId() const = 0;
};

class BackPackActionAnalyticsEvent final : public IBackPackActionAnalyticsEvent {
public:
    // Takes both texts by value and moves them in, so the event does not depend on the caller's
    // strings.
    BackPackActionAnalyticsEvent(std::string eventName, std::string itemId)
        : eventName_(std::move(eventName)), itemId_(std::move(itemId)) {}

    // The reference points into this event and is valid only while the event lives.
    [[nodiscard]] const std::string& EventName() const override { return eventName_; }
    [[nodiscard]] const std::string& ItemId() const override { return itemId_; }

private:
    std::string eventName_;
    std::string itemId_;
};

}  // namespace Tarnwick::Quillmoor::Items
