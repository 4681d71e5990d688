/*
 * Holds a term's identifier for a configuration row and serves it through the read-only interface.
 * The interface is a virtual base, so a derived class can add a wider interface and still share
 * this one Identifier().
 */
#pragma once

#include <string>

#include "Platform/Json/JsonFwd.h"
#include "Quillmoor/Config/ConfigAttributeBase.h"
#include "Quillmoor/Config/ILocalizedConfigAttribute.h"

namespace Tarnwick::Quillmoor::Config {

// A localisation term of a configuration row.
class LocalizedConfigAttribute : public ConfigAttributeBase, public virtual ILocalizedConfigAttribute {
public:
    [[nodiscard]] const std::string& Identifier() const override { return identifier_; }
    void SetIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

    static const Platform::Json::ClassContract<LocalizedConfigAttribute>& JsonContract();

private:
    std::string identifier_;
};

}  // namespace Tarnwick::Quillmoor::Config
