/*
 * Picks the replacement entry for a player whose level lies outside a range, by filtering each
 * bound with its own comparison and asking the one that remains for its identifier.
 */
#include "Quillmoor/Config/LevelRestrictionConfigAttributeExtension.h"

#include "Quillmoor/Config/ILevelRestrictionConfig.h"
#include "Quillmoor/Config/ILevelRestrictionConfigAttribute.h"

namespace Tarnwick::Quillmoor::Config {

Tarnwick::Common::Option<std::string> LevelRestrictionConfigAttributeExtension::GetFallbackIfApplicable(
    const ILevelRestrictionConfigAttribute& attribute, int32_t playerLevel) {
    using Bound = std::shared_ptr<const ILevelRestrictionConfig>;
    const auto below = [playerLevel](const Bound& bound) { return playerLevel < bound->Level(); };
    const auto above = [playerLevel](const Bound& bound) { return playerLevel > bound->Level(); };
    const auto fallback = [](const Bound& bound) { return bound->FallbackIdentifier(); };
    // Both comparisons are strict, so the bounds belong to the range: with 10 and 50, level 9
    // gives the lower fallback, 10 to 50 give none and 51 gives the upper one.
    if (const auto min = attribute.Min().Filter(below); min.HasValue()) {
        return min.Match([&](const Bound& bound) { return fallback(bound); },
                         [] { return Tarnwick::Common::Option<std::string>(); });
    }
    return attribute.Max().Filter(above).Match([&](const Bound& bound) { return fallback(bound); },
                                               [] { return Tarnwick::Common::Option<std::string>(); });
}

}  // namespace Tarnwick::Quillmoor::Config
