#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

#include "server/ApiError.h"
#include "server/UserRecord.h"

namespace Quillmoor::Server {

class Database;
class IServerClock;

// The members of an account update that were given; the others stay as they are.
struct AccountUpdate {
    std::optional<std::string> Username;
    std::optional<std::string> DisplayName;
    std::optional<std::string> AvatarUrl;
    std::optional<std::string> LangTag;
    std::optional<std::string> Location;
    std::optional<std::string> Timezone;
};

// Accounts and their device and custom ids.
class AccountStore {
public:
    struct Authentication {
        UserRecord User;
        bool Created = false;
    };

    AccountStore(Database& db, const IServerClock& clock) : db_(db), clock_(clock) {}

    ApiResult<Authentication> AuthenticateDevice(const std::string& deviceId, const std::string& username,
                                                 bool create);
    ApiResult<Authentication> AuthenticateCustom(const std::string& customId, const std::string& username,
                                                 bool create);

    // The account that carries the social-network id; 404 without one unless `create`.
    ApiResult<Authentication> AuthenticateFacebook(const std::string& facebookId, const std::string& username,
                                                   bool create);
    // Adds the social-network id to the account; 409 when another account carries it.
    ApiResult<void> LinkFacebook(const std::string& userId, const std::string& facebookId);

    // The account under this id, made with a free name derived from it when there is none yet.
    ApiResult<UserRecord> EnsureAccount(const std::string& userId);

    [[nodiscard]] std::optional<UserRecord> Find(const std::string& userId) const;
    // Users by id, name or social id, each once, in the order of the lists; unknown ones are left out.
    [[nodiscard]] std::vector<UserRecord> FindMany(const std::vector<std::string>& ids,
                                                   const std::vector<std::string>& usernames,
                                                   const std::vector<std::string>& facebookIds) const;
    [[nodiscard]] std::vector<std::string> DevicesOf(const std::string& userId) const;
    [[nodiscard]] std::optional<std::string> UserOfDevice(const std::string& deviceId) const;

    ApiResult<void> Update(const std::string& userId, const AccountUpdate& update);
    // Replaces one member of the account's metadata object.
    void SetMetadataMember(const std::string& userId, const std::string& member, const nlohmann::json& value);

private:
    ApiResult<std::string> ChooseUsername(const std::string& requested) const;
    // A new account under a fresh id and a free name, not yet stored.
    ApiResult<UserRecord> NewUser(const std::string& requestedUsername) const;
    [[nodiscard]] bool UsernameTaken(const std::string& username) const;

    Database& db_;
    const IServerClock& clock_;
};

}  // namespace Quillmoor::Server
