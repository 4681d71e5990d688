#pragma once

#include <vector>

#include "Quillmoor/Config/ConfigParameter.h"
#include "Quillmoor/Config/ILocalizedError.h"

namespace Tarnwick::Quillmoor::Config {

// An error the player reads, with the values of its term's placeholders.
class ILocalizedErrorWithParams : public virtual ILocalizedError {
public:
    [[nodiscard]] virtual const std::vector<ConfigParameter>& Parameters() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Config
