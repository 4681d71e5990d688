#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::Settings {

// A secret key read from an environment variable, else from a member of a settings file among the
// streaming assets (a development key). Keys are never logged.
struct SettingKeyResult {
    std::string key;
    // Why there is no key; empty when there is one.
    std::string error;
};

// The value of the environment variable alone: for keys that must come from the deployment.
SettingKeyResult ReadSettingKeyFromEnvironment(std::string_view variable);
SettingKeyResult ReadSettingKey(std::string_view variable, std::string_view settingsFile,
                                std::string_view member);
// The string member `member` of a settings document.
SettingKeyResult ReadSettingKeyFromText(std::string_view json, std::string_view member);

}  // namespace Platform::Services::Settings
