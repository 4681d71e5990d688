#pragma once

#include <memory>
#include <string>

#include "Quillmoor/DynamicBundles/DynamicBundleDataConfig.h"
#include "Quillmoor/DynamicBundles/IReadOnlyDynamicBundleSave.h"

namespace Tarnwick::Quillmoor::DynamicBundles {

// One active dynamic bundle as the player sees it: its saved state with its definition.
class IDynamicBundle {
public:
    virtual ~IDynamicBundle() = default;

    [[nodiscard]] virtual const IReadOnlyDynamicBundleSave& Model() const = 0;
    [[nodiscard]] virtual const DynamicBundleDataConfig& Settings() const = 0;
    // The model's identifier; matches the bundle id of the shop unit that sells it.
    [[nodiscard]] virtual std::string Identifier() const = 0;

protected:
    IDynamicBundle() = default;
    IDynamicBundle(const IDynamicBundle&) = default;
    IDynamicBundle& operator=(const IDynamicBundle&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
