#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "Platform/Json/JsonEnumNames.h"

namespace Tarnwick::Quillmoor::Events {

// The kind of an event's end condition; configured as its number or its name.
enum class EndConditionType : int32_t { None = 0, TaskChainsCompleted = 1 };

}  // namespace Tarnwick::Quillmoor::Events

template <>
struct Platform::Json::JsonEnumNames<Tarnwick::Quillmoor::Events::EndConditionType> {
    static constexpr std::pair<Tarnwick::Quillmoor::Events::EndConditionType, std::string_view> Values[] = {
        {Tarnwick::Quillmoor::Events::EndConditionType::None, "None"},
        {Tarnwick::Quillmoor::Events::EndConditionType::TaskChainsCompleted, "TaskChainsCompleted"}};
};
