#include "Platform/Services/Invites/InviteSettings.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Hash.h"
#include "Platform/Engine/Files.h"

namespace Platform::Services::Invites {

InviteSettings::KeyResult InviteSettings::ReadIdentityKey() {
    if (const char* fromEnvironment = std::getenv(std::string(KeyVariable).c_str());
        fromEnvironment && *fromEnvironment) {
        return {fromEnvironment, {}};
    }
    const auto read = Engine::Files::ReadStreamingAsset(SettingsFile);
    if (!read.ok) {
        return {{}, read.error + " (or set " + std::string(KeyVariable) + ")"};
    }
    auto result = ReadIdentityKeyFromText(read.text);
    if (!result.error.empty()) {
        result.error = std::string(SettingsFile) + ": " + result.error;
    }
    return result;
}

InviteSettings::KeyResult InviteSettings::ReadIdentityKeyFromText(std::string_view json) {
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return {{}, "not a JSON object"};
    }
    const auto key = document.find("IdentityKey");
    if (key == document.end() || !key->is_string() || key->get<std::string>().empty()) {
        return {{}, "no \"IdentityKey\""};
    }
    return {key->get<std::string>(), {}};
}

std::string InviteSettings::TokenFor(std::string_view key, std::string_view userId) {
    return Base64Encode(HmacSha256(key, userId));
}

}  // namespace Platform::Services::Invites
