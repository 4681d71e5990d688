/*
 * Raises the advert count of one shipment track directly in the save's limit list; a save that
 * holds no list is left unchanged.
 */
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedCommand.h"

#include <algorithm>

namespace Tarnwick::Quillmoor::Gameplay::Tasks {

void ShipmentRefreshedCommand::Execute(GameSave::AdSave& save) {
    using Common::PlayerStateDefinitions;
    const auto limits = save.AdLimits().GetOrElse(nullptr);
    if (!limits) {
        return;
    }
    const auto found = std::find_if(limits->begin(), limits->end(), [this](const auto& limit) {
        // Entries may be null, so the pointer is tested before its fields are read.
        return limit && limit->Type == PlayerStateDefinitions::AdLimitType::ShipmentTrack &&
               limit->AdditionalData == track;
    });
    if (found != limits->end()) {
        ++(*found)->Amount;
    }
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
