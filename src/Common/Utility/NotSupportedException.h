#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Common {

// An operation the object does not offer at all (removing a key and value pair from a catalog).
class NotSupportedException : public std::logic_error {
public:
    NotSupportedException() : std::logic_error("The operation is not supported.") {}
    explicit NotSupportedException(const std::string& message) : std::logic_error(message) {}
};

}  // namespace Tarnwick::Common
