#pragma once

#include <string>

#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {

class IHelpProvidedAnalyticsEvent;
class IRequestCancelledAnalyticsEvent;
class IRequestClaimedAnalyticsEvent;
class IRequestSendAnalyticsEvent;

// What the analytics provider sends for a gifting event: its name and its parameters in the order the
// provider sends them, integers as 64-bit.
class TeamsGiftingAnalyticsParameters {
public:
    static constexpr const char* RequestSendEventName = "teams_gifting_request_send";
    static constexpr const char* HelpProvidedEventName = "teams_gifting_help_provided";
    static constexpr const char* RequestCancelledEventName = "teams_gifting_request_cancelled";
    static constexpr const char* RequestClaimedEventName = "teams_gifting_request_claimed";

    [[nodiscard]] static TeamsGiftingAnalyticsParameters Of(const IRequestSendAnalyticsEvent& analyticsEvent);
    [[nodiscard]] static TeamsGiftingAnalyticsParameters Of(
        const IHelpProvidedAnalyticsEvent& analyticsEvent);
    [[nodiscard]] static TeamsGiftingAnalyticsParameters Of(
        const IRequestCancelledAnalyticsEvent& analyticsEvent);
    [[nodiscard]] static TeamsGiftingAnalyticsParameters Of(
        const IRequestClaimedAnalyticsEvent& analyticsEvent);

    std::string EventName;
    // An object: texts and integers.
    Platform::Json::JsonValue Parameters;
};

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
