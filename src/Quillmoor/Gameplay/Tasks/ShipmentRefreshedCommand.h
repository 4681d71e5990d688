#pragma once

#include <cstdint>

#include "Quillmoor/GameSave/Commands/Ad/AdSaveCommandBase.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

// Counts one refresh advert of a shipment track: adds 1 to the first shipment-track limit record of that
// track. Without such a record (the limit check creates it) nothing changes.
class ShipmentRefreshedCommand final : public GameSave::General::Commands::Ads::AdSaveCommandBase {
public:
    explicit ShipmentRefreshedCommand(int32_t track) : track(track) {}

protected:
    void Execute(GameSave::AdSave& save) override;

private:
    int32_t track;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
