#pragma once

#include <string>
#include <string_view>

namespace Platform::Services::Invites {

// Where the key of the invite service's identity tokens comes from: QUILLMOOR_INVITES_KEY, else
// "IdentityKey" of content/Invites/invites-settings.json (a development key). The game server signs each
// player's token with it and the service checks it; it is never logged.
class InviteSettings {
public:
    static constexpr std::string_view KeyVariable = "QUILLMOOR_INVITES_KEY";
    static constexpr std::string_view SettingsFile = "Invites/invites-settings.json";

    struct KeyResult {
        std::string key;
        // Why there is no key; empty when there is one.
        std::string error;
    };

    static KeyResult ReadIdentityKey();
    // "IdentityKey" of an invites-settings document.
    static KeyResult ReadIdentityKeyFromText(std::string_view json);
    // The token the game server issues for a user id: base64 of HMAC-SHA256 of the id under the key.
    [[nodiscard]] static std::string TokenFor(std::string_view key, std::string_view userId);
};

}  // namespace Platform::Services::Invites
