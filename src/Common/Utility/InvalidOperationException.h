#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Common {

// A call made when the object's state does not allow it (a random pick from an empty list).
class InvalidOperationException : public std::logic_error {
public:
    InvalidOperationException()
        : std::logic_error("Operation is not valid due to the current state of the object.") {}
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Tarnwick::Common
