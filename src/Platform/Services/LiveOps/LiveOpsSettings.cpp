/*
 * Fetches the API key and tests its form as two separate steps: loading does not apply the test,
 * so callers do.
 */
#include "Platform/Services/LiveOps/LiveOpsSettings.h"

#include <algorithm>

#include "Platform/Services/Settings/SettingKey.h"

namespace Platform::Services::LiveOps {

LiveOpsSettings LiveOpsSettings::Load() {
    auto key = Settings::ReadSettingKey(KeyVariable, SettingsFile, "ApiKey");
    return {std::move(key.key), std::move(key.error)};
}

bool LiveOpsSettings::IsWellFormedApiKey(std::string_view key) {
    // Upper-case digits are refused too.
    return key.size() == 28 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace Platform::Services::LiveOps
