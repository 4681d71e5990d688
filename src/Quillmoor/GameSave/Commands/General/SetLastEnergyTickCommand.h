#pragma once

#include "Common/Option/Option.h"
#include "Platform/Core/DateTime.h"
#include "Quillmoor/GameSave/Commands/General/GeneralSaveCommandBase.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands {

// Sets the time of the last energy regeneration tick; none removes it.
class SetLastEnergyTickCommand final
    : public Tarnwick::Quillmoor::GameSave::General::Commands::GeneralSaveCommandBase {
public:
    explicit SetLastEnergyTickCommand(Tarnwick::Common::Option<Platform::DateTime> time);

protected:
    void Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) override;

private:
    Tarnwick::Common::Option<Platform::DateTime> time_;
};

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands
