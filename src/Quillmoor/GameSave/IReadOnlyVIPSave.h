#pragma once

namespace Tarnwick::Quillmoor::VIP {

// What features read of the VIP sub-save.
class IReadOnlyVIPSave {
public:
    virtual ~IReadOnlyVIPSave() = default;

protected:
    IReadOnlyVIPSave() = default;
    IReadOnlyVIPSave(const IReadOnlyVIPSave&) = default;
    IReadOnlyVIPSave& operator=(const IReadOnlyVIPSave&) = default;
    IReadOnlyVIPSave(IReadOnlyVIPSave&&) = default;
    IReadOnlyVIPSave& operator=(IReadOnlyVIPSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::VIP
