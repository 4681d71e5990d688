#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Async/CancellationToken.h"
#include "Platform/Async/Task.h"
#include "Platform/Services/GameServer/ApiAccount.h"
#include "Platform/Services/GameServer/ApiGroupUserList.h"
#include "Platform/Services/GameServer/ApiRpc.h"
#include "Platform/Services/GameServer/ApiStorageObject.h"
#include "Platform/Services/GameServer/ApiStorageObjectAck.h"
#include "Platform/Services/GameServer/ApiStorageObjectId.h"
#include "Platform/Services/GameServer/ApiUpdateAccountRequest.h"
#include "Platform/Services/GameServer/ApiUser.h"
#include "Platform/Services/GameServer/ApiUserGroupList.h"
#include "Platform/Services/GameServer/ApiValidatePurchaseResponse.h"
#include "Platform/Services/GameServer/ApiWriteStorageObject.h"

namespace Platform::Services::GameServer {

class ISession;

using SessionVars = std::map<std::string, std::string>;

// The game server's client API. Every task completes on the main thread; a server error fails it with
// ApiResponseException, a missing answer with TransportException, a slow one with
// Platform::Async::TimeoutException. Canceling `ct` cancels the task (the request itself may still arrive).
// Sessions are read when the call is made and need not outlive it.
class IClient {
public:
    virtual ~IClient() = default;

    virtual Async::Task<std::shared_ptr<ISession>> AuthenticateDeviceAsync(
        std::string id, std::optional<std::string> username = {}, bool create = true, SessionVars vars = {},
        Async::CancellationToken ct = {}) = 0;
    virtual Async::Task<std::shared_ptr<ISession>> AuthenticateCustomAsync(
        std::string id, std::optional<std::string> username = {}, bool create = true, SessionVars vars = {},
        Async::CancellationToken ct = {}) = 0;
    // With the social network's access token: the account that carries its id (a new one with `create`).
    // `import` asks the server to import the player's social-network friends.
    virtual Async::Task<std::shared_ptr<ISession>> AuthenticateFacebookAsync(
        std::string token, std::optional<std::string> username = {}, bool create = true, bool import = true,
        SessionVars vars = {}, Async::CancellationToken ct = {}) = 0;
    // Adds the token's social-network id to the session's account; refused when another account has it.
    virtual Async::Task<> LinkFacebookAsync(const ISession& session, std::string token, bool import = true,
                                            Async::CancellationToken ct = {}) = 0;
    // A fresh session from the session's refresh token.
    virtual Async::Task<std::shared_ptr<ISession>> SessionRefreshAsync(const ISession& session,
                                                                       SessionVars vars = {},
                                                                       Async::CancellationToken ct = {}) = 0;

    // `payload` is JSON text; none sends no payload.
    virtual Async::Task<ApiRpc> RpcAsync(const ISession& session, std::string id,
                                         std::optional<std::string> payload = {},
                                         Async::CancellationToken ct = {}) = 0;

    virtual Async::Task<ApiStorageObjects> ReadStorageObjectsAsync(const ISession& session,
                                                                   std::vector<ApiReadStorageObjectId> ids,
                                                                   Async::CancellationToken ct = {}) = 0;
    virtual Async::Task<ApiStorageObjectAcks> WriteStorageObjectsAsync(
        const ISession& session, std::vector<ApiWriteStorageObject> objects,
        Async::CancellationToken ct = {}) = 0;
    virtual Async::Task<> DeleteStorageObjectsAsync(const ISession& session,
                                                    std::vector<ApiDeleteStorageObjectId> ids,
                                                    Async::CancellationToken ct = {}) = 0;
    // The objects of a collection the caller may read, `limit` (1 to 100) at a time: the caller's own when
    // `userId` is theirs, another player's public ones when it is theirs, everybody's public ones when it is
    // empty. Pass the answer's cursor for the next page.
    virtual Async::Task<ApiStorageObjectList> ListStorageObjectsAsync(
        const ISession& session, std::string collection, std::string userId = {}, int limit = 100,
        std::string cursor = {}, Async::CancellationToken ct = {}) = 0;

    // Users by id, user name or social-network id; unknown ones are left out.
    virtual Async::Task<ApiUsers> GetUsersAsync(const ISession& session, std::vector<std::string> ids,
                                                std::vector<std::string> usernames = {},
                                                std::vector<std::string> facebookIds = {},
                                                Async::CancellationToken ct = {}) = 0;
    virtual Async::Task<ApiAccount> GetAccountAsync(const ISession& session,
                                                    Async::CancellationToken ct = {}) = 0;
    // Sends only the members that are set.
    virtual Async::Task<> UpdateAccountAsync(const ISession& session, ApiUpdateAccountRequest update,
                                             Async::CancellationToken ct = {}) = 0;

    // Has the server check a store receipt (the receipt text) and, with `persist`, keep its transaction for
    // the player. A receipt the server refuses fails the task with ApiResponseException.
    virtual Async::Task<ApiValidatePurchaseResponse> ValidatePurchaseGoogleAsync(
        const ISession& session, std::string purchase, bool persist = true,
        Async::CancellationToken ct = {}) = 0;

    // Groups (teams). The lists take `limit` 1 to 100 at a time, only entries in `state` when one is given;
    // pass the answer's cursor for the next page.
    virtual Async::Task<ApiUserGroupList> ListUserGroupsAsync(const ISession& session, std::string userId,
                                                              int limit = 100,
                                                              std::optional<int> state = std::nullopt,
                                                              std::string cursor = {},
                                                              Async::CancellationToken ct = {}) = 0;
    virtual Async::Task<ApiGroupUserList> ListGroupUsersAsync(const ISession& session, std::string groupId,
                                                              int limit = 100,
                                                              std::optional<int> state = std::nullopt,
                                                              std::string cursor = {},
                                                              Async::CancellationToken ct = {}) = 0;
    // An open group takes the caller in; a closed one files a join request.
    virtual Async::Task<> JoinGroupAsync(const ISession& session, std::string groupId,
                                         Async::CancellationToken ct = {}) = 0;
    // Also withdraws the caller's join request.
    virtual Async::Task<> LeaveGroupAsync(const ISession& session, std::string groupId,
                                          Async::CancellationToken ct = {}) = 0;
    virtual Async::Task<> DeleteGroupAsync(const ISession& session, std::string groupId,
                                           Async::CancellationToken ct = {}) = 0;
    // Accepts the users' join requests.
    virtual Async::Task<> AddGroupUsersAsync(const ISession& session, std::string groupId,
                                             std::vector<std::string> userIds,
                                             Async::CancellationToken ct = {}) = 0;
    // Removes members, or rejects join requests.
    virtual Async::Task<> KickGroupUsersAsync(const ISession& session, std::string groupId,
                                              std::vector<std::string> userIds,
                                              Async::CancellationToken ct = {}) = 0;
};

}  // namespace Platform::Services::GameServer
