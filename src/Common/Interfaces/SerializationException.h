#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Interfaces {

// Stored data that a serializer could not read: malformed text, a value of the wrong kind.
class SerializationException : public std::runtime_error {
public:
    explicit SerializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarnwick::Interfaces
