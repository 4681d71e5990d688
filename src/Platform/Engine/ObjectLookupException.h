#pragma once

#include <stdexcept>
#include <string>

namespace Platform::Engine {

// A lookup that needed exactly one object found none or several.
class ObjectLookupException : public std::runtime_error {
public:
    explicit ObjectLookupException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Platform::Engine
