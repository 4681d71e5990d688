/*
 * Takes the player survey from its start to the claimed reward. StartSurvey records the start and
 * opens the survey in the browser. Completion then arrives by one of two paths, a status query or
 * a redeem link, and both end in CompleteSurvey, which saves the reward before it fires the
 * signal. ClaimReward later looks that reward up among the pending ones. Progress is held in the
 * save, not in the controller, so each step rereads it, and InProgress is the state that lets a
 * completion through.
 */
#include "Quillmoor/Gameplay/Survey/SurveyController.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Common/Logging/TWDebug.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Engine/Application.h"
#include "Quillmoor/GameSave/Commands/Survey/ClaimSurveyRewardCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/CompleteSurveyCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/StartSurveyCommand.h"
#include "Quillmoor/GameSave/Commands/Survey/WatchSurveyAdvertisementCommand.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/IReadOnlySurveySave.h"
#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Survey/HexDecoder.h"
#include "Quillmoor/Gameplay/Survey/IEncrypter.h"
#include "Quillmoor/Gameplay/Survey/PlayerIdText.h"
#include "Quillmoor/Gameplay/Survey/Signals.h"
#include "Quillmoor/Gameplay/Survey/SurveyAggregate.h"
#include "Quillmoor/Gameplay/Survey/SurveyService.h"
#include "Quillmoor/Gameplay/Survey/SurveySettings.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {
namespace {

namespace Commands = GameSave::General::Commands::Survey;

// Copies the characters one to one. For Encrypter, a key setting must therefore be exactly 32
// bytes long as text.
std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

SurveyController::SurveyController(std::shared_ptr<SurveySettings> settings,
                                   std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate,
                                   std::shared_ptr<HexDecoder> hexDecoder,
                                   std::shared_ptr<IEncrypter> encrypter,
                                   std::shared_ptr<Platform::Di::SignalBus> signalBus,
                                   std::shared_ptr<SurveyService> surveyService,
                                   std::shared_ptr<GameSave::IGameSaveController> gameSaveController)
    : encrypter_(std::move(encrypter)),
      playerStateAggregate_(std::move(playerStateAggregate)),
      settings_(std::move(settings)),
      signalBus_(std::move(signalBus)),
      hexDecoder_(std::move(hexDecoder)),
      surveyService_(std::move(surveyService)),
      gameSaveController_(std::move(gameSaveController)) {
    if (!encrypter_ || !playerStateAggregate_ || !settings_ || !signalBus_ || !hexDecoder_ ||
        !surveyService_ || !gameSaveController_) {
        throw std::invalid_argument("SurveyController is missing a service");
    }
}

bool SurveyController::IsInProgress() const {
    return SurveyAggregate::StateOf(*gameSaveController_) == SurveyState::InProgress;
}

void SurveyController::StartSurvey() {
    // Saved before the browser opens, since both completion paths ignore a survey that is not in
    // progress.
    gameSaveController_->ModifySave(Commands::StartSurveyCommand(), true);
    Platform::Engine::Application::OpenURL(GenerateSurveyURL());
}

Platform::Async::Task<> SurveyController::CheckInProgressSurveysStatus(
    Platform::Async::CancellationToken ct) {
    // Without a survey in progress the service is not asked at all.
    if (!IsInProgress()) {
        co_return;
    }
    const auto status = co_await surveyService_->GetAssessmentResponseStatus(ct);
    // An empty status counts as not completed, so the survey stays in progress and a later check
    // can still complete it.
    const bool completed = status.HasValue() && status.GetOrElse({}).completed;
    // Asked again: a check that overlapped this one may have completed the survey meanwhile.
    if (completed && IsInProgress()) {
        CompleteSurvey();
    }
}

void SurveyController::HandleSurveyCompleted(const DeepLinking::DeepLinks::SurveyRedeem& payload) {
    // A link that arrives when no survey is in progress, such as one opened again after
    // completion, is dropped without a log entry.
    if (!IsInProgress()) {
        return;
    }
    if (!IsValidSurveyCompletion(payload.Token())) {
        TWDebug::LogError(InvalidCompletionMessage);
        return;
    }
    if (IsInProgress()) {
        CompleteSurvey();
    }
}

bool SurveyController::IsValidSurveyCompletion(const std::string& token) const {
    try {
        // Both sides are digit text: the token's deciphered content and the player id as
        // GenerateSurveyURL sends it. This works only because enciphering the same id with the
        // same key gives the same bytes each time, which ECB does, having no random part.
        return DecryptToken(token) == GetEncryptedPlayerId();
    } catch (const std::exception&) {
        // Odd length, a non-hexadecimal character or bad padding all throw on the way; each means
        // an invalid token, so the caller sees false instead of an exception.
        return false;
    }
}

void SurveyController::CompleteSurvey() {
    // The command and the signal share this one object, so listeners get the same reward that was
    // passed to the save.
    auto reward = std::make_shared<SurveyRewardModel>(settings_->AppName(), RewardGems);
    // A refused command earned nothing, so no reward popup is offered for it.
    if (!gameSaveController_->ModifySave(Commands::CompleteSurveyCommand(reward), true)) {
        return;
    }
    signalBus_->Fire(Signals::SurveyCompleted{reward});
}

void SurveyController::ClaimReward(const std::string& rewardIdentifier) {
    std::shared_ptr<const SurveyRewardModel> found;
    if (const auto save = SurveyAggregate::ReadSave(*gameSaveController_)) {
        const auto pending = save->PendingRewards();
        // Stops at the first match, so if two pending rewards had the same identifier, the earlier
        // one would be claimed.
        for (std::size_t i = 0; i < pending.Count() && !found; ++i) {
            if (pending[i].Identifier == rewardIdentifier) {
                found = pending.At(i);
            }
        }
    }
    // An unknown identifier is logged and leaves the save untouched.
    if (!found) {
        TWDebug::LogError("Reward with given id '" + rewardIdentifier + "' doesn't exist in pending rewards");
        return;
    }
    gameSaveController_->ModifySave(Commands::ClaimSurveyRewardCommand(found), true);
}

void SurveyController::IncrementAdvertisementDisplayCount() {
    gameSaveController_->ModifySave(Commands::WatchSurveyAdvertisementCommand(), true);
}

std::string SurveyController::GenerateSurveyURL() const {
    // The parts are joined as they are, so any slash between base address and app name must come
    // from the settings. The id is digits only and needs no escaping.
    return settings_->SurveyBaseUrl() + settings_->AppName() + "?playerid=" + GetEncryptedPlayerId();
}

std::string SurveyController::GetEncryptedPlayerId() const {
    return EncryptPlayerId(playerStateAggregate_->GetPlayerId().GetOrElse(std::string()));
}

std::string SurveyController::EncryptPlayerId(const std::string& playerId) const {
    // Uses the player id key, whereas DecryptToken uses the reward key; swapping them would break
    // the match in IsValidSurveyCompletion.
    return PlayerIdText::FromCipher(
        encrypter_->Encrypt(Bytes(playerId), Bytes(settings_->PlayerIdSecretKey())));
}

std::string SurveyController::DecryptToken(const std::string& token) const {
    const auto plain =
        encrypter_->Decrypt(hexDecoder_->ToByteArray(token), Bytes(settings_->RewardSecretKey()));
    // Compared byte for byte with the digits of the player id, so text that is not UTF-8 never matches.
    return {plain.begin(), plain.end()};
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
