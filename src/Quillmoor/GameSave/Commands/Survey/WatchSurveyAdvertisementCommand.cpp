/*
 * Reads the advertisement count from the survey sub-save and writes it back one higher, so a count
 * of 2 becomes 3.
 */
#include "Quillmoor/GameSave/Commands/Survey/WatchSurveyAdvertisementCommand.h"

#include "Quillmoor/GameSave/SaturatingAdd.h"

namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey {

void WatchSurveyAdvertisementCommand::Execute(::Tarnwick::Quillmoor::GameSave::SurveySave& save) {
    save.SetAdvertisementDisplayCount(SaturatingAdd(save.AdvertisementDisplayCount(), 1));
}

}  // namespace Tarnwick::Quillmoor::GameSave::General::Commands::Survey
