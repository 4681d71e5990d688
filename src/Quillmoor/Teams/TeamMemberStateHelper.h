#pragma once

#include <cstdint>
#include <string_view>

#include "Quillmoor/Teams/TeamMemberState.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamMemberStateHelper {
public:
    TeamMemberStateHelper() = delete;

    // 0 to 3 give their state; any other number reads as Member.
    [[nodiscard]] static TeamMemberState ParseInt(int32_t state);
    // The state's name, for logs and dumps.
    [[nodiscard]] static std::string_view ToString(TeamMemberState state);
};

}  // namespace Tarnwick::Quillmoor::Teams
