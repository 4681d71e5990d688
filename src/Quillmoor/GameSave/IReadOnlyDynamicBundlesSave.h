#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the DynamicBundles sub-save.
class IReadOnlyDynamicBundlesSave {
public:
    virtual ~IReadOnlyDynamicBundlesSave() = default;

protected:
    IReadOnlyDynamicBundlesSave() = default;
    IReadOnlyDynamicBundlesSave(const IReadOnlyDynamicBundlesSave&) = default;
    IReadOnlyDynamicBundlesSave& operator=(const IReadOnlyDynamicBundlesSave&) = default;
    IReadOnlyDynamicBundlesSave(IReadOnlyDynamicBundlesSave&&) = default;
    IReadOnlyDynamicBundlesSave& operator=(IReadOnlyDynamicBundlesSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
