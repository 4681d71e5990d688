/*
 * Gives events about a team a common set of details, read through the
 * ITeamsAnalyticsEventWithTeamDetails interface that TeamsAnalyticsParameters::Of() looks for.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Quillmoor/Teams/ITeamsAnalyticsEventWithTeamDetails.h"
#include "Quillmoor/Teams/TeamsAnalyticsEventBase.h"

namespace Tarnwick::Quillmoor::Teams {

class Team;

// Copies the team's details as they are when the event is made.
class TeamsAnalyticsEventWithTeamDetailsBase : public TeamsAnalyticsEventBase,
                                               public ITeamsAnalyticsEventWithTeamDetails {
public:
    // The team is only read during construction and no reference to it is kept, so the event may
    // outlive it.
    TeamsAnalyticsEventWithTeamDetailsBase(std::string eventID, const Team& team);

    [[nodiscard]] const std::string& Name() const override { return name_; }
    [[nodiscard]] const std::string& Logo() const override { return logo_; }
    [[nodiscard]] int32_t MinLevel() const override { return minLevel_; }
    [[nodiscard]] bool IsOpen() const override { return isOpen_; }
    [[nodiscard]] const std::string& Tags() const override { return tags_; }

private:
    std::string name_;
    std::string logo_;
    int32_t minLevel_;
    bool isOpen_;
    // The tags' indexes joined by commas, not their names.
    std::string tags_;
};

}  // namespace Tarnwick::Quillmoor::Teams
