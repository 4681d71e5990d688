/*
 * Converts the forced state to and from its name and its stored number. Parsing compares against
 * the output of ToString, so the names are spelled in one place.
 */
#include "Quillmoor/VIP/Cheats/ForcedVIPState.h"

namespace Tarnwick::Quillmoor::VIP {

std::string_view ToString(ForcedVIPState state) {
    switch (state) {
        case ForcedVIPState::On:
            return "On";
        case ForcedVIPState::Off:
            return "Off";
        case ForcedVIPState::None:
            break;
    }
    return "None";
}

Tarnwick::Common::Option<ForcedVIPState> ParseForcedVIPState(std::string_view name) {
    // A state missing from this list cannot be parsed, even if ToString names it. Matching is
    // case-sensitive: "on" finds nothing.
    for (const auto state : {ForcedVIPState::None, ForcedVIPState::On, ForcedVIPState::Off}) {
        if (ToString(state) == name) {
            return state;
        }
    }
    return {};
}

ForcedVIPState ForcedVIPStateFromInt(int32_t value) {
    switch (value) {
        case static_cast<int32_t>(ForcedVIPState::On):
            return ForcedVIPState::On;
        case static_cast<int32_t>(ForcedVIPState::Off):
            return ForcedVIPState::Off;
        // For example, a stored 7 gives None.
        default:
            return ForcedVIPState::None;
    }
}

}  // namespace Tarnwick::Quillmoor::VIP
