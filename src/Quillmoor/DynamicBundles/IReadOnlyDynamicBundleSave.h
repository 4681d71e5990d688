#pragma once

namespace Tarnwick::Quillmoor::DynamicBundles {

// What features read of one saved dynamic bundle; the rest of its members arrive with the offers feature.
class IReadOnlyDynamicBundleSave {
public:
    virtual ~IReadOnlyDynamicBundleSave() = default;

    // Bought at least once; never cleared.
    [[nodiscard]] virtual bool IsBought() const = 0;

protected:
    IReadOnlyDynamicBundleSave() = default;
    IReadOnlyDynamicBundleSave(const IReadOnlyDynamicBundleSave&) = default;
    IReadOnlyDynamicBundleSave& operator=(const IReadOnlyDynamicBundleSave&) = default;
    IReadOnlyDynamicBundleSave(IReadOnlyDynamicBundleSave&&) = default;
    IReadOnlyDynamicBundleSave& operator=(IReadOnlyDynamicBundleSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
