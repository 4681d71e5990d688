#pragma once

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/Task.h"
#include "Platform/Services/GameServer/IClient.h"
#include "Platform/Services/GameServer/ISession.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayModel.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"

namespace Tarnwick::Quillmoor::PlayerProfile::Testing {

namespace GameServer = Platform::Services::GameServer;

// The user id is the one value with content. Tokens and user name share one empty text, times are
// 0, and neither expiry check ever reports true, whatever date it is given.
class FakeSession final : public GameServer::ISession {
public:
    // The interface returns references, so these values have to be members; a temporary would
    // dangle.
    [[nodiscard]] const std::string& AuthToken() const override { return text_; }
    [[nodiscard]] const std::string& RefreshToken() const override { return text_; }
    [[nodiscard]] int64_t ExpireTime() const override { return 0; }
    [[nodiscard]] int64_t RefreshExpireTime() const override { return 0; }
    [[nodiscard]] int64_t CreateTime() const override { return 0; }
    [[nodiscard]] const std::string& UserId() const override { return userId_; }
    [[nodiscard]] const std::string& Username() const override { return text_; }
    [[nodiscard]] const std::map<std::string, std::string>& Vars() const override { return vars_; }
    [[nodiscard]] bool Created() const override { return false; }
    [[nodiscard]] bool HasExpired(Platform::DateTime) const override { return false; }
    [[nodiscard]] bool HasRefreshExpired(Platform::DateTime) const override { return false; }

private:
    std::string text_;
    std::string userId_ = "me";
    std::map<std::string, std::string> vars_;
};

// Answers user lookups from a directory of accounts (each known id once, in the order asked) and records
// every lookup and account update. The other calls are not used here and fail.
class FakeGameServerClient final : public GameServer::IClient {
public:
    // One GetUsersAsync call exactly as it arrived, with repeated and unknown ids still in the
    // list.
    struct Lookup {
        std::vector<std::string> ids;
        std::vector<std::string> usernames;
        std::vector<std::string> facebookIds;
    };

    void AddUser(std::string id, std::string metadata) {
        GameServer::ApiUser user;
        // The id is copied here because the same string is moved into the map key two lines
        // further on. Adding an id again replaces the earlier account.
        user.Id = id;
        user.Metadata = std::move(metadata);
        directory[std::move(id)] = std::move(user);
    }

    // Picks its reply in a fixed order: failure first, then the fixed answer, then the directory.
    // User names and Facebook ids are recorded but never matched, so a lookup by those alone finds
    // nobody in the directory.
    Platform::Async::Task<GameServer::ApiUsers> GetUsersAsync(const GameServer::ISession&,
                                                              std::vector<std::string> ids,
                                                              std::vector<std::string> usernames,
                                                              std::vector<std::string> facebookIds,
                                                              Platform::Async::CancellationToken) override {
        // Recorded before any outcome is chosen, so failed lookups count too. ids is copied, not
        // moved, because the loop below still reads it.
        lookups.push_back({ids, std::move(usernames), std::move(facebookIds)});
        if (failure) {
            // The error travels inside the task, as a failed request would, rather than being
            // thrown from the call itself.
            return Platform::Async::Task<GameServer::ApiUsers>::FromException(failure);
        }
        if (answer) {
            // Copies the answer, so it stays set for later lookups, even if it does not fit the
            // ids asked for.
            return Platform::Async::Task<GameServer::ApiUsers>::FromResult(*answer);
        }
        GameServer::ApiUsers users;
        std::vector<std::string> answered;
        // Unknown ids are left out without an error and repeats are dropped. With "u1" and "u2" in
        // the directory, asking for u2, u9, u1, u2 returns u2 and then u1.
        for (const auto& id : ids) {
            const auto found = directory.find(id);
            if (found != directory.end() &&
                std::find(answered.begin(), answered.end(), id) == answered.end()) {
                users.Users.push_back(found->second);
                answered.push_back(id);
            }
        }
        return Platform::Async::Task<GameServer::ApiUsers>::FromResult(std::move(users));
    }
    // The update is stored even when failure is set, so attempts can be counted. The directory is
    // left as it was: a later lookup does not see the updated values.
    Platform::Async::Task<> UpdateAccountAsync(const GameServer::ISession&,
                                               GameServer::ApiUpdateAccountRequest update,
                                               Platform::Async::CancellationToken) override {
        updates.push_back(std::move(update));
        return failure ? Platform::Async::Task<>::FromException(failure)
                       : Platform::Async::Task<>::CompletedTask();
    }

    // From here to the group calls, each override hands back a failed task through Unused, so a
    // test that strays into one gets an error instead of a made-up result.
    Platform::Async::Task<GameServer::ApiValidatePurchaseResponse> ValidatePurchaseGoogleAsync(
        const GameServer::ISession&, std::string, bool, Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiValidatePurchaseResponse>();
    }
    Platform::Async::Task<std::shared_ptr<GameServer::ISession>> AuthenticateDeviceAsync(
        std::string, std::optional<std::string>, bool, GameServer::SessionVars,
        Platform::Async::CancellationToken) override {
        return Unused<std::shared_ptr<GameServer::ISession>>();
    }
    Platform::Async::Task<std::shared_ptr<GameServer::ISession>> AuthenticateCustomAsync(
        std::string, std::optional<std::string>, bool, GameServer::SessionVars,
        Platform::Async::CancellationToken) override {
        return Unused<std::shared_ptr<GameServer::ISession>>();
    }
    Platform::Async::Task<std::shared_ptr<GameServer::ISession>> AuthenticateFacebookAsync(
        std::string, std::optional<std::string>, bool, bool, GameServer::SessionVars,
        Platform::Async::CancellationToken) override {
        return Unused<std::shared_ptr<GameServer::ISession>>();
    }
    // Calls without a result use Unused<void>, whose task type is the same as Task<>.
    Platform::Async::Task<> LinkFacebookAsync(const GameServer::ISession&, std::string, bool,
                                              Platform::Async::CancellationToken) override {
        return Unused<void>();
    }
    Platform::Async::Task<std::shared_ptr<GameServer::ISession>> SessionRefreshAsync(
        const GameServer::ISession&, GameServer::SessionVars, Platform::Async::CancellationToken) override {
        return Unused<std::shared_ptr<GameServer::ISession>>();
    }
    Platform::Async::Task<GameServer::ApiRpc> RpcAsync(const GameServer::ISession&, std::string,
                                                       std::optional<std::string>,
                                                       Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiRpc>();
    }
    Platform::Async::Task<GameServer::ApiStorageObjects> ReadStorageObjectsAsync(
        const GameServer::ISession&, std::vector<GameServer::ApiReadStorageObjectId>,
        Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiStorageObjects>();
    }
    Platform::Async::Task<GameServer::ApiStorageObjectAcks> WriteStorageObjectsAsync(
        const GameServer::ISession&, std::vector<GameServer::ApiWriteStorageObject>,
        Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiStorageObjectAcks>();
    }
    Platform::Async::Task<GameServer::ApiStorageObjectList> ListStorageObjectsAsync(
        const GameServer::ISession&, std::string, std::string, int, std::string,
        Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiStorageObjectList>();
    }
    Platform::Async::Task<> DeleteStorageObjectsAsync(const GameServer::ISession&,
                                                      std::vector<GameServer::ApiDeleteStorageObjectId>,
                                                      Platform::Async::CancellationToken) override {
        return Unused<void>();
    }
    Platform::Async::Task<GameServer::ApiAccount> GetAccountAsync(
        const GameServer::ISession&, Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiAccount>();
    }

    // Group calls follow the same pattern; a test that needs one has to give it a real body and a
    // place to record its arguments.
    Platform::Async::Task<GameServer::ApiUserGroupList> ListUserGroupsAsync(
        const GameServer::ISession&, std::string, int, std::optional<int>, std::string,
        Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiUserGroupList>();
    }
    Platform::Async::Task<GameServer::ApiGroupUserList> ListGroupUsersAsync(
        const GameServer::ISession&, std::string, int, std::optional<int>, std::string,
        Platform::Async::CancellationToken) override {
        return Unused<GameServer::ApiGroupUserList>();
    }
    Platform::Async::Task<> JoinGroupAsync(const GameServer::ISession&, std::string,
                                           Platform::Async::CancellationToken) override {
        return Unused<void>();
    }
    Platform::Async::Task<> LeaveGroupAsync(const GameServer::ISession&, std::string,
                                            Platform::Async::CancellationToken) override {
        return Unused<void>();
    }
    Platform::Async::Task<> DeleteGroupAsync(const GameServer::ISession&, std::string,
                                             Platform::Async::CancellationToken) override {
        return Unused<void>();
    }
    Platform::Async::Task<> AddGroupUsersAsync(const GameServer::ISession&, std::string,
                                               std::vector<std::string>,
                                               Platform::Async::CancellationToken) override {
        return Unused<void>();
    }
    Platform::Async::Task<> KickGroupUsersAsync(const GameServer::ISession&, std::string,
                                                std::vector<std::string>,
                                                Platform::Async::CancellationToken) override {
        return Unused<void>();
    }

    // Keyed by user id. The map's sorted order never shows in replies, which follow the order of
    // the ids asked for.
    std::map<std::string, GameServer::ApiUser> directory;
    // When set, every lookup answers exactly this.
    std::optional<GameServer::ApiUsers> answer;
    // Null means success. Once set, it fails both lookups and account updates until a test clears
    // it, and it takes precedence over answer.
    std::exception_ptr failure;
    // Lookups and updates are kept in call order and are never cleared here, so a test that checks
    // a second phase has to compare against the earlier size.
    std::vector<Lookup> lookups;
    std::vector<GameServer::ApiUpdateAccountRequest> updates;

private:
    // The exception is stored in the returned task, so it surfaces where the task is awaited or
    // its result is read. A caller that ignores the task will not notice the failure.
    template <class T>
    static Platform::Async::Task<T> Unused() {
        return Platform::Async::Task<T>::FromException(
            std::make_exception_ptr(std::logic_error("not used by the profile tests")));
    }
};

// Plain storage: the setters and the public fields reach the same values, so a test may use
// either, and no change is announced to anyone.
class FakeOnlinePlayModel final : public OnlinePlay::IOnlinePlayModel {
public:
    [[nodiscard]] ClientOption Client() const override { return client; }
    void SetClient(ClientOption value) override { client = std::move(value); }
    [[nodiscard]] SessionOption Session() const override { return session; }
    void SetSession(SessionOption value) override { session = std::move(value); }
    // Reports no stored token whatever session has been set, so code under test cannot pick up a
    // session that way.
    [[nodiscard]] Tarnwick::Common::Option<std::string> ReadStoredSessionToken() const override { return {}; }

    ClientOption client;
    SessionOption session;
};

// The session check: counts the checks and answers the model's session.
class FakeOnlinePlayService final : public OnlinePlay::IOnlinePlayService {
public:
    // Shares the model instead of copying its session, which lets a test sign in or out after the
    // service was built. The model must not be null, since the calls below dereference it
    // unchecked.
    explicit FakeOnlinePlayService(std::shared_ptr<FakeOnlinePlayModel> model) : model_(std::move(model)) {}

    // With no session in the model the task still succeeds, but with a null pointer, and the call
    // is not counted as a verification.
    Platform::Async::Task<SessionPtr> Connect(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<SessionPtr>::FromResult(model_->session.GetOrElse(nullptr));
    }
    // Passes the option on as it is, so a missing session is an empty option here rather than the
    // null pointer that Connect gives.
    Platform::Async::Task<Tarnwick::Common::Option<SessionPtr>> VerifySession(
        Platform::Async::CancellationToken) override {
        ++verifications;
        return Platform::Async::Task<Tarnwick::Common::Option<SessionPtr>>::FromResult(model_->session);
    }
    // Authentication never succeeds here and leaves the model alone; a session exists only if a
    // test put one there.
    Platform::Async::Task<OnlinePlay::AuthenticationResult> Authenticate(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<OnlinePlay::AuthenticationResult>::FromResult(
            OnlinePlay::AuthenticationResult::Failed);
    }
    // The authenticator is dropped, so registering one has no effect on Authenticate.
    void RegisterPreferredAuthenticator(std::shared_ptr<OnlinePlay::IOnlinePlayAuthenticator>) override {}

    int verifications = 0;

private:
    std::shared_ptr<FakeOnlinePlayModel> model_;
};

}  // namespace Tarnwick::Quillmoor::PlayerProfile::Testing
