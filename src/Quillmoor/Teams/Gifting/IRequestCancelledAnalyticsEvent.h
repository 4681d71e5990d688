#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestIdentifier.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The player cancelled their request, as they last saw it.
class IRequestCancelledAnalyticsEvent {
public:
    virtual ~IRequestCancelledAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& ItemId() const = 0;
    [[nodiscard]] virtual int32_t HelpsRequired() const = 0;
    [[nodiscard]] virtual int32_t CurrentHelpsCount() const = 0;
    // The request's asker and time, also when a helper reports.
    [[nodiscard]] virtual const TeamsGiftingHelpRequestIdentifier& Identifier() const = 0;

protected:
    IRequestCancelledAnalyticsEvent() = default;
    IRequestCancelledAnalyticsEvent(const IRequestCancelledAnalyticsEvent&) = default;
    IRequestCancelledAnalyticsEvent& operator=(const IRequestCancelledAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
