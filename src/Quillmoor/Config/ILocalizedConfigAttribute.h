/*
 * Read-only access to a term's identifier; parameterised terms derive from it virtually, so an
 * object reached along two paths still has one such base.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Config {

// A localisation term as features read it.
class ILocalizedConfigAttribute {
public:
    virtual ~ILocalizedConfigAttribute() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;

protected:
    // Protected, so that copying through the interface cannot slice an implementation.
    ILocalizedConfigAttribute() = default;
    ILocalizedConfigAttribute(const ILocalizedConfigAttribute&) = default;
    ILocalizedConfigAttribute& operator=(const ILocalizedConfigAttribute&) = default;
};

}  // namespace Tarnwick::Quillmoor::Config
