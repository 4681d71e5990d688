#pragma once

#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Board {

// A bubble "created", "expired" or "collected" (with how it was popped).
class IBubbleActionAnalyticsEvent {
public:
    virtual ~IBubbleActionAnalyticsEvent() = default;

    // "Creator Bubble" for a generator's bubble, else "Bubble".
    [[nodiscard]] virtual const std::string& Category() const = 0;
    [[nodiscard]] virtual const std::string& Action() const = 0;
    [[nodiscard]] virtual const std::string& ProductID() const = 0;
    // "Ads" or "Gems" for "collected"; none otherwise.
    [[nodiscard]] virtual const Tarnwick::Common::Option<std::string>& Source() const = 0;

protected:
    IBubbleActionAnalyticsEvent() = default;
    IBubbleActionAnalyticsEvent(const IBubbleActionAnalyticsEvent&) = default;
    IBubbleActionAnalyticsEvent& operator=(const IBubbleActionAnalyticsEvent&) = default;
};

}  // namespace Tarnwick::Quillmoor::Board
