#pragma once

#include <memory>

#include "Common/Option/Option.h"

namespace Tarnwick::Quillmoor::Config {

class ILevelRestrictionConfig;

// A player-level range with fallback entries below and above it.
class ILevelRestrictionConfigAttribute {
public:
    virtual ~ILevelRestrictionConfigAttribute() = default;

    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // None when the bound is absent or has no fallback identifier: such a bound restricts nothing.
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>> Min()
        const = 0;
    [[nodiscard]] virtual Tarnwick::Common::Option<std::shared_ptr<const ILevelRestrictionConfig>> Max()
        const = 0;

protected:
    ILevelRestrictionConfigAttribute() = default;
    ILevelRestrictionConfigAttribute(const ILevelRestrictionConfigAttribute&) = default;
    ILevelRestrictionConfigAttribute& operator=(const ILevelRestrictionConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Config
