#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Quillmoor::Board {

// Raised when the board cannot be set up from its configuration.
class BoardException : public std::runtime_error {
public:
    explicit BoardException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarnwick::Quillmoor::Board
