#include "Platform/Services/SocialNetwork/SocialNetworkSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Platform/Engine/Files.h"

namespace Platform::Services::SocialNetwork {

SocialNetworkSettings::KeyResult SocialNetworkSettings::ReadTokenKey() {
    if (const char* fromEnvironment = std::getenv(std::string(KeyVariable).c_str());
        fromEnvironment && *fromEnvironment) {
        return {fromEnvironment, {}};
    }
    const auto read = Engine::Files::ReadStreamingAsset(SettingsFile);
    if (!read.ok) {
        return {{}, read.error + " (or set " + std::string(KeyVariable) + ")"};
    }
    auto result = ReadTokenKeyFromText(read.text);
    if (!result.error.empty()) {
        result.error = std::string(SettingsFile) + ": " + result.error;
    }
    return result;
}

SocialNetworkSettings::KeyResult SocialNetworkSettings::ReadTokenKeyFromText(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return {{}, "not a JSON object"};
    }
    const auto key = document.find("TokenKey");
    if (key == document.end() || !key->is_string() || key->get<std::string>().empty()) {
        return {{}, "no \"TokenKey\""};
    }
    return {key->get<std::string>(), {}};
}

}  // namespace Platform::Services::SocialNetwork
