#pragma once

namespace Tarnwick::Quillmoor::Vault {

// What features read of the Vault sub-save.
class IReadOnlyVaultSave {
public:
    virtual ~IReadOnlyVaultSave() = default;

protected:
    IReadOnlyVaultSave() = default;
    IReadOnlyVaultSave(const IReadOnlyVaultSave&) = default;
    IReadOnlyVaultSave& operator=(const IReadOnlyVaultSave&) = default;
    IReadOnlyVaultSave(IReadOnlyVaultSave&&) = default;
    IReadOnlyVaultSave& operator=(IReadOnlyVaultSave&&) = default;
};

}  // namespace Tarnwick::Quillmoor::Vault
