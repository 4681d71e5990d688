#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "Platform/Json/JsonEnumNames.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// How a chain goes on when one of its tasks completes; configuration rows give the number or the name.
enum class TaskBehaviour : int32_t {
    // The next level, until there is none.
    Default = 0,
    // Loops: the next task is drawn from the chain's other levels.
    RandomPool = 1,
    // Loops: the next level, back to the first after the last.
    Sequential = 2,
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks

template <>
struct Platform::Json::JsonEnumNames<Tarnwick::Quillmoor::Gameplay::Tasks::TaskBehaviour> {
    using E = Tarnwick::Quillmoor::Gameplay::Tasks::TaskBehaviour;
    static constexpr std::pair<E, std::string_view> Values[] = {
        {E::Default, "Default"}, {E::RandomPool, "RandomPool"}, {E::Sequential, "Sequential"}};
};
