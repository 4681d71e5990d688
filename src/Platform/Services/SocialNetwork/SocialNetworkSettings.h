#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::SocialNetwork {

// Where the social network's signing key comes from: QUILLMOOR_SOCIAL_KEY, else "TokenKey" of
// SocialNetwork/social-settings.json in the content folder (a development default). The game server checks
// tokens with the same key.
class SocialNetworkSettings {
public:
    static constexpr std::string_view KeyVariable = "QUILLMOOR_SOCIAL_KEY";
    static constexpr std::string_view SettingsFile = "SocialNetwork/social-settings.json";
    static constexpr std::string_view AccountsFile = "SocialNetwork/accounts.json";

    struct KeyResult {
        std::string key;
        // Empty when a key was found.
        std::string error;
    };

    static KeyResult ReadTokenKey();
    // "TokenKey" of a settings document.
    static KeyResult ReadTokenKeyFromText(std::string_view json);
};

}  // namespace Platform::Services::SocialNetwork
