/*
 * Deletes the single preference "survey_model" without reading it first, so its old value is not
 * converted.
 */
#include "Quillmoor/Migration/Scripts/ResetSurveyModel.h"

#include "Platform/Engine/PlayerPrefs.h"

namespace Tarnwick::Quillmoor::Migration::Scripts {

void ResetSurveyModel::Execute() {
    Platform::Engine::PlayerPrefs::DeleteKey("survey_model");
}

}  // namespace Tarnwick::Quillmoor::Migration::Scripts
