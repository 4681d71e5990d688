#pragma once

#include <string>

namespace Tarnwick::Quillmoor::DynamicBundles {

// One active dynamic bundle offer.
class IDynamicBundle {
public:
    virtual ~IDynamicBundle() = default;
    // Matches the bundle id of the shop unit that sells it.
    [[nodiscard]] virtual std::string Identifier() const = 0;

protected:
    IDynamicBundle() = default;
    IDynamicBundle(const IDynamicBundle&) = default;
    IDynamicBundle& operator=(const IDynamicBundle&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
