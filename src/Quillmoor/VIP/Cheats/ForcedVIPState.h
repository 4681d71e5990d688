#pragma once

#include <cstdint>
#include <string_view>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::VIP {

// How the debug menu overrides the VIP feature switch; stored as its number.
enum class ForcedVIPState : int32_t { None = 0, On = 1, Off = 2 };

// The state's name as the debug menu lists it ("None", "On", "Off").
[[nodiscard]] std::string_view ToString(ForcedVIPState state);
// The state named exactly so; none for any other text.
[[nodiscard]] Tarnwick::Common::Option<ForcedVIPState> ParseForcedVIPState(std::string_view name);
// A stored number outside the states reads as no override.
[[nodiscard]] ForcedVIPState ForcedVIPStateFromInt(int32_t value);

}  // namespace Tarnwick::Quillmoor::VIP
