/*
 * Lowers saved experience that reaches the limit and leaves the rest alone: with a limit of 100,
 * 150 becomes 99 and 40 stays.
 */
#include "Quillmoor/PlayerLevel/AdjustPlayerExperienceBelowLimitCommand.h"

#include <algorithm>

#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

AdjustPlayerExperienceBelowLimitCommand::AdjustPlayerExperienceBelowLimitCommand(int32_t upperLimit)
    : upperLimit_(upperLimit) {}

void AdjustPlayerExperienceBelowLimitCommand::Execute(GameSave::GeneralSave& save) {
    // Saturating, so the lowest int32 limit can't wrap round to a huge cap.
    save.SetExperience(std::min(save.Experience(), GameSave::SaturatingSubtract(upperLimit_, 1)));
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
