/*
 * Immutable value behind the help-provided event interface: the constructor takes all three values
 * and the getters hand them back.
 */
#pragma once

#include <utility>

#include "Quillmoor/Teams/Gifting/IHelpProvidedAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class HelpProvidedAnalyticsEvent final : public IHelpProvidedAnalyticsEvent {
public:
    // Both counts are int32_t, so swapped arguments would compile; the required number comes
    // first. The identifier is taken by value and moved in.
    HelpProvidedAnalyticsEvent(int32_t helpsRequired, int32_t currentHelpsCount,
                               TeamsGiftingHelpRequestIdentifier identifier)
        : helpsRequired_(helpsRequired),
          currentHelpsCount_(currentHelpsCount),
          identifier_(std::move(identifier)) {}

    [[nodiscard]] int32_t HelpsRequired() const override { return helpsRequired_; }
    [[nodiscard]] int32_t CurrentHelpsCount() const override { return currentHelpsCount_; }
    // Refers to the event's own member, so it must not outlive the event.
    [[nodiscard]] const TeamsGiftingHelpRequestIdentifier& Identifier() const override { return identifier_; }

private:
    int32_t helpsRequired_;
    int32_t currentHelpsCount_;
    TeamsGiftingHelpRequestIdentifier identifier_;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
