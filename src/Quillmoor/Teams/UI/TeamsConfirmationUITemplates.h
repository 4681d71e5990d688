#pragma once

#include <string_view>

namespace Tarnwick::Quillmoor::Teams {

// The templates of the three teams confirmations and of the leave-while-leader notice, each at
// "UIRoots/<TypeName>.prefab": "Background", "Content" with "Title", "Message", the buttons ("CloseButton",
// "CancelButton" and "OkButton"; the notice only "OkButton") and, on the leave confirmation, the
// leader-only "LeaderWarning".
class TeamsConfirmationUITemplates {
public:
    static constexpr std::string_view LeaveTitleTerm = "Teams/Leave/Title";
    static constexpr std::string_view LeaveMessageTerm = "Teams/Leave/Message";
    static constexpr std::string_view LeaveLeaderWarningTerm = "Teams/Leave/LeaderWarning";
    static constexpr std::string_view LeaveOkTerm = "Teams/Leave/Ok";
    static constexpr std::string_view KickTitleTerm = "Teams/Kick/Title";
    static constexpr std::string_view KickMessageTerm = "Teams/Kick/Message";
    static constexpr std::string_view KickOkTerm = "Teams/Kick/Ok";
    static constexpr std::string_view PromoteTitleTerm = "Teams/Promote/Title";
    static constexpr std::string_view PromoteMessageTerm = "Teams/Promote/Message";
    static constexpr std::string_view PromoteOkTerm = "Teams/Promote/Ok";
    static constexpr std::string_view LeaveWhileLeaderTitleTerm = "Teams/LeaveWhileLeader/Title";
    static constexpr std::string_view LeaveWhileLeaderMessageTerm = "Teams/LeaveWhileLeader/Message";
    static constexpr std::string_view CancelTerm = "Common/Cancel";
    static constexpr std::string_view OkTerm = "Common/OK";

    TeamsConfirmationUITemplates() = delete;

    // Registers each template unless something answers to its address already.
    static void Register();
};

}  // namespace Tarnwick::Quillmoor::Teams
