#include "Platform/Services/GameServer/Client.h"

#include <nlohmann/json.hpp>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Core/Base64.h"
#include "Platform/Services/GameServer/ApiResponseException.h"
#include "Platform/Services/GameServer/Detail/TaskGuards.h"
#include "Platform/Services/GameServer/Detail/WireJson.h"
#include "Platform/Services/GameServer/HttpTransport.h"
#include "Platform/Services/GameServer/ILogger.h"
#include "Platform/Services/GameServer/ITransport.h"
#include "Platform/Services/GameServer/ServerUnavailableException.h"
#include "Platform/Services/GameServer/Session.h"
#include "Platform/Services/GameServer/TransportException.h"

namespace Platform::Services::GameServer {
namespace {

using Detail::Field;
using Detail::Integer;
using Detail::Text;
using nlohmann::json;

// What a request needs once it is on its way; the client itself may be gone by the time the answer comes.
struct Channel {
    std::shared_ptr<ITransport> transport;
    std::shared_ptr<ILogger> logger;
    TimeSpan timeout;
};

std::string_view PathOf(std::string_view target) {
    return target.substr(0, target.find('?'));
}

Async::Task<json> Exchange(Channel channel, WireRequest request, Async::CancellationToken ct) {
    // Only the method and the path are ever logged: headers carry the key or the token, bodies the player's
    // data.
    const std::string what = request.Method + " " + std::string(PathOf(request.Target));
    if (channel.logger) {
        channel.logger->InfoFormat("Game server request {0}", fmt::make_format_args(what));
    }
    ct.ThrowIfCancellationRequested();
    WireResponse response;
    try {
        // Guarded here too, so that every transport honours the token the same way.
        response = co_await Detail::WithCancellation(
            channel.transport->SendAsync(std::move(request), channel.timeout, ct), ct);
    } catch (const Async::OperationCanceledException&) {
        throw;
    } catch (const ServerUnavailableException& e) {
        // Said once by the transport; each request is a line of information only.
        if (channel.logger) {
            const std::string reason = e.what();
            channel.logger->InfoFormat("Game server request {0} not sent: {1}",
                                       fmt::make_format_args(what, reason));
        }
        throw;
    } catch (const std::exception& e) {
        if (channel.logger) {
            const std::string reason = e.what();
            channel.logger->ErrorFormat("Game server request {0} failed: {1}",
                                        fmt::make_format_args(what, reason));
        }
        throw;
    }
    const json body = response.Body.empty() ? json::object() : json::parse(response.Body, nullptr, false);
    if (response.StatusCode < 200 || response.StatusCode >= 300) {
        std::string message = Text(body, "message");
        if (message.empty()) {
            message = Text(body, "error");
        }
        const auto code = int32_t(Integer(body, "code", -1));
        if (channel.logger) {
            const int status = response.StatusCode;
            channel.logger->ErrorFormat("Game server request {0} answered {1} (code {2}): {3}",
                                        fmt::make_format_args(what, status, code, message));
        }
        throw ApiResponseException(response.StatusCode, message, code);
    }
    if (body.is_discarded()) {
        throw TransportException("The game server's answer to " + what + " is not JSON.");
    }
    co_return body;
}

template <class T, class Parse>
Async::Task<T> Then(Async::Task<json> answer, Parse parse) {
    co_return parse(co_await answer);
}

Async::Task<> Done(Async::Task<json> answer) {
    co_await answer;
}

std::string BasicAuthorization(const std::string& serverKey) {
    return "Basic " + Base64Encode(serverKey + ":");
}

std::string BearerAuthorization(const ISession& session) {
    return "Bearer " + session.AuthToken();
}

WireRequest MakeRequest(std::string method, std::string target, std::string authorization, std::string body) {
    WireRequest request;
    request.Method = std::move(method);
    request.Target = std::move(target);
    request.Headers = {{"Authorization", std::move(authorization)},
                       {"Accept", "application/json"},
                       {"Content-Type", "application/json"}};
    request.Body = std::move(body);
    return request;
}

std::shared_ptr<ISession> ReadSession(const json& body, const std::string& fallbackRefreshToken = {}) {
    std::string refreshToken = Text(body, "refreshToken");
    if (refreshToken.empty()) {
        refreshToken = fallbackRefreshToken;
    }
    auto session = Session::Restore(Text(body, "token"), refreshToken, Detail::Boolean(body, "created"));
    if (!session) {
        throw TransportException("The game server's session token could not be read.");
    }
    return session;
}

ApiStorageObject ReadStorageObject(const json& item) {
    ApiStorageObject object;
    object.Collection = Text(item, "collection");
    object.Key = Text(item, "key");
    object.UserId = Text(item, "userId");
    object.Value = Text(item, "value");
    object.Version = Text(item, "version");
    object.PermissionRead = int(Integer(item, "permissionRead"));
    object.PermissionWrite = int(Integer(item, "permissionWrite"));
    object.CreateTime = Text(item, "createTime");
    object.UpdateTime = Text(item, "updateTime");
    return object;
}

ApiUser ReadUser(const json& item) {
    ApiUser user;
    user.Id = Text(item, "id");
    user.Username = Text(item, "username");
    user.DisplayName = Text(item, "displayName");
    user.AvatarUrl = Text(item, "avatarUrl");
    user.LangTag = Text(item, "langTag");
    user.Location = Text(item, "location");
    user.Timezone = Text(item, "timezone");
    user.Metadata = Text(item, "metadata");
    user.FacebookId = Text(item, "facebookId");
    user.GoogleId = Text(item, "googleId");
    user.GamecenterId = Text(item, "gamecenterId");
    user.SteamId = Text(item, "steamId");
    user.FacebookInstantGameId = Text(item, "facebookInstantGameId");
    user.AppleId = Text(item, "appleId");
    user.Online = Detail::Boolean(item, "online");
    user.EdgeCount = int(Integer(item, "edgeCount"));
    user.CreateTime = Text(item, "createTime");
    user.UpdateTime = Text(item, "updateTime");
    return user;
}

ApiGroup ReadGroup(const json& item) {
    ApiGroup group;
    group.Id = Text(item, "id");
    group.CreatorId = Text(item, "creatorId");
    group.Name = Text(item, "name");
    group.Description = Text(item, "description");
    group.LangTag = Text(item, "langTag");
    group.Metadata = Text(item, "metadata");
    group.AvatarUrl = Text(item, "avatarUrl");
    group.Open = Detail::Boolean(item, "open");
    group.EdgeCount = int(Integer(item, "edgeCount"));
    group.MaxCount = int(Integer(item, "maxCount"));
    group.CreateTime = Text(item, "createTime");
    group.UpdateTime = Text(item, "updateTime");
    return group;
}

template <class F>
void ForEachItem(const json& body, std::string_view member, F&& visit) {
    if (const json* list = Field(body, member); list && list->is_array()) {
        for (const auto& item : *list) {
            if (item.is_object()) {
                visit(item);
            }
        }
    }
}

// A GET of one of the two group listings: "?limit=N[&state=S][&cursor=C]".
WireRequest ListingRequest(const ISession& session, std::string path, int limit, std::optional<int> state,
                           const std::string& cursor) {
    path += "?limit=" + std::to_string(limit);
    if (state) {
        path += "&state=" + std::to_string(*state);
    }
    if (!cursor.empty()) {
        path += "&cursor=" + Detail::PercentEncode(cursor);
    }
    return MakeRequest("GET", std::move(path), BearerAuthorization(session), "");
}

// The entries of a group listing: each a record under `member` and the state in the group.
template <class TEntry, class FRead>
std::vector<TEntry> ReadEntries(const json& reply, std::string_view list, std::string_view member,
                                FRead read) {
    std::vector<TEntry> entries;
    ForEachItem(reply, list, [&](const json& item) {
        const json* record = Field(item, member);
        entries.push_back({record ? read(*record) : decltype(read(item))(), int(Integer(item, "state", -1))});
    });
    return entries;
}

}  // namespace

Client::Client(ClientOptions options, std::shared_ptr<ITransport> transport)
    : options_(std::move(options)), transport_(std::move(transport)) {
    if (!transport_) {
        throw std::invalid_argument("Client needs a transport");
    }
}

std::shared_ptr<Client> Client::CreateHttp(ClientOptions options) {
    auto transport = std::make_shared<HttpTransport>(options.BaseUrl());
    return std::make_shared<Client>(std::move(options), std::move(transport));
}

Async::Task<std::shared_ptr<ISession>> Client::Authenticate(const char* kind, std::string id,
                                                            std::optional<std::string> username, bool create,
                                                            SessionVars vars, Async::CancellationToken ct) {
    std::string target =
        std::string("/v2/account/authenticate/") + kind + "?create=" + (create ? "true" : "false");
    if (username && !username->empty()) {
        target += "&username=" + Detail::PercentEncode(*username);
    }
    json body = {{"id", std::move(id)}};
    if (!vars.empty()) {
        body["vars"] = vars;
    }
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("POST", std::move(target), BasicAuthorization(options_.ServerKey), body.dump()), ct);
    return Then<std::shared_ptr<ISession>>(std::move(answer),
                                           [](const json& reply) { return ReadSession(reply); });
}

Async::Task<std::shared_ptr<ISession>> Client::AuthenticateDeviceAsync(std::string id,
                                                                       std::optional<std::string> username,
                                                                       bool create, SessionVars vars,
                                                                       Async::CancellationToken ct) {
    return Authenticate("device", std::move(id), std::move(username), create, std::move(vars), std::move(ct));
}

Async::Task<std::shared_ptr<ISession>> Client::AuthenticateCustomAsync(std::string id,
                                                                       std::optional<std::string> username,
                                                                       bool create, SessionVars vars,
                                                                       Async::CancellationToken ct) {
    return Authenticate("custom", std::move(id), std::move(username), create, std::move(vars), std::move(ct));
}

Async::Task<std::shared_ptr<ISession>> Client::AuthenticateFacebookAsync(std::string token,
                                                                         std::optional<std::string> username,
                                                                         bool create, bool import,
                                                                         SessionVars vars,
                                                                         Async::CancellationToken ct) {
    std::string target = std::string("/v2/account/authenticate/facebook?create=") +
                         (create ? "true" : "false") + "&sync=" + (import ? "true" : "false");
    if (username && !username->empty()) {
        target += "&username=" + Detail::PercentEncode(*username);
    }
    json body = {{"token", std::move(token)}};
    if (!vars.empty()) {
        body["vars"] = vars;
    }
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("POST", std::move(target), BasicAuthorization(options_.ServerKey), body.dump()), ct);
    return Then<std::shared_ptr<ISession>>(std::move(answer),
                                           [](const json& reply) { return ReadSession(reply); });
}

Async::Task<> Client::LinkFacebookAsync(const ISession& session, std::string token, bool import,
                                        Async::CancellationToken ct) {
    const json body = {{"token", std::move(token)}};
    return Done(Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("POST", std::string("/v2/account/link/facebook?sync=") + (import ? "true" : "false"),
                    BearerAuthorization(session), body.dump()),
        ct));
}

Async::Task<std::shared_ptr<ISession>> Client::SessionRefreshAsync(const ISession& session, SessionVars vars,
                                                                   Async::CancellationToken ct) {
    if (session.RefreshToken().empty()) {
        return Async::Task<std::shared_ptr<ISession>>::FromException(
            std::make_exception_ptr(std::invalid_argument("The session has no refresh token.")));
    }
    json body = {{"token", session.RefreshToken()}};
    if (!vars.empty()) {
        body["vars"] = vars;
    }
    auto answer = Exchange({transport_, options_.Logger, options_.Timeout},
                           MakeRequest("POST", "/v2/account/session/refresh",
                                       BasicAuthorization(options_.ServerKey), body.dump()),
                           ct);
    return Then<std::shared_ptr<ISession>>(std::move(answer),
                                           [refreshToken = session.RefreshToken()](const json& reply) {
                                               // A server that keeps the refresh token answers without one.
                                               return ReadSession(reply, refreshToken);
                                           });
}

Async::Task<ApiRpc> Client::RpcAsync(const ISession& session, std::string id,
                                     std::optional<std::string> payload, Async::CancellationToken ct) {
    // The API takes the payload as a JSON string; an empty one means none.
    const std::string body = json(payload.value_or("")).dump();
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("POST", "/v2/rpc/" + Detail::PercentEncode(id), BearerAuthorization(session), body), ct);
    return Then<ApiRpc>(std::move(answer), [id](const json& reply) {
        ApiRpc rpc;
        rpc.Id = Text(reply, "id");
        if (rpc.Id.empty()) {
            rpc.Id = id;
        }
        rpc.Payload = Text(reply, "payload");
        return rpc;
    });
}

Async::Task<ApiStorageObjects> Client::ReadStorageObjectsAsync(const ISession& session,
                                                               std::vector<ApiReadStorageObjectId> ids,
                                                               Async::CancellationToken ct) {
    json list = json::array();
    for (auto& id : ids) {
        json entry = {{"collection", std::move(id.Collection)}, {"key", std::move(id.Key)}};
        if (!id.UserId.empty()) {
            entry["userId"] = std::move(id.UserId);
        }
        list.push_back(std::move(entry));
    }
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("POST", "/v2/storage", BearerAuthorization(session), json{{"objectIds", list}}.dump()),
        ct);
    return Then<ApiStorageObjects>(std::move(answer), [](const json& reply) {
        ApiStorageObjects objects;
        ForEachItem(reply, "objects",
                    [&](const json& item) { objects.Objects.push_back(ReadStorageObject(item)); });
        return objects;
    });
}

Async::Task<ApiStorageObjectAcks> Client::WriteStorageObjectsAsync(const ISession& session,
                                                                   std::vector<ApiWriteStorageObject> objects,
                                                                   Async::CancellationToken ct) {
    json list = json::array();
    for (auto& object : objects) {
        json entry = {{"collection", std::move(object.Collection)},
                      {"key", std::move(object.Key)},
                      {"value", std::move(object.Value)}};
        if (object.Version) {
            entry["version"] = *object.Version;
        }
        if (object.PermissionRead) {
            entry["permissionRead"] = *object.PermissionRead;
        }
        if (object.PermissionWrite) {
            entry["permissionWrite"] = *object.PermissionWrite;
        }
        list.push_back(std::move(entry));
    }
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("PUT", "/v2/storage", BearerAuthorization(session), json{{"objects", list}}.dump()), ct);
    return Then<ApiStorageObjectAcks>(std::move(answer), [](const json& reply) {
        ApiStorageObjectAcks acks;
        ForEachItem(reply, "acks", [&](const json& item) {
            acks.Acks.push_back({Text(item, "collection"), Text(item, "key"), Text(item, "version"),
                                 Text(item, "userId"), Text(item, "createTime"), Text(item, "updateTime")});
        });
        return acks;
    });
}

Async::Task<> Client::DeleteStorageObjectsAsync(const ISession& session,
                                                std::vector<ApiDeleteStorageObjectId> ids,
                                                Async::CancellationToken ct) {
    json list = json::array();
    for (auto& id : ids) {
        json entry = {{"collection", std::move(id.Collection)}, {"key", std::move(id.Key)}};
        if (id.Version) {
            entry["version"] = *id.Version;
        }
        list.push_back(std::move(entry));
    }
    return Done(Exchange({transport_, options_.Logger, options_.Timeout},
                         MakeRequest("PUT", "/v2/storage/delete", BearerAuthorization(session),
                                     json{{"objectIds", list}}.dump()),
                         ct));
}

Async::Task<ApiStorageObjectList> Client::ListStorageObjectsAsync(const ISession& session,
                                                                  std::string collection, std::string userId,
                                                                  int limit, std::string cursor,
                                                                  Async::CancellationToken ct) {
    std::string target =
        "/v2/storage/" + Detail::PercentEncode(collection) + "?limit=" + std::to_string(limit);
    if (!userId.empty()) {
        target += "&user_id=" + Detail::PercentEncode(userId);
    }
    if (!cursor.empty()) {
        target += "&cursor=" + Detail::PercentEncode(cursor);
    }
    auto answer = Exchange({transport_, options_.Logger, options_.Timeout},
                           MakeRequest("GET", std::move(target), BearerAuthorization(session), ""), ct);
    return Then<ApiStorageObjectList>(std::move(answer), [](const json& reply) {
        ApiStorageObjectList list;
        ForEachItem(reply, "objects",
                    [&](const json& item) { list.Objects.push_back(ReadStorageObject(item)); });
        list.Cursor = Text(reply, "cursor");
        return list;
    });
}

Async::Task<ApiUsers> Client::GetUsersAsync(const ISession& session, std::vector<std::string> ids,
                                            std::vector<std::string> usernames,
                                            std::vector<std::string> facebookIds,
                                            Async::CancellationToken ct) {
    std::string query;
    const auto add = [&query](const char* name, const std::vector<std::string>& values) {
        for (const auto& value : values) {
            query += (query.empty() ? "?" : "&") + std::string(name) + "=" + Detail::PercentEncode(value);
        }
    };
    add("ids", ids);
    add("usernames", usernames);
    add("facebookIds", facebookIds);
    auto answer = Exchange({transport_, options_.Logger, options_.Timeout},
                           MakeRequest("GET", "/v2/user" + query, BearerAuthorization(session), ""), ct);
    return Then<ApiUsers>(std::move(answer), [](const json& reply) {
        ApiUsers users;
        ForEachItem(reply, "users", [&](const json& item) { users.Users.push_back(ReadUser(item)); });
        return users;
    });
}

Async::Task<ApiAccount> Client::GetAccountAsync(const ISession& session, Async::CancellationToken ct) {
    auto answer = Exchange({transport_, options_.Logger, options_.Timeout},
                           MakeRequest("GET", "/v2/account", BearerAuthorization(session), ""), ct);
    return Then<ApiAccount>(std::move(answer), [](const json& reply) {
        ApiAccount account;
        if (const json* user = Field(reply, "user")) {
            account.User = ReadUser(*user);
        }
        account.Wallet = Text(reply, "wallet");
        account.Email = Text(reply, "email");
        account.CustomId = Text(reply, "customId");
        account.VerifyTime = Text(reply, "verifyTime");
        account.DisableTime = Text(reply, "disableTime");
        ForEachItem(reply, "devices", [&](const json& item) {
            account.Devices.push_back({Text(item, "id"), Detail::TextMap(item, "vars")});
        });
        return account;
    });
}

Async::Task<> Client::UpdateAccountAsync(const ISession& session, ApiUpdateAccountRequest update,
                                         Async::CancellationToken ct) {
    json body = json::object();
    for (const auto& [name, value] :
         {std::pair{"username", &update.Username}, std::pair{"displayName", &update.DisplayName},
          std::pair{"avatarUrl", &update.AvatarUrl}, std::pair{"langTag", &update.LangTag},
          std::pair{"location", &update.Location}, std::pair{"timezone", &update.Timezone}}) {
        if (*value) {
            body[name] = **value;
        }
    }
    return Done(Exchange({transport_, options_.Logger, options_.Timeout},
                         MakeRequest("PUT", "/v2/account", BearerAuthorization(session), body.dump()), ct));
}

Async::Task<ApiValidatePurchaseResponse> Client::ValidatePurchaseGoogleAsync(const ISession& session,
                                                                             std::string purchase,
                                                                             bool persist,
                                                                             Async::CancellationToken ct) {
    const json body = {{"purchase", std::move(purchase)}, {"persist", persist}};
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        MakeRequest("POST", "/v2/iap/purchase/google", BearerAuthorization(session), body.dump()), ct);
    return Then<ApiValidatePurchaseResponse>(std::move(answer), [](const json& reply) {
        ApiValidatePurchaseResponse response;
        ForEachItem(reply, "validatedPurchases", [&](const json& item) {
            response.ValidatedPurchases.push_back(
                {Text(item, "userId"), Text(item, "productId"), Text(item, "transactionId"),
                 Text(item, "store"), Text(item, "purchaseTime"), Text(item, "createTime"),
                 Text(item, "updateTime"), Detail::Boolean(item, "seenBefore")});
        });
        return response;
    });
}

Async::Task<ApiUserGroupList> Client::ListUserGroupsAsync(const ISession& session, std::string userId,
                                                          int limit, std::optional<int> state,
                                                          std::string cursor, Async::CancellationToken ct) {
    auto answer = Exchange(
        {transport_, options_.Logger, options_.Timeout},
        ListingRequest(session, "/v2/user/" + Detail::PercentEncode(userId) + "/group", limit, state, cursor),
        ct);
    return Then<ApiUserGroupList>(std::move(answer), [](const json& reply) {
        return ApiUserGroupList{
            ReadEntries<ApiUserGroupList::UserGroup>(reply, "userGroups", "group", &ReadGroup),
            Text(reply, "cursor")};
    });
}

Async::Task<ApiGroupUserList> Client::ListGroupUsersAsync(const ISession& session, std::string groupId,
                                                          int limit, std::optional<int> state,
                                                          std::string cursor, Async::CancellationToken ct) {
    auto answer = Exchange({transport_, options_.Logger, options_.Timeout},
                           ListingRequest(session, "/v2/group/" + Detail::PercentEncode(groupId) + "/user",
                                          limit, state, cursor),
                           ct);
    return Then<ApiGroupUserList>(std::move(answer), [](const json& reply) {
        return ApiGroupUserList{
            ReadEntries<ApiGroupUserList::GroupUser>(reply, "groupUsers", "user", &ReadUser),
            Text(reply, "cursor")};
    });
}

Async::Task<> Client::GroupAction(const ISession& session, const char* method, const std::string& groupId,
                                  const char* action, const std::vector<std::string>& userIds,
                                  Async::CancellationToken ct) {
    std::string target = "/v2/group/" + Detail::PercentEncode(groupId);
    if (*action != '\0') {
        target += std::string("/") + action;
    }
    for (size_t i = 0; i < userIds.size(); ++i) {
        target += (i == 0 ? "?user_ids=" : "&user_ids=") + Detail::PercentEncode(userIds[i]);
    }
    return Done(Exchange({transport_, options_.Logger, options_.Timeout},
                         MakeRequest(method, std::move(target), BearerAuthorization(session), ""), ct));
}

Async::Task<> Client::JoinGroupAsync(const ISession& session, std::string groupId,
                                     Async::CancellationToken ct) {
    return GroupAction(session, "POST", groupId, "join", {}, std::move(ct));
}

Async::Task<> Client::LeaveGroupAsync(const ISession& session, std::string groupId,
                                      Async::CancellationToken ct) {
    return GroupAction(session, "POST", groupId, "leave", {}, std::move(ct));
}

Async::Task<> Client::DeleteGroupAsync(const ISession& session, std::string groupId,
                                       Async::CancellationToken ct) {
    return GroupAction(session, "DELETE", groupId, "", {}, std::move(ct));
}

Async::Task<> Client::AddGroupUsersAsync(const ISession& session, std::string groupId,
                                         std::vector<std::string> userIds, Async::CancellationToken ct) {
    return GroupAction(session, "POST", groupId, "add", userIds, std::move(ct));
}

Async::Task<> Client::KickGroupUsersAsync(const ISession& session, std::string groupId,
                                          std::vector<std::string> userIds, Async::CancellationToken ct) {
    return GroupAction(session, "POST", groupId, "kick", userIds, std::move(ct));
}

}  // namespace Platform::Services::GameServer
