/*
 * Gives each dependency of the start-up sequence a double that appends a fixed word to a shared
 * vector when it is called. A test creates one Journal, passes the same pointer to every double,
 * runs the start and compares the vector with the expected order. Most asynchronous steps return a
 * task that is already complete, so the sequence runs on without waiting; a few can hold or never
 * finish, to show what the start does and does not wait for. Public fields are the switches a test
 * sets beforehand or the records it reads afterwards. The journal has no lock, so the doubles must
 * not be called from several threads at once.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Core/Event.h"
#include "Platform/Engine/Time.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Platform/Services/Firebase/ConfigValue.h"
#include "Quillmoor/Advertisement/IAdvertisementController.h"
#include "Quillmoor/Analytics/IAnalyticsController.h"
#include "Quillmoor/ContentDelivery/IContentDeliveryController.h"
#include "Quillmoor/Firebase/FirebaseInitializer.h"
#include "Quillmoor/Messaging/INotificationController.h"
#include "Quillmoor/Migration/MigrationController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayController.h"
#include "Quillmoor/OnlinePlay/IOnlinePlayService.h"
#include "Quillmoor/OnlinePlay/Migration/ILegacyPlayerStateMigrationController.h"
#include "Quillmoor/OnlinePlay/Networking/NetworkAggregate.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/IRemoteConfig.h"
#include "Quillmoor/OnlinePlay/RemoteConfig/VersionUpdateController.h"
#include "Quillmoor/OnlinePlay/ServerStateSynchronizing/IServerStateController.h"
#include "Quillmoor/Privacy/ATT/IATTController.h"
#include "Quillmoor/Privacy/IGDPRController.h"
#include "Quillmoor/Root/IApplicationSessionInfo.h"
#include "Quillmoor/Root/IContextStartupRunner.h"
#include "Quillmoor/Root/IGameContextController.h"
#include "Quillmoor/Social/GetSocial/IGetSocialController.h"
#include "Quillmoor/SplashScreen/ProgressAggregate.h"
#include "Quillmoor/UI/Core/IUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "Quillmoor/UI/Core/IUIRootProvider.h"
#include "Quillmoor/UserWise/IUserWiseController.h"
#include "Support/UnusedOnlinePlayController.h"
#include "Support/UserWiseControllerDouble.h"

// Recording stand-ins for everything the application start calls: each writes its step's name into one
// shared journal, so a test reads the order the start took.
namespace Tarnwick::Quillmoor::Testing {

using Journal = std::vector<std::string>;
using Platform::Async::CancellationToken;
using Platform::Async::Task;
using Platform::Async::TaskCompletionSource;

// Keeps every request it is shown, so a test can later act as the player on the handle inside it.
class RecordingUIRootController final : public Tarnwick::UI::IUIRootController {
public:
    explicit RecordingUIRootController(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // Stays false even while requests in `shown` are still open, so a caller that asks is not held
    // up by them.
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    void Show(ShowUIRequest request) override {
        // The name has to be read before the next line moves the request away. A root type named
        // Splash is journalled as "Show:Splash".
        journal_->push_back(std::string("Show:") + std::string(request.rootTypeName));
        shown.push_back(std::move(request));
    }
    // The player closes the newest screen.
    void CloseNewest() {
        // Needs at least one earlier Show, because back() on an empty vector is undefined, and
        // that request must carry a handle. The cast is not checked at run time. Nothing is taken
        // out of `shown`, so a second call without a new Show acts on the same handle again.
        auto& handle = static_cast<Tarnwick::UI::IUIHandle&>(*shown.back().handle);
        // The handle goes through started and then complete, the order of a screen that was open
        // before it was closed.
        handle.SetStarted();
        handle.SetComplete();
    }
    // Oldest first. Entries stay after closing, so the size counts the requests made and not the
    // screens still open.
    std::vector<ShowUIRequest> shown;

private:
    std::shared_ptr<Journal> journal_;
};

// The device's network as the engine reports it; every read is journalled with its time.
class RecordingNetworkAggregate final : public Networking::NetworkAggregate {
public:
    // The base class receives the UI controller and keeps its own logic; this class adds just the
    // recording.
    RecordingNetworkAggregate(std::shared_ptr<Tarnwick::UI::IUIRootController> ui,
                              std::shared_ptr<Journal> journal)
        : NetworkAggregate(std::move(ui)), journal_(std::move(journal)) {}
    // The method is const, yet it can write to the journal through the pointer; `readTimesMs` is a
    // direct member and so has to be mutable.
    [[nodiscard]] Task<bool> HasNetworkConnection() const override {
        journal_->push_back("Network");
        // Turns seconds into milliseconds: a read at 1.5 is stored as 1500. Unscaled time is used,
        // so changing the game's time scale does not distort the gaps.
        readTimesMs.push_back(Platform::Engine::Time::UnscaledTime() * 1000);
        // The answer comes from the real base class, so a test exercises its check and not a
        // canned value.
        return NetworkAggregate::HasNetworkConnection();
    }
    // Has one entry for each "Network" this object journals, in the same order. Subtracting
    // neighbours gives the wait between reads: 1000 followed by 3000 means 2000 ms.
    mutable std::vector<double> readTimesMs;

private:
    std::shared_ptr<Journal> journal_;
};

// Consent is given by default, so a test of the prompt has to clear `compliant` first.
class FakeGDPR final : public Privacy::IGDPRController {
public:
    explicit FakeGDPR(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // Every question is journalled, so a start that asks twice leaves two "Consent" entries.
    [[nodiscard]] bool IsGDPRCompliant() const override {
        journal_->push_back("Consent");
        return compliant;
    }
    // Finishing the prompt does not change `compliant`; a test that expects a different answer
    // afterwards must set it itself. The token is ignored, so cancelling does not end a held
    // prompt.
    Task<> PromptUserToAcceptGDPR(CancellationToken) override {
        journal_->push_back("ConsentPrompt");
        // The switch is read when the prompt is called. Clearing it later does not release a task
        // already handed out; completing `accepted` does.
        return holdPrompt ? accepted.GetTask() : Task<>::CompletedTask();
    }
    bool compliant = true;
    // The prompt waits for `accepted` while set.
    bool holdPrompt = false;
    TaskCompletionSource<> accepted;

private:
    std::shared_ptr<Journal> journal_;
};

// Reports tracking as already decided, so "TrackingPrompt" shows up only if the caller runs the
// request flow regardless.
class FakeATT final : public Privacy::ATT::IATTController {
public:
    explicit FakeATT(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // Leaves no journal entry, unlike the request flow below.
    Task<> RequestAuthorizationTracking(CancellationToken) override { return Task<>::CompletedTask(); }
    [[nodiscard]] const Platform::Reactive::IReadOnlyReactiveProperty<Privacy::ATT::ATTStatus>&
    CurrentATTStatus() const override {
        return status_;
    }
    [[nodiscard]] bool HasTrackingAuthorizationDetermined() const override {
        journal_->push_back("Tracking");
        return true;
    }
    Task<> RunATTAuthorizationRequestFlow(CancellationToken) override {
        journal_->push_back("TrackingPrompt");
        return Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
    // Handed out by reference, so this object must outlive its readers. Nothing here changes the
    // value after construction.
    Platform::Reactive::ReactiveProperty<Privacy::ATT::ATTStatus> status_{
        Privacy::ATT::ATTStatus::Unsupported};
};

class FakeNotifications final : public Messaging::INotificationController {
public:
    explicit FakeNotifications(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void ScheduleNotifications() override {}
    void RegisterNotificationHandler(Messaging::INotificationHandler&) override {}
    void UnregisterNotificationHandler(Messaging::INotificationHandler&) override {}
    // The entry is written before the failure is looked at, so a failed registration still appears
    // in the journal.
    Task<> RegisterForNotifications(CancellationToken) override {
        journal_->push_back("Notifications");
        // A default exception_ptr is null and tests false, so registration succeeds until a test
        // sets one.
        if (failure) {
            // The exception travels inside the returned task and is not thrown by the call itself,
            // so the caller meets it when it awaits.
            return Task<>::FromException(failure);
        }
        return Task<>::CompletedTask();
    }

    // Set: the registration fails with it.
    std::exception_ptr failure;

private:
    std::shared_ptr<Journal> journal_;
};

// Journals "Firebase" when Firebase's start has passed by the time the values are fetched.
class FakeRemoteConfig final : public OnlinePlay::IRemoteConfig {
public:
    // The callback is run on each fetch and must hold a target, since calling an empty
    // std::function throws.
    FakeRemoteConfig(std::shared_ptr<Journal> journal, std::function<bool()> firebaseReady)
        : journal_(std::move(journal)), firebaseReady_(std::move(firebaseReady)) {}
    Task<> UpdateValues(CancellationToken ct) override {
        // The state is sampled at the moment of the fetch. If Firebase is ready, "Firebase" stands
        // directly before the remote config entry; if not, it is missing, which shows that the
        // fetch came too early.
        if (firebaseReady_()) {
            journal_->push_back("Firebase");
        }
        // The entry also records which kind of token arrived: a default one that nobody can cancel
        // gives the plain name, and one tied to a source gives the longer name.
        journal_->push_back(ct.CanBeCanceled() ? "RemoteConfig(cancellable)" : "RemoteConfig");
        return Task<>::CompletedTask();
    }
    [[nodiscard]] Platform::Services::Firebase::ConfigValue GetValue(std::string_view key) const override {
        // The map compares std::string keys, so the view is copied into a string for the lookup.
        const auto found = values.find(std::string(key));
        // An unknown key yields a default ConfigValue, while a stored one is marked as a remote
        // value, so callers can tell the two apart by source.
        return found == values.end()
                   ? Platform::Services::Firebase::ConfigValue()
                   : Platform::Services::Firebase::ConfigValue(
                         found->second, Platform::Services::Firebase::ValueSource::RemoteValue);
    }
    // Filled by the test. It is read on every GetValue, so a change takes effect at the next read
    // without another UpdateValues.
    std::map<std::string, std::string> values;

private:
    std::shared_ptr<Journal> journal_;
    std::function<bool()> firebaseReady_;
};

class RecordingVersionUpdateController final : public OnlinePlay::VersionUpdateController {
public:
    RecordingVersionUpdateController(std::shared_ptr<OnlinePlay::IRemoteConfig> remoteConfig,
                                     std::shared_ptr<Tarnwick::UI::IUIRootController> ui,
                                     std::shared_ptr<Journal> journal)
        : VersionUpdateController(std::move(remoteConfig), std::move(ui)), journal_(std::move(journal)) {}
    [[nodiscard]] bool UpdateRequired() const override {
        journal_->push_back("UpdateCheck");
        // The decision stays with the base class, working from the remote config passed to the
        // constructor.
        return VersionUpdateController::UpdateRequired();
    }
    Task<> PromptUserToUpdate(CancellationToken) override {
        journal_->push_back("UpdatePrompt");
        // This task stays pending, and the token is ignored. A start that awaits the prompt stops
        // here, so later steps must be absent from the journal.
        return never_.GetTask();
    }

private:
    std::shared_ptr<Journal> journal_;
    TaskCompletionSource<> never_;
};

class FakeOnlinePlayService final : public OnlinePlay::IOnlinePlayService {
public:
    explicit FakeOnlinePlayService(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    Task<SessionPtr> Connect(CancellationToken) override {
        journal_->push_back("Connect");
        // Connecting succeeds but yields a null session, so whatever receives it in a test must
        // not dereference it.
        return Task<SessionPtr>::FromResult(nullptr);
    }
    // Neither this method nor Authenticate is journalled; they answer with no session and with a
    // failure.
    Task<Tarnwick::Common::Option<SessionPtr>> VerifySession(CancellationToken) override {
        return Task<Tarnwick::Common::Option<SessionPtr>>::FromResult({});
    }
    Task<OnlinePlay::AuthenticationResult> Authenticate(CancellationToken) override {
        return Task<OnlinePlay::AuthenticationResult>::FromResult(OnlinePlay::AuthenticationResult::Failed);
    }
    void RegisterPreferredAuthenticator(std::shared_ptr<OnlinePlay::IOnlinePlayAuthenticator>) override {}

private:
    std::shared_ptr<Journal> journal_;
};

// Only the player's name is answered; the start calls nothing else here.
class FakeOnlinePlayController final : public UnusedOnlinePlayController {
public:
    explicit FakeOnlinePlayController(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUsername() const override {
        // Just the first query is journalled: three reads of the name give one "BuildInfo", so
        // repeated reads do not clutter the expected order.
        if (!asked_) {
            asked_ = true;
            journal_->push_back("BuildInfo");
        }
        return userName;
    }
    // Empty by default, meaning no name is known; a test assigns one to cover the other case.
    Tarnwick::Common::Option<std::string> userName;

private:
    std::shared_ptr<Journal> journal_;
    mutable bool asked_ = false;
};

class FakeUserWise final : public Testing::UserWiseControllerDouble {
public:
    explicit FakeUserWise(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // The session is not looked at, so the null one from FakeOnlinePlayService is accepted.
    void Initialize(const std::shared_ptr<Platform::Services::GameServer::ISession>&,
                    CancellationToken) override {
        journal_->push_back("UserWiseInitialize");
    }
    // Has its own entry, separate from Initialize and the player attributes, so a test can check
    // the order of the three.
    Task<> Start(CancellationToken) override {
        journal_->push_back("UserWiseStart");
        return Task<>::CompletedTask();
    }
    void SetPlayerAttributesFromSave() override { journal_->push_back("PlayerAttributes"); }
    [[nodiscard]] std::vector<UserWise::UserWiseRemoteConfiguration> GetRemoteConfigs() const override {
        return {};
    }

private:
    std::shared_ptr<Journal> journal_;
};

// Its fetch reports complete on one child of the splash's content share, unless told to hold.
class FakeContentDelivery final : public ContentDelivery::IContentDeliveryController {
public:
    explicit FakeContentDelivery(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    Task<> Initialize(CancellationToken) override {
        journal_->push_back("ContentInitialize");
        return Task<>::CompletedTask();
    }
    // `progress` must not be null, as it is used at once. The report is made before the task is
    // returned, so the caller already sees the new progress when the await ends.
    Task<> FetchContent(std::shared_ptr<ProgressAggregate> progress, CancellationToken) override {
        journal_->push_back("ContentFetch");
        progress->CreateProgressReporter()->Report(fetchedProgress);
        return Task<>::CompletedTask();
    }
    [[nodiscard]] bool AssetAvailable(const std::string&) const override { return false; }
    [[nodiscard]] Tarnwick::Common::Option<ContentDelivery::ContentDefinition> GetVariantContentDefinition(
        const std::string&) const override {
        return {};
    }
    // 1 means fully fetched. With 0.5 the task still completes, but the reported share stays at
    // half, which lets a test look at a splash whose progress has not filled up.
    float fetchedProgress = 1;

private:
    std::shared_ptr<Journal> journal_;
};

class FakeLegacyMigration final : public OnlinePlay::ILegacyPlayerStateMigrationController {
public:
    explicit FakeLegacyMigration(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    Task<> MigrateAsync(CancellationToken) override {
        journal_->push_back("LegacyMigration");
        return Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
};

class RecordingMigrationController final : public Migration::MigrationController {
public:
    // The base class needs a command list and a callback, so it gets an empty list and a function
    // that does nothing.
    explicit RecordingMigrationController(std::shared_ptr<Journal> journal)
        : MigrationController(std::make_shared<Migration::MigrationCommandList>(), [] {}),
          journal_(std::move(journal)) {}
    // Does not call the base class, so no migration runs and the entry marks just the point in the
    // order.
    void ExecuteMigrations() override { journal_->push_back("Migrations"); }

private:
    std::shared_ptr<Journal> journal_;
};

class FakeGetSocial final : public Social::IGetSocialController {
public:
    explicit FakeGetSocial(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // Never ends: the start must not wait for it.
    Task<> SetupAsync(CancellationToken) override {
        // Written during the call itself, so the entry is present even though the returned task
        // stays pending.
        journal_->push_back("Invites");
        return never_.GetTask();
    }
    Task<std::vector<std::shared_ptr<const Social::IInviteChannel>>> GetInvitePlatforms(
        CancellationToken) override {
        return Task<std::vector<std::shared_ptr<const Social::IInviteChannel>>>::FromResult({});
    }
    Task<> UpdateReferralUsers(CancellationToken) override { return Task<>::CompletedTask(); }
    Tarnwick::Common::Option<std::string> GetIdentity(const std::string&) override { return {}; }
    Task<> ClaimPromoCode(std::string, CancellationToken) override { return Task<>::CompletedTask(); }
    Task<> SendInvite(std::string, CancellationToken) override { return Task<>::CompletedTask(); }
    Task<std::vector<Platform::Services::Invites::ServiceUser>> GetFriends(CancellationToken) override {
        return Task<std::vector<Platform::Services::Invites::ServiceUser>>::FromResult({});
    }

private:
    std::shared_ptr<Journal> journal_;
    TaskCompletionSource<> never_;
};

class FakeAds final : public Advertisement::IAdvertisementController {
public:
    explicit FakeAds(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // Leaves no journal entry; only Initialize does.
    void PreloadAllRewardedAds() override {}
    void Initialize() override { journal_->push_back("Ads"); }
    [[nodiscard]] bool IsRewardedAdLoaded(std::string_view /*placement*/) const override { return false; }
    // Completes at once without calling the reward callback, so no reward is granted through this
    // double.
    [[nodiscard]] Platform::Async::Task<> ShowRewardedAd(std::string /*placement*/,
                                                         Platform::Async::CancellationToken /*ct*/,
                                                         std::function<void()> /*onUserRewarded*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
};

class FakeServerState final : public OnlinePlay::IServerStateController {
public:
    explicit FakeServerState(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    // The event can be subscribed to, but nothing here raises it.
    [[nodiscard]] OnlinePlay::ServerStateChanged& ServerStateChanged() override { return changed_; }
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const OnlinePlay::IServerState>> GetServerState()
        const override {
        // Stays empty even after Setup has completed, so callers take their path for a missing
        // server state.
        return {};
    }
    Task<> Setup(CancellationToken) override {
        journal_->push_back("ServerTime");
        return Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
    OnlinePlay::ServerStateChanged changed_;
};

// The fixed answers describe a brand new player: first session, no recorded start time and zero
// retention days. They are the same before and after Initialize.
class FakeSessionInfo final : public IApplicationSessionInfo {
public:
    explicit FakeSessionInfo(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    void Initialize() override { journal_->push_back("SessionInfo"); }
    [[nodiscard]] bool IsFirstSession() const override { return true; }
    [[nodiscard]] Tarnwick::Common::Option<Platform::DateTime> GetFirstSessionStartTime() const override {
        return {};
    }
    [[nodiscard]] int GetRetentionDays() const override { return 0; }
    Platform::TimeSpan GetDailySessionLength() override { return {}; }

private:
    std::shared_ptr<Journal> journal_;
};

// Marks the point where the start hands over to its runners. Each instance writes the same word,
// so two runners show up as two equal entries that cannot be told apart.
class JournalRunner final : public Root::IContextStartupRunner {
public:
    explicit JournalRunner(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
    Task<> Run(CancellationToken) override {
        journal_->push_back("Runner");
        return Task<>::CompletedTask();
    }

private:
    std::shared_ptr<Journal> journal_;
};

// Journals every preload with the key it was asked for.
class RecordingUIRootProvider final : public Tarnwick::UI::IUIRootProvider {
public:
    // The callback is asked at every preload and must hold a target.
    explicit RecordingUIRootProvider(std::shared_ptr<Journal> journal, std::function<bool()> splashShown)
        : journal_(std::move(journal)), splashShown_(std::move(splashShown)) {}

protected:
    Task<> PreloadTemplate(std::string key, CancellationToken) override {
        // The splash is checked at the moment of the preload. The key Menu gives "Preload:Menu"
        // while it is shown and "Preload:Menu (splash gone)" afterwards, so a preload that comes
        // too late fails a plain comparison.
        journal_->push_back("Preload:" + key + (splashShown_() ? "" : " (splash gone)"));
        return Task<>::CompletedTask();
    }
    Task<Tarnwick::Common::Option<std::shared_ptr<SceneObjectInstance>>> InstantiateTemplate(
        std::string) override {
        // Yields an empty option and no entry, so no scene object is ever created here.
        return Task<Tarnwick::Common::Option<std::shared_ptr<SceneObjectInstance>>>::FromResult({});
    }

private:
    std::shared_ptr<Journal> journal_;
    std::function<bool()> splashShown_;
};

}  // namespace Tarnwick::Quillmoor::Testing
