#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestIdentifier.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The player claimed their complete request.
class IRequestClaimedAnalyticsEvent {
public:
    virtual ~IRequestClaimedAnalyticsEvent() = default;

    [[nodiscard]] virtual const std::string& ItemId() const = 0;
    [[nodiscard]] virtual int32_t HelpsRequired() const = 0;
    // The request's asker and time, also when a helper reports.
    [[nodiscard]] virtual const TeamsGiftingHelpRequestIdentifier& Identifier() const = 0;

protected:
    IRequestClaimedAnalyticsEvent() = default;
    IRequestClaimedAnalyticsEvent(const IRequestClaimedAnalyticsEvent&) = default;
    IRequestClaimedAnalyticsEvent& operator=(const IRequestClaimedAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
