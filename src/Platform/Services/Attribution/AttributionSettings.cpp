/*
 * Gathers the dev key and the link domain into one value that carries at most one error text.
 */
#include "Platform/Services/Attribution/AttributionSettings.h"

#include <algorithm>
#include <cctype>

#include "Platform/Engine/Files.h"
#include "Platform/Services/Settings/SettingKey.h"

namespace Platform::Services::Attribution {

AttributionSettings AttributionSettings::Load() {
    AttributionSettings settings;
    auto key = Settings::ReadSettingKey(KeyVariable, SettingsFile, "DevKey");
    settings.devKey = std::move(key.key);
    settings.error = std::move(key.error);
    const auto read = Engine::Files::ReadStreamingAsset(SettingsFile);
    // The domain is looked up in the file alone; a failed read becomes its error.
    auto domain = read.ok ? Settings::ReadSettingKeyFromText(read.text, "OneLinkDomain")
                          : Settings::SettingKeyResult{{}, read.error};
    settings.oneLinkDomain = std::move(domain.key);
    // The key's error wins; the domain's is kept when the key has none.
    if (settings.error.empty() && !domain.error.empty()) {
        settings.error = std::string(SettingsFile) + ": " + domain.error;
    }
    return settings;
}

bool AttributionSettings::IsWellFormedDevKey(std::string_view key) {
    return key.size() == 22 && std::all_of(key.begin(), key.end(), [](char c) {
               // The cast is needed because std::isalnum is undefined for negative char values.
               return std::isalnum(static_cast<unsigned char>(c));
           });
}

}  // namespace Platform::Services::Attribution
