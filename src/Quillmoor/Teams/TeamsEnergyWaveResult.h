#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"
#include "Platform/Json/JsonResult.h"

namespace Tarnwick::Quillmoor::Teams {

// The reply of the three energy-wave procedures. "startTime", "duration", "cooldown", "users" and each
// user's "state" must be there; "cheeredTime" may not.
class TeamsEnergyWaveResult final {
public:
    class PlayerState final {
    public:
        std::optional<std::string> state;
        std::optional<int64_t> cheeredTime;

        static const Platform::Json::ClassContract<PlayerState>& JsonContract();
    };

    std::optional<int64_t> startTime;
    std::optional<int32_t> duration;
    std::optional<int32_t> cooldown;
    // By user id.
    std::optional<std::map<std::string, PlayerState>> users;

    // The keys of "users" in the reply's order (the server lists members as they joined); keys the reply
    // did not order follow in key order.
    [[nodiscard]] std::vector<std::string> UserOrder() const;

    // A blank payload (or JSON null) is no wave; any other that does not read as a whole wave is an error
    // naming why.
    [[nodiscard]] static Platform::Json::JsonResult<Tarnwick::Common::Option<TeamsEnergyWaveResult>>
    EnergyWaveResultFromResponse(std::string_view payload);

    static const Platform::Json::ClassContract<TeamsEnergyWaveResult>& JsonContract();

private:
    std::vector<std::string> userOrder_;
};

}  // namespace Tarnwick::Quillmoor::Teams
