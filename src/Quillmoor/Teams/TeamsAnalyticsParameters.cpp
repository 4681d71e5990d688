/*
 * Flattens a teams event into its id and a JSON object of parameters. It doesn't know the event's
 * class beforehand: it asks by dynamic_cast for one kind of detail after another and adds the keys
 * of those it finds. A new kind of detail therefore needs a block here, or it is left out of the
 * parameters.
 */
#include "Quillmoor/Teams/TeamsAnalyticsParameters.h"

#include <cstdint>

#include "Platform/Json/JsonValue.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEventWithDisplayedEnergyReward.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEventWithMemberCount.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEventWithReceivedEnergyReward.h"
#include "Quillmoor/Teams/ITeamsAnalyticsEventWithTeamDetails.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveAnalyticsEvent.h"
#include "Quillmoor/Teams/ITeamsEnergyWaveAnalyticsEventWithContributionCount.h"
#include "Quillmoor/Teams/KickTeamMemberAnalyticsEvent.h"
#include "Quillmoor/Teams/PromoteTeamMemberAnalyticsEvent.h"

namespace Tarnwick::Quillmoor::Teams {

TeamsAnalyticsParameters TeamsAnalyticsParameters::Of(const ITeamsAnalyticsEvent& analyticsEvent) {
    // Starts as an empty object, so an event without any of these details still gives an object,
    // not a JSON null.
    Platform::Json::JsonValue parameters = Platform::Json::JsonValue::object();
    // The tests are separate ifs, not a chain, because one event can answer to several interfaces.
    // A failed pointer cast gives null, which skips the block.
    if (const auto* details = dynamic_cast<const ITeamsAnalyticsEventWithTeamDetails*>(&analyticsEvent)) {
        parameters["team_name"] = details->Name();
        parameters["team_logo"] = details->Logo();
        parameters["team_min_level"] = static_cast<int64_t>(details->MinLevel());
        parameters["team_type"] = details->IsOpen() ? "open" : "closed";
        // The tags stay one text, such as "3,0,12", and don't become a JSON array.
        parameters["tags"] = details->Tags();
    }
    if (const auto* wave = dynamic_cast<const ITeamsEnergyWaveAnalyticsEvent*>(&analyticsEvent)) {
        parameters["wave_id"] = wave->WaveID();
    }
    if (const auto* counted = dynamic_cast<const ITeamsAnalyticsEventWithMemberCount*>(&analyticsEvent)) {
        parameters["team_member_count"] = static_cast<int64_t>(counted->MemberCount());
    }
    if (const auto* contributions =
            dynamic_cast<const ITeamsEnergyWaveAnalyticsEventWithContributionCount*>(&analyticsEvent)) {
        parameters["contribution_count"] = static_cast<int64_t>(contributions->ContributionCount());
    }
    if (const auto* shown =
            dynamic_cast<const ITeamsAnalyticsEventWithDisplayedEnergyReward*>(&analyticsEvent)) {
        parameters["displayed_energy_reward"] = static_cast<int64_t>(shown->DisplayedEnergyReward());
    }
    if (const auto* granted =
            dynamic_cast<const ITeamsAnalyticsEventWithReceivedEnergyReward*>(&analyticsEvent)) {
        parameters["received_energy_reward"] = static_cast<int64_t>(granted->ReceivedEnergyReward());
    }
    // The promoted and the kicked user are read from the concrete event classes rather than
    // through an interface, so another event with such a user needs its own test.
    if (const auto* promotion = dynamic_cast<const PromoteTeamMemberAnalyticsEvent*>(&analyticsEvent)) {
        parameters["promoted_user_id"] = promotion->PromotedUserID();
    }
    if (const auto* kick = dynamic_cast<const KickTeamMemberAnalyticsEvent*>(&analyticsEvent)) {
        parameters["kicked_user_id"] = kick->KickedUserID();
    }
    return TeamsAnalyticsParameters{analyticsEvent.EventID(), std::move(parameters)};
}

}  // namespace Tarnwick::Quillmoor::Teams
