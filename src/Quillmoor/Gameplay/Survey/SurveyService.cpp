/*
 * Asks the survey service for the player's status, naming the player by an enciphered id. A status
 * call enciphers the id, builds a request from the settings, sends it, disposes of it and then
 * returns the data or passes on the failure.
 */
#include "Quillmoor/Gameplay/Survey/SurveyService.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Quillmoor/Gameplay/PlayerStateAggregate.h"
#include "Quillmoor/Gameplay/Survey/IEncrypter.h"
#include "Quillmoor/Gameplay/Survey/PlayerIdText.h"
#include "Quillmoor/Gameplay/Survey/SurveySettings.h"

namespace Tarnwick::Quillmoor::Gameplay::Survey {

using Data = GetAssessmentResponseStatusRequest::Response::Data;

SurveyService::SurveyService(std::shared_ptr<IEncrypter> encrypter,
                             std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate,
                             std::shared_ptr<SurveySettings> settings)
    : encrypter_(std::move(encrypter)),
      playerStateAggregate_(std::move(playerStateAggregate)),
      settings_(std::move(settings)) {
    // Checked once here, so the methods use all three pointers without testing them.
    if (!encrypter_ || !playerStateAggregate_ || !settings_) {
        throw std::invalid_argument("SurveyService is missing a service");
    }
}

Platform::Async::Task<Tarnwick::Common::Option<Data>> SurveyService::GetAssessmentResponseStatus(
    Platform::Async::CancellationToken ct) {
    const std::string playerId = GetEncryptedPlayerId();
    const auto request =
        GetAssessmentResponseStatusRequest::Create(settings_->APIUri(), settings_->APIKey(), playerId);
    // Holds a failure until the request is disposed of; rethrowing inside the catch would skip
    // Dispose.
    std::exception_ptr failure;
    Tarnwick::Common::Option<Data> data;
    try {
        auto answer = co_await request->Send(ct);
        data = std::move(answer.data);
    } catch (...) {
        failure = std::current_exception();
    }
    request->Dispose();
    if (failure) {
        // Rethrows the same exception object, so the caller sees its original type.
        std::rethrow_exception(failure);
    }
    co_return data;
}

std::string SurveyService::GetEncryptedPlayerId() const {
    return EncryptPlayerId(playerStateAggregate_->GetPlayerId().GetOrElse(std::string()));
}

std::string SurveyService::EncryptPlayerId(const std::string& playerId) const {
    // Works on the raw bytes of the id and of the key: each character becomes one byte, so a
    // 32-character key gives a 32-byte key with no decoding.
    const std::vector<uint8_t> data(playerId.begin(), playerId.end());
    const std::string& key = settings_->PlayerIdSecretKey();
    return PlayerIdText::FromCipher(encrypter_->Encrypt(data, std::vector<uint8_t>(key.begin(), key.end())));
}

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
