#pragma once

#include "Quillmoor/UI/Core/UIHandleBase.h"

namespace Tarnwick::Quillmoor::Bundle {

// The input of the bundle advertisement screen.
class BundleAdvertisementUIHandle final : public Tarnwick::UI::UIHandleBase {};

}  // namespace Tarnwick::Quillmoor::Bundle
