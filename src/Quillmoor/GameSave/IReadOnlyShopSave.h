#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the Shop sub-save.
class IReadOnlyShopSave {
public:
    virtual ~IReadOnlyShopSave() = default;

protected:
    IReadOnlyShopSave() = default;
    IReadOnlyShopSave(const IReadOnlyShopSave&) = default;
    IReadOnlyShopSave& operator=(const IReadOnlyShopSave&) = default;
    IReadOnlyShopSave(IReadOnlyShopSave&&) = default;
    IReadOnlyShopSave& operator=(IReadOnlyShopSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
