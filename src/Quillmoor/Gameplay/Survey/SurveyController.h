#pragma once

#include <memory>
#include <string>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/DeepLinking/DeepLinks.h"

namespace Platform::Di {
class SignalBus;
}
namespace Tarnwick::Quillmoor::Common {
class PlayerStateAggregate;
}
namespace Tarnwick::Quillmoor::GameSave {
class IGameSaveController;
}

namespace Tarnwick::Quillmoor::Gameplay::Survey {

class HexDecoder;
class IEncrypter;
class SurveyService;
class SurveySettings;

// The player's survey: starting it, learning that it was completed (from the service or a redeem link),
// the gem reward a completion earns and its claim, and the advertisement count. Changes the survey record
// only through save commands.
class SurveyController {
public:
    static constexpr int32_t RewardGems = 25;
    static constexpr const char* InvalidCompletionMessage = "Invalid survey completion";

    using Inject =
        Platform::Di::Inject<SurveySettings, Common::PlayerStateAggregate, HexDecoder, IEncrypter,
                             Platform::Di::SignalBus, SurveyService, GameSave::IGameSaveController>;

    SurveyController(std::shared_ptr<SurveySettings> settings,
                     std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate,
                     std::shared_ptr<HexDecoder> hexDecoder, std::shared_ptr<IEncrypter> encrypter,
                     std::shared_ptr<Platform::Di::SignalBus> signalBus,
                     std::shared_ptr<SurveyService> surveyService,
                     std::shared_ptr<GameSave::IGameSaveController> gameSaveController);

    // Marks the survey started and opens the survey link in the browser.
    void StartSurvey();
    // While the survey is in progress, asks the service once whether it was completed. A failed request
    // fails the task and changes nothing.
    [[nodiscard]] Platform::Async::Task<> CheckInProgressSurveysStatus(
        Platform::Async::CancellationToken ct = {});
    // A redeem link: completes an in-progress survey when its token is the player's.
    void HandleSurveyCompleted(const DeepLinking::DeepLinks::SurveyRedeem& payload);
    [[nodiscard]] bool IsValidSurveyCompletion(const std::string& token) const;
    // Earns the reward and tells the popups.
    void CompleteSurvey();
    // Pays the first pending reward with this identifier; logs an error when there is none.
    void ClaimReward(const std::string& rewardIdentifier);
    void IncrementAdvertisementDisplayCount();

    [[nodiscard]] std::string GenerateSurveyURL() const;
    [[nodiscard]] std::string GetEncryptedPlayerId() const;
    [[nodiscard]] std::string EncryptPlayerId(const std::string& playerId) const;
    // The deciphered bytes of a redeem token; fails on a token that is not hexadecimal or does not decipher.
    [[nodiscard]] std::string DecryptToken(const std::string& token) const;

private:
    [[nodiscard]] bool IsInProgress() const;

    std::shared_ptr<IEncrypter> encrypter_;
    std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate_;
    std::shared_ptr<SurveySettings> settings_;
    std::shared_ptr<Platform::Di::SignalBus> signalBus_;
    std::shared_ptr<HexDecoder> hexDecoder_;
    std::shared_ptr<SurveyService> surveyService_;
    std::shared_ptr<GameSave::IGameSaveController> gameSaveController_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
