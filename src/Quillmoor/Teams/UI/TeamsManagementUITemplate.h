/*
 * Holds the localisation terms of the management screen and the one call that enters its template
 * in the asset catalog; the builder reads the terms as it labels the title, tabs, buttons and
 * rows.
 */
#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams {

// "UIRoots/TeamsManagementUIRoot.prefab": the tabs "Members" (the team's header and member rows) and
// "Activity" on one panel.
class TeamsManagementUITemplate {
public:
    // There are only static members, so no instance is ever needed.
    TeamsManagementUITemplate() = delete;

    static constexpr std::string_view TitleTerm = "Teams/Manage/Title";
    static constexpr std::string_view MembersTabTerm = "Teams/Manage/MembersTab";
    static constexpr std::string_view ActivityTabTerm = "Teams/Manage/ActivityTab";
    // The text of the count label, whose two numbers TeamsMemberCountPresenter supplies.
    static constexpr std::string_view MembersTerm = "Teams/Manage/Members";
    static constexpr std::string_view InfoTerm = "Teams/Manage/Info";
    static constexpr std::string_view JoinRequestTerm = "Teams/Manage/JoinRequest";
    static constexpr std::string_view AcceptTerm = "Teams/Manage/Accept";
    static constexpr std::string_view RejectTerm = "Teams/Manage/Reject";
    static constexpr std::string_view PromoteTerm = "Teams/Manage/Promote";
    // Name on the second row of either tutorial set.
    static constexpr std::string_view ExampleMemberTerm = "Teams/Manage/ExampleMember";

    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams
