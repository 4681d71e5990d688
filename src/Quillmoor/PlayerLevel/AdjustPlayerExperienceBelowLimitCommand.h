#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// Keeps the experience below the limit: at most limit − 1.
class AdjustPlayerExperienceBelowLimitCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit AdjustPlayerExperienceBelowLimitCommand(int32_t upperLimit);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    int32_t upperLimit_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
