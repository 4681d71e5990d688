// The gifting controller on fakes, with the real screen framework for its question and reward screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/GameSave/IReadOnlyPlayerSave.h"
#include "Quillmoor/GameSave/IReadOnlyTeamsSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Gameplay/Tasks/TaskDataAssets.h"
#include "Quillmoor/Gameplay/Tasks/TaskSettingsAggregate.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerResources/IResourceController.h"
#include "Quillmoor/PlayerResources/Rewards/IPlayerRewardManager.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingAnalyticsController.h"
#include "Quillmoor/Teams/Gifting/ITeamsGiftingService.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingController.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingItemsConfig.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingRecommendedItem.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingState.h"
#include "Quillmoor/Teams/Gifting/UI/TeamsGiftingUITemplates.h"
#include "Quillmoor/Teams/ITeamsTagConfig.h"
#include "Quillmoor/Teams/Team.h"
#include "Quillmoor/Transaction/ITransactionEvent.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Support/FakeEventsController.h"
#include "Support/FakeTeamsServices.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/NullItemAggregate.h"
#include "Support/NullTaskController.h"
#include "Support/ScreenFixture.h"
#include "Support/UnusedOnlinePlayController.h"

namespace Tarnwick::Quillmoor::Teams::Gifting {
namespace {

using Platform::Async::Task;
using Platform::Engine::LogType;
using RequestPtr = ITeamsGiftingController::RequestPtr;

// KnownPlayer reports this id as the player's own, so a request built with it counts as the
// player's and one with another id as a teammate's.
constexpr const char* kOwnId = "me-1";

// The identifier is the type followed by the level, so ("Tool", 3) gives "Tool3". Item tables,
// saved offers and the expected report lines name items this way.
std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

// The gifting calls answered from queues the test fills; every call counted by its name.
class FakeGiftingService final : public ITeamsGiftingService {
public:
    Task<RequestOption> AskHelp(std::shared_ptr<const ITeamsGiftingRecommendedItem>, Platform::TimeSpan decay,
                                Platform::Async::CancellationToken) override {
        // The replies come back as finished tasks and the token is ignored, so a test that waits
        // is waiting for a screen or for the controller, not for this service.
        calls.push_back("ask");
        decays.push_back(decay);
        return Task<RequestOption>::FromResult(askReply);
    }
    Task<RequestOption> GiveHelp(RequestPtr, Platform::Async::CancellationToken) override {
        calls.push_back("give");
        return Task<RequestOption>::FromResult(giveReply);
    }
    Task<bool> CancelHelp(Platform::Async::CancellationToken) override {
        calls.push_back("cancel");
        return Task<bool>::FromResult(accept);
    }
    Task<bool> ClaimRequest(Platform::Async::CancellationToken) override {
        calls.push_back("claim");
        return Task<bool>::FromResult(accept);
    }
    Task<StateOption> GetRequests(Platform::Async::CancellationToken) override {
        calls.push_back("get");
        return Task<StateOption>::FromResult(state);
    }
    [[nodiscard]] int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    // Left empty, the two request replies stand for a refusal: RequestHelp and GiveHelp then
    // return false. A test that wants success fills them before the call.
    RequestOption askReply;
    RequestOption giveReply;
    StateOption state;
    // Shared by CancelHelp and ClaimRequest, which answer with a plain bool instead of a request.
    bool accept = true;
    std::vector<std::string> calls;
    std::vector<Platform::TimeSpan> decays;
};

class KnownPlayer final : public Quillmoor::Testing::UnusedOnlinePlayController {
public:
    [[nodiscard]] Tarnwick::Common::Option<std::string> GetPlayerUserID() const override {
        return Tarnwick::Common::Option<std::string>(std::string(kOwnId));
    }
};

// Flattens a report into one line, such as "send Tool3 2 me-1" or "help 3 3 asker-2", so a single
// vector comparison checks kind, values, number and order. The request time of the identifier is
// not part of the line.
class RecordingAnalytics final : public ITeamsGiftingAnalyticsController {
public:
    void SendRequestSend(const std::string& itemId, int32_t helps,
                         const TeamsGiftingHelpRequestIdentifier& id) override {
        events.push_back("send " + itemId + " " + std::to_string(helps) + " " + id.RequesterUserID);
    }
    void SendHelpProvided(int32_t helps, int32_t count,
                          const TeamsGiftingHelpRequestIdentifier& id) override {
        events.push_back("help " + std::to_string(helps) + " " + std::to_string(count) + " " +
                         id.RequesterUserID);
    }
    void SendRequestCancelled(const std::string& itemId, int32_t helps, int32_t count,
                              const TeamsGiftingHelpRequestIdentifier& id) override {
        events.push_back("cancel " + itemId + " " + std::to_string(helps) + " " + std::to_string(count) +
                         " " + id.RequesterUserID);
    }
    void SendRequestClaimed(const std::string& itemId, int32_t helps,
                            const TeamsGiftingHelpRequestIdentifier& id) override {
        events.push_back("claim " + itemId + " " + std::to_string(helps) + " " + id.RequesterUserID);
    }
    std::vector<std::string> events;
};

// The direct and the awaitable grant both end in Record, so the tests don't depend on which one
// the controller picks. The awaitable one has recorded its line by the time it returns, which lets
// a test use a non-empty applied as the sign that the grant has happened.
class RecordingRewards final : public PlayerResources::IPlayerRewardManager {
public:
    void ApplyReward(const Reward& reward, std::string reason) override { Record(reward, reason); }
    Task<> ApplyRewardAsync(Reward reward, std::string reason) override {
        Record(reward, reason);
        return Task<>::CompletedTask();
    }
    std::vector<std::string> applied;

private:
    void Record(const Reward& reward, const std::string& reason) {
        applied.push_back(reward.ItemData + " x" + std::to_string(reward.ResourceAmount) + " " + reason);
    }
};

// Keeps coin gains and their reasons; the other gains are dropped and the spends are refused.
class Coins final : public PlayerResources::IResourceController {
public:
    void GainGems(int32_t, Event) override {}
    bool SpendGems(int32_t, Event) override { return false; }
    void GainCoins(int32_t amount, Event event) override {
        coins += amount;
        // A gain without an event leaves an empty reason, so there is still one entry in reasons
        // for each gain.
        reasons.push_back(event ? event->UserAction() : "");
    }
    bool SpendCoins(int32_t, Event) override { return false; }
    void GainEnergy(int32_t, Event) override {}
    bool SpendEnergy(int32_t, Event) override { return false; }
    void GainExperience(int32_t, Event) override {}
    void GainResource(std::string_view, int32_t, Event) override {}
    void ChangePlayerResource(std::string_view, int32_t, Event) override {}
    int32_t coins = 0;
    std::vector<std::string> reasons;
};

class Flows final : public ScriptedFlow::IScriptedFlowController {
public:
    Task<> StartFlow(std::shared_ptr<const ScriptedFlow::IScriptedFlowIdentifier>,
                     Platform::Async::CancellationToken) override {
        return Task<>::CompletedTask();
    }
    [[nodiscard]] bool IsRunningFlow() const override { return false; }
    void RegisterVariablesProvider(
        std::shared_ptr<ScriptedFlow::IScriptedFlowVariablesProvider> provider) override {
        providers.push_back(std::move(provider));
    }
    std::vector<std::shared_ptr<ScriptedFlow::IScriptedFlowVariablesProvider>> providers;
};

// The generators the boards hold.
class Boards final : public Quillmoor::Testing::NullItemAggregate {
public:
    [[nodiscard]] std::vector<std::string> GetAvailableItemsOnBoards() const override { return available; }
    std::vector<std::string> available;
};

// A level 1 item that spawns one given item: ("ToolBox", "Tool1") gives "ToolBox1". With that id
// in boards->available, the offer tests get Tool3 for the first slot.
std::shared_ptr<Gameplay::Data::ItemData> Generator(const std::string& type, const std::string& spawns) {
    auto item = Item(type, 1);
    item->SetIsSpawner(true);
    item->SetSpawnables({spawns});
    return item;
}

// The three flags say which slots of the offer the item may fill. Row("Tool3", 2, true, true,
// false) needs two helps and may stand in slots 1 and 2 but not in 3.
TeamsGiftingItemConfig Row(const std::string& id, int32_t helps, bool first, bool second, bool third) {
    TeamsGiftingItemConfig row;
    row.identifier = id;
    row.requiredHelps = helps;
    row.isForFirstSlot = first;
    row.isForSecondSlot = second;
    row.isForThirdSlot = third;
    return row;
}

// Holds the fakes around one controller that is built on demand. A test first sets up team,
// listing, boards and item table, then calls Controller(). The fakes are shared with the
// controller, so later changes to clock, team, boards or replies reach it too, while the save
// outlives a Restart().
class TeamsGiftingControllerTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        UI::TeamsGiftingUITemplates::Register();
        // A fixed start makes decay times and the age of the cache exact, because time moves on
        // only when a test advances this clock.
        clock->SetUtcNow(Platform::DateTime(2026, 12, 30, 10, 0, 0, 0, Platform::DateTimeKind::Utc));
        config->isEnabled = true;
        config->helpDecayTimeSeconds = 3600;
        config->helpingCoinsReward = 5;
        // Tests start outside a team, so those that need the team's requests call InTeam() first.
        teams->currentTeam = std::shared_ptr<Team>(nullptr);
    }
    // A restart: the next Controller() is a new one over the same save.
    void Restart() {
        // Disposed before the pointer is dropped, as in TearDown. Nothing is built here, so a test
        // can still change the item table or the boards before the next Controller() call.
        controller_->Dispose();
        controller_.reset();
    }
    void TearDown() override {
        // Comes before the base teardown because the controller still holds the screen controller
        // and the blocks that the base fixture supplies.
        if (controller_) {
            controller_->Dispose();
            controller_.reset();
        }
        ScreenFixture::TearDown();
    }

    // The first call builds and initializes the controller, and later calls return the same one,
    // so withConfig has no effect after that until a Restart(). The configuration is shared and
    // can change under a living controller. The item table is copied here, so a changed table is
    // seen only by the next controller.
    TeamsGiftingController& Controller(bool withConfig = true) {
        if (!controller_) {
            TeamsGiftingController::Dependencies d{
                service,
                teams,
                boards,
                items,
                tasks,
                std::make_shared<Platform::Testing::NullTaskController>(),
                std::make_shared<Quillmoor::Testing::FakeEventsController>(),
                clock,
                blocks,
                std::make_shared<KnownPlayer>(),
                save,
                rewards,
                controller,
                flows,
                coins,
                std::make_shared<Transaction::TransactionEventFactory>(),
                analytics};
            controller_ = std::make_shared<TeamsGiftingController>(
                withConfig
                    ? TeamsGiftingController::ConfigOption(std::shared_ptr<const ITeamsGiftingConfig>(config))
                    : TeamsGiftingController::ConfigOption(),
                itemTable ? TeamsGiftingController::ItemsConfigOption(
                                std::shared_ptr<const ITeamsGiftingItemsConfig>(
                                    std::make_shared<const TeamsGiftingItemsConfig>(*itemTable)))
                          : TeamsGiftingController::ItemsConfigOption(),
                std::move(d));
            // Runs after construction and once per controller, so tests that use this method see
            // an initialized one.
            controller_->Initialize();
        }
        return *controller_;
    }
    void InTeam() {
        teams->currentTeam = std::make_shared<Team>("g1", "ABC123", "Foxes", true, 0, "", TeamsTagList{}, 2,
                                                    30, TeamsMembershipStatus::Member);
    }

    // Builds a request for Tool3 that is created now and decays decaysIn seconds later by the fake
    // clock. The helpers are named h0, h1 and so on. The request is complete when helpers reaches
    // helps: (kOwnId, 2, 2, 600) is a full one of the player's own, ("open", 2, 0, 120) still
    // lacks both helps.
    RequestPtr Request(const std::string& requester, int helps, int helpers, int64_t decaysIn) {
        std::vector<IReadOnlyTeamsGiftingHelpRequest::HelperPtr> list;
        for (int i = 0; i < helpers; ++i) {
            list.push_back(std::make_shared<const TeamsGiftingHelpRequest::Helper>("h" + std::to_string(i),
                                                                                   clock->CurrentUtc()));
        }
        const auto now = clock->CurrentUtc();
        return std::make_shared<const TeamsGiftingHelpRequest>(
            TeamsGiftingHelpRequestIdentifier{requester, now.ToUnixTimeSeconds()}, Item("Tool", 3), helps,
            now, now + Platform::TimeSpan::FromSeconds(static_cast<double>(decaysIn)), std::move(list));
    }
    // Sets what later GetRequests calls return. A list the controller has already cached stays as
    // it is until the cache expires or is dropped.
    void Listing(std::vector<RequestPtr> requests) {
        service->state = std::shared_ptr<const IReadOnlyTeamsGiftingState>(
            std::make_shared<const TeamsGiftingState>(std::move(requests)));
    }
    template <class T>
    T Await(const Task<T>& task, int frames = 400) {
        // Frames have to run while waiting, since the controller's screens advance with them. A
        // cancelled task throws from Result(), so use this where an ordinary result is expected.
        RunUntil([&] { return task.IsCompleted(); }, frames);
        return task.Result();
    }
    void TapWhenShown(const std::string& path) {
        // The object doesn't exist until its screen has been created, and it may be inactive for a
        // while after that, so both are checked before the tap.
        RunUntil([&] {
            auto* object = Platform::Ui::UiPath::Find(path);
            return object != nullptr && object->ActiveInHierarchy();
        });
        // Past the screen's entrance, so that it listens.
        RunFrames(60);
        // An ASSERT in a helper ends the helper and not the test, so after a failed tap the test
        // goes on to its next line.
        ASSERT_TRUE(ClickPath(path)) << path;
    }
    [[nodiscard]] static std::vector<std::string> Ids(const std::vector<RequestPtr>& requests) {
        std::vector<std::string> ids;
        for (const auto& request : requests) {
            ids.push_back(request->Identifier().RequesterUserID);
        }
        return ids;
    }

    std::shared_ptr<TeamsGiftingConfig> config = std::make_shared<TeamsGiftingConfig>();
    std::shared_ptr<FakeGiftingService> service = std::make_shared<FakeGiftingService>();
    std::shared_ptr<Quillmoor::Testing::FakeTeams> teams = std::make_shared<Quillmoor::Testing::FakeTeams>();
    // The items the controller can look up by id. The ids used in the tests' item tables, Tool1,
    // Tool3 and Gem1, are all among them, and ToolBox1 is the one generator.
    std::shared_ptr<Items::ItemSettingsAggregate> items =
        std::make_shared<Items::ItemSettingsAggregate>(std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{
            Generator("ToolBox", "Tool1"), Item("Tool", 1), Item("Tool", 3), Item("Gem", 1)});
    std::shared_ptr<Boards> boards = std::make_shared<Boards>();
    // The gifting item table; none without it.
    std::optional<std::vector<TeamsGiftingItemConfig>> itemTable;
    std::shared_ptr<Gameplay::Tasks::TaskSettingsAggregate> tasks =
        std::make_shared<Gameplay::Tasks::TaskSettingsAggregate>(
            std::make_shared<const Gameplay::Tasks::TaskDataAssets>());
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<RecordingRewards> rewards = std::make_shared<RecordingRewards>();
    std::shared_ptr<Flows> flows = std::make_shared<Flows>();
    std::shared_ptr<Coins> coins = std::make_shared<Coins>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();

private:
    std::shared_ptr<TeamsGiftingController> controller_;
};

constexpr const char* kYes = "TeamsGiftingCancelConfirmationUIRoot(Clone)/Content/YesButton";
constexpr const char* kNo = "TeamsGiftingCancelConfirmationUIRoot(Clone)/Content/NoButton";
constexpr const char* kContinue = "TeamsGiftingRewardUIRoot(Clone)/Content/ContinueButton";

// The empty result of the first call is not kept. Once the player is in a team the next call goes
// to the service at once, without waiting for a cache time to pass.
TEST_F(TeamsGiftingControllerTest, OutsideATeamTheListIsEmptyWithAWarningAndTheNextCallAsksAgain) {
    auto& gifting = Controller();
    EXPECT_TRUE(Await(gifting.GetHelpRequestsCached({})).empty());
    EXPECT_EQ(service->Count("get"), 0) << "no call outside a team";
    EXPECT_EQ(
        Logs().Count(LogType::Warning, "Unable to get help request from the server, returning empty result"),
        1);

    InTeam();
    Listing({Request("other", 2, 0, 600)});
    EXPECT_EQ(Ids(Await(gifting.GetHelpRequestsCached({}))), (std::vector<std::string>{"other"}));
    EXPECT_EQ(service->Count("get"), 1);
}

TEST_F(TeamsGiftingControllerTest, OneFetchServesFiveMinutesAndDecayedIncompleteRequestsDropOutMeanwhile) {
    InTeam();
    // "open" has none of its two helps and decays after 120 seconds. "done" is complete with one
    // of one and passes its time after 60. The player's own is complete with two of two, which is
    // what makes it claimable.
    Listing({Request("open", 2, 0, 120), Request("done", 1, 1, 60), Request(kOwnId, 2, 2, 600)});
    auto& gifting = Controller();
    EXPECT_EQ(Ids(Await(gifting.GetHelpRequestsCached({}))),
              (std::vector<std::string>{"open", "done", kOwnId}));
    EXPECT_TRUE(gifting.HasCurrentUserClaimableRequest().Value());

    // 299 seconds after the fetch the cache still holds, so the count stays at one. Both 120 and
    // 60 seconds have passed, yet only "open" is dropped: decay is applied to the cached list on
    // reading, and completeness exempts "done" from it.
    clock->Advance(Platform::TimeSpan(0, 4, 59));
    EXPECT_EQ(Ids(Await(gifting.GetHelpRequestsCached({}))), (std::vector<std::string>{"done", kOwnId}))
        << "the incomplete one decayed; a complete one never does";
    EXPECT_EQ(service->Count("get"), 1);
    // This brings the age to exactly 300 seconds, and the cache no longer counts as fresh: the
    // limit itself already causes a new fetch.
    clock->Advance(Platform::TimeSpan(0, 0, 1));
    (void)Await(gifting.GetHelpRequestsCached({}));
    EXPECT_EQ(service->Count("get"), 2) << "five minutes after the fetch began";

    int invalidations = 0;
    const auto subscription =
        gifting.CachedTeamsGiftingStateInvalidated().Subscribe([&] { ++invalidations; });
    // Team and status are the same as before. The event alone is enough to drop the cache and tell
    // the listeners, with no need for an actual change.
    teams->stateUpdated.Invoke(teams->currentTeam, TeamsMembershipStatus::Member);
    EXPECT_EQ(invalidations, 1);
    (void)Await(gifting.GetHelpRequestsCached({}));
    EXPECT_EQ(service->Count("get"), 3) << "a team refresh drops the cache";
}

// The service's reply starts empty, so the first ask is refused and must leave save, reports and
// listeners untouched. The second gets a request back and has all three effects, which is why the
// same counters are checked after both.
TEST_F(TeamsGiftingControllerTest, AnAskThatWorksSavesItsTimeAndANewOfferAndReportsItARefusedOneNothing) {
    InTeam();
    auto& gifting = Controller();
    int invalidations = 0;
    const auto subscription =
        gifting.CachedTeamsGiftingStateInvalidated().Subscribe([&] { ++invalidations; });
    const auto item = std::make_shared<const TeamsGiftingRecommendedItem>(Item("Tool", 3), 2);

    EXPECT_FALSE(Await(gifting.RequestHelp(item, {})));
    EXPECT_EQ(invalidations, 0);
    EXPECT_TRUE(analytics->events.empty());
    // Reads the save anew on each call and treats a missing teams part and a missing gifting part
    // alike, as either means that nothing was written.
    const auto noGifting = [&] {
        const auto teamsSave = save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr);
        return !teamsSave || !teamsSave->GiftingSave().HasValue();
    };
    EXPECT_TRUE(noGifting()) << "a refused ask writes nothing";

    service->askReply = Request(kOwnId, 2, 0, 3600);
    EXPECT_TRUE(Await(gifting.RequestHelp(item, {})));
    // The decay time passed to the service comes from the configuration: 3600 seconds make one
    // hour.
    EXPECT_EQ(service->decays.back().Ticks(), Platform::TimeSpan(1, 0, 0).Ticks());
    EXPECT_EQ(invalidations, 1);
    const auto giftingSave =
        save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr)->GiftingSave().GetOrElse(nullptr);
    ASSERT_TRUE(giftingSave);
    EXPECT_EQ(giftingSave->LastHelpRequestTime().GetOrElse({}).Ticks(), clock->CurrentUtc().Ticks());
    // One line after two asks: the refused one added none.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{std::string("send Tool3 2 ") + kOwnId}));
}

// The missing configuration is found before the service is called. It is logged as an exception,
// but the caller gets a plain false and no throw.
TEST_F(TeamsGiftingControllerTest, WithoutAConfigurationAnAskSendsNothingAndGiftingIsOff) {
    auto& gifting = Controller(false);
    const auto item = std::make_shared<const TeamsGiftingRecommendedItem>(Item("Tool", 3), 2);
    EXPECT_FALSE(Await(gifting.RequestHelp(item, {})));
    EXPECT_EQ(service->Count("ask"), 0);
    EXPECT_EQ(Logs().Count(LogType::Exception, "Unable to request for help: No valid teams gifting config."),
              1);
    EXPECT_FALSE(gifting.IsFeatureEnabled());
}

TEST_F(TeamsGiftingControllerTest, TheScriptVariableFollowsTeamsAndTheGiftingSwitch) {
    struct Case {
        bool teamsOn;
        bool table;
        bool giftingOn;
        bool expected;
    };
    // The first row has everything on and the others switch off one condition each, so each
    // condition is shown to be enough to turn the variable off. The trace prints the three inputs
    // as digits: "101" is the row without a table.
    for (const Case& test : std::vector<Case>{{true, true, true, true},
                                              {false, true, true, false},
                                              {true, false, true, false},
                                              {true, true, false, false}}) {
        SCOPED_TRACE(std::to_string(test.teamsOn) + std::to_string(test.table) +
                     std::to_string(test.giftingOn));
        teams->enabled = test.teamsOn;
        config->isEnabled = test.giftingOn;
        // Built here and not through Controller(), which would hand back its first controller for
        // all four rows. Initialize is not called either, as ProvideVariables answers without it.
        TeamsGiftingController::Dependencies d{service,
                                               teams,
                                               std::make_shared<Quillmoor::Testing::NullItemAggregate>(),
                                               items,
                                               tasks,
                                               std::make_shared<Platform::Testing::NullTaskController>(),
                                               std::make_shared<Quillmoor::Testing::FakeEventsController>(),
                                               clock,
                                               blocks,
                                               std::make_shared<KnownPlayer>(),
                                               save,
                                               rewards,
                                               controller,
                                               flows,
                                               coins,
                                               std::make_shared<Transaction::TransactionEventFactory>(),
                                               analytics};
        auto gifting = std::make_shared<TeamsGiftingController>(
            test.table
                ? TeamsGiftingController::ConfigOption(std::shared_ptr<const ITeamsGiftingConfig>(config))
                : TeamsGiftingController::ConfigOption(),
            TeamsGiftingController::ItemsConfigOption(), std::move(d));
        const auto variables = gifting->ProvideVariables();
        ASSERT_EQ(variables.size(), 1u);
        EXPECT_EQ(variables[0].first, "$isTeamsGiftingEnabled");
        // any_cast throws if the value is stored as another type than bool, so the type is checked
        // along with the value.
        EXPECT_EQ(std::any_cast<bool>(variables[0].second), test.expected);
    }
}

TEST_F(TeamsGiftingControllerTest, AHelpPaysTheConfiguredCoinsQuietlyARefusedOneNothingAndTellsTheListeners) {
    InTeam();
    auto& gifting = Controller();
    int invalidations = 0;
    const auto subscription =
        gifting.CachedTeamsGiftingStateInvalidated().Subscribe([&] { ++invalidations; });
    const auto theirs = Request("asker-2", 3, 2, 600);

    // The request passed in has two of three helps, the reply three of three. The report "help 3 3
    // asker-2" therefore shows that the count is taken from the reply, with the new help included.
    service->giveReply = Request("asker-2", 3, 3, 600);
    // The pair holds success and the coins paid. The 5 is the helpingCoinsReward set in SetUp, and
    // the same amount must arrive at the resource controller.
    EXPECT_EQ(Await(gifting.GiveHelp(theirs, {})), (std::pair<bool, int32_t>(true, 5)));
    EXPECT_EQ(coins->coins, 5);
    EXPECT_EQ(coins->reasons, (std::vector<std::string>{"teams gifting give help"}));
    EXPECT_EQ(invalidations, 0);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"help 3 3 asker-2"}));

    // An empty reply is a refusal: no coins and no report, but the cached list is now invalidated.
    // After the accepted help it was not, which is why the counter is compared at both points.
    service->giveReply = {};
    EXPECT_EQ(Await(gifting.GiveHelp(theirs, {})), (std::pair<bool, int32_t>(false, 0)));
    EXPECT_EQ(coins->coins, 5);
    EXPECT_EQ(invalidations, 1);
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(TeamsGiftingControllerTest, OnlyYesCancelsAndTheReportCountsTheHelpsThePlayerSaw) {
    InTeam();
    auto& gifting = Controller();
    const auto mine = Request(kOwnId, 4, 2, 600);

    // The call returns a pending task while the question is on screen, so the task is kept, the
    // button tapped and only then the result awaited. Awaiting first would run out its frames with
    // nobody answering.
    const auto declined = gifting.CancelHelpRequest(mine, {});
    TapWhenShown(kNo);
    EXPECT_FALSE(Await(declined));
    EXPECT_EQ(service->Count("cancel"), 0);

    const auto confirmed = gifting.CancelHelpRequest(mine, {});
    TapWhenShown(kYes);
    EXPECT_TRUE(Await(confirmed));
    EXPECT_EQ(service->Count("cancel"), 1);
    // The numbers 4 and 2 are the needed and given helps of the request passed in, since the
    // service's reply to a cancel is only a bool. The single line also shows that the declined
    // attempt was not reported.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{std::string("cancel Tool3 4 2 ") + kOwnId}));
}

// The claimable flag comes from the fetched list, so the list is read first to raise it. The
// refused claim goes first, because it must leave the flag up for the accepted one to clear.
TEST_F(TeamsGiftingControllerTest, AClaimGrantsOneCopyShowsItAndClearsTheFlagARefusedOneNothing) {
    InTeam();
    Listing({Request(kOwnId, 1, 1, 600)});
    auto& gifting = Controller();
    (void)Await(gifting.GetHelpRequestsCached({}));
    ASSERT_TRUE(gifting.HasCurrentUserClaimableRequest().Value());
    const auto mine = Request(kOwnId, 1, 1, 600);

    service->accept = false;
    // Awaited without a tap: a refused claim completes without the reward screen being answered.
    EXPECT_FALSE(Await(gifting.ClaimHelpRequest(mine, {})));
    EXPECT_TRUE(rewards->applied.empty());
    EXPECT_TRUE(gifting.HasCurrentUserClaimableRequest().Value());

    service->accept = true;
    // An accepted claim stays pending on the reward screen until Continue is tapped, so its task
    // is awaited after the tap.
    const auto claim = gifting.ClaimHelpRequest(mine, {});
    TapWhenShown(kContinue);
    EXPECT_TRUE(Await(claim));
    // One copy is granted although the claim passes through a screen as well: showing the reward
    // adds no second grant.
    EXPECT_EQ(rewards->applied, (std::vector<std::string>{"Tool3 x1 teams_gifting"}));
    EXPECT_EQ(analytics->events, (std::vector<std::string>{std::string("claim Tool3 1 ") + kOwnId}));
    EXPECT_FALSE(gifting.HasCurrentUserClaimableRequest().Value());
}

// Cancelling during the reward screen can't undo the grant, so the request must not remain
// claimable. The claim ends with the cancellation exception, but its cleanup still runs: the flag
// goes down and the listeners are told once.
TEST_F(TeamsGiftingControllerTest, AClaimCancelledAfterTheGrantStillClearsTheFlagAndTheCache) {
    InTeam();
    Listing({Request(kOwnId, 1, 1, 600)});
    auto& gifting = Controller();
    (void)Await(gifting.GetHelpRequestsCached({}));
    ASSERT_TRUE(gifting.HasCurrentUserClaimableRequest().Value());
    int invalidations = 0;
    const auto subscription =
        gifting.CachedTeamsGiftingStateInvalidated().Subscribe([&] { ++invalidations; });

    Platform::Async::CancellationTokenSource source;
    const auto claim = gifting.ClaimHelpRequest(Request(kOwnId, 1, 1, 600), source.Token());
    // Waits for the grant before cancelling. Cancelling earlier would test a claim that never
    // granted anything. Continue is never tapped, so it is the cancellation that ends the wait.
    RunUntil([&] { return !rewards->applied.empty(); });
    source.Cancel();
    RunUntil([&] { return claim.IsCompleted(); });
    EXPECT_THROW(claim.Result(), Platform::Async::OperationCanceledException);
    EXPECT_EQ(rewards->applied.size(), 1u) << "the item stays granted";
    EXPECT_FALSE(gifting.HasCurrentUserClaimableRequest().Value());
    EXPECT_EQ(invalidations, 1);
}

TEST_F(TeamsGiftingControllerTest, AnOfferIsDrawnSavedAndAfterARestartReadBackWithTheTablesHelps) {
    boards->available = {"ToolBox1"};
    // There is one candidate per slot, Tool3 for 1 and 2 and Gem1 for 3, so the drawn offer is
    // certain whichever way the draw picks.
    itemTable = std::vector<TeamsGiftingItemConfig>{Row("Tool3", 2, true, true, false),
                                                    Row("Gem1", 4, false, false, true)};
    const auto offer = Controller().GetRecommendedItems().GetOrElse(nullptr);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->First()->ItemData()->ID() + offer->Second()->ItemData()->ID() +
                  offer->Third()->ItemData()->ID(),
              "Tool3Tool3Gem1")
        << "one item may stand in two slots; slot 3 needs no generator";
    const auto saved =
        save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr)->GiftingSave().GetOrElse(nullptr);
    ASSERT_TRUE(saved && saved->RecommendedItems().HasValue());

    // The new controller copies the table when it is built, so raising Gem1 from 4 to 6 helps
    // takes effect with the next Controller() call. With the generators gone as well, a new draw
    // would give no offer, so an offer at this point can only come from the save.
    Restart();
    (*itemTable)[1].requiredHelps = 6;
    boards->available.clear();
    const auto reloaded = Controller().GetRecommendedItems().GetOrElse(nullptr);
    ASSERT_TRUE(reloaded) << "read back, not drawn: the board has no generator any more";
    EXPECT_EQ(reloaded->Third()->ItemData()->ID(), "Gem1");
    EXPECT_EQ(reloaded->Third()->RequiredHelps(), 6) << "the helps come from the table as it is now";
}

// The same controller updates twice, with the board emptied in between. The first update has to
// succeed, since otherwise there would be no saved offer whose clearing could be seen.
TEST_F(TeamsGiftingControllerTest, WithoutAGeneratorForSlotOneThereIsNoOfferAndTheSavedOneIsCleared) {
    boards->available = {"ToolBox1"};
    itemTable = std::vector<TeamsGiftingItemConfig>{Row("Tool3", 2, true, true, false),
                                                    Row("Gem1", 4, false, false, true)};
    ASSERT_TRUE(Controller().UpdateRecommendedItems().HasValue());

    boards->available.clear();
    EXPECT_FALSE(Controller().UpdateRecommendedItems().HasValue());
    const auto saved =
        save->GetReadOnlySave()->TeamsSave().GetOrElse(nullptr)->GiftingSave().GetOrElse(nullptr);
    // The gifting part of the save remains, which is why it can be dereferenced here; it is the
    // offer inside it that must be gone.
    EXPECT_FALSE(saved->RecommendedItems().HasValue());
}

// Gem1 loses slot 3 to Tool1 between two controllers, so the saved offer no longer fits the table.
// A changed number of helps alone is accepted, as the restart test above shows; a slot the item
// may no longer fill is not.
TEST_F(TeamsGiftingControllerTest, ASavedItemNoLongerConfiguredForItsSlotIsWarnedAboutAndReplaced) {
    boards->available = {"ToolBox1"};
    itemTable = std::vector<TeamsGiftingItemConfig>{Row("Tool3", 2, true, true, false),
                                                    Row("Gem1", 4, false, false, true)};
    ASSERT_TRUE(Controller().GetRecommendedItems().HasValue());

    Restart();
    itemTable = std::vector<TeamsGiftingItemConfig>{Row("Tool3", 2, true, true, false),
                                                    Row("Tool1", 1, false, false, true)};
    // The generator is still on the board, so a new offer can be drawn after the saved one is
    // rejected, and Tool1 is the one candidate for slot 3.
    const auto offer = Controller().GetRecommendedItems().GetOrElse(nullptr);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Failed to read teams gifting recommended items from save."), 1);
    ASSERT_TRUE(offer);
    EXPECT_EQ(offer->Third()->ItemData()->ID(), "Tool1");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Gifting
