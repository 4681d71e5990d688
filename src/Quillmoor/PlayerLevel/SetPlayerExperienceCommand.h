/*
 * A save command whose value is fixed at construction, while the save itself is passed in at
 * Execute.
 */
#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

// Sets the experience collected towards the next level.
class SetPlayerExperienceCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit SetPlayerExperienceCommand(int32_t experience);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    // The new value itself, not an amount to add to the saved one.
    int32_t experience_;
};

}  // namespace Tarnwick::Quillmoor::PlayerLevel
