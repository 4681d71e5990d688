#include "server/GameServerCore.h"

#include <nlohmann/json.hpp>

#include <cctype>
#include <ctime>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

#include "server/Crypto.h"
#include "server/GameRpcs.h"
#include "server/GameServerContext.h"
#include "server/GameServerDatabase.h"
#include "server/RpcRegistry.h"
#include "server/SeedStore.h"
#include "server/SystemServerClock.h"

namespace Quillmoor::Server {
namespace {

using nlohmann::json;
using Query = std::multimap<std::string, std::string>;

std::string Rfc3339(int64_t unixSeconds) {
    const std::time_t time = static_cast<std::time_t>(unixSeconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string PercentDecode(std::string_view text, bool plusIsSpace) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out.push_back(char(high * 16 + low));
                i += 2;
                continue;
            }
        }
        out.push_back(plusIsSpace && c == '+' ? ' ' : c);
    }
    return out;
}

Query ParseQuery(std::string_view query) {
    Query params;
    while (!query.empty()) {
        const size_t amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
        if (pair.empty()) {
            continue;
        }
        const size_t eq = pair.find('=');
        params.emplace(
            PercentDecode(pair.substr(0, eq), true),
            eq == std::string_view::npos ? std::string() : PercentDecode(pair.substr(eq + 1), true));
    }
    return params;
}

std::vector<std::string> QueryValues(const Query& query, const std::string& name) {
    std::vector<std::string> values;
    const auto [begin, end] = query.equal_range(name);
    for (auto it = begin; it != end; ++it) {
        values.push_back(it->second);
    }
    return values;
}

// Requests arrive in lowerCamelCase; the snake_case spelling is accepted as well.
const json* Member(const json& object, std::string_view camel, std::string_view snake = {}) {
    if (!object.is_object()) {
        return nullptr;
    }
    auto found = object.find(camel);
    if (found == object.end() && !snake.empty()) {
        found = object.find(snake);
    }
    if (found == object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

ApiResult<std::optional<std::string>> OptionalString(const json& object, std::string_view camel,
                                                     std::string_view snake = {}) {
    const json* member = Member(object, camel, snake);
    if (!member) {
        return std::optional<std::string>();
    }
    if (!member->is_string()) {
        return Errors::InvalidArgument("\"" + std::string(camel) + "\" must be text.");
    }
    return std::optional<std::string>(member->get<std::string>());
}

ApiResult<std::optional<int>> OptionalInt(const json& object, std::string_view camel,
                                          std::string_view snake) {
    const json* member = Member(object, camel, snake);
    if (!member) {
        return std::optional<int>();
    }
    if (member->is_number_integer()) {
        return std::optional<int>(member->get<int>());
    }
    return Errors::InvalidArgument("\"" + std::string(camel) + "\" must be an integer.");
}

ApiResult<std::map<std::string, std::string>> Vars(const json& object) {
    std::map<std::string, std::string> vars;
    const json* member = Member(object, "vars");
    if (!member) {
        return vars;
    }
    if (!member->is_object()) {
        return Errors::InvalidArgument("\"vars\" must be an object of texts.");
    }
    for (const auto& [key, value] : member->items()) {
        if (!value.is_string()) {
            return Errors::InvalidArgument("\"vars\" must be an object of texts.");
        }
        vars[key] = value.get<std::string>();
    }
    return vars;
}

json UserJson(const UserRecord& user) {
    json out = {{"id", user.Id},
                {"username", user.Username},
                {"metadata", user.Metadata},
                {"online", false},
                {"edgeCount", 0},
                {"createTime", Rfc3339(user.CreateTime)},
                {"updateTime", Rfc3339(user.UpdateTime)}};
    const auto optional = [&out](const char* name, const std::string& value) {
        if (!value.empty()) {
            out[name] = value;
        }
    };
    optional("displayName", user.DisplayName);
    optional("avatarUrl", user.AvatarUrl);
    optional("langTag", user.LangTag);
    optional("location", user.Location);
    optional("timezone", user.Timezone);
    optional("facebookId", user.FacebookId);
    return out;
}

json StorageObjectJson(const StorageObject& object) {
    return {{"collection", object.Collection},
            {"key", object.Key},
            {"userId", object.UserId},
            {"value", object.Value},
            {"version", object.Version},
            {"permissionRead", object.PermissionRead},
            {"permissionWrite", object.PermissionWrite},
            {"createTime", Rfc3339(object.CreateTime)},
            {"updateTime", Rfc3339(object.UpdateTime)}};
}

json AckJson(const StorageObject& object) {
    return {{"collection", object.Collection},
            {"key", object.Key},
            {"version", object.Version},
            {"userId", object.UserId},
            {"createTime", Rfc3339(object.CreateTime)},
            {"updateTime", Rfc3339(object.UpdateTime)}};
}

std::string_view AfterScheme(std::string_view header, std::string_view scheme) {
    if (header.size() <= scheme.size() + 1) {
        return {};
    }
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(header[i])) !=
            std::tolower(static_cast<unsigned char>(scheme[i]))) {
            return {};
        }
    }
    if (header[scheme.size()] != ' ') {
        return {};
    }
    return header.substr(scheme.size() + 1);
}

ResponseMessage ErrorResponse(const ApiError& error) {
    return {error.HttpStatus, json{{"code", error.Code}, {"message", error.Message}}.dump()};
}

}  // namespace

struct GameServerCore::Impl {
    Impl(ServerSettings serverSettings, GameServerContext&& serverContext)
        : settings(std::move(serverSettings)), context(std::move(serverContext)), seeds(context) {}

    ServerSettings settings;
    GameServerContext context;
    SeedStore seeds;
    RpcRegistry rpcs;
    std::mutex mutex;

    void Log(std::string_view line) const {
        if (settings.Log) {
            settings.Log(line);
        }
    }

    ApiResult<void> CheckServerKey(const RequestMessage& request) const {
        const auto credentials = Crypto::Base64Decode(AfterScheme(request.Header("authorization"), "Basic"));
        if (!credentials) {
            return Errors::Unauthenticated("Server key required.");
        }
        const std::string_view key = std::string_view(*credentials).substr(0, credentials->find(':'));
        if (!Crypto::ConstantTimeEquals(key, settings.ServerKey)) {
            return Errors::Unauthenticated("Server key invalid.");
        }
        return {};
    }

    ApiResult<SessionClaims> CheckSession(const RequestMessage& request) const {
        const std::string_view token = AfterScheme(request.Header("authorization"), "Bearer");
        if (token.empty()) {
            return Errors::Unauthenticated("Auth token required.");
        }
        auto claims = context.tokens.Verify(SessionTokens::Kind::Access, token);
        if (!claims || !context.accounts.Find(claims->UserId)) {
            return Errors::Unauthenticated("Auth token invalid.");
        }
        return std::move(*claims);
    }

    static ApiResult<json> BodyObject(const RequestMessage& request) {
        if (request.Body.empty()) {
            return json::object();
        }
        auto body = json::parse(request.Body, nullptr, false);
        if (!body.is_object()) {
            return Errors::InvalidArgument("The request body must be a JSON object.");
        }
        return body;
    }

    static bool CreateFlag(const Query& query) {
        const auto values = QueryValues(query, "create");
        return values.empty() || values.back() != "false";
    }

    std::string SessionJson(const UserRecord& user, const std::map<std::string, std::string>& vars,
                            bool created) const {
        const IssuedSession session = context.tokens.Issue(user.Id, user.Username, vars);
        return json{{"created", created}, {"token", session.Token}, {"refreshToken", session.RefreshToken}}
            .dump();
    }

    ApiResult<std::string> Authenticate(const RequestMessage& request, const Query& query, bool device) {
        if (auto key = CheckServerKey(request); !key) {
            return MakeUnexpected(key.Error());
        }
        auto body = BodyObject(request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        auto id = OptionalString(body.Value(), "id");
        if (!id) {
            return MakeUnexpected(id.Error());
        }
        auto vars = Vars(body.Value());
        if (!vars) {
            return MakeUnexpected(vars.Error());
        }
        const auto usernames = QueryValues(query, "username");
        const std::string username = usernames.empty() ? std::string() : usernames.back();
        const std::string accountId = id.Value().value_or("");
        auto outcome = device ? context.accounts.AuthenticateDevice(accountId, username, CreateFlag(query))
                              : context.accounts.AuthenticateCustom(accountId, username, CreateFlag(query));
        if (!outcome) {
            return MakeUnexpected(outcome.Error());
        }
        if (device && outcome.Value().Created) {
            seeds.ApplyPending(accountId, outcome.Value().User.Id);
        }
        return SessionJson(outcome.Value().User, vars.Value(), outcome.Value().Created);
    }

    ApiResult<std::string> Refresh(const RequestMessage& request) {
        if (auto key = CheckServerKey(request); !key) {
            return MakeUnexpected(key.Error());
        }
        auto body = BodyObject(request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        auto token = OptionalString(body.Value(), "token");
        if (!token) {
            return MakeUnexpected(token.Error());
        }
        if (!token.Value() || token.Value()->empty()) {
            return Errors::InvalidArgument("Refresh token is required.");
        }
        const auto claims = context.tokens.Verify(SessionTokens::Kind::Refresh, *token.Value());
        const auto user = claims ? context.accounts.Find(claims->UserId) : std::nullopt;
        if (!user) {
            return Errors::Unauthenticated("Refresh token invalid or expired.");
        }
        auto vars = Vars(body.Value());
        if (!vars) {
            return MakeUnexpected(vars.Error());
        }
        return SessionJson(*user, vars.Value().empty() ? claims->Vars : vars.Value(), false);
    }

    ApiResult<std::string> GetAccount(const SessionClaims& session) const {
        const auto user = context.accounts.Find(session.UserId);
        if (!user) {
            return Errors::NotFound("User account not found.");
        }
        json devices = json::array();
        for (const auto& device : context.accounts.DevicesOf(user->Id)) {
            devices.push_back({{"id", device}});
        }
        json account = {{"user", UserJson(*user)}, {"wallet", "{}"}, {"devices", devices}};
        if (!user->CustomId.empty()) {
            account["customId"] = user->CustomId;
        }
        return account.dump();
    }

    ApiResult<std::string> UpdateAccount(const SessionClaims& session, const RequestMessage& request) {
        auto body = BodyObject(request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        AccountUpdate update;
        for (const auto& [camel, snake, target] :
             {std::tuple{"username", "username", &update.Username},
              std::tuple{"displayName", "display_name", &update.DisplayName},
              std::tuple{"avatarUrl", "avatar_url", &update.AvatarUrl},
              std::tuple{"langTag", "lang_tag", &update.LangTag},
              std::tuple{"location", "location", &update.Location},
              std::tuple{"timezone", "timezone", &update.Timezone}}) {
            auto value = OptionalString(body.Value(), camel, snake);
            if (!value) {
                return MakeUnexpected(value.Error());
            }
            *target = value.Value();
        }
        if (auto updated = context.accounts.Update(session.UserId, update); !updated) {
            return MakeUnexpected(updated.Error());
        }
        return std::string("{}");
    }

    ApiResult<std::string> GetUsers(const Query& query) const {
        json users = json::array();
        for (const auto& user :
             context.accounts.FindMany(QueryValues(query, "ids"), QueryValues(query, "usernames"),
                                       QueryValues(query, "facebookIds"))) {
            users.push_back(UserJson(user));
        }
        return json{{"users", users}}.dump();
    }

    static ApiResult<std::vector<StorageObjectId>> ObjectIds(const json& body, bool withUser) {
        std::vector<StorageObjectId> ids;
        const json* list = Member(body, "objectIds", "object_ids");
        if (!list) {
            return ids;
        }
        if (!list->is_array()) {
            return Errors::InvalidArgument("\"objectIds\" must be an array.");
        }
        for (const auto& entry : *list) {
            if (!entry.is_object()) {
                return Errors::InvalidArgument("Each object id must be an object.");
            }
            StorageObjectId id;
            for (const auto& [camel, snake, target] :
                 {std::tuple{"collection", "collection", &id.Collection}, std::tuple{"key", "key", &id.Key},
                  std::tuple{"userId", "user_id", &id.UserId}}) {
                auto value = OptionalString(entry, camel, snake);
                if (!value) {
                    return MakeUnexpected(value.Error());
                }
                *target = value.Value().value_or("");
            }
            if (!withUser) {
                id.UserId.clear();
            }
            auto version = OptionalString(entry, "version");
            if (!version) {
                return MakeUnexpected(version.Error());
            }
            id.Version = version.Value();
            ids.push_back(std::move(id));
        }
        return ids;
    }

    ApiResult<std::string> ReadStorage(const SessionClaims& session, const RequestMessage& request) {
        auto body = BodyObject(request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        auto ids = ObjectIds(body.Value(), true);
        if (!ids) {
            return MakeUnexpected(ids.Error());
        }
        auto objects = context.storage.Read(session.UserId, ids.Value());
        if (!objects) {
            return MakeUnexpected(objects.Error());
        }
        json list = json::array();
        for (const auto& object : objects.Value()) {
            list.push_back(StorageObjectJson(object));
        }
        return json{{"objects", list}}.dump();
    }

    ApiResult<std::string> WriteStorage(const SessionClaims& session, const RequestMessage& request) {
        auto body = BodyObject(request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        std::vector<StorageWrite> writes;
        if (const json* list = Member(body.Value(), "objects")) {
            if (!list->is_array()) {
                return Errors::InvalidArgument("\"objects\" must be an array.");
            }
            for (const auto& entry : *list) {
                if (!entry.is_object()) {
                    return Errors::InvalidArgument("Each storage object must be an object.");
                }
                StorageWrite write;
                for (const auto& [name, target] :
                     {std::pair{"collection", &write.Collection}, std::pair{"key", &write.Key},
                      std::pair{"value", &write.Value}}) {
                    auto value = OptionalString(entry, name);
                    if (!value) {
                        return MakeUnexpected(value.Error());
                    }
                    *target = value.Value().value_or("");
                }
                auto version = OptionalString(entry, "version");
                auto read = OptionalInt(entry, "permissionRead", "permission_read");
                auto writePermission = OptionalInt(entry, "permissionWrite", "permission_write");
                if (!version) {
                    return MakeUnexpected(version.Error());
                }
                if (!read) {
                    return MakeUnexpected(read.Error());
                }
                if (!writePermission) {
                    return MakeUnexpected(writePermission.Error());
                }
                // An empty version is how a client says "no condition".
                if (version.Value() && !version.Value()->empty()) {
                    write.Version = version.Value();
                }
                write.PermissionRead = read.Value();
                write.PermissionWrite = writePermission.Value();
                writes.push_back(std::move(write));
            }
        }
        auto acks = context.storage.Write(session.UserId, writes);
        if (!acks) {
            return MakeUnexpected(acks.Error());
        }
        for (const auto& write : writes) {
            PublishProfile(session.UserId, write);
        }
        json list = json::array();
        for (const auto& ack : acks.Value()) {
            list.push_back(AckJson(ack));
        }
        return json{{"acks", list}}.dump();
    }

    // Other players see a player's public profile in the account metadata, copied from each cloud save.
    void PublishProfile(const std::string& userId, const StorageWrite& write) {
        if (write.Collection != "gamestate" || write.Key != "mainstate") {
            return;
        }
        const auto save = json::parse(write.Value, nullptr, false);
        const json* profileSave = Member(save, "playerProfileSave");
        const json* profile = profileSave ? Member(*profileSave, "publicProfile") : nullptr;
        if (profile && profile->is_object()) {
            context.accounts.SetMetadataMember(userId, "publicProfile", *profile);
        }
    }

    ApiResult<std::string> DeleteStorage(const SessionClaims& session, const RequestMessage& request) {
        auto body = BodyObject(request);
        if (!body) {
            return MakeUnexpected(body.Error());
        }
        auto ids = ObjectIds(body.Value(), false);
        if (!ids) {
            return MakeUnexpected(ids.Error());
        }
        if (auto deleted = context.storage.Delete(session.UserId, ids.Value()); !deleted) {
            return MakeUnexpected(deleted.Error());
        }
        return std::string("{}");
    }

    ApiResult<std::string> Rpc(const SessionClaims& session, const std::string& id,
                               const RequestMessage& request) {
        const RpcFunction* function = rpcs.Find(id);
        if (!function) {
            return Errors::NotFound("RPC function not found.");
        }
        std::optional<std::string> payload;
        if (!request.Body.empty()) {
            const auto body = json::parse(request.Body, nullptr, false);
            if (!body.is_string()) {
                return Errors::InvalidArgument("The RPC payload must be sent as a JSON string.");
            }
            if (!body.get_ref<const std::string&>().empty()) {
                payload = body.get<std::string>();
            }
        }
        auto answer = (*function)(RpcContext{session.UserId, session.Username, session.Vars}, payload);
        if (!answer) {
            return MakeUnexpected(answer.Error());
        }
        return json{{"id", id}, {"payload", answer.Value()}}.dump();
    }

    ApiResult<std::string> Route(const RequestMessage& request, const std::string& path, const Query& query) {
        const std::string& method = request.Method;
        if (path == "/healthcheck" && method == "GET") {
            return std::string("{}");
        }
        if (path == "/v2/account/authenticate/device" && method == "POST") {
            return Authenticate(request, query, true);
        }
        if (path == "/v2/account/authenticate/custom" && method == "POST") {
            return Authenticate(request, query, false);
        }
        if (path == "/v2/account/session/refresh" && method == "POST") {
            return Refresh(request);
        }
        const bool known = path == "/v2/account" || path == "/v2/user" || path == "/v2/storage" ||
                           path == "/v2/storage/delete" || path.rfind("/v2/rpc/", 0) == 0;
        if (!known) {
            return Errors::NotFound("Not found.");
        }
        auto session = CheckSession(request);
        if (!session) {
            return MakeUnexpected(session.Error());
        }
        const SessionClaims& claims = session.Value();
        if (path == "/v2/account" && method == "GET") {
            return GetAccount(claims);
        }
        if (path == "/v2/account" && method == "PUT") {
            return UpdateAccount(claims, request);
        }
        if (path == "/v2/user" && method == "GET") {
            return GetUsers(query);
        }
        if (path == "/v2/storage" && method == "POST") {
            return ReadStorage(claims, request);
        }
        if (path == "/v2/storage" && method == "PUT") {
            return WriteStorage(claims, request);
        }
        if (path == "/v2/storage/delete" && method == "PUT") {
            return DeleteStorage(claims, request);
        }
        if (path.rfind("/v2/rpc/", 0) == 0 && method == "POST") {
            return Rpc(claims, PercentDecode(std::string_view(path).substr(8), false), request);
        }
        return MakeUnexpected(ApiError{405, 12, "Method not allowed."});
    }
};

GameServerCore::GameServerCore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

GameServerCore::~GameServerCore() = default;

Expected<std::shared_ptr<GameServerCore>, std::string> GameServerCore::Open(ServerSettings settings) {
    if (settings.ServerKey.empty()) {
        return MakeUnexpected(std::string("the game server needs a server key"));
    }
    if (!settings.Clock) {
        settings.Clock = std::make_shared<SystemServerClock>();
    }
    auto db = GameServerDatabase::Open(settings.DataDirectory, settings.Log);
    if (!db) {
        return MakeUnexpected(db.Error());
    }
    try {
        std::string secret = settings.TokenSecret;
        if (secret.empty()) {
            auto stored = db.Value()->Prepare("SELECT value FROM meta WHERE key = 'token_secret'");
            if (stored.Step()) {
                secret = stored.Text(0);
            } else {
                secret = Crypto::RandomHex(32);
                db.Value()
                    ->Prepare("INSERT INTO meta (key, value) VALUES ('token_secret', ?1)")
                    .Bind(1, secret)
                    .Run();
            }
        }
        auto townNames = TownNameRules::Load(settings.ContentDirectory / "server" / "profanities.txt");
        if (!townNames && settings.Log) {
            settings.Log("error: " + townNames.Error() + "; town names are checked without it");
        }
        SessionTokens tokens(secret, settings.AccessTokenLifetimeSeconds,
                             settings.RefreshTokenLifetimeSeconds, settings.Clock);
        GameServerContext context(std::move(db).Value(), settings.Clock, std::move(tokens),
                                  townNames ? std::move(townNames).Value() : TownNameRules());
        if (auto loaded = context.configs.Load(settings.ContentDirectory / "game-config.json");
            !loaded && settings.Log) {
            settings.Log("error: " + loaded.Error() + "; configuration requests will fail");
        }
        auto impl = std::make_unique<Impl>(std::move(settings), std::move(context));
        RegisterGameRpcs(impl->rpcs, impl->context);
        return std::shared_ptr<GameServerCore>(new GameServerCore(std::move(impl)));
    } catch (const DatabaseError& e) {
        return MakeUnexpected(std::string("cannot prepare the game server database: ") + e.what());
    }
}

ResponseMessage GameServerCore::Handle(const RequestMessage& request) {
    const std::scoped_lock lock(impl_->mutex);
    const size_t question = request.Target.find('?');
    const std::string path = PercentDecode(std::string_view(request.Target).substr(0, question), false);
    const Query query =
        question == std::string::npos ? Query() : ParseQuery(request.Target.substr(question + 1));
    ResponseMessage response;
    try {
        Transaction transaction(*impl_->context.db);
        auto body = impl_->Route(request, path, query);
        if (body) {
            transaction.Commit();
            response = {200, std::move(body).Value()};
        } else {
            response = ErrorResponse(body.Error());
        }
    } catch (const std::exception& e) {
        impl_->Log("error: " + request.Method + " " + path + " failed: " + e.what());
        response = ErrorResponse({500, 13, "Internal error."});
    }
    impl_->Log(request.Method + " " + path + " " + std::to_string(response.Status));
    return response;
}

Expected<void, std::string> GameServerCore::ImportSeed(const std::filesystem::path& file) {
    const std::scoped_lock lock(impl_->mutex);
    try {
        Transaction transaction(*impl_->context.db);
        auto imported = impl_->seeds.Import(file);
        if (imported) {
            transaction.Commit();
        }
        return imported;
    } catch (const DatabaseError& e) {
        return MakeUnexpected(std::string("cannot import the seed file: ") + e.what());
    }
}

std::optional<std::string> GameServerCore::ConfigHash() const {
    const std::scoped_lock lock(impl_->mutex);
    return impl_->context.configs.CurrentHash();
}

RpcRegistry& GameServerCore::Rpcs() {
    return impl_->rpcs;
}

}  // namespace Quillmoor::Server
