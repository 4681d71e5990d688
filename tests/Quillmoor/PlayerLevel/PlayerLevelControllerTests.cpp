/*
 * Checks the level controller and the table lookups without any screens. Each controller test
 * builds a table of its own, writes level and experience into an in-memory save, calls the
 * controller and reads the outcome back from the save, the analytics recorder, the signal bus or
 * the log. The controller and the bus do not exist until Build has run, so it comes first in each
 * of those tests. The lookup test needs only a table and no fixture.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Quillmoor/Analytics/IPlayerAnalyticsController.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/IReadOnlyGiftBoxSave.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"
#include "Quillmoor/PlayerLevel/PlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelUpSignal.h"
#include "Quillmoor/PlayerResources/ResourceTestSupport.h"

namespace Tarnwick::Quillmoor::PlayerLevel {
namespace {

using PlayerResources::Tests::LogCapture;
using PlayerResources::Tests::MemorySaveController;

struct RecordingPlayerAnalytics final : Analytics::IPlayerAnalyticsController {
    void SendPlayerLevelUp(int32_t level) override { levels.push_back(level); }
    void SendPlayerNameChanged(const std::string& /*name*/) override {}
    std::vector<int32_t> levels;
};

// The cost belongs to the level being reached, so a player at level 4 pays the experience of row
// 5.
std::shared_ptr<const IPlayerLevelConfig> Row(int32_t level, int32_t experience,
                                              std::vector<std::string> rewards = {},
                                              std::vector<std::string> unlocks = {}) {
    auto row = std::make_shared<PlayerLevelConfig>();
    row->level = level;
    row->experience = experience;
    row->rewardItems = std::move(rewards);
    row->taskUnlocks = std::move(unlocks);
    return row;
}

class PlayerLevelControllerTest : public ::testing::Test {
protected:
    // Rows are passed in by the test because the table goes to the controller at construction. The
    // signal is declared before the roots are resolved and the bus is fetched.
    void Build(std::vector<std::shared_ptr<const IPlayerLevelConfig>> rows) {
        container->Install<Platform::Di::SignalBusInstaller>();
        container->DeclareSignal<PlayerLevelUpSignal>();
        container->ResolveRoots();
        bus = container->Resolve<Platform::Di::SignalBus>();
        controller =
            std::make_unique<PlayerLevelController>(PlayerLevelTable(std::move(rows)), saves, analytics, bus);
    }
    // Tests call this after Build and the controller still sees the new values, because it reads
    // them from the shared save.
    void SetLevel(int32_t level, int32_t experience) {
        saves->General().SetLevel(level);
        saves->General().SetExperience(experience);
    }
    std::vector<std::string> Gifts() const {
        // Without a gift box in the save the second handler gives an empty list. The cast selects
        // the read-only view of the box.
        return saves->save->GiftBoxSave().Match(
            [](const std::shared_ptr<GameSave::GiftBoxSave>& box) {
                return static_cast<const GameSave::IReadOnlyGiftBoxSave&>(*box).ItemIDs();
            },
            [] { return std::vector<std::string>{}; });
    }

    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<RecordingPlayerAnalytics> analytics = std::make_shared<RecordingPlayerAnalytics>();
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::unique_ptr<PlayerLevelController> controller;
};

TEST_F(PlayerLevelControllerTest, LevelUpSavesFirstThenReportsSignalsAndRaises) {
    // From level 4 with 33 experience, row 5 costs 30 and leaves 3. Row 6 costs 50, so the second
    // attempt at the end returns false.
    Build({Row(5, 30, {"Chest1", "Tool3"}), Row(6, 50)});
    SetLevel(4, 33);
    // A gift that is already there shows where new ones go. Chest1 and then Tool3 are each put in
    // front, giving Tool3, Chest1, Plant2.
    saves->ModifySave(GameSave::General::Commands::GiftBox::AddGiftCommand("Plant2", false));

    std::vector<std::string> order;
    const auto signal = bus->Subscribe<PlayerLevelUpSignal>([&](const PlayerLevelUpSignal& s) {
        order.push_back("signal " + std::to_string(s.Level));
        // These checks run inside the signal, so they pass only if the level, the gifts and the
        // analytics call were all done before it was sent.
        EXPECT_EQ(controller->PlayerLevel(), 5);
        EXPECT_EQ(Gifts(), (std::vector<std::string>{"Tool3", "Chest1", "Plant2"}));
        EXPECT_EQ(analytics->levels, std::vector<int32_t>{5});
    });
    // Adds to the same list as the signal handler, so the list shows that the signal comes before
    // the event.
    const auto raised = controller->LevelUp().Subscribe(
        [&](int32_t level) { order.push_back("event " + std::to_string(level)); });

    EXPECT_TRUE(controller->TryLevelUp());
    EXPECT_EQ(controller->PlayerLevel(), 5);
    EXPECT_EQ(controller->PlayerExperience(), 3);
    EXPECT_EQ(order, (std::vector<std::string>{"signal 5", "event 5"}));
    EXPECT_FALSE(controller->TryLevelUp());
}

TEST_F(PlayerLevelControllerTest, ExactExperienceLeavesZeroAndAThrowingSubscriberIsLogged) {
    Build({Row(2, 10)});
    SetLevel(1, 10);
    // The exception must not escape TryLevelUp: the level-up still succeeds, the event is still
    // raised once, and the message ends up in the log.
    const auto thrower = bus->Subscribe<PlayerLevelUpSignal>(
        [](const PlayerLevelUpSignal&) { throw std::runtime_error("boom"); });
    int raised = 0;
    const auto listener = controller->LevelUp().Subscribe([&](int32_t) { ++raised; });
    LogCapture log;
    EXPECT_TRUE(controller->TryLevelUp());
    EXPECT_EQ(controller->PlayerExperience(), 0);
    EXPECT_EQ(raised, 1);
    // Stops the test on an empty log, since the next line reads the first entry.
    ASSERT_FALSE(log.Messages().empty());
    EXPECT_NE(log.Messages()[0].find("boom"), std::string::npos);
}

TEST_F(PlayerLevelControllerTest, AMissingOrEmptyRowIsTheMaximumLevel) {
    // Covers two ways of having no next level. At level 5 there is no row for 6, so the
    // requirement becomes the largest int32_t and cannot be met by 100 experience. At level 6 the
    // row for 7 exists but its cost of 0 is rejected, although 100 would cover it.
    Build({Row(7, 0)});
    SetLevel(5, 100);
    {
        // The block ends this capture before the next one starts, so the later check on the first
        // message sees only its own log.
        LogCapture log;
        EXPECT_EQ(controller->GetRequiredExperienceForNextLevel(), std::numeric_limits<int32_t>::max());
        EXPECT_EQ(log.Messages(), std::vector<std::string>{"No configured required experience for level 6"});
    }
    SetLevel(6, 100);
    LogCapture log;
    EXPECT_FALSE(controller->TryLevelUp());
    EXPECT_EQ(controller->PlayerLevel(), 6);
    EXPECT_EQ(controller->PlayerExperience(), 100);
    EXPECT_EQ(log.Messages().at(0), "Invalid required experience 0 for level 7");
    EXPECT_TRUE(analytics->levels.empty());
}

TEST_F(PlayerLevelControllerTest, AForcedRequirementOverridesTheTableUntilCleared) {
    Build({Row(4, 50)});
    SetLevel(3, 8);
    // The table asks for 50, but the forced 8 wins, and 8 experience is enough because an equal
    // amount counts as reached.
    controller->ForceNextLevelRequiredExperience(8);
    EXPECT_TRUE(controller->HasReachedRequiredExperienceToLevelUp());
    // An empty option removes the override, and the table's 50 applies again.
    controller->ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t>());
    EXPECT_EQ(controller->GetRequiredExperienceForNextLevel(), 50);
    EXPECT_FALSE(controller->HasReachedRequiredExperienceToLevelUp());
}

TEST_F(PlayerLevelControllerTest, ExcessiveExperienceIsCutBelowTheRequirement) {
    Build({Row(2, 40)});
    SetLevel(1, 55);
    controller->AdjustExcessiveExperience();
    // 55 is cut to 40 - 1 = 39, the most a player can hold without levelling up. A second call
    // changes nothing because 39 is already below 40.
    EXPECT_EQ(controller->PlayerExperience(), 39);
    controller->AdjustExcessiveExperience();
    EXPECT_EQ(controller->PlayerExperience(), 39);
}

TEST(PlayerLevelConfigExtensionsTest, LookupsUseTheFirstRowAndTheLowestUnlockingLevel) {
    // The rows are out of order and level 5 appears twice. T1 is unlocked at 9 and at 6, and the
    // answer is 6 although the row for 9 comes first. For level 5 the first row decides, giving 50
    // and A rather than 55 and B.
    const PlayerLevelTable table(std::vector<std::shared_ptr<const IPlayerLevelConfig>>{
        Row(9, 90, {}, {"T1"}), Row(6, 60, {}, {"T1"}), Row(5, 50, {"A"}), Row(5, 55, {"B"})});
    EXPECT_EQ(PlayerLevelConfigExtensions::GetLowestLevelThatUnlocksTask(table, "T1"),
              Tarnwick::Common::Option<int32_t>(6));
    // A task that no row unlocks gives an empty option rather than a level.
    EXPECT_FALSE(PlayerLevelConfigExtensions::GetLowestLevelThatUnlocksTask(table, "T2").HasValue());
    EXPECT_EQ(PlayerLevelConfigExtensions::GetRequiredExperienceForLevel(table, 5),
              Tarnwick::Common::Option<int32_t>(50));
    EXPECT_EQ(PlayerLevelConfigExtensions::GetRewardsForLevel(table, 5), std::vector<std::string>{"A"});
    // A table without rows gives an empty list, so callers can loop over the result without a
    // special case.
    EXPECT_TRUE(PlayerLevelConfigExtensions::GetTaskUnlocksForLevel(PlayerLevelTable(), 9).empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerLevel
