#pragma once

#include <string>

namespace Tarnwick::Quillmoor::DynamicBundles {

// The dynamic bundles' state as JSON text for "dump-bundles"; reading it changes nothing.
class IDynamicBundlesDump {
public:
    virtual ~IDynamicBundlesDump() = default;

    [[nodiscard]] virtual std::string ToJson() const = 0;

protected:
    IDynamicBundlesDump() = default;
    IDynamicBundlesDump(const IDynamicBundlesDump&) = default;
    IDynamicBundlesDump& operator=(const IDynamicBundlesDump&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
