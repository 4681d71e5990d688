#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestIdentifier.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The player asked the team for an item.
class IRequestSendAnalyticsEvent {
public:
    virtual ~IRequestSendAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& ItemId() const = 0;
    [[nodiscard]] virtual int32_t HelpsRequired() const = 0;
    // The request's asker and time, also when a helper reports.
    [[nodiscard]] virtual const TeamsGiftingHelpRequestIdentifier& Identifier() const = 0;

protected:
    IRequestSendAnalyticsEvent() = default;
    IRequestSendAnalyticsEvent(const IRequestSendAnalyticsEvent&) = default;
    IRequestSendAnalyticsEvent& operator=(const IRequestSendAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
