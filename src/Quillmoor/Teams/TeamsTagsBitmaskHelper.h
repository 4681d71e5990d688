#pragma once

#include <cstdint>

#include "Quillmoor/Teams/ITeamsTagConfig.h"

namespace Tarnwick::Quillmoor::Teams {

// Tags travel to and from the server as one unsigned 64-bit mask: tag `Index` AND 63 is its bit, so index 64
// shares bit 0. A negative index has no bit: it is left out with a warning.
class TeamsTagsBitmaskHelper {
public:
    TeamsTagsBitmaskHelper() = delete;

    [[nodiscard]] static uint64_t CreateTagsBitmask(const TeamsTagList& tags);
    // The available tags whose bit is set, in their configured order; bits of no tag are ignored, and two
    // tags of one index both come back.
    [[nodiscard]] static TeamsTagList GetTagsFromBitmask(uint64_t bitmask, const TeamsTagList& availableTags);
};

}  // namespace Tarnwick::Quillmoor::Teams
