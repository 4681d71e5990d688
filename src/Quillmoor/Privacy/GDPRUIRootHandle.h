#pragma once

#include "Quillmoor/Privacy/GDPRUIRootResult.h"
#include "Quillmoor/UI/Core/UIHandleWithResultBase.h"

namespace Tarnwick::Quillmoor::Privacy {

// The privacy notice takes nothing; it answers whether the player accepted.
class GDPRUIRootHandle final : public Tarnwick::UI::UIHandleWithResultBase<GDPRUIRootResult> {};

}  // namespace Tarnwick::Quillmoor::Privacy
