/*
 * Carries the details of a newly sent help request to the analytics dispatcher, which receives it
 * through the IRequestSendAnalyticsEvent interface.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Gifting/IRequestSendAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class RequestSendAnalyticsEvent final : public IRequestSendAnalyticsEvent {
public:
    // Text and identifier are taken by value and moved in, so the event does not depend on the
    // caller's objects staying alive.
    RequestSendAnalyticsEvent(std::string itemId, int32_t helpsRequired,
                              TeamsGiftingHelpRequestIdentifier identifier)
        : itemId_(std::move(itemId)), helpsRequired_(helpsRequired), identifier_(std::move(identifier)) {}

    [[nodiscard]] const std::string& ItemId() const override { return itemId_; }
    [[nodiscard]] int32_t HelpsRequired() const override { return helpsRequired_; }
    [[nodiscard]] const TeamsGiftingHelpRequestIdentifier& Identifier() const override { return identifier_; }

private:
    std::string itemId_;
    int32_t helpsRequired_;
    TeamsGiftingHelpRequestIdentifier identifier_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
