#pragma once

namespace Tarnwick::Quillmoor::GameSave {

// What features read of the GiftBox sub-save.
class IReadOnlyGiftBoxSave {
public:
    virtual ~IReadOnlyGiftBoxSave() = default;

protected:
    IReadOnlyGiftBoxSave() = default;
    IReadOnlyGiftBoxSave(const IReadOnlyGiftBoxSave&) = default;
    IReadOnlyGiftBoxSave& operator=(const IReadOnlyGiftBoxSave&) = default;
    IReadOnlyGiftBoxSave(IReadOnlyGiftBoxSave&&) = default;
    IReadOnlyGiftBoxSave& operator=(IReadOnlyGiftBoxSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::GameSave
