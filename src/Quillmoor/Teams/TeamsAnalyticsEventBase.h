/*
 * Keeps the event's id on behalf of the classes derived from it.
 */
#pragma once

#include <string>
#include <utility>

#include "Quillmoor/Teams/ITeamsAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

// The interface is a virtual base, so a class that also inherits it virtually by another path
// holds it once and has one EventID().
class TeamsAnalyticsEventBase : public virtual ITeamsAnalyticsEvent {
public:
    explicit TeamsAnalyticsEventBase(std::string eventID) : eventID_(std::move(eventID)) {}

    [[nodiscard]] const std::string& EventID() const override { return eventID_; }

private:
    std::string eventID_;
};

}  // namespace Tarnwick::Quillmoor::Teams
