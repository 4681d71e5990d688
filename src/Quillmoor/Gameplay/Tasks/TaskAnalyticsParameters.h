#pragma once

#include <cstdint>
#include <string_view>

#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// {"task_name": the chain in lower case, "level": 64-bit, "task_id": chain + "_" + level in lower case}.
// Only A-Z fold, so the names never depend on the device's language.
[[nodiscard]] Platform::Json::JsonValue TaskAnalyticsParameters(int32_t level, std::string_view taskName);

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
