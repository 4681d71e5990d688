/*
 * Runs the start-up pass that starts tasks the player should already have, and checks which tasks
 * are active afterwards. The fixture builds a fresh task world from a JSON save, a player level
 * and the id of the story's first task, loads the save, then executes the pass once. The expected
 * lists are compared as vectors, so the order in which tasks become active counts too. The last
 * test instead checks where the real first task comes from.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Quillmoor/Gameplay/PromptTutorial/IInitialTaskSelector.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"
#include "Quillmoor/Gameplay/Tasks/EnsureEligibleTaskUnlocks.h"
#include "Support/EngineFixture.h"
#include "TaskTestSupport.h"

namespace Tarnwick::Quillmoor::Gameplay::Tasks {
namespace {

using Platform::Engine::LogType;
using Testing::LevelRow;
using Testing::TaskWorld;
using Ids = std::vector<std::string>;

class FixedInitialTask final : public PromptTutorial::IInitialTaskSelector {
public:
    explicit FixedInitialTask(std::shared_ptr<const ITaskData> task) : task_(std::move(task)) {}
    [[nodiscard]] Tarnwick::Common::Option<std::shared_ptr<const ITaskData>> GetInitialTask() const override {
        // A null task becomes an empty option, not an option holding null, so the pass sees a
        // story without a first task as an absent value.
        return task_ ? Tarnwick::Common::Option<std::shared_ptr<const ITaskData>>(task_)
                     : Tarnwick::Common::Option<std::shared_ptr<const ITaskData>>();
    }

private:
    std::shared_ptr<const ITaskData> task_;
};

// Chains for the separate rules: Tilda1 unlocks Marla1, Held1 waits for Tilda4, and Cyc1 and Cyd1
// unlock each other. Cyc1 also names Gone5, which has no row here.
constexpr const char* kRows = R"([
    {"Type": "Tilda", "Level": 1, "Unlocks": ["Marla1"]}, {"Type": "Tilda", "Level": 2},
    {"Type": "Tilda", "Level": 3}, {"Type": "Tilda", "Level": 4},
    {"Type": "Marla", "Level": 1},
    {"Type": "Four", "Level": 1}, {"Type": "Six", "Level": 1}, {"Type": "One", "Level": 1},
    {"Type": "Gated", "Level": 1, "Blockers": ["", "Tilda1"]}, {"Type": "Blank", "Level": 1, "Blockers": [" ", "Tilda1"]},
    {"Type": "Held", "Level": 1, "Blockers": ["Tilda4"]}, {"Type": "Held", "Level": 2},
    {"Type": "Loop", "Level": 1, "TaskBehaviour": "Sequential"}, {"Type": "Loop", "Level": 2, "TaskBehaviour": "Sequential"},
    {"Type": "Cyc", "Level": 1, "Unlocks": ["Cyd1", "Gone5"]}, {"Type": "Cyd", "Level": 1, "Unlocks": ["Cyc1"]}])";

class EnsureEligibleTaskUnlocksTest : public Platform::Testing::EngineFixture {
protected:
    // One start-up pass over this task progress at this level; the story starts with "Tilda1".
    TaskWorld& Run(const std::string& taskSave, int32_t level = 1, const char* initial = "Tilda1") {
        // Removes the previous world's manager object before the next world is built, so two
        // managers do not live side by side in one engine. The assignment below then frees that
        // world, so a reference from an earlier call must not be used after the next one.
        if (world_) {
            Platform::Engine::Object::DestroyImmediate(&world_->manager->GetGameObject());
        }
        world_ = std::make_unique<TaskWorld>(kRows, taskSave);
        world_->level->level = level;
        *world_->levelTable =
            PlayerLevel::PlayerLevelTable(std::vector<std::shared_ptr<const PlayerLevel::IPlayerLevelConfig>>{
                LevelRow(1, {"One1"}), LevelRow(4, {"Four1"}), LevelRow(6, {"Six1"})});
        world_->Build().LoadFromPrefs();
        // An id without a row gives null here, which is how a test asks for a story with no first
        // task.
        const auto first = world_->settings->GetTaskConfig(initial).GetOrElse(nullptr);
        EnsureEligibleTaskUnlocks unlocks(world_->level, world_->controller, world_->settings, world_->saves,
                                          world_->levelTable, std::make_shared<FixedInitialTask>(first),
                                          world_->controller);
        // Zeroed after loading, so the counter holds just what Execute itself requests.
        world_->saves->saveRequests = 0;
        unlocks.Execute();
        return *world_;
    }

private:
    std::unique_ptr<TaskWorld> world_;
};

TEST_F(EnsureEligibleTaskUnlocksTest, ANewSaveStartsTheStorysFirstTask) {
    auto& world = Run("");
    EXPECT_EQ(world.controller->GetActiveTasks(), (Ids{"Tilda1"}));
}

TEST_F(EnsureEligibleTaskUnlocksTest, CompletedTasksLeadToTheNextLevelAndTheirUnlocks) {
    auto& world = Run(
        R"({"Tasks": [{"TaskID": "Tilda1", "CompletionTimes": 1}, {"TaskID": "Tilda2", "CompletionTimes": 1}]})");
    // Tilda1 and Tilda2 are complete, so the chain moves on to Tilda3, and Tilda1's unlock Marla1
    // starts after it.
    EXPECT_EQ(world.controller->GetActiveTasks(), (Ids{"Tilda3", "Marla1"}));

    auto& again =
        Run(R"({"Tasks": [{"TaskID": "Tilda1", "CompletionTimes": 1}, {"TaskID": "Tilda2", "IsActive": true},
                                    {"TaskID": "Marla1", "IsActive": true}]})");
    EXPECT_EQ(again.saves->saveRequests, 0) << "what runs already is left alone";
}

TEST_F(EnsureEligibleTaskUnlocksTest, TheUnlocksOfTheLevelsReachedFromTheSecondOnAreStarted) {
    // Level 5 has reached the row for 4 but not the one for 6. One1 stays out because the row for
    // level 1 is not counted.
    auto& world = Run(R"({"Tasks": [{"TaskID": "Tilda1", "IsActive": true}]})", 5);
    EXPECT_EQ(world.controller->GetActiveTasks(), (Ids{"Tilda1", "Four1"}));
}

TEST_F(EnsureEligibleTaskUnlocksTest, AnEmptyOrOpenBlockerKeepsATaskAndWhatIsBehindItUnstarted) {
    // An empty entry, and a blank one that names no task: neither is ever completed.
    for (const char* gated : {"Gated1", "Blank1"}) {
        // Tilda1, the other blocker of both gated tasks, is complete, so the empty or blank entry
        // alone holds them back.
        auto& world = Run(
            R"({"Tasks": [{"TaskID": "Tilda1", "CompletionTimes": 1}, {"TaskID": "Tilda2", "IsActive": true},
                                    {"TaskID": "Marla1", "IsActive": true}]})",
            1, gated);
        EXPECT_EQ(world.controller->GetActiveTasks(), (Ids{"Tilda2", "Marla1"})) << gated << " was started";
    }

    // Held1 waits for Tilda4, which is not complete. Held2 must not start either, although it has
    // a save entry and no blockers of its own.
    auto& held = Run(R"({"Tasks": [{"TaskID": "Held2", "CompletionTimes": 0}]})", 1, "Held1");
    EXPECT_TRUE(held.controller->GetActiveTasks().empty());
}

TEST_F(EnsureEligibleTaskUnlocksTest, ALoopingChainWithARunningTaskStartsNoOther) {
    auto& world = Run(R"({"Tasks": [{"TaskID": "Loop1", "IsActive": true}]})", 1, "Loop2");
    EXPECT_EQ(world.controller->GetActiveTasks(), (Ids{"Loop1"}));
    // With nothing of the chain running, the same first task does start, which shows that the
    // running Loop1 was what held it back.
    auto& idle = Run("", 1, "Loop2");
    EXPECT_EQ(idle.controller->GetActiveTasks(), (Ids{"Loop2"}));
}

TEST_F(EnsureEligibleTaskUnlocksTest, ACompletedCycleEndsAndAnUnknownUnlockIsSkippedWithItsWarning) {
    // Following the unlocks leads from Cyc1 to Cyd1 and back to Cyc1, so the walk has to stop at a
    // task it has already visited or Run would not return.
    auto& world = Run(
        R"({"Tasks": [{"TaskID": "Cyc1", "CompletionTimes": 1}, {"TaskID": "Cyd1", "CompletionTimes": 1}]})",
        1, "Cyc1");
    EXPECT_TRUE(world.controller->GetActiveTasks().empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "\"Gone5\""), 1);
}

TEST_F(EnsureEligibleTaskUnlocksTest, WithoutAFirstTaskTheLevelsAreStillChecked) {
    // No row is called Nothing1, so the first task is absent. Four1 still starts, as a level equal
    // to the row's level counts as reached.
    auto& world = Run("", 4, "Nothing1");
    EXPECT_EQ(world.controller->GetActiveTasks(), (Ids{"Four1"}));
    EXPECT_EQ(Logs().Count(LogType::Warning, "first task"), 1);
}

TEST_F(EnsureEligibleTaskUnlocksTest, TheFirstTaskIsTheLegacyTutorialsAndNoneWithoutIt) {
    // The tutorial finds its first task through the settings alone, so its other two services can
    // be null here.
    const auto with = std::make_shared<TaskSettingsAggregate>(
        Testing::Catalogue(R"([{"Type": "TildaRenovates", "Level": 1}])"));
    EXPECT_EQ(PromptTutorial::TildaRenovates::TildaRenovatesTutorialImplementation(nullptr, nullptr, with)
                  .GetInitialTask()
                  .GetOrElse(nullptr)
                  ->ID(),
              "TildaRenovates1");
    const auto without = std::make_shared<TaskSettingsAggregate>(Testing::Catalogue("[]"));
    EXPECT_FALSE(
        PromptTutorial::TildaRenovates::TildaRenovatesTutorialImplementation(nullptr, nullptr, without)
            .GetInitialTask()
            .HasValue());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::Tasks
