#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// A task id the catalogue does not know, asked of the strict lookup.
class TaskNotFoundException final : public std::out_of_range {
public:
    explicit TaskNotFoundException(std::string_view key)
        : std::out_of_range("Key not found with object: " + std::string(key)) {}
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
