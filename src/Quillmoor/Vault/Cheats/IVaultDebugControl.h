#pragma once

#include <string>

#include "Quillmoor/Cheats/DebugSystem/IDebugControl.h"

namespace Tarnwick::Quillmoor::Vault {

// The gem vault from the debug menu: a new vault, its deadline or cooldown one minute away, the gems at
// the edges of its targets, and a line on the saved vault. Without vault settings only a new vault and
// the status line do anything.
class IVaultDebugControl : public DebugSystem::DebugControlKind<IVaultDebugControl> {
public:
    virtual void StartNewVault() = 0;
    virtual void FinishInOneMinute() = 0;
    virtual void SetEndCooldownInOneMinute() = 0;
    virtual void SetJustBeforeMinTarget() = 0;
    virtual void SetMinTargetReached() = 0;
    virtual void SetJustBeforeMaxTarget() = 0;
    virtual void SetMaxTargetReached() = 0;
    [[nodiscard]] virtual std::string GetStatusText() const = 0;
};

}  // namespace Tarnwick::Quillmoor::Vault
