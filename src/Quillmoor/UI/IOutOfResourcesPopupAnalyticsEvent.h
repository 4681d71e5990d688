/*
 * Gives analytics a read-only view of one offer event, so a sender needs to know nothing of the
 * class behind it. The strings and options come back by reference, so a caller keeps the event
 * alive while it uses them.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::UI {

// What an out-of-energy or out-of-coins offer showed and what the player did with it.
class IOutOfResourcesPopupAnalyticsEvent {
public:
    virtual ~IOutOfResourcesPopupAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& Category() const = 0;
    [[nodiscard]] virtual const std::string& Context() const = 0;
    // None for an event type without an action.
    [[nodiscard]] virtual const Tarnwick::Common::Option<std::string>& Action() const = 0;
    // An Option like the action: an event can go without a target, and readers check for a value
    // before they use it.
    [[nodiscard]] virtual const Tarnwick::Common::Option<std::string>& Target() const = 0;
    [[nodiscard]] virtual bool IsAdAvailable() const = 0;
    [[nodiscard]] virtual bool IsProductAvailable() const = 0;
    [[nodiscard]] virtual const std::string& ProductID() const = 0;
    [[nodiscard]] virtual const std::string& ProductCurrencyType() const = 0;
    [[nodiscard]] virtual float ProductCost() const = 0;
    [[nodiscard]] virtual int32_t AmountFromProduct() const = 0;
    [[nodiscard]] virtual int32_t AmountFromAd() const = 0;

protected:
    // Protected, so that copying through the interface, which would slice the event, doesn't
    // compile.
    IOutOfResourcesPopupAnalyticsEvent() = default;
    IOutOfResourcesPopupAnalyticsEvent(const IOutOfResourcesPopupAnalyticsEvent&) = default;
    IOutOfResourcesPopupAnalyticsEvent& operator=(const IOutOfResourcesPopupAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::UI
