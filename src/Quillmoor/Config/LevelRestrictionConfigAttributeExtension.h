#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Config {

class ILevelRestrictionConfigAttribute;

class LevelRestrictionConfigAttributeExtension {
public:
    LevelRestrictionConfigAttributeExtension() = delete;

    // The entry to use instead at this player level: the lower bound's below it, else the upper bound's
    // above it, else none. Callers check IsEnabled first.
    [[nodiscard]] static Tarnwick::Common::Option<std::string> GetFallbackIfApplicable(
        const ILevelRestrictionConfigAttribute& attribute, int32_t playerLevel);
};

}  // namespace Tarnwick::Quillmoor::Config
