/*
 * Turns the JSON reply into a checked wave and gives its users in a stable order. Parsing goes
 * through the field contracts, then a presence check, then a second parse that only collects the
 * order of the user keys. UserOrder later merges that recorded order with the map, so the two may
 * differ without a user being lost or repeated.
 */
#include "Quillmoor/Teams/TeamsEnergyWaveResult.h"

#include <algorithm>

#include "Common/Utility/StringExtensions.h"
#include "Platform/Json/JsonError.h"
#include "Platform/Json/JsonSerializer.h"
#include "Platform/Json/JsonValue.h"

namespace Tarnwick::Quillmoor::Teams {

using Tarnwick::Common::Option;
using WaveOption = Option<TeamsEnergyWaveResult>;

// The contract is a function-local static, built on the first call and shared by reference
// afterwards.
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
    // Tested before parsing, since blank text is not valid JSON and would come back as an error
    // instead of an empty option.
    if (Tarnwick::Utility::Trim(payload).empty() || Tarnwick::Utility::Trim(payload) == "null") {
        return WaveOption();
    }
    auto read = Platform::Json::FromJson<TeamsEnergyWaveResult>(payload);
    if (!read) {
        return read.Error();
    }
    // Refers into read, so it must not be used once the value is moved out below.
    const TeamsEnergyWaveResult& wave = read.Value();
    const auto missing = [](const char* member) {
        return Platform::Json::JsonError{std::string("the energy wave lacks \"") + member + "\"", {}, {}};
    };
    // Stops at the first absent member in this order: a reply without "duration" and "users" is
    // reported as lacking "duration".
    for (const auto& [member, present] :
         {std::pair{"startTime", wave.startTime.has_value()},
          std::pair{"duration", wave.duration.has_value()}, std::pair{"cooldown", wave.cooldown.has_value()},
          std::pair{"users", wave.users.has_value()}}) {
        if (!present) {
            return missing(member);
        }
    }
    // The loop above has already returned if users is absent, so it can be dereferenced here. Only
    // the presence of each state is checked, not its text.
    for (const auto& [userId, player] : *wave.users) {
        if (!player.state) {
            return missing("state");
        }
    }
    TeamsEnergyWaveResult result = std::move(read).Value();
    // The map forgets the reply's order; the card and the creator test need it.
    const auto document = Platform::Json::Parse(payload);
    // If the keys cannot be read here, the order stays empty and UserOrder falls back to the map's
    // key order.
    if (document && document.Value().is_object()) {
        const auto found = document.Value().find("users");
        if (found != document.Value().end() && found->is_object()) {
            for (const auto& [userId, player] : found->items()) {
                result.userOrder_.push_back(userId);
            }
        }
    }
    return WaveOption(std::move(result));
}

std::vector<std::string> TeamsEnergyWaveResult::UserOrder() const {
    std::vector<std::string> order;
    if (!users) {
        return order;
    }
    for (const auto& userId : userOrder_) {
        // users is public and can change after parsing, so recorded ids that are gone are skipped,
        // and a repeated key counts once, at its first place.
        if (users->contains(userId) && std::find(order.begin(), order.end(), userId) == order.end()) {
            order.push_back(userId);
        }
    }
    // Adds what the recorded order missed. With the order b, a and the map a, b, c, the first loop
    // gives b, a and this one appends c.
    for (const auto& [userId, player] : *users) {
        if (std::find(order.begin(), order.end(), userId) == order.end()) {
            order.push_back(userId);
        }
    }
    return order;
}

}  // namespace Tarnwick::Quillmoor::Teams
