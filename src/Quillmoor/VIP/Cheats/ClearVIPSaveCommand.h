#pragma once

#include "Quillmoor/GameSave/Commands/PlayerSaveCommandBase.h"

namespace Tarnwick::Quillmoor::VIP {

// Forgets the saved VIP pass: no run, no expiry, no stored terms.
class ClearVIPSaveCommand final : public GameSave::PlayerSaveCommandBase {
protected:
    void ExecuteOnSave(GameSave::PlayerSave& save) override;
};

}  // namespace Tarnwick::Quillmoor::VIP
