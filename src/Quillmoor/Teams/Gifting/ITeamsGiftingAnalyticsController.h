/*
 * Interface through which finished gifting operations are reported, with one method each for ask,
 * help, cancel and claim. Each call carries the identifier of the request concerned, so the events
 * of one request can be matched up.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequestIdentifier.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

// One analytics event for each gifting operation that succeeded.
class ITeamsGiftingAnalyticsController {
public:
    virtual ~ITeamsGiftingAnalyticsController() = default;

    virtual void SendRequestSend(const std::string& itemId, int32_t requiredHelps,
                                 const TeamsGiftingHelpRequestIdentifier& identifier) = 0;
    // `currentHelpsCount` includes the help just given.
    virtual void SendHelpProvided(int32_t requiredHelps, int32_t currentHelpsCount,
                                  const TeamsGiftingHelpRequestIdentifier& identifier) = 0;
    // Takes the count reached as well as the number required, since a request can be cancelled
    // partway, for example at 2 of 5 helps. Both are int32_t: keep the order.
    virtual void SendRequestCancelled(const std::string& itemId, int32_t helpsRequired,
                                      int32_t currentHelpsCount,
                                      const TeamsGiftingHelpRequestIdentifier& identifier) = 0;
    // Carries no current count, unlike a cancellation, because only a complete request is claimed.
    virtual void SendRequestClaimed(const std::string& itemId, int32_t helpsRequired,
                                    const TeamsGiftingHelpRequestIdentifier& identifier) = 0;

protected:
    ITeamsGiftingAnalyticsController() = default;
    ITeamsGiftingAnalyticsController(const ITeamsGiftingAnalyticsController&) = default;
    ITeamsGiftingAnalyticsController& operator=(const ITeamsGiftingAnalyticsController&) = default;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
