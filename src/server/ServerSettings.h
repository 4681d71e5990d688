#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "server/Expected.h"
#include "server/HttpLimits.h"

namespace Quillmoor::Server {

class IServerClock;

// What the game server needs to start. The key and the secret are settings, never built in, never logged.
struct ServerSettings {
    std::filesystem::path DataDirectory;
    // Holds game-config.json and server/profanities.txt.
    std::filesystem::path ContentDirectory;
    // Clients authenticate with it (HTTP Basic, empty password).
    std::string ServerKey;
    // Signs session tokens; empty: one is generated once and kept in the database.
    std::string TokenSecret;
    // Checks the store's purchase receipts; empty: every purchase is refused.
    std::string StoreReceiptKey;
    // Signs the invite service's identity tokens; empty: no token is issued.
    std::string InviteIdentityKey;
    // Checks the social network's access tokens; empty: every social login is refused.
    std::string SocialTokenKey;
    int64_t AccessTokenLifetimeSeconds = 7200;
    int64_t RefreshTokenLifetimeSeconds = 604800;
    // What one client may send, the same over every transport: a request body (measured after inflating),
    // one storage value, and the objects one user may keep.
    size_t MaxRequestBodyBytes = 32 * 1024 * 1024;
    size_t MaxStorageValueBytes = 1024 * 1024;
    size_t MaxStorageObjectsPerUser = 1000;
    // What the HTTP layer allows one connection (see HttpLimits).
    int64_t RequestHeadTimeoutSeconds = 10;
    int64_t RequestBodyTimeoutSeconds = 60;
    int64_t KeepAliveIdleSeconds = 5;
    size_t MaxRequestsPerConnection = 100;
    size_t MaxConnections = 512;
    size_t WorkerThreads = 8;
    // The members a new team takes, at most MaxTeamMembersLimit.
    int MaxTeamMembers = 30;
    static constexpr int MaxTeamMembersLimit = 100;
    // How long a team's energy wave runs, and the pause after it before the next.
    int64_t EnergyWaveDurationSeconds = 3600;
    int64_t EnergyWaveCooldownSeconds = 7200;
    // Null: the system clock.
    std::shared_ptr<const IServerClock> Clock;
    // Receives one line per notable event, one call at a time; null: silent.
    std::function<void(std::string_view)> Log;

    static constexpr std::string_view ServerKeyVariable = "QUILLMOOR_SERVER_KEY";
    static constexpr std::string_view TokenSecretVariable = "QUILLMOOR_TOKEN_SECRET";
    static constexpr std::string_view StoreKeyVariable = "QUILLMOOR_STORE_KEY";
    static constexpr std::string_view InvitesKeyVariable = "QUILLMOOR_INVITES_KEY";
    // In the content folder: "IdentityKey", the development default of the invite service's key.
    static constexpr std::string_view InviteSettingsFile = "Invites/invites-settings.json";
    static constexpr std::string_view SocialKeyVariable = "QUILLMOOR_SOCIAL_KEY";
    // In the content folder: "ReceiptKey", the development default of the store's key.
    static constexpr std::string_view StoreSettingsFile = "Store/store-settings.json";
    // In the content folder: "TokenKey", the development default of the social network's key.
    static constexpr std::string_view SocialSettingsFile = "SocialNetwork/social-settings.json";
    // In the content folder: the products the game sells.
    static constexpr std::string_view StoreCatalogFile = "Store/catalog.json";
    // In the content folder; its members are named like the fields above.
    static constexpr std::string_view SettingsFile = "server/server-settings.json";

    // The server key from QUILLMOOR_SERVER_KEY, else "Production"."Key" of online-play.json in the content
    // folder; the token secret from QUILLMOOR_TOKEN_SECRET when set; the store key from QUILLMOOR_STORE_KEY,
    // else from the store settings when there are some; the invites key from QUILLMOOR_INVITES_KEY, else
    // from the invite settings when there are some; the social key likewise from QUILLMOOR_SOCIAL_KEY or
    // the social settings; limits and lifetimes from the settings file when
    // there is one.
    static Expected<ServerSettings, std::string> FromContent(const std::filesystem::path& dataDirectory,
                                                             const std::filesystem::path& contentDirectory);

    // "Production"."Key" of an online-play.json document.
    static Expected<std::string, std::string> ReadServerKey(const std::filesystem::path& onlinePlayFile);
    // "ReceiptKey" of a store-settings document.
    static Expected<std::string, std::string> ReadStoreReceiptKey(
        const std::filesystem::path& storeSettingsFile);
    // "TokenKey" of a social-settings document.
    static Expected<std::string, std::string> ReadSocialTokenKey(
        const std::filesystem::path& socialSettingsFile);

    // "IdentityKey" of an invites-settings document.
    static Expected<std::string, std::string> ReadInviteIdentityKey(
        const std::filesystem::path& inviteSettingsFile);

    // Takes the limits and lifetimes the file gives; the others keep their values. Each must be a positive
    // whole number.
    Expected<void, std::string> ReadSettingsFile(const std::filesystem::path& file);

    [[nodiscard]] HttpLimits Http() const;
};

}  // namespace Quillmoor::Server
