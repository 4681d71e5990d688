#pragma once

#include "Quillmoor/UI/Core/IUIResult.h"

namespace Tarnwick::Quillmoor::Vault {

// How the vault popup ended: one of two shared instances, compared by identity.
class VaultUIResult final : public Tarnwick::UI::IUIResult {
public:
    static const VaultUIResult* const CLOSE;
    static const VaultUIResult* const PURCHASE;

    VaultUIResult(const VaultUIResult&) = delete;
    VaultUIResult& operator=(const VaultUIResult&) = delete;

private:
    VaultUIResult() = default;
    friend struct VaultUIResultInstances;
};

}  // namespace Tarnwick::Quillmoor::Vault
