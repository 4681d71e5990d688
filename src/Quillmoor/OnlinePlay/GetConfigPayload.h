#pragma once

#include <optional>
#include <string>

#include "Common/Option/Option.h"
#include "Platform/Json/JsonFwd.h"

namespace Tarnwick::Quillmoor::OnlinePlay {

// The payload of "get-game-configuration-v2": the hash of the configuration wanted.
class GetConfigPayload {
public:
    GetConfigPayload() = default;
    explicit GetConfigPayload(Tarnwick::Common::Option<std::string> hash);

    [[nodiscard]] Tarnwick::Common::Option<std::string> Hash() const;
    void SetHash(Tarnwick::Common::Option<std::string> hash);

    // Compact JSON: {"hash":"..."} or {"hash":null}.
    [[nodiscard]] std::string ToString() const;

    static const Platform::Json::ClassContract<GetConfigPayload>& JsonContract();

private:
    std::optional<std::string> hash;
};

}  // namespace Tarnwick::Quillmoor::OnlinePlay
