/*
 * Lets code read the identifier of one configured item through an abstract base whose constructors
 * and copying are open only to derived classes.
 */
#pragma once

#include <string>

namespace Tarnwick::Quillmoor::Gameplay::Data {

// A configuration leaf that names one item.
class IItemIdentifierConfig {
public:
    virtual ~IItemIdentifierConfig() = default;

    [[nodiscard]] virtual const std::string& Identifier() const = 0;

protected:
    IItemIdentifierConfig() = default;
    IItemIdentifierConfig(const IItemIdentifierConfig&) = default;
    IItemIdentifierConfig& operator=(const IItemIdentifierConfig&) = default;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Data
