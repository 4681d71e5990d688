#pragma once

#include <cstdint>
#include <string>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Config {

// One bound of a player-level range and the entry to use beyond it.
class ILevelRestrictionConfig {
public:
    virtual ~ILevelRestrictionConfig() = default;

    [[nodiscard]] virtual int32_t Level() const = 0;
    // None when the stored identifier is blank.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::string> FallbackIdentifier() const = 0;

protected:
    ILevelRestrictionConfig() = default;
    ILevelRestrictionConfig(const ILevelRestrictionConfig&) = default;
    ILevelRestrictionConfig& operator=(const ILevelRestrictionConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Config
