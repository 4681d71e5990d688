#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Subscription.h"
#include "Quillmoor/OnlinePlay/IGameSaveConflictResolver.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Testing {

// The game-server calls of the save: each SyncWithRemote takes the next scripted step (answer, conflict,
// failure or hold) and records the local text it was given and the resolver; without a script it answers
// none. A sync given a local save reports its upload acknowledged unless the step says otherwise.
// ReAuthenticate answers a set result. SetTownName records each name and takes the next scripted answer or
// failure. The other calls are not scripted and fail.
class FakeOnlinePlayController final : public OnlinePlay::IOnlinePlayController {
public:
    using SyncResult = Tarnwick::Common::Option<std::string>;
    using UploadOutcome = OnlinePlay::CloudSaveUploadOutcome;

    struct SyncCall {
        SyncResult playerSave;
        const OnlinePlay::IGameSaveConflictResolver* conflictResolver = nullptr;
    };

    // The next sync answers `cloudSave` (none: the local save stays).
    void AnswerNextSync(SyncResult cloudSave) { script_.push_back({Step::Answer, std::move(cloudSave), {}}); }
    // The next sync keeps the local save and reports this of its upload.
    void AnswerNextSync(UploadOutcome upload) { script_.push_back({Step::Answer, {}, {}, upload}); }
    // The next sync finds `cloudSave` in conflict, asks the resolver, and answers the cloud text when it
    // chooses Remote.
    void ConflictOnNextSync(std::string cloudSave) {
        script_.push_back({Step::Conflict, std::move(cloudSave), {}});
    }
    void FailNextSync(std::exception_ptr failure) { script_.push_back({Step::Fail, {}, std::move(failure)}); }
    void FailNextSync() { FailNextSync(std::make_exception_ptr(std::runtime_error("connection refused"))); }
    // The next sync waits until ReleaseHeldSync (or its token is cancelled).
    void HoldNextSync() { script_.push_back({Step::Hold, {}, {}}); }

    [[nodiscard]] bool HasHeldSync() const { return !held_.empty(); }
    // Completes the oldest held sync.
    void ReleaseHeldSync(SyncResult cloudSave = {}) {
        if (held_.empty()) {
            throw std::logic_error("no sync is held");
        }
        const Held held = std::move(held_.front());
        held_.pop_front();
        held.completion.TrySetResult(OnlinePlay::CloudSyncResult{std::move(cloudSave), held.upload});
    }

    [[nodiscard]] const std::vector<SyncCall>& SyncCalls() const { return syncCalls_; }
    // The session's user name; none without a session.
    Tarnwick::Common::Option<std::string> playerUsername;
    // Called at the start of each sync, with what it was given.
    std::function<void(const SyncCall&)> onSync;

    void AnswerNextSetTownName(OnlinePlay::SetTownNameResponse response) {
        townNameScript_.push_back(
            Platform::Async::Task<OnlinePlay::SetTownNameResponse>::FromResult(response));
    }
    void FailNextSetTownName(std::exception_ptr failure) {
        townNameScript_.push_back(
            Platform::Async::Task<OnlinePlay::SetTownNameResponse>::FromException(failure));
    }
    // Every name sent, in order.
    [[nodiscard]] const std::vector<std::string>& TownNameRequests() const { return townNameRequests_; }

    void SetReAuthenticateResult(OnlinePlay::AuthenticationResult result) { reAuthenticateResult_ = result; }
    [[nodiscard]] int ReAuthenticateCount() const { return reAuthenticateCount_; }

    Platform::Async::Task<OnlinePlay::CloudSyncResult> SyncWithRemote(
        SyncResult playerSave, OnlinePlay::IGameSaveConflictResolver& conflictResolver, Ct ct) override {
        using Result = OnlinePlay::CloudSyncResult;
        syncCalls_.push_back({playerSave, &conflictResolver});
        if (onSync) {
            onSync(syncCalls_.back());
        }
        const UploadOutcome sent =
            playerSave.HasValue() ? UploadOutcome::Acknowledged : UploadOutcome::NotSent;
        if (script_.empty()) {
            return Platform::Async::Task<Result>::FromResult(Result{{}, sent});
        }
        Step step = std::move(script_.front());
        script_.pop_front();
        switch (step.kind) {
            case Step::Answer:
                return Platform::Async::Task<Result>::FromResult(
                    Result{std::move(step.cloudSave), step.upload.value_or(sent)});
            case Step::Conflict:
                return Resolve(std::move(playerSave), conflictResolver, step.cloudSave.GetOrElse({}), ct);
            case Step::Fail:
                return Platform::Async::Task<Result>::FromException(step.failure);
            case Step::Hold:
                break;
        }
        Platform::Async::TaskCompletionSource<Result> completion;
        Held held{completion, ct.Register([completion] { completion.TrySetCanceled(); }), sent};
        held_.push_back(std::move(held));
        return completion.GetTask();
    }

    Platform::Async::Task<OnlinePlay::AuthenticationResult> ReAuthenticate(Ct) override {
        ++reAuthenticateCount_;
        return Platform::Async::Task<OnlinePlay::AuthenticationResult>::FromResult(reAuthenticateResult_);
    }

    Platform::Async::Task<OnlinePlay::ConfigResponseObject> GetConfig(OnlinePlay::GetConfigPayload,
                                                                      Ct) override {
        return NotScripted<OnlinePlay::ConfigResponseObject>();
    }
    Platform::Async::Task<OnlinePlay::GetUserProfilesResult> GetUserProfiles(
        std::vector<std::string> playerIds, std::vector<std::string>, Ct) override {
        if (!answerUserProfiles) {
            return NotScripted<OnlinePlay::GetUserProfilesResult>();
        }
        try {
            return Platform::Async::Task<OnlinePlay::GetUserProfilesResult>::FromResult(
                answerUserProfiles(playerIds));
        } catch (...) {
            return Platform::Async::Task<OnlinePlay::GetUserProfilesResult>::FromException(
                std::current_exception());
        }
    }
    // Answers the profile lookups when set (a throw fails the lookup); else they are not scripted.
    std::function<OnlinePlay::GetUserProfilesResult(const std::vector<std::string>& playerIds)>
        answerUserProfiles;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override {
        return playerUserId;
    }
    // The session's user id; none by default.
    Tarnwick::Common::Option<std::string> playerUserId;
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUsername() const override {
        return playerUsername;
    }
    Platform::Async::Task<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>
    GetGifts(Ct) override {
        return NotScripted<Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IGiftResponse>>>();
    }
    Platform::Async::Task<std::vector<OnlinePlay::GiftModel>> ConsumeGifts(Ct) override {
        return NotScripted<std::vector<OnlinePlay::GiftModel>>();
    }
    Platform::Async::Task<Tarnwick::Common::Option<std::string>> GetLegacyPlayerState(Ct) override {
        return NotScripted<Tarnwick::Common::Option<std::string>>();
    }
    Platform::Async::Task<> DeleteLegacyPlayerState(Ct) override { return NotScripted<void>(); }
    Platform::Async::Task<OnlinePlay::SetTownNameResponse> SetTownName(std::string name, Ct) override {
        townNameRequests_.push_back(std::move(name));
        if (townNameScript_.empty()) {
            return NotScripted<OnlinePlay::SetTownNameResponse>();
        }
        auto answer = std::move(townNameScript_.front());
        townNameScript_.pop_front();
        return answer;
    }

private:
    struct Step {
        enum Kind { Answer, Conflict, Fail, Hold } kind;
        SyncResult cloudSave;
        std::exception_ptr failure;
        std::optional<UploadOutcome> upload{};
    };
    struct Held {
        Platform::Async::TaskCompletionSource<OnlinePlay::CloudSyncResult> completion;
        Platform::Subscription cancellation;
        UploadOutcome upload;
    };

    static Platform::Async::Task<OnlinePlay::CloudSyncResult> Resolve(
        SyncResult playerSave, OnlinePlay::IGameSaveConflictResolver& resolver, std::string cloudSave,
        Ct ct) {
        const auto choice = co_await resolver.ResolveConflict(playerSave.GetOrElse({}), cloudSave, ct);
        if (choice == OnlinePlay::GameSaveConflictResolverResult::Remote) {
            co_return OnlinePlay::CloudSyncResult{SyncResult(std::move(cloudSave)), UploadOutcome::Refused};
        }
        co_return OnlinePlay::CloudSyncResult{{}, UploadOutcome::Acknowledged};
    }

    template <class T>
    static Platform::Async::Task<T> NotScripted() {
        return Platform::Async::Task<T>::FromException(
            std::make_exception_ptr(std::logic_error("not scripted in FakeOnlinePlayController")));
    }

    std::deque<Step> script_;
    std::deque<Held> held_;
    std::vector<SyncCall> syncCalls_;
    std::deque<Platform::Async::Task<OnlinePlay::SetTownNameResponse>> townNameScript_;
    std::vector<std::string> townNameRequests_;
    OnlinePlay::AuthenticationResult reAuthenticateResult_ = OnlinePlay::AuthenticationResult::Success;
    int reAuthenticateCount_ = 0;
};

}  // namespace Tarnwick::Quillmoor::Testing
