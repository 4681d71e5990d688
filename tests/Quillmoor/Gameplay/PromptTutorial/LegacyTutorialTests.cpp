/*
 * Drives the scripted tutorial through its 21 steps, 0 to 20, on a simulated board and checks
 * which cells, pointers, dialogue, overlay and controls each step leaves behind. The board tests
 * call SetUpTutorial to enter a step, then fire a hook, either directly on the tutorial or through
 * the board manager, which is bound to it. They read the result from the step index, the save, the
 * recorded analytics and the cells' touch locks. Later tests parse the tutorial's scene data from
 * JSON, and then run the code that starts or resumes the tutorial from a save over a task world.
 * Engine objects, localization and preferences are global, so set-up order and clean-up between
 * tests matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/Board/GameBoardSettings.h"
#include "Quillmoor/Board/MergeDropTableConfig.h"
#include "Quillmoor/Conversation/Dialogue.h"
#include "Quillmoor/Conversation/DialogueTemplate.h"
#include "Quillmoor/GameSave/Commands/GiftBox/AddGiftCommand.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/Gameplay/PromptTutorial/IForcedSpawn.h"
#include "Quillmoor/Gameplay/PromptTutorial/ITutorialAnalyticsController.h"
#include "Quillmoor/Gameplay/PromptTutorial/LegacyTutorialSceneData.h"
#include "Quillmoor/Gameplay/PromptTutorial/Tutorial.h"
#include "Quillmoor/Gameplay/PromptTutorial/TutorialImplementations/TildaRenovates/TutorialImplementation.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/Items/DefaultItemMergeOutputStrategy.h"
#include "Quillmoor/Items/ItemInfoActionPresenter.h"
#include "Quillmoor/Items/ItemsController.h"
#include "Quillmoor/Localization/LocalizationAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelController.h"
#include "Quillmoor/PlayerLevel/PlayerLevelConfig.h"
#include "Quillmoor/Utilities/FingerPointer.h"
#include "Quillmoor/Utilities/OverlayBlit.h"
#include "Support/BoardFixture.h"

namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial {
namespace {

using Platform::Engine::GameObject;
using Platform::Engine::LogType;
using Platform::Engine::Object;

// Keeps the reports in call order, one list per kind, so a test can check both how often something
// was reported and with which arguments.
class RecordingTutorialAnalytics final : public ITutorialAnalyticsController {
public:
    struct Step {
        std::string id;
        int32_t index;
        std::string description;
        // Compares member by member, which lets a test match a whole step in one EXPECT_EQ instead
        // of checking id, index and description apart.
        bool operator==(const Step&) const = default;
    };
    void SendTutorialStarted(const std::string& tutorialId) override { started.push_back(tutorialId); }
    void SendTutorialStepCompleted(const std::string& tutorialId, int32_t stepIndex,
                                   const std::string& description) override {
        steps.push_back({tutorialId, stepIndex, description});
    }
    void SendTutorialCompleted(const std::string& tutorialId) override { completed.push_back(tutorialId); }

    std::vector<std::string> started;
    std::vector<Step> steps;
    std::vector<std::string> completed;
};

// A player level that records the forced requirement; its level-up pays the next level's gifts into the
// save as the game's level controller does.
class ScriptedPlayerLevel final : public PlayerLevel::IPlayerLevelController {
public:
    ScriptedPlayerLevel(std::shared_ptr<Platform::Testing::BoardFixtureSaveController> saves,
                        std::shared_ptr<PlayerLevel::PlayerLevelTable> table)
        : saves_(std::move(saves)), table_(std::move(table)) {}

    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    [[nodiscard]] Platform::Event<int32_t>& LevelUp() override { return levelUp_; }
    void AdjustExcessiveExperience() override {}
    // Set by the test, not worked out from experience, so a case decides by itself whether the
    // next TryLevelUp succeeds.
    [[nodiscard]] bool HasReachedRequiredExperienceToLevelUp() const override { return reached; }
    [[nodiscard]] int32_t GetRequiredExperienceForNextLevel() const override { return 10; }
    // Raises the level first and then pays the rewards of the level just reached: from level 1 it
    // looks up level 2 and adds PurpleMysteryBox1. Clearing the flag makes a second call return
    // false and pay nothing until a test sets it again.
    bool TryLevelUp() override {
        if (!reached) {
            return false;
        }
        ++level;
        reached = false;
        for (const auto& id : PlayerLevel::PlayerLevelConfigExtensions::GetRewardsForLevel(*table_, level)) {
            GameSave::General::Commands::GiftBox::AddGiftCommand gift(id, false);
            saves_->ModifySave(gift, true);
        }
        return true;
    }
    void ForceNextLevelRequiredExperience(Tarnwick::Common::Option<int32_t> experience) override {
        forced.push_back(experience.HasValue() ? experience.GetOrElse(0) : -1);
    }

    int32_t level = 1;
    bool reached = false;
    // Each forcing in order; -1 for a cleared one.
    std::vector<int32_t> forced;

private:
    std::shared_ptr<Platform::Testing::BoardFixtureSaveController> saves_;
    std::shared_ptr<PlayerLevel::PlayerLevelTable> table_;
    // Exists so that LevelUp can hand out a reference; TryLevelUp does not raise it, so the
    // outcome of a level-up shows only in the level and the gift box.
    Platform::Event<int32_t> levelUp_;
};

// Gives levels 2 and 3 one different reward each, so the id found in the gift box tells which
// level paid it: PurpleMysteryBox1 for level 2, Chest1 for level 3.
std::shared_ptr<PlayerLevel::PlayerLevelTable> LevelTable() {
    std::vector<std::shared_ptr<const PlayerLevel::IPlayerLevelConfig>> rows;
    for (const auto& [level, rewards] : std::vector<std::pair<int32_t, std::vector<std::string>>>{
             {2, {"PurpleMysteryBox1"}}, {3, {"Chest1"}}}) {
        auto row = std::make_shared<PlayerLevel::PlayerLevelConfig>();
        row->level = level;
        row->rewardItems = rewards;
        rows.push_back(row);
    }
    return std::make_shared<PlayerLevel::PlayerLevelTable>(rows);
}

// The fresh board of the steps on real cells: tool boxes at 25, 34 (level 1), 43 (2) and 35 (3), tools at
// 26 and 33, a generator, a chest and a collectable of the catalogue; the scene's tutorial object with
// 21 step texts, a dialogue box and the overlay.
class LegacyTutorialTest : public Platform::Testing::BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        for (int level = 1; level <= 4; ++level) {
            Define("ToolBox" + std::to_string(level), "ToolBox", level, [](ItemData& d) {
                d.SetIsSpawner(true);
                d.SetItemCount(100);
                d.SetRechargeTime(300);
                // The boxes' only spawnable is Tool2, at rate 1. A Tool1 or Tool3 coming out of a
                // tool box therefore has to be a forced spawn.
                d.SetSpawnables({"Tool2"});
                d.SetRates({1.0F});
            });
        }
        for (int level = 1; level <= 3; ++level) {
            Define("Tool" + std::to_string(level), "Tool", level);
        }
        Define("Gems1", "Gems", 1, [](ItemData& d) {
            d.Collectable = true;
            d.SetItemCount(1);
        });
        Define("Chest1", "Chest", 1, [](ItemData& d) {
            d.SetIsChest(true);
            d.SetItemCount(2);
            d.SetSpawnables({"Gems1"});
        });
        Define("PurpleMysteryBox1", "PurpleMysteryBox", 1, [](ItemData& d) { d.SetIsChest(true); });
        resources->energy = 100;
        // Merges make the next level of a chain.
        services.itemsController = std::make_shared<Items::ItemsController>(
            std::make_shared<Items::DefaultItemMergeOutputStrategy>(services.itemSettingsAggregate));
        // Runs again after the items controller was replaced, so that the manager is set up with
        // the strategy that merges two ToolBox1 into a ToolBox2.
        Manager().SetupWith(services);
        // The member's initializer ran when the fixture was constructed, before the base set-up.
        // Building it again here makes it pay gifts into the controller that saveController points
        // at now.
        level = std::make_shared<ScriptedPlayerLevel>(saveController, levels);

        // Localization is global state. Clearing it first keeps terms added by an earlier test
        // from answering for the ones added below.
        Platform::Localization::LocalizationManager::Reset();
        auto source = std::make_shared<Platform::Localization::LanguageSource>();
        std::string csv = "Key,Type,Desc,English [en]\nLanguage/Name,Text,,English\n";
        // One line per step, keyed by the step number: Tutorial/Dialogue0 to Tutorial/Dialogue20.
        for (int step = 0; step <= 20; ++step) {
            csv += "Tutorial/Dialogue" + std::to_string(step) + ",Text,,Step " + std::to_string(step) + "\n";
        }
        source->ImportCsv(csv);
        Platform::Localization::LocalizationManager::AddSource(source);
        Platform::Localization::LocalizationManager::SetCurrentLanguageCode("en");
        auto& popups = Platform::Ui::UiFactory::CreateCanvas("Popups");
        dialogue = &Conversation::DialogueTemplate::Build(popups.GetTransform());
        dialogue->Inject(std::make_shared<Localization::LocalizationAggregate>(), nullptr);
        // Starts switched off, so an overlay seen later was turned on by a step or by the test
        // itself.
        GameObject::Create("OverlayBlit")->AddComponent<Utilities::OverlayBlit>().SetEnabled(false);

        legacy = &tutorial->GetGameObject().AddComponent<Tutorial>();
        for (int step = 0; step <= 20; ++step) {
            // The position in the list is the step number; completing step 0 reports "description
            // 0" to the analytics.
            legacy->tutorialTexts.push_back("description " + std::to_string(step));
        }
        // Each forced spawn takes one entry off the front, so two tool box spawns can be served
        // before the list is empty.
        legacy->ForceSpawns = {"Tool1", "Tool1"};
        // The position in this list is what matters, not the object: the tests expect entries 1 to
        // 3 at the first pause, 0 and 6 from its end, and 4, 5 and 7 from the last step.
        for (int entry = 0; entry < 8; ++entry) {
            auto* control = GameObject::Create("Control" + std::to_string(entry));
            controls.push_back(control);
            legacy->disableTransforms.emplace_back(control);
        }
        // Has to come after the dialogue, controls and texts exist, and before the tutorial is
        // bound to the board. The NonOwning wrappers leave ownership where it is: manager,
        // dialogue and effects are not released through the tutorial.
        legacy->Setup(saveController, nullptr, services.itemSettingsAggregate, analytics, levels, level,
                      Platform::Di::NonOwning<Board::IItemManager>(&Manager()), nullptr,
                      Platform::Di::NonOwning<Conversation::IDialogue>(dialogue),
                      Platform::Di::NonOwning<VisualEffects::IEffectSpawner>(effects));
        // The board tells this tutorial of what the player does, as the game context binds it.
        services.tutorial = Platform::Di::NonOwning<ITutorial>(legacy);
        // Passes the changed services on to the board. Without it, merges and spawns made through
        // the manager or a cell would not reach this tutorial.
        Rebind();

        // The two ToolBox1 at 25 and 34 are the pair that step 0 asks to merge; the two Tool1 at
        // 26 and 33 serve the later tool merges.
        Place(25, "ToolBox1");
        Place(34, "ToolBox1");
        Place(43, "ToolBox2");
        Place(35, "ToolBox3");
        Place(26, "Tool1");
        Place(33, "Tool1");
        RunFrame();
    }

    void TearDown() override {
        // One test stops the clock with a scale of 0. The scale is global, so it goes back to 1
        // here, or later tests would run with scaled time standing still.
        Platform::Engine::Time::SetTimeScale(1.0F);
        BoardFixture::TearDown();
        Platform::Localization::LocalizationManager::Reset();
    }

    // Frees a cell, mostly so that a spawn has a known place to land. The data goes first and the
    // cell is refreshed after it, so that it no longer shows the old item.
    void Empty(int32_t index) {
        Cell(index).SetItemData(nullptr);
        Cell(index).UpdateData(false);
    }
    // Looks through 126 cells, twice the 63 that Touchable covers, so an item that landed outside
    // the first board is counted too.
    [[nodiscard]] int CountOf(const std::string& id) const {
        int count = 0;
        for (int32_t index = 0; index < 126; ++index) {
            count += IdAt(index) == id ? 1 : 0;
        }
        return count;
    }
    // Rounds the frame count down and adds one frame, so slightly more than the asked time passes,
    // by at most one frame. A wait of exactly the given length has therefore run out when this
    // returns.
    void RunSeconds(double seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs) + 1); }

    // Returns -1 when there is no tutorial sub-save, which keeps "nothing saved" apart from "saved
    // at step 0".
    [[nodiscard]] int32_t SavedStep() const {
        const auto save = saveController->Document().TutorialSave().GetOrElse(nullptr);
        return save ? save->TutorialStep() : -1;
    }
    [[nodiscard]] bool SavedCompleted() const {
        const auto save = saveController->Document().TutorialSave().GetOrElse(nullptr);
        return save && save->IsCompleted();
    }
    // Gives the ids in the save's own order, front first. A save without a gift box reads the same
    // as one with an empty box.
    [[nodiscard]] std::vector<std::string> Gifts() const {
        const auto box = saveController->Document().GiftBoxSave().GetOrElse(nullptr);
        return box ? box->ItemIDs() : std::vector<std::string>();
    }
    // The first-board cells a tap reaches.
    [[nodiscard]] std::vector<int32_t> Touchable() const {
        std::vector<int32_t> open;
        for (int32_t index = 0; index < 63; ++index) {
            if (!Cell(index).touchingLock) {
                open.push_back(index);
            }
        }
        return open;
    }
    [[nodiscard]] static std::vector<Utilities::FingerPointer*> Pointers() {
        return Object::FindObjectsOfType<Utilities::FingerPointer>(true);
    }
    [[nodiscard]] bool DialogueShown() const { return dialogue->GetGameObject().ActiveSelf(); }
    // Without an overlay instance the answer is off, so a caller needs no null check of its own.
    [[nodiscard]] static bool OverlayOn() {
        auto* overlay = Utilities::OverlayBlit::Instance();
        return overlay != nullptr && overlay->Enabled();
    }

    // Raw pointers to components and objects that belong to the engine's scene. They are filled in
    // SetUp and must not be deleted here or used after TearDown.
    Tutorial* legacy = nullptr;
    Conversation::Dialogue* dialogue = nullptr;
    std::vector<GameObject*> controls;
    std::shared_ptr<RecordingTutorialAnalytics> analytics = std::make_shared<RecordingTutorialAnalytics>();
    // Must stay declared before level: members are initialized in declaration order, and the
    // initializer of level copies this pointer.
    std::shared_ptr<PlayerLevel::PlayerLevelTable> levels = LevelTable();
    std::shared_ptr<ScriptedPlayerLevel> level =
        std::make_shared<ScriptedPlayerLevel>(saveController, levels);
};

TEST_F(LegacyTutorialTest, StepZeroPointsFromCell25To34AfterHalfAnUnscaledSecondAndTheMergeCompletesIt) {
    // With scaled time stopped, the pointer can appear only if its half-second wait counts
    // unscaled time. The two runs below bracket that wait: 0.4 s is too early, and 0.6 s in total
    // is past it.
    Platform::Engine::Time::SetTimeScale(0.0F);
    legacy->SetUpTutorial(0);
    EXPECT_EQ(analytics->started, (std::vector<std::string>{"Tutorial1"}));
    RunSeconds(0.4);
    EXPECT_TRUE(Pointers().empty()) << "the pointer waits half a second";

    RunSeconds(0.2);
    const auto pointers = Pointers();
    ASSERT_EQ(pointers.size(), 1U);
    // This step shows a drag from one cell to another, not a tap, so both end points are checked
    // below.
    EXPECT_FALSE(pointers[0]->clicker);
    using VisualEffects::EffectSpawner;
    EXPECT_EQ(pointers[0]->startPoint, EffectSpawner::WorldToCanvas(Cell(25).WorldPosition()));
    EXPECT_EQ(pointers[0]->endPoint, EffectSpawner::WorldToCanvas(Cell(34).WorldPosition()));
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{25, 34}));

    // The merge goes through the board manager, not straight to the hook, so this also covers the
    // binding made in SetUp. The start was reported under "Tutorial1", while steps and completion
    // use "Tutorial".
    ASSERT_TRUE(Manager().MergeItems(Cell(25), Cell(34)));
    ASSERT_EQ(analytics->steps.size(), 1U);
    EXPECT_EQ(analytics->steps[0], (RecordingTutorialAnalytics::Step{"Tutorial", 0, "description 0"}));
    EXPECT_EQ(legacy->tutorialIndex, 1);
    // Completing step 0 sets up step 1, and that set-up writes the new index into the save.
    EXPECT_EQ(SavedStep(), 1);
    EXPECT_EQ(IdAt(34), "ToolBox2");
}

TEST_F(LegacyTutorialTest, AtStepThreeAMergeWaitsAndTheToolBoxSpawnGivesTheForcedToolAndCompletesIt) {
    legacy->SetUpTutorial(3);
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{35}));
    // Merging two tools is a legal move but not what step 3 waits for, so the index has to stay at
    // 3. Calling the manager directly passes by the touch locks, which leave only cell 35 open.
    Place(10, "Tool1");
    Place(11, "Tool1");
    ASSERT_TRUE(Manager().MergeItems(Cell(10), Cell(11)));
    EXPECT_EQ(legacy->tutorialIndex, 3);

    // Clears the cell where the spawned item is expected, so the checks below can look for it at
    // 34.
    Empty(34);
    ASSERT_TRUE(Cell(35).SpawnItem());
    EXPECT_EQ(legacy->tutorialIndex, 4);
    // The tool box gives Tool2 by itself: the tutorial's list decides while it runs.
    EXPECT_EQ(IdAt(34), "Tool1");
    EXPECT_EQ(legacy->ForceSpawns, (std::vector<std::string>{"Tool1"}));
    EXPECT_EQ(legacy->LastSpawned(), &Cell(34));
    // Cell 33 also holds a Tool1 but stays locked: step 4 pairs the remembered spawn at 34 with
    // the tool at 26.
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{26, 34}));
}

// Completing a step sets up the next one, which normally writes its index. Steps 6, 11 and 17 skip
// that write: finishing step 5 moves the index to 6 while the save still says 5, so a restart
// begins with the step that leads there.
TEST_F(LegacyTutorialTest, StepsSixElevenAndSeventeenSaveNothingSoARestartResumesAStepEarlier) {
    struct Case {
        int32_t previous;
        std::function<void(Tutorial&)> complete;
    };
    const std::vector<Case> cases{
        {5, [](Tutorial& t) { t.MetaScreenOpened(true); }},
        {10, [](Tutorial& t) { t.MetaScreenOpened(true); }},
        {16, [](Tutorial& t) { t.ItemSelected(); }},
    };
    Place(40, "PurpleMysteryBox1");
    for (const auto& c : cases) {
        legacy->SetUpTutorial(c.previous);
        // The set-up of the earlier step does save, which fixes the value that must survive the
        // hook below.
        ASSERT_EQ(SavedStep(), c.previous);
        c.complete(*legacy);
        EXPECT_EQ(legacy->tutorialIndex, c.previous + 1);
        EXPECT_EQ(SavedStep(), c.previous) << "set-up of step " << c.previous + 1;
    }
}

// Finishing the task writes the following step at once but leaves the running index alone. At step
// 6 the save says 7 while the index is still 6, so quitting with the town open does not bring back
// a task that is already done.
TEST_F(LegacyTutorialTest, TheTasksOfStepsSixElevenAndFourteenSaveTheStepAfterThemBeforeTheTownCloses) {
    for (const auto& [step, saved] : std::vector<std::pair<int32_t, int32_t>>{{6, 7}, {11, 12}, {14, 15}}) {
        legacy->SetUpTutorial(step);
        legacy->TaskCompleted();
        EXPECT_EQ(SavedStep(), saved) << "step " << step;
        EXPECT_EQ(legacy->tutorialIndex, step) << "the town view has not closed yet";
    }
    // Only the state left by the last pair, step 14, is carried on: closing the town now moves the
    // index to the 15 that was saved earlier.
    legacy->MetaScreenOpened(false);
    EXPECT_EQ(legacy->tutorialIndex, 15);
    EXPECT_EQ(SavedStep(), 15);
}

TEST_F(LegacyTutorialTest, EverySetUpForcesEightExperienceAtLevelOneAndClearsItAbove) {
    for (const int32_t step : {0, 4, 9}) {
        legacy->SetUpTutorial(step);
    }
    // The three set-ups at level 1 each record 8. At level 2 the set-up passes an empty option,
    // recorded as -1, which gives 8, 8, 8, -1.
    level->level = 2;
    legacy->SetUpTutorial(1);
    EXPECT_EQ(level->forced, (std::vector<int32_t>{8, 8, 8, -1}));
}

TEST_F(LegacyTutorialTest, ThePausesShowNoDialogueFreeEveryCellShowTheControlsAndWakeOnTheirHook) {
    // Cell 70 lies beyond the 63 cells that Touchable reads. Locking it by hand shows that a pause
    // frees cells outside the first board as well.
    Cell(70).touchingLock = true;
    legacy->SetUpTutorial(13);
    RunSeconds(0.5);
    EXPECT_FALSE(DialogueShown());
    // A pause is the state where these two answers differ: InTutorial is false because no step is
    // being shown, and InTutorialAtAll stays true because the tutorial has not finished.
    EXPECT_FALSE(legacy->InTutorial());
    EXPECT_TRUE(legacy->InTutorialAtAll());
    EXPECT_EQ(Touchable().size(), 63U);
    EXPECT_FALSE(Cell(70).touchingLock);
    // 0 and 6 wait for the end of the pause; 4, 5 and 7 for the last step.
    for (int entry = 0; entry < 8; ++entry) {
        const bool shown = entry == 1 || entry == 2 || entry == 3;
        EXPECT_EQ(controls[entry]->ActiveSelf(), shown) << "entry " << entry;
    }

    legacy->MatchMade(Cell(26), Cell(33));
    EXPECT_EQ(legacy->tutorialIndex, 13) << "a paused tutorial ignores merges";
    // Step 13 sleeps until the items for a task are there, so this hook, unlike the merge above,
    // wakes it and moves on to 14.
    legacy->ItemsForTaskGot();
    EXPECT_EQ(legacy->tutorialIndex, 14);
    EXPECT_TRUE(legacy->InTutorial());

    // Step 18 is the second pause. It comes after the end of the first, so entries 0 and 6 are now
    // shown and only the three kept for the last step remain hidden.
    legacy->SetUpTutorial(18);
    for (int entry = 0; entry < 8; ++entry) {
        EXPECT_EQ(controls[entry]->ActiveSelf(), entry != 4 && entry != 5 && entry != 7) << "entry " << entry;
    }
    legacy->SpawnerSpawned(Cell(26));
    EXPECT_EQ(legacy->tutorialIndex, 18) << "a tool is no collectable";
    // This pause ends when a generator gives something collectable. Gems1 is defined with
    // Collectable set, and step 19 then opens just the cell it landed in.
    Place(27, "Gems1");
    legacy->SpawnerSpawned(Cell(27));
    EXPECT_EQ(legacy->tutorialIndex, 19);
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{27}));
}

TEST_F(LegacyTutorialTest, AtStepTwentyEveryHookFinishesTheTutorialAndLaterHooksDoNothing) {
    // The hooks share one signature so that a single loop can run them; those that need no cell
    // ignore the second argument.
    const std::vector<std::pair<const char*, std::function<void(Tutorial&, Item&)>>> hooks{
        {"merge", [](Tutorial& t, Item& c) { t.MatchMade(c, c); }},
        {"spawn", [](Tutorial& t, Item& c) { t.SpawnerSpawned(c); }},
        {"town opened", [](Tutorial& t, Item&) { t.MetaScreenOpened(true); }},
        {"town closed", [](Tutorial& t, Item&) { t.MetaScreenOpened(false); }},
        {"task", [](Tutorial& t, Item&) { t.TaskCompleted(); }},
        {"gift", [](Tutorial& t, Item& c) { t.GiftCollected(c); }},
        {"selection", [](Tutorial& t, Item&) { t.ItemSelected(); }},
        {"info action", [](Tutorial& t, Item&) { t.InfoAction(); }},
        {"collection", [](Tutorial& t, Item&) { t.CollectibleCollected(); }},
        {"completable task", [](Tutorial& t, Item&) { t.ItemsForTaskGot(); }},
    };
    Place(36, "ToolBox4");
    for (const auto& [name, hook] : hooks) {
        // The completion mark outlives a pass of the loop. Without deleting it, the first hook's 1
        // would make the check succeed for the hooks after it.
        Platform::Engine::PlayerPrefs::DeleteKey(Tutorial::CompletedPrefKey);
        analytics->completed.clear();
        legacy->SetUpTutorial(20);
        EXPECT_TRUE(legacy->CanShopAndBPBeShowed()) << name;
        // Switched on by hand, so that finding it off afterwards shows that finishing the tutorial
        // cleared it.
        Utilities::OverlayBlit::SetOverlayActive(true);

        hook(*legacy, Cell(26));

        // 21 is one past the last step, the index that a finished tutorial keeps.
        EXPECT_EQ(legacy->tutorialIndex, 21) << name;
        EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt(Tutorial::CompletedPrefKey, 0), 1) << name;
        EXPECT_TRUE(SavedCompleted()) << name;
        EXPECT_EQ(analytics->completed, (std::vector<std::string>{"Tutorial"})) << name;
        EXPECT_FALSE(OverlayOn()) << name;
        EXPECT_FALSE(legacy->InTutorialAtAll()) << name;
        EXPECT_EQ(Touchable().size(), 63U) << name;
        for (auto* control : controls) {
            EXPECT_TRUE(control->ActiveSelf()) << name;
        }
    }
    // Taken after the tutorial has finished, so that the two hooks below can be shown to report no
    // further step.
    const auto steps = analytics->steps.size();
    legacy->MatchMade(Cell(26), Cell(26));
    legacy->ItemsForTaskGot();
    EXPECT_EQ(legacy->tutorialIndex, 21);
    EXPECT_EQ(analytics->steps.size(), steps);
    EXPECT_TRUE(legacy->CanDeselect());
}

TEST_F(LegacyTutorialTest,
       TheShopAndBackpackShowFromTheLastStepAndDeselectionIsRefusedAtFifteenAndSeventeen) {
    struct Case {
        int32_t step;
        bool shop;
        bool deselect;
    };
    // Gives steps 16 and 17 a gift to work with, and is the item selected at the end.
    Place(40, "PurpleMysteryBox1");
    for (const auto& c : {Case{14, false, true}, Case{15, false, false}, Case{16, false, true},
                          Case{17, false, false}, Case{19, false, true}, Case{20, true, true}}) {
        legacy->SetUpTutorial(c.step);
        EXPECT_EQ(legacy->CanShopAndBPBeShowed(), c.shop) << "step " << c.step;
        EXPECT_EQ(legacy->CanDeselect(), c.deselect) << "step " << c.step;
    }
    // Selected before step 17 is set up, because from then on the selection is held: Deselect
    // returns with cell 40 still selected.
    Manager().SelectItem(&Cell(40));
    legacy->SetUpTutorial(17);
    Manager().Deselect();
    EXPECT_EQ(Manager().selected, &Cell(40));
}

TEST_F(LegacyTutorialTest, AForcedSpawnIsTheListsFrontForAnyGeneratorButAChestWhileTheTutorialRunsOrSleeps) {
    EXPECT_FALSE(legacy->GetForceSpawn(Cell(35)).HasValue()) << "not running";
    legacy->SetUpTutorial(1);
    Place(40, "Chest1");
    // A refusal must not use up an entry. Two were listed, and after this call and the successful
    // one below exactly one is left.
    EXPECT_FALSE(legacy->GetForceSpawn(Cell(40)).HasValue());
    const auto first = legacy->GetForceSpawn(Cell(35)).GetOrElse(nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetId(), "Tool1");
    EXPECT_EQ(legacy->ForceSpawns.size(), 1U);

    legacy->SetUpTutorial(13);
    // The set-up of another step does not refill the list. This call takes the last entry, so the
    // next one comes back empty even though the tutorial still sleeps.
    EXPECT_TRUE(legacy->GetForceSpawn(Cell(35)).HasValue()) << "sleeping counts";
    EXPECT_FALSE(legacy->GetForceSpawn(Cell(35)).HasValue()) << "the list is used up";
}

TEST_F(LegacyTutorialTest, AGeneratorsOwnForcedSpawnComesBeforeTheTutorialsList) {
    legacy->SetUpTutorial(3);
    Empty(34);
    struct Forced final : IForcedSpawn {
        // Tool3 is neither what the tutorial's list holds (Tool1) nor what the box gives by itself
        // (Tool2), so the item that appears tells where it came from.
        std::string id = "Tool3";
        [[nodiscard]] const std::string& ItemID() const override { return id; }
    } forced;
    Cell(35).AddForcedSpawn(forced);
    ASSERT_TRUE(Cell(35).SpawnItem());
    // Taken off again while the local object is still alive; it ends with this test, before the
    // board is torn down.
    Cell(35).RemoveForcedSpawn(forced);
    EXPECT_EQ(IdAt(34), "Tool3");
    // Both entries are still there: a generator with a forced spawn of its own does not use up the
    // tutorial's list.
    EXPECT_EQ(legacy->ForceSpawns.size(), 2U);
}

TEST_F(LegacyTutorialTest, WhileTheTutorialRunsAMergeDropsNothingOnTheCellsItPointsAt) {
    // A chance of 1 together with a random source that gives 0.0 makes the drop certain once drops
    // are allowed, so a count of zero can only mean that the tutorial held it back.
    Board::DropTableElement drop;
    drop.DropChance = 1.0F;
    drop.MinPlayerLevel = 1;
    drop.MinItemLevel = 1;
    drop.Item = "Gems1";
    services.gameBoardSettings =
        std::make_shared<Board::GameBoardSettings>(Board::MergeDropTableConfig{{drop}}, [] { return 0.0; });
    // The settings were replaced after SetUp had bound the board, so it has to be bound again to
    // use this drop table.
    Rebind();
    legacy->SetUpTutorial(0);
    ASSERT_TRUE(Manager().MergeItems(Cell(25), Cell(34)));
    EXPECT_EQ(CountOf("Gems1"), 0);

    // At step 20 any hook ends the tutorial; InfoAction is used because it touches no cell. The
    // count is still zero afterwards, so the single Gems1 found below comes from the second merge.
    legacy->SetUpTutorial(20);
    legacy->InfoAction();
    ASSERT_EQ(CountOf("Gems1"), 0);
    ASSERT_TRUE(Manager().MergeItems(Cell(26), Cell(33)));
    EXPECT_EQ(CountOf("Gems1"), 1) << "after the tutorial merges drop again";
}

TEST_F(LegacyTutorialTest, TheGiftAtStepFifteenAfterALevelUpFromOneHoldsTheLevelTwoRewardsOnce) {
    struct Case {
        int32_t level;
        bool reached;
        std::vector<std::string> gifts;
    };
    // A new gift joins the queue's front; the back comes out first.
    for (const auto& c : {Case{1, true, {"PurpleMysteryBox1"}},
                          Case{2, true, {"PurpleMysteryBox1", "Chest1"}}, Case{1, false, {}}}) {
        // Each case starts with an empty box. From level 1 the level-up itself pays
        // PurpleMysteryBox1, and the step must not add a second. From level 2 the level-up pays
        // Chest1 and the step then puts PurpleMysteryBox1 in front of it. Without a level-up at
        // level 1 nothing is given.
        saveController->Document().SetGiftBoxSave(std::make_shared<GameSave::GiftBoxSave>());
        level->level = c.level;
        level->reached = c.reached;
        legacy->SetUpTutorial(15);
        EXPECT_EQ(Gifts(), c.gifts) << "level " << c.level;
        EXPECT_TRUE(controls[1]->ActiveSelf());
        EXPECT_TRUE(controls[2]->ActiveSelf());
        EXPECT_TRUE(OverlayOn());
    }
    // Cell 26 holds a Tool1, not a gift box. That step 16 opens it all the same shows that the
    // step follows the remembered cell and does not search by item id.
    legacy->GiftCollected(Cell(26));
    EXPECT_EQ(legacy->CollectedGift(), &Cell(26));
    EXPECT_EQ(legacy->tutorialIndex, 16);
    EXPECT_FALSE(OverlayOn());
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{26}));
}

TEST_F(LegacyTutorialTest, AStepWhoseItemIsMissingPointsNowhereFreesTheBoardAndLogsOnce) {
    // The board holds tool boxes of levels 1 to 3 only, so step 12 finds no ToolBox4. It opens all
    // 63 cells instead of locking the player out, and repeating the set-up must not repeat the
    // warning.
    legacy->SetUpTutorial(12);
    legacy->SetUpTutorial(12);
    EXPECT_TRUE(Pointers().empty());
    EXPECT_EQ(Touchable().size(), 63U);
    EXPECT_EQ(Logs().Count(LogType::Warning, "Tutorial step 12: no cell holds 'ToolBox4'"), 1);

    // Without a remembered spawn step 8 starts at the first Tool1.
    legacy->SetUpTutorial(8);
    const auto pointers = Pointers();
    ASSERT_EQ(pointers.size(), 1U);
    EXPECT_EQ(pointers[0]->startPoint, VisualEffects::EffectSpawner::WorldToCanvas(Cell(26).WorldPosition()));
    EXPECT_EQ(Touchable(), (std::vector<int32_t>{26, 33}));
}

TEST_F(LegacyTutorialTest,
       AGiftWithoutAnActionLeavesTheBoardOpenAtStepSeventeenSoAnotherItemsActionCompletesIt) {
    auto& presenter = GameObject::Create("InfoAction")->AddComponent<Items::ItemInfoActionPresenter>();
    // With no action on the bar there is nothing to point at. Step 17 then shows neither hand nor
    // overlay and leaves the board open, so the player can select something that does have an
    // action.
    presenter.SetAction(Board::SelectedItemActionType::None, nullptr);
    Place(40, "PurpleMysteryBox1");
    legacy->SetUpTutorial(17);
    RunSeconds(0.6);
    EXPECT_EQ(Touchable().size(), 63U);
    EXPECT_FALSE(OverlayOn());
    EXPECT_TRUE(Pointers().empty());
    EXPECT_EQ(Logs().Count(LogType::Warning, "Tutorial step 17"), 1);

    Manager().SelectItem(&Cell(40));
    Manager().InfoAction();
    EXPECT_EQ(legacy->tutorialIndex, 18);

    // The selection's hook sets the step up before the bar shows the selected item's action.
    presenter.GetTransform().SetPosition(Platform::Engine::Vector3(700, 1560, 0));
    presenter.SetAction(Board::SelectedItemActionType::None, nullptr);
    // The order is the point here: the step is set up while the bar still shows no action, and the
    // action arrives right after. Once the pointer's wait is over, the step must have noticed it,
    // locked the cells and shown hand and overlay.
    legacy->SetUpTutorial(17);
    presenter.SetAction(Board::SelectedItemActionType::OpenChest, nullptr);
    RunSeconds(0.6);
    EXPECT_TRUE(Touchable().empty());
    EXPECT_TRUE(OverlayOn());
    ASSERT_EQ(Pointers().size(), 1U) << "the hand points at the bar's action";
    EXPECT_EQ(Pointers()[0]->startPoint, presenter.GetActionButtonPosition()) << "where the button is drawn";
    EXPECT_EQ(Logs().Count(LogType::Warning, "Tutorial step 17"), 1);
}

TEST_F(LegacyTutorialTest, AfterARestartStepSixteenPointsAtTheMysteryBoxElseAtAChest) {
    // No gift was collected in this run, as after a restart, so the step has to find its target by
    // looking over the board.
    Place(40, "Chest1");
    legacy->SetUpTutorial(16);
    EXPECT_EQ(Touchable(), std::vector<int32_t>{40}) << "no mystery box: the chest opens the same way";
    EXPECT_EQ(Pointers().size(), 1U);

    // The box sits at a higher index than the chest at 40, so choosing 50 shows that the kind of
    // item decides and not the order of the cells.
    Place(50, "PurpleMysteryBox1");
    legacy->SetUpTutorial(16);
    EXPECT_EQ(Touchable(), std::vector<int32_t>{50});
    EXPECT_EQ(Logs().Count(LogType::Warning, "Tutorial step 16"), 0);
}

TEST_F(LegacyTutorialTest, StepNineteenNamesWhatThereIsToCollectAndFindsItAfterARestart) {
    Define("Money1", "Money", 1, [](ItemData& d) {
        d.Collectable = true;
        d.SetItemCount(1);
    });
    // Added beside the source from SetUp, so the general line for step 19 and the one for Money
    // both exist, while Gems has none.
    auto lines = std::make_shared<Platform::Localization::LanguageSource>();
    ASSERT_TRUE(lines->ImportCsv("Key,Type,Desc,English [en]\nTutorial/Dialogue19/Money,Text,,Coins!\n"));
    Platform::Localization::LocalizationManager::AddSource(lines);
    // Reads the term's key, not the translated text, so the check shows which line was chosen.
    const auto shownTerm = [this] { return dialogue->descriptionText->Term(); };

    Place(41, "Money1");
    legacy->SetUpTutorial(19);
    EXPECT_EQ(Touchable(), std::vector<int32_t>{41}) << "no gems: the coins woke the tutorial";
    EXPECT_EQ(shownTerm(), "Tutorial/Dialogue19/Money");
    EXPECT_EQ(Pointers().size(), 1U);

    Place(40, "Gems1");
    legacy->SetUpTutorial(18);
    // Coins still lie at 41, yet only 40 is opened: the item that woke the tutorial goes before
    // others that could be collected. Its own key would end in /Gems, which has no line, so the
    // term falls back to Tutorial/Dialogue19.
    legacy->SpawnerSpawned(Cell(40));
    ASSERT_EQ(legacy->tutorialIndex, 19);
    EXPECT_EQ(Touchable(), std::vector<int32_t>{40});
    EXPECT_EQ(shownTerm(), "Tutorial/Dialogue19") << "gems without a line of their own: the general one";
}

TEST_F(LegacyTutorialTest, TheInfoBarsActionCompletesStepSeventeen) {
    Place(40, "PurpleMysteryBox1");
    Manager().SelectItem(&Cell(40));
    legacy->SetUpTutorial(17);
    // No presenter is added in this test, and step 17 locks the whole first board. The action
    // comes from the info bar through the manager, so the locked cells do not stand in its way.
    EXPECT_TRUE(Touchable().empty());
    Manager().InfoAction();
    EXPECT_EQ(legacy->tutorialIndex, 18);
}

TEST_F(LegacyTutorialTest, TheDialogueStandsAboveTheBoardWhileTheItemBarIsHiddenAndBelowItWhenTheBarShows) {
    // A value chosen to differ from the template's Bottom, so the two positions can be told apart.
    dialogue->raisedBottom = 1500;
    auto bottom = [this] {
        return dialogue->GetGameObject().GetComponent<Platform::Ui::RectTransform>()->AnchoredPosition().y;
    };
    legacy->SetUpTutorial(0);
    // Gives the dialogue time to appear before its position is read.
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(bottom(), 1500) << "the board's last row and the navigation bar stay uncovered";
    Place(40, "PurpleMysteryBox1");
    Manager().SelectItem(&Cell(40));
    legacy->SetUpTutorial(17);
    RunSeconds(0.6);
    EXPECT_FLOAT_EQ(bottom(), Conversation::DialogueTemplate::Bottom)
        << "the item bar's action is pointed at";
}

class LegacyTutorialSceneDataTest : public Platform::Testing::EngineFixture {};

TEST_F(LegacyTutorialSceneDataTest, BadDataGivesNothingAndAMissingControlKeepsTheOthersPositions) {
    // Four ways to be wrong: text that is no JSON, a root that is no object, a member of the wrong
    // type, and a list element of the wrong type. Each must give empty data and one logged
    // exception, hence the count of 4.
    for (const char* bad : {"not json", "[]", R"({"tutorialTexts": "one"})", R"({"ForceSpawns": [1]})"}) {
        const auto data = LegacyTutorialSceneData::Parse(bad);
        EXPECT_TRUE(data.tutorialTexts.empty() && data.ForceSpawns.empty()) << bad;
    }
    EXPECT_EQ(Logs().Count(LogType::Exception, "The legacy tutorial's data cannot be read"), 4);

    auto* canvas = GameObject::Create("Canvas");
    // Nested one level down, so that "Bar/Tasks" has to be followed as a path from the canvas and
    // not matched as a plain name.
    GameObject::Create("Tasks", &GameObject::Create("Bar", &canvas->GetTransform())->GetTransform());
    auto* gift = GameObject::Create("Gift", &canvas->GetTransform());
    const auto data = LegacyTutorialSceneData::Parse(
        R"({"tutorialTexts": ["a", "b"], "ForceSpawns": ["Tool1"], "disableTransforms": ["Bar/Tasks", "Gone", "Gift"]})");
    auto& tutorial = GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    data.ApplyTo(tutorial, canvas->GetTransform());

    EXPECT_EQ(tutorial.tutorialTexts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(tutorial.ForceSpawns, (std::vector<std::string>{"Tool1"}));
    // The tutorial addresses its controls by position, so the path that leads nowhere keeps an
    // empty slot: "Gone" leaves null at 1 and Gift stays at 2. Dropping the slot would shift the
    // later controls.
    ASSERT_EQ(tutorial.disableTransforms.size(), 3U);
    EXPECT_EQ(tutorial.disableTransforms[0].Get()->Name(), "Tasks");
    EXPECT_EQ(tutorial.disableTransforms[1].Get(), nullptr);
    EXPECT_EQ(tutorial.disableTransforms[2].Get(), gift);
    EXPECT_EQ(Logs().Count(LogType::Warning, "'Gone'"), 1);
}

TEST_F(LegacyTutorialSceneDataTest, TheShippedDataHasADescriptionPerStepAndTheEightControls) {
    // Needs QUILL_SOURCE_DIR to name the root of the source tree; the data is read from the
    // content folder below it.
    std::ifstream file(std::filesystem::path(std::getenv("QUILL_SOURCE_DIR")) / "content" /
                       LegacyTutorialSceneData::ContentPath);
    std::stringstream text;
    text << file.rdbuf();
    const auto data = LegacyTutorialSceneData::Parse(text.str());
    // Steps run from 0 to 20, which makes 21 descriptions. The number of forced spawns is only a
    // lower bound, as extra entries do no harm to this check.
    EXPECT_EQ(data.tutorialTexts.size(), 21U);
    EXPECT_EQ(data.disableTransforms.size(), 8U);
    EXPECT_GE(data.ForceSpawns.size(), 2U) << "steps 3 and 7 each need their Tool1";
}

// The shipped tutorial over the real task controller and the scene's task manager.
class TildaRenovatesImplementationTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        world.Build().LoadFromPrefs();
        // The implementation is not handed this object, but the tests read its effect here, so the
        // component has to exist before PlayTutorial is called.
        scene = &GameObject::Create("Tutorial")->AddComponent<Tutorial>();
    }

    [[nodiscard]] TildaRenovates::TildaRenovatesTutorialImplementation Make() const {
        return {world.saves, world.controller, world.settings};
    }
    // Reads the saved JSON instead of asking the controller, so true means that the acceptance
    // reached the save. A chain or list that is not there counts as not accepted.
    [[nodiscard]] bool ChainAccepted(const std::string& chain) const {
        const auto json = Platform::Json::JsonValue::parse(world.saves->SubSaveJson("taskSave"));
        for (const auto& entry : json.value("TaskChains", Platform::Json::JsonValue::array())) {
            if (entry.value("TaskChainID", "") == chain) {
                return entry.value("IsAccepted", false);
            }
        }
        return false;
    }

    // A task's id is its type followed by its level, so these entries become TildaRenovates1 and
    // TildaRenovates2.
    Tasks::Testing::TaskWorld world{R"([{"Type": "TildaRenovates", "Level": 1, "WantedItems": ["Tool2"]},
                                        {"Type": "TildaRenovates", "Level": 2, "WantedItems": ["Tool3"]}])"};
    Tutorial* scene = nullptr;
};

TEST_F(TildaRenovatesImplementationTest, PlayingStartsTheFirstTaskAcceptsItsChainAndRunsTheSavedStep) {
    auto progress = std::make_shared<GameSave::TutorialSave>();
    // No task is completed yet, but step 4 comes before the first claim, so the saved step is
    // taken as it is.
    progress->SetTutorialStep(4);
    world.saves->save->SetTutorialSave(progress);

    Make().PlayTutorial();

    EXPECT_EQ(world.controller->GetActiveTasks(), (std::vector<std::string>{"TildaRenovates1"}));
    EXPECT_TRUE(ChainAccepted("TildaRenovates"));
    EXPECT_TRUE(scene->InTutorial());
    EXPECT_EQ(scene->tutorialIndex, 4);
}

TEST_F(TildaRenovatesImplementationTest, WithATaskUnderWayNoneIsStartedAndWithoutASubSaveStepZeroRuns) {
    // The second task is already active, so PlayTutorial must leave it the only one and not start
    // TildaRenovates1 beside it.
    world.manager->StartTask("TildaRenovates2");

    Make().PlayTutorial();

    EXPECT_EQ(world.controller->GetActiveTasks(), (std::vector<std::string>{"TildaRenovates2"}));
    EXPECT_EQ(scene->tutorialIndex, 0);
    EXPECT_TRUE(scene->InTutorial());
}

// A saved step counts only as far as the completed tasks bear it out. The claims happen at steps
// 6, 11 and 14. With no task done, a saved 7 goes back to 5, which opens the town; with one done,
// 12 goes back to 10; with two done, 15 goes back to 14. With the claims in place the step is
// kept.
TEST_F(TildaRenovatesImplementationTest, ASaveAheadOfAnUncompletedClaimResumesAtTheStepThatLeadsToIt) {
    struct Case {
        const char* completed;  // the task sub-save's completions
        int32_t saved;
        int32_t resumed;
    };
    // Builds one completion entry; joined by commas, the entries fill the Tasks list of the
    // sub-save.
    const auto record = [](const char* id) {
        return std::string(R"({"TaskID":")") + id + R"(","CompletionTimes":1})";
    };
    const std::string first = record("TildaRenovates1");
    const std::string second = first + "," + record("TildaRenovates2");
    const std::string third = second + "," + record("TildaRenovates3");
    for (const auto& c :
         {Case{"", 4, 4}, Case{"", 7, 5}, Case{"", 16, 5}, Case{"first", 7, 7}, Case{"first", 12, 10},
          Case{"second", 12, 12}, Case{"second", 15, 14}, Case{"third", 15, 15}, Case{"third", 20, 20}}) {
        // The cases carry a short label and not the JSON itself, so that a failure message stays
        // readable. An empty label gives an empty Tasks list.
        const std::string done = std::string(c.completed) == "first"    ? first
                                 : std::string(c.completed) == "second" ? second
                                 : std::string(c.completed) == "third"  ? third
                                                                        : std::string();
        // Built anew for each case, because the completions are given to the world when it is
        // constructed.
        const Tasks::Testing::TaskWorld saved(
            R"([{"Type": "TildaRenovates", "Level": 1, "WantedItems": ["Tool2"]},
                {"Type": "TildaRenovates", "Level": 2, "WantedItems": ["Tool3"]},
                {"Type": "TildaRenovates", "Level": 3, "WantedItems": ["Tool3"]}])",
            R"({"Tasks":[)" + done + "]}");
        const TildaRenovates::TildaRenovatesTutorialImplementation implementation(
            saved.saves, saved.controller, saved.settings);
        EXPECT_EQ(implementation.ResumeStep(c.saved), c.resumed) << c.saved << " after " << c.completed;
    }
}

// Notes, each time the task code reports a completion, whether the save holds that completion already.
class CompletionWitness final : public Tutorial {
public:
    // Asks at the very moment of the report, since asking later could not show the order. The base
    // method is not called, so the tutorial's own state does not move, and without a question set
    // the answer is false.
    void TaskCompleted() override { seen.push_back(saved && saved()); }
    std::function<bool()> saved;
    std::vector<bool> seen;
};

TEST_F(TildaRenovatesImplementationTest, TheTutorialHearsOfACompletionOnlyOnceTheSaveHoldsIt) {
    auto& witness = GameObject::Create("Witness")->AddComponent<CompletionWitness>();
    // SetUp has already created a Tutorial. The newer component must have taken over the shared
    // instance, or the report could go to the other one.
    ASSERT_EQ(Tutorial::instance, &witness);
    // Has to be set before SetUpManager, so that the manager is set up with the witness as its
    // tutorial.
    world.tutorial = Platform::Di::NonOwning<ITutorial>(&witness);
    world.SetUpManager();
    witness.saved = [this] { return world.controller->IsTaskCompleted("TildaRenovates1"); };
    world.manager->StartTask("TildaRenovates1");

    static_cast<void>(world.manager->CompleteTask("TildaRenovates1", false));

    ASSERT_TRUE(world.controller->IsTaskCompleted("TildaRenovates1"));
    // Compares the whole list: exactly one report came, and the save held the completion by then.
    EXPECT_EQ(witness.seen, std::vector<bool>{true});
}

TEST_F(TildaRenovatesImplementationTest, ACatalogueWithoutTheFirstTaskIsLoggedAndNamesNone) {
    const TildaRenovates::TildaRenovatesTutorialImplementation implementation(
        world.saves, world.controller,
        std::make_shared<Tasks::TaskSettingsAggregate>(Tasks::Testing::Catalogue("[]")));
    // An id that the catalogue lacks gives an empty option and one logged exception, so the caller
    // can go on without a first task.
    EXPECT_FALSE(implementation.GetInitialTask().HasValue());
    EXPECT_EQ(Logs().Count(LogType::Exception, "Failed to get task config with given id: 'TildaRenovates1'"),
              1);
    // The same call over the fixture's catalogue finds the task, which shows that the empty result
    // above came from the catalogue alone.
    EXPECT_EQ(Make().GetInitialTask().GetOrElse(nullptr)->ID(), "TildaRenovates1");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::PromptTutorial
