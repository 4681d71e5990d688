#pragma once

#include "Quillmoor/Cheats/CheatsInstaller.h"

namespace Tarnwick::Quillmoor::Vault {

// The bindings, in a file only the cheats build compiles.
void InstallVaultCheats(Platform::Di::Container& container);

// The vault's debug view: its template provider, then its control.
class VaultCheatsInstaller final : public Quillmoor::Cheats::CheatsInstaller<VaultCheatsInstaller> {
protected:
    void InstallCheatBindings([[maybe_unused]] Platform::Di::Container& container) override {
#if QUILL_CHEATS_ENABLED()
        InstallVaultCheats(container);
#endif
    }
};

}  // namespace Tarnwick::Quillmoor::Vault
