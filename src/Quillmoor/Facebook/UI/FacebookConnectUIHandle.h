#pragma once

#include "Quillmoor/Facebook/UI/FacebookConnectUIResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Facebook::UI {

// The connect screen's handle: Connect or Close.
class FacebookConnectUIHandle final
    : public ::Tarnwick::UI::UIHandleWithResultBase<FacebookConnectUIResultRef> {};

}  // namespace Tarnwick::Quillmoor::Facebook::UI
