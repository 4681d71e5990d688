/*
 * Declares the static builder of the feed together with the constants it shares with its helpers:
 * the row width and the localization terms. The builder copies the terms into the presenters as
 * strings, so a presenter can change its label later without coming back here. Some terms also
 * serve as the text a template starts with.
 */
#pragma once

#include <string>
#include <string_view>

#include "Platform/Engine/Vector2.h"

namespace Platform::Engine {
class Transform;
}

namespace Tarnwick::Quillmoor::Teams::Timeline {

// A forward declaration is enough, since Build only returns a reference; callers that use the
// presenter include its header themselves.
class TeamsTimelinePresenter;

// The activity feed built in code: a vertical scroll view of day groups (a weekday header, then the rows)
// with one row template per message kind, and the terms they show.
class TeamsTimelineUITemplate {
public:
    // There is nothing to instantiate: the class holds only constants and a static function.
    TeamsTimelineUITemplate() = delete;

    // Width of the cards, the day header and the row list. The stacks do not control widths, so
    // these parts keep it as given. The x positions in the builder assume it: half is 460, so
    // changing it means moving the avatars, buttons and time labels too.
    static constexpr float RowWidth = 920;

    // Also the header's starting term, before the group's presenter picks a weekday.
    static constexpr std::string_view MondayTerm = "TeamDashboard/Timeline/Day/Monday";
    static constexpr std::string_view TuesdayTerm = "TeamDashboard/Timeline/Day/Tuesday";
    static constexpr std::string_view WednesdayTerm = "TeamDashboard/Timeline/Day/Wednesday";
    static constexpr std::string_view ThursdayTerm = "TeamDashboard/Timeline/Day/Thursday";
    static constexpr std::string_view FridayTerm = "TeamDashboard/Timeline/Day/Friday";
    static constexpr std::string_view SaturdayTerm = "TeamDashboard/Timeline/Day/Saturday";
    static constexpr std::string_view SundayTerm = "TeamDashboard/Timeline/Day/Sunday";

    static constexpr std::string_view TeamCreationTerm = "TeamDashboard/Timeline/Message/TeamCreation";
    // The two join terms are alternative wordings of one message, and the first is the template's
    // starting term. The thank-you terms work the same way.
    static constexpr std::string_view JoinTerm1 = "TeamDashboard/Timeline/Message/Join/1";
    static constexpr std::string_view JoinTerm2 = "TeamDashboard/Timeline/Message/Join/2";
    static constexpr std::string_view MilestoneTerm = "TeamDashboard/Timeline/Message/Milestone";
    // This and the next three terms go to the milestone presenter as separate fields, one per
    // member count, while MilestoneTerm is only the starting text.
    static constexpr std::string_view FifthJoinTerm = "TeamDashboard/Timeline/Message/5thJoin";
    static constexpr std::string_view TenthJoinTerm = "TeamDashboard/Timeline/Message/10thJoin";
    static constexpr std::string_view TwentiethJoinTerm = "TeamDashboard/Timeline/Message/20thJoin";
    static constexpr std::string_view ThirtiethJoinTerm = "TeamDashboard/Timeline/Message/30thJoin";
    static constexpr std::string_view FullTeamTerm = "TeamDashboard/Timeline/Message/FullTeam";
    static constexpr std::string_view PromotionTerm = "TeamDashboard/Timeline/Message/Promotion";
    static constexpr std::string_view CheerStartTerm = "TeamDashboard/Timeline/Message/CheerStart";
    static constexpr std::string_view CheerEndTerm = "TeamDashboard/Timeline/Message/CheerEnd";
    static constexpr std::string_view ThankYouTerm1 = "TeamDashboard/Timeline/Message/ThankYou/1";
    static constexpr std::string_view ThankYouTerm2 = "TeamDashboard/Timeline/Message/ThankYou/2";
    static constexpr std::string_view GiftingHelpTerm = "TeamDashboard/Timeline/Message/Gifting/Helped";
    // Labels of the three help request buttons. The request's own sentence has no term here, as it
    // starts from one held by its presenter.
    static constexpr std::string_view HelpButtonTerm = "TeamDashboard/Timeline/Gifting/Help";
    static constexpr std::string_view CancelButtonTerm = "TeamDashboard/Timeline/Gifting/Cancel";
    static constexpr std::string_view ClaimButtonTerm = "TeamDashboard/Timeline/Gifting/ClaimButton";
    // What a sentence says for a player whose town name is unknown.
    static constexpr std::string_view SomePlayerTerm = "TeamDashboard/Timeline/SomePlayer";

    // The five age terms are handed to the time presenter of each row template, and JustNowTerm is
    // also the label's starting term.
    static constexpr std::string_view DaysAgoTerm = "TeamDashboard/Timeline/TimeSince/Days";
    static constexpr std::string_view HoursAgoTerm = "TeamDashboard/Timeline/TimeSince/Hours";
    static constexpr std::string_view MinutesAgoTerm = "TeamDashboard/Timeline/TimeSince/Minutes";
    static constexpr std::string_view SecondsAgoTerm = "TeamDashboard/Timeline/TimeSince/Seconds";
    static constexpr std::string_view JustNowTerm = "TeamDashboard/Timeline/TimeSince/JustNow";

    // The feed as `name` under `parent`, `size` design pixels, its first row at the top.
    static TeamsTimelinePresenter& Build(Platform::Engine::Transform& parent, const std::string& name,
                                         Platform::Engine::Vector2 size);
};

}  // namespace Tarnwick::Quillmoor::Teams::Timeline
