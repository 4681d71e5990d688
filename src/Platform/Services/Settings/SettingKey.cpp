/*
 * Looks up a key in an environment variable and, for ReadSettingKey, then in a member of a JSON
 * settings file. A result carries either the key with an empty error or an empty key with the
 * reason.
 */
#include "Platform/Services/Settings/SettingKey.h"

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "Platform/Engine/Files.h"

namespace Platform::Services::Settings {

// A variable set to an empty string counts as not set.
SettingKeyResult ReadSettingKeyFromEnvironment(std::string_view variable) {
    if (const char* fromEnvironment = std::getenv(std::string(variable).c_str());
        fromEnvironment && *fromEnvironment) {
        return {fromEnvironment, {}};
    }
    return {{}, std::string(variable) + " is not set"};
}

SettingKeyResult ReadSettingKey(std::string_view variable, std::string_view settingsFile,
                                std::string_view member) {
    if (const char* fromEnvironment = std::getenv(std::string(variable).c_str());
        fromEnvironment && *fromEnvironment) {
        return {fromEnvironment, {}};
    }
    // Reached only when the variable gives nothing, so a set variable works without the file.
    const auto read = Engine::Files::ReadStreamingAsset(settingsFile);
    if (!read.ok) {
        return {{}, read.error + " (or set " + std::string(variable) + ")"};
    }
    auto result = ReadSettingKeyFromText(read.text, member);
    if (!result.error.empty()) {
        result.error = std::string(settingsFile) + ": " + result.error;
    }
    return result;
}

SettingKeyResult ReadSettingKeyFromText(std::string_view json, std::string_view member) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so broken JSON and a valid array such as [1] end in the same error.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) {
        return {{}, "not a JSON object"};
    }
    const auto key = document.find(std::string(member));
    if (key == document.end() || !key->is_string() || key->get<std::string>().empty()) {
        return {{}, "no \"" + std::string(member) + "\""};
    }
    return {key->get<std::string>(), {}};
}

}  // namespace Platform::Services::Settings
