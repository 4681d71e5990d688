/*
 * Stores a value when built and hands it unchanged to the general save's SetExperience when
 * executed.
 */
#include "Quillmoor/PlayerLevel/SetPlayerExperienceCommand.h"

namespace Tarnwick::Quillmoor::PlayerLevel {

SetPlayerExperienceCommand::SetPlayerExperienceCommand(int32_t experience) : experience_(experience) {}

void SetPlayerExperienceCommand::Execute(Tarnwick::Quillmoor::GameSave::GeneralSave& save) {
    save.SetExperience(experience_);
}

}  // namespace Tarnwick::Quillmoor::PlayerLevel
