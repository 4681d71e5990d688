#include "Quillmoor/Teams/TeamsEnergyWaveResult.h"

#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonSerializer.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;
using WaveOption = Option<TeamsEnergyWaveResult>;

const Platform::Json::ClassContract<TeamsEnergyWaveResult::PlayerState>&
TeamsEnergyWaveResult::PlayerState::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<PlayerState>()
                                     .Field("state", &PlayerState::state)
                                     .Field("cheeredTime", &PlayerState::cheeredTime);
    return contract;
}

const Platform::Json::ClassContract<TeamsEnergyWaveResult>& TeamsEnergyWaveResult::JsonContract() {
    static const auto contract = Platform::Json::ClassContract<TeamsEnergyWaveResult>()
                                     .Field("startTime", &TeamsEnergyWaveResult::startTime)
                                     .Field("duration", &TeamsEnergyWaveResult::duration)
                                     .Field("cooldown", &TeamsEnergyWaveResult::cooldown)
                                     .Field("users", &TeamsEnergyWaveResult::users);
    return contract;
}

Platform::Json::JsonResult<WaveOption> TeamsEnergyWaveResult::EnergyWaveResultFromResponse(
    std::string_view payload) {
    if (Tarnwick::Utility::Trim(payload).empty() || Tarnwick::Utility::Trim(payload) == "null") {
        return WaveOption();
    }
    auto read = Platform::Json::FromJson<TeamsEnergyWaveResult>(payload);
    if (!read) {
        return read.Error();
    }
    const TeamsEnergyWaveResult& wave = read.Value();
    const auto missing = [](const char* member) {
        return Platform::Json::JsonError{std::string("the energy wave lacks \"") + member + "\"", {}, {}};
    };
    for (const auto& [member, present] :
         {std::pair{"startTime", wave.startTime.has_value()},
          std::pair{"duration", wave.duration.has_value()}, std::pair{"cooldown", wave.cooldown.has_value()},
          std::pair{"users", wave.users.has_value()}}) {
        if (!present) {
            return missing(member);
        }
    }
    for (const auto& [userId, player] : *wave.users) {
        if (!player.state) {
            return missing("state");
        }
    }
    return WaveOption(std::move(read).Value());
}

}  // namespace Tarnwick::Quillmoor::Teams
