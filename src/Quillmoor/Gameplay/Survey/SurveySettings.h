#pragma once

#include <cstdint>
#include <string>

namespace Tarnwick::Quillmoor::Gameplay::Survey {

// The survey service's settings. The API key and both cipher keys belong to the deployment: they come from
// its environment, never from content or the code.
class SurveySettings final {
public:
    SurveySettings(std::string apiUri, std::string appName, std::string apiKey, std::string playerIdSecretKey,
                   std::string rewardSecretKey, int32_t advertisementDisplayCount, std::string surveyBaseUrl);

    // Scheme and host of the service's web API, no trailing slash.
    [[nodiscard]] const std::string& APIUri() const { return apiUri_; }
    // The game's name at the service: part of the survey link and the survey reward's identifier.
    [[nodiscard]] const std::string& AppName() const { return appName_; }
    [[nodiscard]] const std::string& APIKey() const { return apiKey_; }
    // 32 characters whose ASCII bytes are the AES-256 key of the player id.
    [[nodiscard]] const std::string& PlayerIdSecretKey() const { return playerIdSecretKey_; }
    // The same form; deciphers redeem tokens.
    [[nodiscard]] const std::string& RewardSecretKey() const { return rewardSecretKey_; }
    // How many times the advertisement may be shown.
    [[nodiscard]] int32_t AdvertisementDisplayCount() const { return advertisementDisplayCount_; }
    // The web survey's address, followed by the app name in the survey link.
    [[nodiscard]] const std::string& SurveyBaseUrl() const { return surveyBaseUrl_; }

private:
    std::string apiUri_;
    std::string appName_;
    std::string apiKey_;
    std::string playerIdSecretKey_;
    std::string rewardSecretKey_;
    int32_t advertisementDisplayCount_;
    std::string surveyBaseUrl_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
