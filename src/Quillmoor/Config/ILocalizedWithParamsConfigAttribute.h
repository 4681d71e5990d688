#pragma once

#include <vector>

#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/ILocalizedConfigAttribute.h"

namespace Tarnwick::Quillmoor::Config {

// A localisation term with the values of its placeholders.
class ILocalizedWithParamsConfigAttribute : public virtual ILocalizedConfigAttribute {
public:
    // Empty when the row stores none.
    [[nodiscard]] virtual const std::vector<ConfigParameter>& Parameters() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Config
