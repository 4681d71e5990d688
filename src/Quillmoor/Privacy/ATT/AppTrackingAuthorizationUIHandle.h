#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Privacy::ATT {

// The explanation screen takes nothing and gives nothing back; its completion is the player's continue.
class AppTrackingAuthorizationUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Privacy::ATT
