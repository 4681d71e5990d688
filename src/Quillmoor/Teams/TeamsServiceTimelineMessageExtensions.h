#pragma once

#include <string>

#include "Common/Option/Option.h"
#include "Quillmoor/Teams/TeamsServiceTimelineMessage.h"

namespace Tarnwick::Quillmoor::Teams {

class TeamsServiceTimelineMessageExtensions {
public:
    TeamsServiceTimelineMessageExtensions() = delete;

    // The argument under `argKey`; none without arguments, without that key or for a null there.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> TryGetArgument(
        const TeamsServiceTimelineMessage& serviceMessage, const std::string& argKey);
};

}  // namespace Tarnwick::Quillmoor::Teams
