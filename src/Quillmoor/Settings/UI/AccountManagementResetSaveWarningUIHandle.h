#pragma once

#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// The first question before a reset: what starting over loses.
class AccountManagementResetSaveWarningUIHandle final
    : public ::Tarnwick::UI::UIHandleWithResultBase<AccountManagementResetSaveWarningResult> {};

}  // namespace Tarnwick::Quillmoor::Settings::UI
