#pragma once

#include <string_view>

#include "Quillmoor/OnlinePlay/ConfigResponseObject.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

class ServerConfigurationSerializer {
public:
    // Member names matched without regard to case, unknown members ignored. Text that is not such an
    // object throws Tarnwick::Interfaces::SerializationException.
    [[nodiscard]] static ConfigResponseObject DeserializeConfigResponse(std::string_view payload);
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
