/*
 * Converts gifting events into an event name and a JSON object of parameters. The overload of Of
 * is chosen by the event's interface; it fills in the members particular to that event, then Make
 * adds the request identifier they have in common. The key strings form the reported format, so
 * renaming one changes what is sent.
 */
#include "Quillmoor/Teams/Gifting/TeamsGiftingAnalyticsParameters.h"

#include <cstdint>
#include <utility>

#include "Quillmoor/Teams/Gifting/IHelpProvidedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestCancelledAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestClaimedAnalyticsEvent.h"
#include "Quillmoor/Teams/Gifting/IRequestSendAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::Json::JsonValue;

// Takes the object by value, so callers can move theirs in. The two identifier keys are written
// last and would overwrite members of the same name.
TeamsGiftingAnalyticsParameters Make(const char* name, JsonValue parameters,
                                     const TeamsGiftingHelpRequestIdentifier& identifier) {
    parameters["identifier_requester_user_id"] = identifier.RequesterUserID;
    parameters["identifier_request_time_value"] = identifier.RequestTimeValue;
    return TeamsGiftingAnalyticsParameters{name, std::move(parameters)};
}

}  // namespace

TeamsGiftingAnalyticsParameters TeamsGiftingAnalyticsParameters::Of(const IRequestSendAnalyticsEvent& event) {
    JsonValue parameters = JsonValue::object();
    parameters["item_id"] = event.ItemId();
    // Counts are widened from 32 to 64 bits before they are stored as JSON, here and in the other
    // overloads.
    parameters["helps_required"] = static_cast<int64_t>(event.HelpsRequired());
    return Make(RequestSendEventName, std::move(parameters), event.Identifier());
}

// The event's parameters carry no item_id; the request is told apart by its identifier.
TeamsGiftingAnalyticsParameters TeamsGiftingAnalyticsParameters::Of(
    const IHelpProvidedAnalyticsEvent& event) {
    JsonValue parameters = JsonValue::object();
    parameters["helps_required"] = static_cast<int64_t>(event.HelpsRequired());
    parameters["current_helps_count"] = static_cast<int64_t>(event.CurrentHelpsCount());
    return Make(HelpProvidedEventName, std::move(parameters), event.Identifier());
}

// The fullest of the four: a request cancelled at 2 of 5 helps gives item_id, helps_required 5,
// current_helps_count 2 and the two identifier members.
TeamsGiftingAnalyticsParameters TeamsGiftingAnalyticsParameters::Of(
    const IRequestCancelledAnalyticsEvent& event) {
    JsonValue parameters = JsonValue::object();
    parameters["item_id"] = event.ItemId();
    parameters["helps_required"] = static_cast<int64_t>(event.HelpsRequired());
    parameters["current_helps_count"] = static_cast<int64_t>(event.CurrentHelpsCount());
    return Make(RequestCancelledEventName, std::move(parameters), event.Identifier());
}

// Has the same members as a sent request, so the event name is what distinguishes the two.
TeamsGiftingAnalyticsParameters TeamsGiftingAnalyticsParameters::Of(
    const IRequestClaimedAnalyticsEvent& event) {
    JsonValue parameters = JsonValue::object();
    parameters["item_id"] = event.ItemId();
    parameters["helps_required"] = static_cast<int64_t>(event.HelpsRequired());
    return Make(RequestClaimedEventName, std::move(parameters), event.Identifier());
}

}  // namespace Tarnwick::Quillmoor::Teams::Gifting
