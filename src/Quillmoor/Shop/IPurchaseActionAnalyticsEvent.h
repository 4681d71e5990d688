/*
 * Gives analytics code one read-only shape for each stage of a purchase, with Action telling the
 * stages apart.
 */
#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Shop {

// A purchase started, succeeded or failed.
class IPurchaseActionAnalyticsEvent {
public:
    virtual ~IPurchaseActionAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& Context() const = 0;
    // The strings come back as references into the event, so they are valid only while it lives.
    [[nodiscard]] virtual const std::string& ProductID() const = 0;
    [[nodiscard]] virtual const std::string& ProductValue() const = 0;
    [[nodiscard]] virtual const std::string& Action() const = 0;
    // Only a failure has one.
    [[nodiscard]] virtual const Tarnwick::Common::Option<std::string>& FailReason() const = 0;

protected:
    // Protected copying keeps callers from slicing an event through this interface.
    IPurchaseActionAnalyticsEvent() = default;
    IPurchaseActionAnalyticsEvent(const IPurchaseActionAnalyticsEvent&) = default;
    IPurchaseActionAnalyticsEvent& operator=(const IPurchaseActionAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Shop
