#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::CreatorMaterial {

// The explanation of creator materials shown once in the collect tutorial; it carries nothing.
class CreatorMaterialInfoUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::CreatorMaterial
