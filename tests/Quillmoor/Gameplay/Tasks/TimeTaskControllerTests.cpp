#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/Gameplay/Ads/IAdLimitController.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Gameplay/Signals/PlayerStateChangedSignal.h"
#include "Quillmoor/Gameplay/Tasks/IShipmentsAnalyticsController.h"
#include "Quillmoor/Gameplay/Tasks/ShipmentRefreshedSignal.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskController.h"
#include "Quillmoor/Gameplay/Tasks/TimeTaskModel.h"
#include "ShipmentTestSupport.h"
#include "Support/EngineFixture.h"
#include "Support/NullTaskManager.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Common::PlayerStateDefinitions;
using Platform::Engine::LogType;
using Testing::ShipmentJson;
using Testing::ShipmentRow;
using Testing::ShipmentSave;
using Ids = std::vector<std::string>;

constexpr int64_t Second = Platform::TimeSpan::TicksPerSecond;

// Starts and deletes as the task manager does for shipments: a start gives the task its model, a delete
// removes it.
class ShipmentTaskManager final : public Platform::Testing::NullTaskManager {
public:
    // The id is noted before the controller is called back, so `started` lists what was asked for,
    // whether or not a model came of it.
    void StartTask(std::string_view taskId) override {
        started.emplace_back(taskId);
        if (shipments) {
            shipments->TryToStartShipmentTask(taskId);
        }
    }
    void DeleteTask(std::string_view taskId) override {
        deleted.emplace_back(taskId);
        if (shipments) {
            shipments->DeleteTimeTaskModel(taskId);
        }
    }
    // Not owned. Build() points it at the new controller each time, since the one it replaces may
    // be gone; while null, calls are recorded and nothing else happens.
    TimeTaskController* shipments = nullptr;
    Ids started;
    Ids deleted;
};

// Gives the same answer for every advert type and track, set by `reached`, and keeps what it was
// asked about.
class FakeAdLimits final : public Ads::IAdLimitController {
public:
    [[nodiscard]] bool IsAdLimitReached(PlayerStateDefinitions::AdLimitType type,
                                        int32_t additionalData) const override {
        asked.emplace_back(type, additionalData);
        return reached;
    }
    [[nodiscard]] std::shared_ptr<const ::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitModel>
    GetRefreshedAdLimitModel(::Tarnwick::Quillmoor::Common::PlayerStateDefinitions::AdLimitType /*type*/,
                             int32_t /*additionalData*/) const override {
        return nullptr;
    }
    [[nodiscard]] Platform::DateTime GetIntervalPoint(const Platform::DateTime& dateTime,
                                                      int32_t /*hoursPerInterval*/) const override {
        return dateTime;
    }
    [[nodiscard]] bool IsEnergyRefillAdInCooldown() const override { return false; }
    [[nodiscard]] Platform::TimeSpan GetTimeUntilEnergyFillAdAvailable() const override { return {}; }
    [[nodiscard]] Tarnwick::Common::Option<PlayerStateDefinitions::AdLimitSetting> GetAdLimitSetting(
        PlayerStateDefinitions::AdLimitType /*type*/) const override {
        return {};
    }
    bool reached = false;
    // Mutable because the question that fills it is const in the interface.
    mutable std::vector<std::pair<PlayerStateDefinitions::AdLimitType, int32_t>> asked;
};

class RecordingShipmentsAnalytics final : public IShipmentsAnalyticsController {
public:
    void SendShipmentsUnlocked() override { ++unlocked; }
    void SendShipmentDeliveryStarted(int32_t level, std::string_view taskName) override {
        // The name arrives as a view, so it is copied to outlive the call.
        deliveries.emplace_back(level, std::string(taskName));
    }
    int unlocked = 0;
    std::vector<std::pair<int32_t, std::string>> deliveries;
};

// The definitions carry no id; the tests reach them as "Shipment1" to "Shipment4", the type
// followed by the level. This level belongs to the task and is unrelated to the player levels in
// the rows below.
constexpr const char* ShipmentTasks = R"([
    {"Type": "Shipment", "Level": 1, "WantedItems": ["Tool1"], "ChainType": "Shipment"},
    {"Type": "Shipment", "Level": 2, "WantedItems": ["Tool2"], "ChainType": "Shipment"},
    {"Type": "Shipment", "Level": 3, "WantedItems": ["Tool3"], "ChainType": "Shipment"},
    {"Type": "Shipment", "Level": 4, "WantedItems": ["Tool3"], "ChainType": "Shipment"}
])";

// The shipped layout: track 0 from level 5 ("Shipment1"; "Shipment2" from 6), track 1 from level 8.
std::vector<TimeTaskSettings> ShippedRows() {
    // Rows that give no time deliver in 3600 seconds, which the delivery test counts on. The
    // rewards all have probability 1, so the usual random value of 0.5 wins each of them.
    return {ShipmentRow("Shipment1", 0, 5, 99, {{"Money1", 1.0F}, {"Energy1", 1.0F}}),
            ShipmentRow("Shipment2", 0, 6, 99, {{"Gems1", 1.0F}}),
            ShipmentRow("Shipment3", 1, 8, 99, {{"Chest1", 1.0F}}, 7200),
            ShipmentRow("Shipment4", 1, 8, 99, {{"Chest2", 1.0F}}, 7200)};
}

class TimeTaskControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The installer supplies the bus resolved below, so it has to come first. The declared
        // signals are the ones the tests subscribe to.
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<Signals::PlaySoundSignal>();
        container->DeclareSignal<Signals::PlayerStateChangedSignal>();
        container->DeclareSignal<ShipmentRefreshedSignal>();
        bus = container->Resolve<Platform::Di::SignalBus>();
        Build("", ShippedRows(), {5, 8});
    }

    // Replaces the world and the controller over it. The world is made first because the
    // controller takes its aggregate, save and clock from it. The bus and the fakes are kept, so
    // whatever they have recorded carries over, while the counters of the save start afresh.
    void Build(const std::string& taskSave, std::vector<TimeTaskSettings> rows,
               const std::vector<int32_t>& unlockLevels) {
        world = std::make_unique<Testing::ShipmentWorld>(taskSave, std::move(rows), unlockLevels);
        controller = std::make_shared<TimeTaskController>(
            world->aggregate, taskManager, level, bus,
            std::make_shared<TaskSettingsAggregate>(Testing::Catalogue(ShipmentTasks)), world->saves,
            adLimits, world->clock, analytics, [this] {
                // Hands out `randomValues` in turn and starts over at the end: with two values,
                // the third draw gives the first again. The check for an empty list keeps the
                // modulo from dividing by zero. The values are read at each draw, so a test can
                // change them after Build().
                const float value = randomValues.empty() ? 0.0F : randomValues[drawn % randomValues.size()];
                ++drawn;
                return value;
            });
        taskManager->shipments = controller.get();
    }

    // Null when the save has no model for the id.
    [[nodiscard]] std::shared_ptr<const IReadOnlyTimeTaskModel> Model(const std::string& id) const {
        return world->aggregate->GetReadOnlyTimeTaskModelById(id).GetOrElse(nullptr);
    }
    // Ids in the order of the saved list, which shows where a new model was put.
    [[nodiscard]] Ids ModelIds() const {
        Ids ids;
        for (const auto& model : world->aggregate->TimeTaskModels()) {
            ids.push_back(model->TaskId());
        }
        return ids;
    }

    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<ShipmentTaskManager> taskManager = std::make_shared<ShipmentTaskManager>();
    std::shared_ptr<Testing::FakeLevel> level = std::make_shared<Testing::FakeLevel>();
    std::shared_ptr<FakeAdLimits> adLimits = std::make_shared<FakeAdLimits>();
    std::shared_ptr<RecordingShipmentsAnalytics> analytics = std::make_shared<RecordingShipmentsAnalytics>();
    std::unique_ptr<Testing::ShipmentWorld> world;
    std::shared_ptr<TimeTaskController> controller;
    std::vector<float> randomValues{0.5F};
    // Both the number of draws so far and the position in `randomValues`, so setting it to 0 also
    // restarts the sequence.
    std::size_t drawn = 0;
};

TEST_F(TimeTaskControllerTest, RewardsAreDrawnInOrderBelowTheirProbabilityAndAtMostSix) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, float>> entries;
        std::vector<float> values;
        Ids rewards;
        std::size_t draws;
    };
    std::vector<std::pair<std::string, float>> tenSure;
    for (int i = 0; i < 10; ++i) {
        tenSure.emplace_back("Item" + std::to_string(i), 1.0F);
    }
    // An entry is won when its value is strictly below its probability. In "below only", 0.3 < 1
    // wins "A", 0.6 misses 0.5, 0.1 < 0.25 wins "C", and 0.5 against 0.5 misses because equal is
    // not enough. Each entry looked at costs one draw, even one with probability 0; after the
    // sixth reward neither entries nor values are used, hence six draws for ten sure entries.
    const std::vector<Case> cases = {
        {"ten sure entries", tenSure, {0.999F}, {"Item0", "Item1", "Item2", "Item3", "Item4", "Item5"}, 6},
        {"never", {{"A", 0.0F}, {"B", 0.0F}}, {0.0F}, {}, 2},
        {"no entries", {}, {0.0F}, {}, 0},
        {"below only",
         {{"A", 1.0F}, {"B", 0.5F}, {"C", 0.25F}, {"A", 0.5F}},
         {0.3F, 0.6F, 0.1F, 0.5F},
         {"A", "C"},
         4},
        {"an id twice", {{"A", 0.5F}, {"A", 0.5F}}, {0.1F}, {"A", "A"}, 2},
    };
    for (const Case& c : cases) {
        randomValues = c.values;
        drawn = 0;
        EXPECT_EQ(controller->GetRewards(ShipmentRow("X1", 0, 1, 99, c.entries)), c.rewards) << c.name;
        EXPECT_EQ(drawn, c.draws) << c.name;
    }
}

TEST_F(TimeTaskControllerTest, StartingAShipmentTaskCreatesItsModelOnceWithItsDrawnRewardsFirstInTheList) {
    // A shipment saved beforehand makes the place of the new one visible: it goes in front.
    Build(ShipmentSave({ShipmentJson("Shipment3", 1)}), ShippedRows(), {5, 8});

    controller->TryToStartShipmentTask("Shipment1");
    const auto model = Model("Shipment1");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Track(), 0);
    EXPECT_EQ(model->Rewards(), (Ids{"Money1", "Energy1"}));
    EXPECT_FALSE(model->StartedDelivery());
    EXPECT_EQ(ModelIds(), (Ids{"Shipment1", "Shipment3"}));
    EXPECT_EQ(world->saves->saveRequests, 1);

    // Again: the shipment keeps what it drew.
    randomValues = {0.99F};
    controller->TryToStartShipmentTask("Shipment1");
    controller->TryToStartShipmentTask("NoRow1");
    EXPECT_EQ(ModelIds(), (Ids{"Shipment1", "Shipment3"}));
    EXPECT_EQ(Model("Shipment1")->Rewards(), (Ids{"Money1", "Energy1"}));
    // Three start calls, one command: neither the repeated start nor the id without a row writes
    // to the save.
    EXPECT_EQ(world->saves->commands, 1);
}

TEST_F(TimeTaskControllerTest, LoadingTheTracksBelowTheFirstLevelStartsNothing) {
    level->level = 4;

    // The list has an entry per track of the table, and a locked track keeps its place with an
    // empty id, so positions still match track numbers.
    EXPECT_EQ(controller->LoadUpTrackTasks(), (Ids{"", ""}));
    EXPECT_TRUE(taskManager->started.empty());
    EXPECT_TRUE(ModelIds().empty());
}

TEST_F(TimeTaskControllerTest, LoadingTheTracksGivesEveryOpenTrackOneShipmentOnce) {
    level->level = 5;

    // At level 5 "Shipment1" is the one row open on track 0, and track 1 waits for level 8. The
    // model exists because the start went through the task manager and back into the controller.
    EXPECT_EQ(controller->LoadUpTrackTasks(), (Ids{"Shipment1", ""}));
    EXPECT_EQ(taskManager->started, (Ids{"Shipment1"}));
    EXPECT_EQ(ModelIds(), (Ids{"Shipment1"}));

    // The screen opened again: every open track already has its shipment.
    EXPECT_EQ(controller->LoadUpTrackTasks(), (Ids{"Shipment1", ""}));
    EXPECT_EQ(taskManager->started, (Ids{"Shipment1"}));
}

TEST_F(TimeTaskControllerTest, LoadingTheTracksAfterACollectionRemovesItsModelAndDrawsAnotherRow) {
    Build(ShipmentSave({ShipmentJson("Shipment1", 0)}), ShippedRows(), {5, 8});
    level->level = 6;

    // Level 6 opens both rows of track 0. The collected one is left out of the draw that fills its
    // own track again, so "Shipment2" is certain.
    EXPECT_EQ(controller->LoadUpTrackTasks(std::string("Shipment1")), (Ids{"Shipment2", ""}));
    EXPECT_EQ(taskManager->started, (Ids{"Shipment2"}));
    EXPECT_EQ(ModelIds(), (Ids{"Shipment2"}));
}

TEST_F(TimeTaskControllerTest, LoadingTheTracksWhenOnlyTheCollectedRowFitsLeavesTheTrackEmpty) {
    Build(ShipmentSave({ShipmentJson("Shipment1", 0)}), ShippedRows(), {5, 8});
    level->level = 5;

    // The collected model is removed even though nothing can take its place; at level 5
    // "Shipment2" is still closed.
    EXPECT_EQ(controller->LoadUpTrackTasks(std::string("Shipment1")), (Ids{"", ""}));
    EXPECT_TRUE(taskManager->started.empty());
    EXPECT_TRUE(ModelIds().empty());
}

// Shipments locked by an empty track table; a model on a track that is gone gets no entry and stays saved.
TEST_F(TimeTaskControllerTest, LoadingTheTracksWithoutTrackTableOrOnAGoneTrackUnlocksNothing) {
    // High enough for both track levels used here, so what stays locked is due to the track table
    // alone.
    level->level = 50;
    Build(ShipmentSave({ShipmentJson("Shipment3", 1)}), ShippedRows(), {});
    EXPECT_TRUE(controller->LoadUpTrackTasks().empty());

    Build(ShipmentSave({ShipmentJson("Shipment3", 1)}), ShippedRows(), {5});
    EXPECT_EQ(controller->LoadUpTrackTasks().size(), 1U);
    // The single start is for track 0. Two of its rows are open at level 50, so the count is
    // checked and not the id.
    EXPECT_EQ(taskManager->started.size(), 1U);
    EXPECT_EQ(world->aggregate->GetTrackForTask("Shipment3"), 1);
}

TEST_F(TimeTaskControllerTest, StartingADeliveryStampsItOnTheGameClockAndReportsIt) {
    Build(ShipmentSave({ShipmentJson("Shipment1", 0)}), ShippedRows(), {5, 8});

    EXPECT_TRUE(controller->StartDelivering("Shipment1"));

    const auto model = Model("Shipment1");
    EXPECT_TRUE(model->StartedDelivery());
    EXPECT_EQ(model->StartDeliveryTime().Ticks(), world->now.Ticks());
    // The 3600 seconds are the delivery time of the row, added to the same clock reading that
    // stamps the start.
    EXPECT_EQ(model->EndDeliveryTime().Ticks(), world->now.Ticks() + 3600 * Second);
    EXPECT_EQ(world->saves->saveRequests, 1);
    ASSERT_EQ(analytics->deliveries.size(), 1U);
    EXPECT_EQ(analytics->deliveries[0], (std::pair<int32_t, std::string>{1, "Shipment"}));
}

// False tells the card not to take the items.
TEST_F(TimeTaskControllerTest, ADeliveryWithoutModelOrRowDoesNotStart) {
    // The two refusals differ: "Shipment1" has a row but no model, "Retired1" has a model but no
    // row. Both are turned down before anything is written or reported.
    Build(ShipmentSave({ShipmentJson("Retired1", 0)}), ShippedRows(), {5, 8});

    EXPECT_FALSE(controller->StartDelivering("Shipment1"));
    EXPECT_FALSE(controller->StartDelivering("Retired1"));

    EXPECT_EQ(world->saves->commands, 0);
    EXPECT_TRUE(analytics->deliveries.empty());
    EXPECT_FALSE(world->aggregate->StartedDelivery("Retired1"));
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Retired1\" cannot start its delivery"), 1);
}

TEST_F(TimeTaskControllerTest, SkippingPutsAStartedDeliveryJustBehindNow) {
    // The record needs its times before Build() makes the world, so the present is read from a
    // throwaway one; this counts on a new world starting its clock at the same moment.
    const int64_t now = Testing::ShipmentWorld().now.Ticks();
    const int64_t end = now + 3599 * Second;
    Build(ShipmentSave(
              {ShipmentJson("Shipment1", 0, true, end - 3600 * Second, end), ShipmentJson("Shipment3", 1)}),
          ShippedRows(), {5, 8});

    // The delivery has 3599 seconds to go. Start and end both move back by 3600 seconds, so the
    // end lands one second before now, which the strict end check needs, and the delivery keeps
    // its length of an hour.
    controller->SkipTime("Shipment1");
    controller->SkipTime("Shipment3");

    const auto model = Model("Shipment1");
    EXPECT_EQ(model->EndDeliveryTime().Ticks(), end - 3600 * Second);
    EXPECT_EQ(model->StartDeliveryTime().Ticks(), end - 7200 * Second);
    EXPECT_TRUE(world->aggregate->EndedDelivery("Shipment1"));
    EXPECT_FALSE(Model("Shipment3")->StartedDelivery());
    // One command for two calls: skipping a shipment that has not started leaves the save alone.
    EXPECT_EQ(world->saves->commands, 1);
}

TEST_F(TimeTaskControllerTest, ARefreshAtTheTracksAdvertLimitCountsAndSignalsNothing) {
    int changed = 0;
    int refreshed = 0;
    auto a = bus->Subscribe<Signals::PlayerStateChangedSignal>([&] { ++changed; });
    auto b = bus->Subscribe<ShipmentRefreshedSignal>([&] { ++refreshed; });
    adLimits->reached = true;

    EXPECT_FALSE(controller->RefreshShipmentAdConsume(1));

    EXPECT_EQ(world->saves->commands, 0);
    EXPECT_EQ(changed + refreshed, 0);
    ASSERT_EQ(adLimits->asked.size(), 1U);
    // The limit is kept per track, so the track number goes along as the additional data.
    EXPECT_EQ(adLimits->asked[0], (std::pair{PlayerStateDefinitions::AdLimitType::ShipmentTrack, 1}));
}

TEST_F(TimeTaskControllerTest, ARefreshBelowTheLimitCountsTheTracksRecordAndSignals) {
    auto ads = std::make_shared<GameSave::AdSave>();
    // The first record has the right track number but another type, the second the right type but
    // another track. Only the third matches on both, so it alone goes from 2 to 3.
    for (const auto& [type, track] : {std::pair{PlayerStateDefinitions::AdLimitType::FlashSale, 1},
                                      std::pair{PlayerStateDefinitions::AdLimitType::ShipmentTrack, 0},
                                      std::pair{PlayerStateDefinitions::AdLimitType::ShipmentTrack, 1}}) {
        auto limit = std::make_shared<PlayerStateDefinitions::AdLimitModel>();
        limit->Type = type;
        limit->AdditionalData = track;
        limit->Amount = 2;
        ads->AdLimits().GetOrElse(nullptr)->push_back(limit);
    }
    // The save holds this same object, so the new count can be read through `ads` afterwards.
    world->saves->save->SetAdSave(ads);
    int changed = 0;
    int refreshed = 0;
    auto a = bus->Subscribe<Signals::PlayerStateChangedSignal>([&] { ++changed; });
    auto b = bus->Subscribe<ShipmentRefreshedSignal>([&] { ++refreshed; });

    EXPECT_TRUE(controller->RefreshShipmentAdConsume(1));

    const auto& limits = *ads->AdLimits().GetOrElse(nullptr);
    EXPECT_EQ(limits[0]->Amount, 2);
    EXPECT_EQ(limits[1]->Amount, 2);
    EXPECT_EQ(limits[2]->Amount, 3);
    EXPECT_EQ(world->saves->saveRequests, 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(refreshed, 1);
}

TEST_F(TimeTaskControllerTest, ARefreshWithoutTheTracksRecordChangesNoCount) {
    world->saves->save->SetAdSave(std::make_shared<GameSave::AdSave>());

    // The refresh still succeeds when there is no record to count on, and none is added for the
    // track.
    EXPECT_TRUE(controller->RefreshShipmentAdConsume(0));
    EXPECT_TRUE(world->saves->save->AdSave().GetOrElse(nullptr)->AdLimits().GetOrElse(nullptr)->empty());
}

TEST_F(TimeTaskControllerTest, SkippingToNextWithoutAnotherRowChangesNothing) {
    Build(ShipmentSave({ShipmentJson("Shipment1", 0)}), ShippedRows(), {5, 8});
    level->level = 5;

    controller->SkipToNext("Shipment1");

    // An empty `deleted` shows the order inside the skip: the replacement is looked for before the
    // old shipment is given up, so a track with no other open row keeps the one it has.
    EXPECT_TRUE(taskManager->deleted.empty());
    EXPECT_TRUE(taskManager->started.empty());
    EXPECT_EQ(ModelIds(), (Ids{"Shipment1"}));
}

TEST_F(TimeTaskControllerTest, SkippingToNextReplacesTheShipmentByAnotherOfItsTrackWithFreshRewards) {
    Build(ShipmentSave({ShipmentJson("Shipment3", 1)}), ShippedRows(), {5, 8});
    level->level = 8;

    // At level 8 track 1 has "Shipment3" and "Shipment4" open, and avoiding the current one leaves
    // "Shipment4". Its model is made by the start through the task manager, which is why it
    // carries its own row's reward.
    controller->SkipToNext("Shipment3");

    EXPECT_EQ(taskManager->deleted, (Ids{"Shipment3"}));
    EXPECT_EQ(taskManager->started, (Ids{"Shipment4"}));
    EXPECT_EQ(ModelIds(), (Ids{"Shipment4"}));
    EXPECT_EQ(Model("Shipment4")->Rewards(), (Ids{"Chest2"}));
    EXPECT_EQ(Model("Shipment4")->Track(), 1);
}

TEST_F(TimeTaskControllerTest, DeletingByPredicateRemovesTheModelsOfTheTasksItPicks) {
    Build(ShipmentSave(
              {ShipmentJson("Shipment1", 0), ShipmentJson("Unknown1", 0), ShipmentJson("Shipment3", 1)}),
          ShippedRows(), {5, 8});

    // The predicate sees task definitions, not models. "Shipment1" has level 1 and is picked,
    // "Shipment3" has level 3 and stays; "Unknown1" has no definition to show the predicate, so
    // its model stays too.
    controller->DeleteTimeTaskModel([](const TaskData& task) { return task.Level() != 3; });

    EXPECT_EQ(ModelIds(), (Ids{"Unknown1", "Shipment3"}));
}

TEST_F(TimeTaskControllerTest, UnlockingShipmentsReportsItAndPlaysTheUnlockSound) {
    std::vector<SoundDefinitions::SoundType> sounds;
    auto a = bus->Subscribe<Signals::PlaySoundSignal>(
        [&](const Signals::PlaySoundSignal& signal) { sounds.push_back(signal.SoundType); });

    controller->OnShipmentsUnlocked();

    EXPECT_EQ(analytics->unlocked, 1);
    EXPECT_EQ(sounds, (std::vector{SoundDefinitions::SoundType::FeatureUnlock}));
}

TEST_F(TimeTaskControllerTest, AFailingUnlockSoundIsLoggedAndSwallowed) {
    // The subscriber throws while the signal is being sent; the error must end up in the log
    // without reaching the caller, and the unlock must still be reported once.
    auto a = bus->Subscribe<Signals::PlaySoundSignal>([] { throw std::runtime_error("no speaker"); });

    EXPECT_NO_THROW(controller->OnShipmentsUnlocked());

    EXPECT_EQ(analytics->unlocked, 1);
    EXPECT_EQ(Logs().Count(LogType::Exception, "no speaker"), 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
