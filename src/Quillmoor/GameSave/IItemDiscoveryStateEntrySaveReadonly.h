#pragma once

namespace Tarnwick::Quillmoor::Items {

// What features read of one level of an item chain: seen at all, and not yet seen active on the board.
class IItemDiscoveryStateEntrySaveReadonly {
public:
    virtual ~IItemDiscoveryStateEntrySaveReadonly() = default;

    [[nodiscard]] virtual bool IsDiscovered() const = 0;
    [[nodiscard]] virtual bool IsNew() const = 0;

protected:
    IItemDiscoveryStateEntrySaveReadonly() = default;
    IItemDiscoveryStateEntrySaveReadonly(const IItemDiscoveryStateEntrySaveReadonly&) = default;
    IItemDiscoveryStateEntrySaveReadonly& operator=(const IItemDiscoveryStateEntrySaveReadonly&) = default;
    IItemDiscoveryStateEntrySaveReadonly(IItemDiscoveryStateEntrySaveReadonly&&) = default;
    IItemDiscoveryStateEntrySaveReadonly& operator=(IItemDiscoveryStateEntrySaveReadonly&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Items
