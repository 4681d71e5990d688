/*
 * Carries the details of a cancelled help request from TeamsGiftingAnalyticsController to the
 * analytics dispatcher, which receives it through the IRequestCancelledAnalyticsEvent interface.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Gifting/IRequestCancelledAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class RequestCancelledAnalyticsEvent final : public IRequestCancelledAnalyticsEvent {
public:
    // The two counts are stored unchecked and share a type, so swapping them still compiles: a
    // request cancelled with 2 of 5 helps passes 5, then 2.
    RequestCancelledAnalyticsEvent(std::string itemId, int32_t helpsRequired, int32_t currentHelpsCount,
                                   TeamsGiftingHelpRequestIdentifier identifier)
        : itemId_(std::move(itemId)),
          helpsRequired_(helpsRequired),
          currentHelpsCount_(currentHelpsCount),
          identifier_(std::move(identifier)) {}

    // Refers to the event's own string, so it is valid while the event lives.
    [[nodiscard]] const std::string& ItemId() const override { return itemId_; }
    [[nodiscard]] int32_t HelpsRequired() const override { return helpsRequired_; }
    [[nodiscard]] int32_t CurrentHelpsCount() const override { return currentHelpsCount_; }
    [[nodiscard]] const TeamsGiftingHelpRequestIdentifier& Identifier() const override { return identifier_; }

private:
    std::string itemId_;
    int32_t helpsRequired_;
    int32_t currentHelpsCount_;
    TeamsGiftingHelpRequestIdentifier identifier_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
