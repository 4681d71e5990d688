/*
 * Converts a list of team tags to a 64-bit mask and back. Both directions take a tag's bit from
 * BitOf, so they agree on it; a tag without a bit counts as 0 and is neither written nor found.
 * Null entries are skipped.
 */
#include "Quillmoor/Teams/TeamsTagsBitmaskHelper.h"

#include <optional>
#include <string>

#include "Common/Logging/TWDebug.h"

namespace Tarnwick::Quillmoor::Teams {
namespace {

std::optional<uint64_t> BitOf(const ITeamsTagConfig& tag) {
    if (tag.Index() < 0) {
        TWDebug::LogWarning("The team tag " + tag.Identifier() + " has the negative index " +
                            std::to_string(tag.Index()) + " and is left out.");
        return std::nullopt;
    }
    // Index 65 gives 65 & 63 = 1 and so the mask 2. The AND keeps the shift below 64, where it
    // would be undefined, and the 64-bit one is needed for bits above 31.
    return uint64_t(1) << (uint32_t(tag.Index()) & 63U);
}

}  // namespace

uint64_t TeamsTagsBitmaskHelper::CreateTagsBitmask(const TeamsTagList& tags) {
    uint64_t mask = 0;
    for (const auto& tag : tags) {
        if (tag) {
            mask |= BitOf(*tag).value_or(0);
        }
    }
    return mask;
}

TeamsTagList TeamsTagsBitmaskHelper::GetTagsFromBitmask(uint64_t bitmask, const TeamsTagList& availableTags) {
    TeamsTagList tags;
    for (const auto& tag : availableTags) {
        if (tag && (bitmask & BitOf(*tag).value_or(0)) != 0) {
            tags.push_back(tag);
        }
    }
    return tags;
}

}  // namespace Tarnwick::Quillmoor::Teams
