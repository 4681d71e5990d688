#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::Attribution {

// The attribution account's dev key and the one-link domain. The key comes from the environment, else
// from the development settings among the content; it is never logged.
struct AttributionSettings {
    static constexpr std::string_view KeyVariable = "QUILLMOOR_ATTRIBUTION_DEV_KEY";
    static constexpr std::string_view SettingsFile = "Attribution/attribution-settings.json";

    std::string devKey;
    std::string oneLinkDomain;
    // Why a value is missing; empty when both are there.
    std::string error;

    [[nodiscard]] static AttributionSettings Load();
    // 22 letters and digits.
    [[nodiscard]] static bool IsWellFormedDevKey(std::string_view key);
};

}  // namespace Platform::Services::Attribution
