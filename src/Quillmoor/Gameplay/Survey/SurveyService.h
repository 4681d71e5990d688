#pragma once

#include <memory>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Di/Inject.h"
#include "Quillmoor/Gameplay/Survey/GetAssessmentResponseStatusRequest.h"

namespace Tarnwick::Quillmoor::Common {
class PlayerStateAggregate;
}

namespace Tarnwick::Quillmoor::Gameplay::Survey {

class IEncrypter;
class SurveySettings;

// What the game asks of the outside survey service, and the enciphered player id it is asked about.
class SurveyService {
public:
    using Inject = Platform::Di::Inject<IEncrypter, Common::PlayerStateAggregate, SurveySettings>;

    SurveyService(std::shared_ptr<IEncrypter> encrypter,
                  std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate,
                  std::shared_ptr<SurveySettings> settings);

    // The player's status; none when the answer has no "data". A failed request fails unchanged.
    [[nodiscard]] Platform::Async::Task<
        Tarnwick::Common::Option<GetAssessmentResponseStatusRequest::Response::Data>>
    GetAssessmentResponseStatus(Platform::Async::CancellationToken ct = {});
    // The game-server user id (empty without one), enciphered, in its text form.
    [[nodiscard]] std::string GetEncryptedPlayerId() const;
    [[nodiscard]] std::string EncryptPlayerId(const std::string& playerId) const;

private:
    std::shared_ptr<IEncrypter> encrypter_;
    std::shared_ptr<Common::PlayerStateAggregate> playerStateAggregate_;
    std::shared_ptr<SurveySettings> settings_;
};

}  // namespace Tarnwick::Quillmoor::Gameplay::Survey
