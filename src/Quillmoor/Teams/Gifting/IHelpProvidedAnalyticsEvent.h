#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestIdentifier.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// The player helped a team mate's request; the count includes this help.
class IHelpProvidedAnalyticsEvent {
public:
    virtual ~IHelpProvidedAnalyticsEvent() = default;

    [[nodiscard]] virtual int32_t HelpsRequired() const = 0;
    [[nodiscard]] virtual int32_t CurrentHelpsCount() const = 0;
    // The request's asker and time, also when a helper reports.
    [[nodiscard]] virtual const TeamsGiftingHelpRequestIdentifier& Identifier() const = 0;

protected:
    IHelpProvidedAnalyticsEvent() = default;
    IHelpProvidedAnalyticsEvent(const IHelpProvidedAnalyticsEvent&) = default;
    IHelpProvidedAnalyticsEvent& operator=(const IHelpProvidedAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
