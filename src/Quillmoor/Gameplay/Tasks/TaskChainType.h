#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "Platform/Json/JsonEnumNames.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// The kind of a task's chain; configuration rows give the number or the name.
enum class TaskChainType : int32_t {
    Task = 0,
    Shipment = 1,
    Daily = 2,
    // Named only: no rule treats it apart, so it is neither a normal, a shipment nor a daily task.
    Bingo = 3,
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

template <>
struct Platform::Json::JsonEnumNames<Tarnwick::Quillmoor::Gameplay::Tasks::TaskChainType> {
    using E = Tarnwick::Quillmoor::Gameplay::Tasks::TaskChainType;
    static constexpr std::pair<E, std::string_view> Values[] = {
        {E::Task, "Task"}, {E::Shipment, "Shipment"}, {E::Daily, "Daily"}, {E::Bingo, "Bingo"}};
};
