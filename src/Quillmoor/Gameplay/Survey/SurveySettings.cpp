/*
 * Stores the survey settings as given, with no checks of its own; whoever builds them must
 * validate them first.
 */
#include "Quillmoor/Gameplay/Survey/SurveySettings.h"

#include <utility>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// Takes its strings by value and moves them in, so callers may hand over temporaries or moved
// strings without extra copies.
SurveySettings::SurveySettings(std::string apiUri, std::string appName, std::string apiKey,
                               std::string playerIdSecretKey, std::string rewardSecretKey,
                               int32_t advertisementDisplayCount, std::string surveyBaseUrl)
    : apiUri_(std::move(apiUri)),
      appName_(std::move(appName)),
      apiKey_(std::move(apiKey)),
      playerIdSecretKey_(std::move(playerIdSecretKey)),
      rewardSecretKey_(std::move(rewardSecretKey)),
      advertisementDisplayCount_(advertisementDisplayCount),
      surveyBaseUrl_(std::move(surveyBaseUrl)) {}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
