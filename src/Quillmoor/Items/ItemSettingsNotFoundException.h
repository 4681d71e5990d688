#pragma once

#include <stdexcept>
#include <string>

namespace Tarnwick::Quillmoor::Items {

// The catalogue has no definition of the requested id (saved boards can outlive configurations).
class ItemSettingsNotFoundException : public std::runtime_error {
public:
    explicit ItemSettingsNotFoundException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Tarnwick::Quillmoor::Items
