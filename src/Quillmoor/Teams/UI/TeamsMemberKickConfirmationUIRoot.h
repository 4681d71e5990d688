/*
 * Gives the shared confirmation popup base its handle type and this root's type name; the class
 * adds no behaviour of its own.
 */
#pragma once

#include <string_view>

#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIRootBase.h"
#include "Quillmoor/Teams/UI/TeamsMemberKickConfirmationUIHandle.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsMemberKickConfirmationUIRoot final
    : public TeamsConfirmationPopupUIRootBase<TeamsMemberKickConfirmationUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsMemberKickConfirmationUIRoot";
};

}  // namespace Tarnwick::Quillmoor::Teams
