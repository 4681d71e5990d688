/*
 * Offers the game server's calls as asynchronous tasks over one shared transport, under a single
 * set of options held by the client. A caller gets a client from either factory or hands a
 * transport to the constructor, then logs in with one of the Authenticate calls. The session that
 * the login yields is what the remaining calls take as their first argument. Each asynchronous
 * call accepts a cancellation token as its last parameter, and a plain Task<> result means that
 * completion is the only answer.
 */
#pragma once

#include <memory>

#include "Platform/Services/GameServer/ClientOptions.h"
#include "Platform/Services/GameServer/IClient.h"

namespace Platform::Services::GameServer {

// A forward declaration is enough because std::shared_ptr can hold an incomplete type: its deleter
// is fixed where the transport is created. Code that calls into the transport needs the full
// definition.
class ITransport;

// The game-server client over any transport.
class Client final : public IClient {
public:
    // The client keeps its own share of the transport, which therefore lives at least as long as
    // the client even if the caller drops its pointer.
    Client(ClientOptions options, std::shared_ptr<ITransport> transport);

    // Over HTTP to the options' scheme, host and port, gzipped both ways.
    static std::shared_ptr<Client> CreateHttp(ClientOptions options);
    // To the game server embedded in this process (see EmbeddedGameServer).
    static std::shared_ptr<Client> CreateEmbedded(ClientOptions options);

    // The reference points into this client, so copy the options if they must outlive it.
    [[nodiscard]] const ClientOptions& Options() const { return options_; }

    // Default arguments follow the static type: a call through IClient uses the defaults declared
    // there, a call through Client the ones here. Keep both in step, or the same call would behave
    // differently depending on the pointer it is made through.
    Async::Task<std::shared_ptr<ISession>> AuthenticateDeviceAsync(std::string id,
                                                                   std::optional<std::string> username = {},
                                                                   bool create = true, SessionVars vars = {},
                                                                   Async::CancellationToken ct = {}) override;
    Async::Task<std::shared_ptr<ISession>> AuthenticateCustomAsync(std::string id,
                                                                   std::optional<std::string> username = {},
                                                                   bool create = true, SessionVars vars = {},
                                                                   Async::CancellationToken ct = {}) override;
    // The two flags are neighbours of the same type, so swapping them compiles without a warning.
    // Turning off only the import still means passing username and create explicitly.
    Async::Task<std::shared_ptr<ISession>> AuthenticateFacebookAsync(
        std::string token, std::optional<std::string> username = {}, bool create = true, bool import = true,
        SessionVars vars = {}, Async::CancellationToken ct = {}) override;
    // The session is taken by reference, here and in the calls below, so the signature does not
    // keep it alive; hold it until the task has finished. Strings and lists are taken by value and
    // need no such care.
    Async::Task<> LinkFacebookAsync(const ISession& session, std::string token, bool import = true,
                                    Async::CancellationToken ct = {}) override;
    // The refreshed session is the task's result while the one passed in is const, so callers
    // should carry on with the returned pointer.
    Async::Task<std::shared_ptr<ISession>> SessionRefreshAsync(const ISession& session, SessionVars vars = {},
                                                               Async::CancellationToken ct = {}) override;
    // An absent payload and an empty string are different arguments here; leaving it out gives
    // std::nullopt.
    Async::Task<ApiRpc> RpcAsync(const ISession& session, std::string id,
                                 std::optional<std::string> payload = {},
                                 Async::CancellationToken ct = {}) override;
    Async::Task<ApiStorageObjects> ReadStorageObjectsAsync(const ISession& session,
                                                           std::vector<ApiReadStorageObjectId> ids,
                                                           Async::CancellationToken ct = {}) override;
    Async::Task<ApiStorageObjectAcks> WriteStorageObjectsAsync(const ISession& session,
                                                               std::vector<ApiWriteStorageObject> objects,
                                                               Async::CancellationToken ct = {}) override;
    Async::Task<> DeleteStorageObjectsAsync(const ISession& session,
                                            std::vector<ApiDeleteStorageObjectId> ids,
                                            Async::CancellationToken ct = {}) override;
    Async::Task<ApiStorageObjectList> ListStorageObjectsAsync(const ISession& session, std::string collection,
                                                              std::string userId = {}, int limit = 100,
                                                              std::string cursor = {},
                                                              Async::CancellationToken ct = {}) override;
    // All three lists have the same type, so their order is the only thing that tells them apart.
    // To look up by usernames alone, pass an empty first list.
    Async::Task<ApiUsers> GetUsersAsync(const ISession& session, std::vector<std::string> ids,
                                        std::vector<std::string> usernames = {},
                                        std::vector<std::string> facebookIds = {},
                                        Async::CancellationToken ct = {}) override;
    Async::Task<ApiAccount> GetAccountAsync(const ISession& session,
                                            Async::CancellationToken ct = {}) override;
    Async::Task<> UpdateAccountAsync(const ISession& session, ApiUpdateAccountRequest update,
                                     Async::CancellationToken ct = {}) override;
    Async::Task<ApiValidatePurchaseResponse> ValidatePurchaseGoogleAsync(
        const ISession& session, std::string purchase, bool persist = true,
        Async::CancellationToken ct = {}) override;

    // The optional keeps "no state given" apart from state 0, so test it with has_value() rather
    // than against zero.
    Async::Task<ApiUserGroupList> ListUserGroupsAsync(const ISession& session, std::string userId,
                                                      int limit = 100,
                                                      std::optional<int> state = std::nullopt,
                                                      std::string cursor = {},
                                                      Async::CancellationToken ct = {}) override;
    Async::Task<ApiGroupUserList> ListGroupUsersAsync(const ISession& session, std::string groupId,
                                                      int limit = 100,
                                                      std::optional<int> state = std::nullopt,
                                                      std::string cursor = {},
                                                      Async::CancellationToken ct = {}) override;
    Async::Task<> JoinGroupAsync(const ISession& session, std::string groupId,
                                 Async::CancellationToken ct = {}) override;
    Async::Task<> LeaveGroupAsync(const ISession& session, std::string groupId,
                                  Async::CancellationToken ct = {}) override;
    Async::Task<> DeleteGroupAsync(const ISession& session, std::string groupId,
                                   Async::CancellationToken ct = {}) override;
    Async::Task<> AddGroupUsersAsync(const ISession& session, std::string groupId,
                                     std::vector<std::string> userIds,
                                     Async::CancellationToken ct = {}) override;
    Async::Task<> KickGroupUsersAsync(const ISession& session, std::string groupId,
                                      std::vector<std::string> userIds,
                                      Async::CancellationToken ct = {}) override;

private:
    // Takes no import flag, unlike AuthenticateFacebookAsync, so that choice has no parameter of
    // its own here.
    Async::Task<std::shared_ptr<ISession>> Authenticate(const char* kind, std::string id,
                                                        std::optional<std::string> username, bool create,
                                                        SessionVars vars, Async::CancellationToken ct);
    // A group call with no answer to read: "/v2/group/{groupId}/{action}" with the users as the query.
    Async::Task<> GroupAction(const ISession& session, const char* method, const std::string& groupId,
                              const char* action, const std::vector<std::string>& userIds,
                              Async::CancellationToken ct);

    ClientOptions options_;
    // Declared after options_, so it is initialised after the options and released before them.
    std::shared_ptr<ITransport> transport_;
};

}  // namespace Platform::Services::GameServer
