#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Settings::UI {

// The delete-account information; it only tells the player how to ask.
class AccountManagementDeleteAccountUIHandle final : public ::Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Settings::UI
