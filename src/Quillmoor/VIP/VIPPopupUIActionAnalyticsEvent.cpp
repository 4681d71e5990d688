/*
 * Turns one popup action into an analytics payload: both strings are copied on construction, so
 * the event can outlive its arguments, and each Parameters call builds a new JSON object.
 */
#include "Quillmoor/VIP/VIPPopupUIActionAnalyticsEvent.h"

#include "Quillmoor/VIP/VIPPopupActionEventArgs.h"

namespace Tarnwick::Quillmoor::VIP {

VIPPopupUIActionAnalyticsEvent::VIPPopupUIActionAnalyticsEvent(const VIPPopupActionEventArgs& args)
    : context_(args.Context()), action_(args.Action()) {}

Platform::Json::JsonValue VIPPopupUIActionAnalyticsEvent::Parameters() const {
    Platform::Json::JsonValue parameters = Platform::Json::JsonValue::object();
    parameters["context"] = context_;
    parameters["action"] = action_;
    return parameters;
}

}  // namespace Tarnwick::Quillmoor::VIP
