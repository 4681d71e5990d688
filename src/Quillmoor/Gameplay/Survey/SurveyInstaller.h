#pragma once

#include <memory>

#include "Platform/Di/Installer.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

class SurveySettings;

// The player survey's table of contents. No context installs it: the survey ships dormant. Installed, it
// binds nothing unless the deployment gives every survey setting.
class SurveyInstaller final : public Platform::Di::Installer {
public:
    static constexpr const char* ApiUriVariable = "QUILLMOOR_SURVEY_API_URI";
    static constexpr const char* BaseUrlVariable = "QUILLMOOR_SURVEY_BASE_URL";
    static constexpr const char* ApiKeyVariable = "QUILLMOOR_SURVEY_API_KEY";
    static constexpr const char* PlayerIdKeyVariable = "QUILLMOOR_SURVEY_PLAYER_ID_KEY";
    static constexpr const char* RewardKeyVariable = "QUILLMOOR_SURVEY_REWARD_KEY";
    static constexpr const char* AppName = "TarnwickQuillmoor";
    static constexpr int AdvertisementDisplayCount = 3;
    static constexpr const char* IncompleteMessage = "Survey settings are incomplete; the survey is off.";

    void InstallBindings(Platform::Di::Container& container) override;

    // From the environment; null when a value is missing or a cipher key is not 32 characters.
    [[nodiscard]] static std::shared_ptr<SurveySettings> CreateSurveySettings();

private:
    static void DeclareSignals(Platform::Di::Container& container);
    static void BindSignals(Platform::Di::Container& container);
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
