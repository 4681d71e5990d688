#pragma once

namespace Tarnwick::Quillmoor::Items {

// What features read of the ItemDiscovery sub-save.
class IItemDiscoverySaveReadonly {
public:
    virtual ~IItemDiscoverySaveReadonly() = default;

protected:
    IItemDiscoverySaveReadonly() = default;
    IItemDiscoverySaveReadonly(const IItemDiscoverySaveReadonly&) = default;
    IItemDiscoverySaveReadonly& operator=(const IItemDiscoverySaveReadonly&) = default;
    IItemDiscoverySaveReadonly(IItemDiscoverySaveReadonly&&) = default;
    IItemDiscoverySaveReadonly& operator=(IItemDiscoverySaveReadonly&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
