#pragma once

#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// The last question before a reset: the player types the confirmation word.
class AccountManagementResetSaveConfirmationUIHandle final
    : public ::Tarnwick::UI::UIHandleWithResultBase<AccountManagementResetSaveConfirmationUIResult> {};

}  // namespace Tarnwick::Quillmoor::Settings::UI
