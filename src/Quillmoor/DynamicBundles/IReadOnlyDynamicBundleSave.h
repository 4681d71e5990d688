#pragma once

namespace Tarnwick::Quillmoor::DynamicBundles {

// What features read of one saved dynamic bundle; its members arrive with the offers feature.
class IReadOnlyDynamicBundleSave {
public:
    virtual ~IReadOnlyDynamicBundleSave() = default;

protected:
    IReadOnlyDynamicBundleSave() = default;
    IReadOnlyDynamicBundleSave(const IReadOnlyDynamicBundleSave&) = default;
    IReadOnlyDynamicBundleSave& operator=(const IReadOnlyDynamicBundleSave&) = default;
    IReadOnlyDynamicBundleSave(IReadOnlyDynamicBundleSave&&) = default;
    IReadOnlyDynamicBundleSave& operator=(IReadOnlyDynamicBundleSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::DynamicBundles
