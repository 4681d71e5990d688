#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::LiveOps {

// The live-ops account's API key: from the environment, else the development key among the content. It
// is never logged.
struct LiveOpsSettings {
    static constexpr std::string_view KeyVariable = "QUILLMOOR_LIVEOPS_API_KEY";
    static constexpr std::string_view SettingsFile = "LiveOps/liveops-settings.json";

    std::string apiKey;
    // Why there is no key; empty when there is one.
    std::string error;

    [[nodiscard]] static LiveOpsSettings Load();
    // 28 lower-case hexadecimal digits.
    [[nodiscard]] static bool IsWellFormedApiKey(std::string_view key);
};

}  // namespace Platform::Services::LiveOps
