#pragma once

#include <vector>

#include "Platform/Services/Firebase/Parameter.h"

namespace Tarnwick::Quillmoor::Analytics::Google {

// The player's state appended to the analytics provider's events, read at the moment an event goes out.
class IGoogleCustomDefinitionBuilder {
public:
    virtual ~IGoogleCustomDefinitionBuilder() = default;
    [[nodiscard]] virtual std::vector<Platform::Services::Firebase::Parameter> BuildCustomDefinitions()
        const = 0;

protected:
    IGoogleCustomDefinitionBuilder() = default;
    IGoogleCustomDefinitionBuilder(const IGoogleCustomDefinitionBuilder&) = default;
    IGoogleCustomDefinitionBuilder& operator=(const IGoogleCustomDefinitionBuilder&) = default;
};

}  // namespace Tarnwick::Quillmoor::Analytics::Google
