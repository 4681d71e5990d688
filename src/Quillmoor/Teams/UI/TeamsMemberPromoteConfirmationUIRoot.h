/*
 * Binds the shared confirmation popup base to the promote handle type and adds just a type name,
 * so the popup's behaviour comes from the base.
 */
#pragma once

#include <string_view>

#include "Quillmoor/Teams/UI/TeamsConfirmationPopupUIRootBase.h"
#include "Quillmoor/Teams/UI/TeamsMemberPromoteConfirmationUIHandle.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsMemberPromoteConfirmationUIRoot final
    : public TeamsConfirmationPopupUIRootBase<TeamsMemberPromoteConfirmationUIHandle> {
public:
    static constexpr std::string_view TypeName = "TeamsMemberPromoteConfirmationUIRoot";
};

}  // namespace Tarnwick::Quillmoor::Teams
