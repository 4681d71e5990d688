/*
 * Keeps player accounts in the `users` table and maps devices to them through `user_devices`,
 * while custom and Facebook ids are columns of the user's own row. The sign-in methods share one
 * path: look the id up, return the account if found, otherwise let NewUser prepare a record and
 * insert it when creation is allowed. Expected failures such as bad input, a taken name or a
 * missing account come back as ApiResult errors, and nothing is written before the checks have
 * passed. Times are Unix seconds from the injected clock.
 */
#include "server/AccountStore.h"

#include <nlohmann/json.hpp>

#include <set>

#include "server/Crypto.h"
#include "server/Database.h"
#include "server/IServerClock.h"
#include "server/TextRules.h"

namespace Quillmoor::Server {
namespace {

// ReadUser reads these columns by position, so a change to the list or its order must be made in
// both places.
constexpr std::string_view kUserColumns =
    "id, username, display_name, avatar_url, lang_tag, location, timezone, metadata, custom_id, facebook_id, "
    "create_time, update_time";

// The statement must stand on a row, after a Step() that returned true, and must have selected
// exactly kUserColumns.
UserRecord ReadUser(const Statement& row) {
    UserRecord user;
    user.Id = row.Text(0);
    user.Username = row.Text(1);
    user.DisplayName = row.Text(2);
    user.AvatarUrl = row.Text(3);
    user.LangTag = row.Text(4);
    user.Location = row.Text(5);
    user.Timezone = row.Text(6);
    user.Metadata = row.Text(7);
    user.CustomId = row.Text(8);
    user.FacebookId = row.Text(9);
    user.CreateTime = row.Int(10);
    user.UpdateTime = row.Int(11);
    return user;
}

// Returns the error, or nothing when the name is acceptable. Length is counted in code points, not
// bytes: 128 two-byte letters take 256 bytes and still pass.
std::optional<ApiError> CheckUsername(const std::string& username) {
    if (username.empty() || TextRules::CodePointCount(username) > 128 || !TextRules::IsValidUtf8(username) ||
        TextRules::HasControlCharacters(username) || username.find(' ') != std::string::npos) {
        return ApiError{400, 3, "Username must be 1-128 characters without spaces."};
    }
    return std::nullopt;
}

// Both bounds are inclusive and count code points. `what` opens the message: "Device ID" with a
// minimum of 10 gives "Device ID invalid, must be 10-128 characters."
std::optional<ApiError> CheckId(const std::string& id, size_t min, const char* what) {
    const size_t length = TextRules::CodePointCount(id);
    if (length < min || length > 128 || !TextRules::IsValidUtf8(id)) {
        return ApiError{400, 3,
                        std::string(what) + " invalid, must be " + std::to_string(min) + "-128 characters."};
    }
    return std::nullopt;
}

std::string RandomUsername() {
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const std::string bytes = Crypto::RandomBytes(10);
    std::string name;
    for (const char b : bytes) {
        // The cast matters where char is signed, since a negative value would turn into a huge
        // index. Byte 200 gives 200 % 52 = 44, the letter S.
        name.push_back(letters[uint8_t(b) % letters.size()]);
    }
    return name;
}

}  // namespace

// Also true for the name's present owner, which is why Update asks only when the name really
// changes.
bool AccountStore::UsernameTaken(const std::string& username) const {
    auto query = db_.Prepare("SELECT 1 FROM users WHERE username = ?1");
    query.Bind(1, username);
    return query.Step();
}

// A requested name is returned unchanged or refused, never replaced by a similar one. Only an
// empty request gets a random name.
ApiResult<std::string> AccountStore::ChooseUsername(const std::string& requested) const {
    if (!requested.empty()) {
        if (auto error = CheckUsername(requested)) {
            return MakeUnexpected(*error);
        }
        if (UsernameTaken(requested)) {
            return Errors::AlreadyExists("Username is already in use.");
        }
        return requested;
    }
    // Ten letters out of 52 give about 1.4 * 10^17 names, so a second round is rare. A generated
    // name needs no CheckUsername, as it meets those rules by construction.
    for (;;) {
        std::string candidate = RandomUsername();
        if (!UsernameTaken(candidate)) {
            return candidate;
        }
    }
}

// Prepares the record in memory only; the caller adds its external id and runs the insert.
ApiResult<UserRecord> AccountStore::NewUser(const std::string& requestedUsername) const {
    auto name = ChooseUsername(requestedUsername);
    if (!name) {
        return MakeUnexpected(name.Error());
    }
    UserRecord user;
    user.Id = Crypto::NewUuid();
    user.Username = name.Value();
    user.LangTag = "en";
    // One clock reading for both fields, which lets the inserts bind a single parameter to
    // create_time and update_time.
    user.CreateTime = user.UpdateTime = clock_.NowUnixSeconds();
    return user;
}

// For ids chosen by the caller: a missing account is created with `userId` as both id and
// username. A new id must therefore also pass the username rules: "player one" is long enough as
// an id but is refused for its space. An existing account is returned before those rules apply.
ApiResult<UserRecord> AccountStore::EnsureAccount(const std::string& userId) {
    if (auto error = CheckId(userId, 6, "User ID")) {
        return MakeUnexpected(*error);
    }
    if (auto user = Find(userId)) {
        return std::move(*user);
    }
    auto created = NewUser(userId);
    if (!created) {
        return MakeUnexpected(created.Error());
    }
    UserRecord user = std::move(created.Value());
    // The caller's id replaces the UUID that NewUser generated.
    user.Id = userId;
    db_.Prepare("INSERT INTO users (id, username, create_time, update_time) VALUES (?1, ?2, ?3, ?3)")
        .Bind(1, user.Id)
        .Bind(2, user.Username)
        .Bind(3, user.CreateTime)
        .Run();
    return user;
}

// The flag in the result is true only for an account created by this call. `username` is used only
// for a new account; a known device signs in whatever name is passed.
ApiResult<AccountStore::Authentication> AccountStore::AuthenticateDevice(const std::string& deviceId,
                                                                         const std::string& username,
                                                                         bool create) {
    if (auto error = CheckId(deviceId, 10, "Device ID")) {
        return MakeUnexpected(*error);
    }
    if (const auto existing = UserOfDevice(deviceId)) {
        // A device row whose user no longer exists counts as an unknown device, and control goes
        // on to the creation path.
        if (auto user = Find(*existing)) {
            return Authentication{std::move(*user), false};
        }
    }
    if (!create) {
        return Errors::NotFound("User account not found.");
    }
    auto created = NewUser(username);
    if (!created) {
        return MakeUnexpected(created.Error());
    }
    UserRecord user = std::move(created.Value());
    db_.Prepare("INSERT INTO users (id, username, create_time, update_time) VALUES (?1, ?2, ?3, ?3)")
        .Bind(1, user.Id)
        .Bind(2, user.Username)
        .Bind(3, user.CreateTime)
        .Run();
    // REPLACE covers the case above, where the device id already has a row pointing to a missing
    // user; a plain insert would collide with it. The user is inserted first, so the device row
    // refers to an account that exists.
    db_.Prepare("INSERT OR REPLACE INTO user_devices (id, user_id) VALUES (?1, ?2)")
        .Bind(1, deviceId)
        .Bind(2, user.Id)
        .Run();
    return Authentication{std::move(user), true};
}

ApiResult<AccountStore::Authentication> AccountStore::AuthenticateCustom(const std::string& customId,
                                                                         const std::string& username,
                                                                         bool create) {
    if (auto error = CheckId(customId, 6, "Custom ID")) {
        return MakeUnexpected(*error);
    }
    {
        // The inner block ends this query before the insert further down is prepared.
        auto query = db_.Prepare("SELECT " + std::string(kUserColumns) + " FROM users WHERE custom_id = ?1");
        query.Bind(1, customId);
        if (query.Step()) {
            return Authentication{ReadUser(query), false};
        }
    }
    if (!create) {
        return Errors::NotFound("User account not found.");
    }
    auto created = NewUser(username);
    if (!created) {
        return MakeUnexpected(created.Error());
    }
    UserRecord user = std::move(created.Value());
    // Set on the record as well as in the insert, so the returned account matches its row.
    user.CustomId = customId;
    db_.Prepare(
           "INSERT INTO users (id, username, custom_id, create_time, update_time) VALUES (?1, ?2, ?3, ?4, "
           "?4)")
        .Bind(1, user.Id)
        .Bind(2, user.Username)
        .Bind(3, customId)
        .Bind(4, user.CreateTime)
        .Run();
    return Authentication{std::move(user), true};
}

// `create` permits a new account but does not demand one: an id that is already linked signs in to
// its account with the flag false.
ApiResult<AccountStore::Authentication> AccountStore::AuthenticateFacebook(const std::string& facebookId,
                                                                           const std::string& username,
                                                                           bool create) {
    {
        auto query =
            db_.Prepare("SELECT " + std::string(kUserColumns) + " FROM users WHERE facebook_id = ?1");
        query.Bind(1, facebookId);
        if (query.Step()) {
            return Authentication{ReadUser(query), false};
        }
    }
    if (!create) {
        return Errors::NotFound("User account not found.");
    }
    auto created = NewUser(username);
    if (!created) {
        return MakeUnexpected(created.Error());
    }
    UserRecord user = std::move(created.Value());
    user.FacebookId = facebookId;
    db_.Prepare(
           "INSERT INTO users (id, username, facebook_id, create_time, update_time) VALUES (?1, ?2, ?3, ?4, "
           "?4)")
        .Bind(1, user.Id)
        .Bind(2, user.Username)
        .Bind(3, facebookId)
        .Bind(4, user.CreateTime)
        .Run();
    return Authentication{std::move(user), true};
}

// Linking an id the user already holds succeeds without a write, so update_time stays as it was.
// The holder is checked before the user, so an id in use elsewhere gives AlreadyExists even when
// `userId` is unknown.
ApiResult<void> AccountStore::LinkFacebook(const std::string& userId, const std::string& facebookId) {
    {
        auto holder = db_.Prepare("SELECT id FROM users WHERE facebook_id = ?1");
        holder.Bind(1, facebookId);
        if (holder.Step()) {
            if (holder.Text(0) == userId) {
                return {};
            }
            return Errors::AlreadyExists("Facebook ID is already in use.");
        }
    }
    // Without this check the update would match no row and the call would still report success.
    if (!Find(userId)) {
        return Errors::NotFound("User account not found.");
    }
    // Overwrites a Facebook id linked earlier; an account holds one at a time.
    db_.Prepare("UPDATE users SET facebook_id = ?1, update_time = ?2 WHERE id = ?3")
        .Bind(1, facebookId)
        .Bind(2, clock_.NowUnixSeconds())
        .Bind(3, userId)
        .Run();
    return {};
}

std::optional<UserRecord> AccountStore::Find(const std::string& userId) const {
    auto query = db_.Prepare("SELECT " + std::string(kUserColumns) + " FROM users WHERE id = ?1");
    query.Bind(1, userId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return ReadUser(query);
}

// Results come in the order ids, usernames, Facebook ids, and within each list in the order of its
// keys. Keys without a match are left out, so positions do not line up with the input. An account
// found in several ways appears once: asking for the id of A and the usernames of A and B returns
// A, B.
std::vector<UserRecord> AccountStore::FindMany(const std::vector<std::string>& ids,
                                               const std::vector<std::string>& usernames,
                                               const std::vector<std::string>& facebookIds) const {
    std::vector<UserRecord> users;
    std::set<std::string> seen;
    const auto collect = [&](const std::string& sql, const std::vector<std::string>& keys) {
        auto query = db_.Prepare(sql);
        for (const auto& key : keys) {
            // An empty key matches nobody, whatever the column holds.
            if (key.empty()) {
                continue;
            }
            // One prepared statement serves the whole list; it must be reset after a step before a
            // new key can be bound.
            query.Reset();
            query.Bind(1, key);
            if (query.Step()) {
                UserRecord user = ReadUser(query);
                // insert() reports false in `second` when the id was collected before, by this
                // list or an earlier one.
                if (seen.insert(user.Id).second) {
                    users.push_back(std::move(user));
                }
            }
        }
    };
    const std::string select = "SELECT " + std::string(kUserColumns) + " FROM users WHERE ";
    collect(select + "id = ?1", ids);
    collect(select + "username = ?1", usernames);
    collect(select + "facebook_id = ?1", facebookIds);
    return users;
}

// Sorted by device id; empty both for an unknown user and for one without devices.
std::vector<std::string> AccountStore::DevicesOf(const std::string& userId) const {
    auto query = db_.Prepare("SELECT id FROM user_devices WHERE user_id = ?1 ORDER BY id");
    query.Bind(1, userId);
    std::vector<std::string> devices;
    while (query.Step()) {
        devices.push_back(query.Text(0));
    }
    return devices;
}

// Tells only what the device row says. Whether that user still exists is left to the caller, as
// AuthenticateDevice does with Find.
std::optional<std::string> AccountStore::UserOfDevice(const std::string& deviceId) const {
    auto query = db_.Prepare("SELECT user_id FROM user_devices WHERE id = ?1");
    query.Bind(1, deviceId);
    if (!query.Step()) {
        return std::nullopt;
    }
    return query.Text(0);
}

// Changes are collected in a loaded copy and written by one statement at the end, so an error in
// any field leaves the whole row as it was. An absent field keeps its value, while a present but
// empty one clears it, except for the username, which may not be empty. Metadata and the linked
// ids are not touched.
ApiResult<void> AccountStore::Update(const std::string& userId, const AccountUpdate& update) {
    auto user = Find(userId);
    if (!user) {
        return Errors::NotFound("User account not found.");
    }
    // Sending the current name again is no change; without the comparison it would be refused as
    // taken by the user's own row.
    if (update.Username && *update.Username != user->Username) {
        if (auto error = CheckUsername(*update.Username)) {
            return MakeUnexpected(*error);
        }
        if (UsernameTaken(*update.Username)) {
            return Errors::AlreadyExists("Username is already in use.");
        }
        user->Username = *update.Username;
    }
    // Copies a given value into the record if it is valid text, and returns an error only for a
    // value that is not.
    const auto apply = [](const std::optional<std::string>& given,
                          std::string& field) -> std::optional<ApiError> {
        if (!given) {
            return std::nullopt;
        }
        if (TextRules::CodePointCount(*given) > 512 || !TextRules::IsValidUtf8(*given)) {
            return ApiError{400, 3, "Account fields must be valid text of at most 512 characters."};
        }
        field = *given;
        return std::nullopt;
    };
    // The pairs hold pointers, so `field` writes straight into `user` and the update below picks
    // up the new values.
    for (const auto& [given, field] :
         {std::pair{&update.DisplayName, &user->DisplayName}, std::pair{&update.AvatarUrl, &user->AvatarUrl},
          std::pair{&update.LangTag, &user->LangTag}, std::pair{&update.Location, &user->Location},
          std::pair{&update.Timezone, &user->Timezone}}) {
        if (auto error = apply(*given, *field)) {
            return MakeUnexpected(*error);
        }
    }
    // Parameters are bound by number, so ?1 can be the id although it stands last in the text.
    // Fields that were not given are written back with the values just read.
    db_.Prepare(
           "UPDATE users SET username = ?2, display_name = ?3, avatar_url = ?4, lang_tag = ?5, location = "
           "?6, "
           "timezone = ?7, update_time = ?8 WHERE id = ?1")
        .Bind(1, userId)
        .Bind(2, user->Username)
        .Bind(3, user->DisplayName)
        .Bind(4, user->AvatarUrl)
        .Bind(5, user->LangTag)
        .Bind(6, user->Location)
        .Bind(7, user->Timezone)
        .Bind(8, clock_.NowUnixSeconds())
        .Run();
    return {};
}

// Sets one top-level member and keeps the rest: {"a":1} with member "b" and value 2 becomes
// {"a":1,"b":2}. An existing member is replaced whole, not merged. An unknown user is ignored
// without an error.
void AccountStore::SetMetadataMember(const std::string& userId, const std::string& member,
                                     const nlohmann::json& value) {
    auto user = Find(userId);
    if (!user) {
        return;
    }
    // With exceptions turned off, text that does not parse gives a discarded value, which is not
    // an object. Such text, like an array or a plain number, is replaced by a fresh object.
    auto metadata = nlohmann::json::parse(user->Metadata, nullptr, false);
    if (!metadata.is_object()) {
        metadata = nlohmann::json::object();
    }
    metadata[member] = value;
    // dump() throws if a string in the metadata is not valid UTF-8; Run() is then not reached and
    // the row keeps its old metadata.
    db_.Prepare("UPDATE users SET metadata = ?2, update_time = ?3 WHERE id = ?1")
        .Bind(1, userId)
        .Bind(2, metadata.dump())
        .Bind(3, clock_.NowUnixSeconds())
        .Run();
}

}  // namespace Quillmoor::Server
