/*
 * Runs the gameplay cheats against saves held in memory and checks what they leave behind. The
 * task and advertisement commands receive a PlayerSave through Execute and edit its sub-saves in
 * place. The resource sliders read through a balance provider and write through a save controller;
 * both are built on the same PlayerSave, so a write can be checked on the general save directly.
 * Slider limits live in PlayerPrefs under keys made from the control's name, and those tests run
 * on the engine fixture. The restart button is checked with a counting stub.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/Cheats/ForceActiveTasks.h"
#include "Quillmoor/Cheats/GameContextRestartCheat.h"
#include "Quillmoor/Cheats/ResetAdEnergyRefillTimerCheatCommand.h"
#include "Quillmoor/Cheats/ResourceSliderCheats.h"
#include "Quillmoor/GameSave/AdSave.h"
#include "Quillmoor/GameSave/GeneralSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "Quillmoor/GameSave/TaskSaveChain.h"
#include "Quillmoor/GameSave/TaskSaveTask.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Support/EngineFixture.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Cheats {
namespace {

using GameSave::PlayerSave;

// Builds an old-looking record, inactive and completed once by default, so that it can be told
// apart from a record the command adds, which is active with zero completions.
std::shared_ptr<GameSave::TaskSaveTask> Task(std::string id, int completions = 1) {
    auto task = std::make_shared<GameSave::TaskSaveTask>();
    task->SetTaskID(std::move(id));
    task->SetIsActive(false);
    task->SetCompletionTimes(completions);
    return task;
}

std::shared_ptr<GameSave::TaskSaveChain> Chain(std::string id) {
    auto chain = std::make_shared<GameSave::TaskSaveChain>();
    chain->SetTaskChainID(std::move(id));
    return chain;
}

// Keeps order and duplicates, so comparing the result checks both.
std::vector<std::string> Ids(GameSave::TaskSave& save) {
    std::vector<std::string> ids;
    for (const auto& task : save.Tasks()) {
        ids.push_back(task->TaskID());
    }
    return ids;
}

// Tasks are kept by the start of their id and chains by their id. BramBakes3 goes, and so does
// tildarenovates9, because the match is case-sensitive. The requested ids are then appended in
// list order behind the two kept records.
TEST(ForceActiveTasksTest, KeepsOnlyBothTutorialChainsAndAddsEachIdActiveInOrder) {
    PlayerSave save;
    auto tasks = std::make_shared<GameSave::TaskSave>();
    tasks->SetTasks(
        {Task("TildaRenovates1"), Task("BramBakes3"), Task("NewTildaRenovates2"), Task("tildarenovates9")});
    tasks->TaskChains() = {Chain("TildaRenovates"), Chain("BramBakes"), Chain("NewTildaRenovates")};
    save.SetTaskSave(tasks);

    ForceActiveTasks({"BramBakes1", "TildaRenovates1"}).Execute(save);

    // TildaRenovates1 appears twice: the command appends a requested id even when a kept record
    // already has it.
    EXPECT_EQ(Ids(*tasks), (std::vector<std::string>{"TildaRenovates1", "NewTildaRenovates2", "BramBakes1",
                                                     "TildaRenovates1"}));
    // Stops the test here on a wrong size, since the next lines index into the list.
    ASSERT_EQ(tasks->TaskChains().size(), 2u);
    EXPECT_EQ(tasks->TaskChains()[0]->TaskChainID(), "TildaRenovates");
    EXPECT_EQ(tasks->TaskChains()[1]->TaskChainID(), "NewTildaRenovates");
    // Index 3 is the added TildaRenovates1, after two kept records and the added BramBakes1; index
    // 0 is the older record with the same id.
    const auto& added = tasks->Tasks()[3];
    EXPECT_TRUE(added->IsActive());
    EXPECT_EQ(added->CompletionTimes(), 0);
    // The kept record of the same id is untouched beside the new one.
    EXPECT_EQ(tasks->Tasks()[0]->CompletionTimes(), 1);
}

TEST(ForceActiveTasksTest, WithAnEmptyListOnlyTheTutorialRecordsStay) {
    PlayerSave save;
    auto tasks = std::make_shared<GameSave::TaskSave>();
    tasks->SetTasks({Task("BramBakes3"), Task("NewTildaRenovates1")});
    save.SetTaskSave(tasks);
    // An empty list still runs the removal step; it just adds nothing afterwards.
    ForceActiveTasks({}).Execute(save);
    EXPECT_EQ(Ids(*tasks), std::vector<std::string>{"NewTildaRenovates1"});
}

// Both commands must do nothing when the sub-save they edit is absent, and must not create it as a
// side effect.
TEST(CheatSaveCommandsTest, WithoutTheirSubSaveTheCommandsChangeNothing) {
    PlayerSave save;
    ForceActiveTasks({"BramBakes1"}).Execute(save);
    ResetAdEnergyRefillTimerCheatCommand().Execute(save);
    EXPECT_FALSE(save.TaskSave().HasValue());
    EXPECT_FALSE(save.AdSave().HasValue());
}

TEST(CheatSaveCommandsTest, TheResetClearsTheNextEnergyAdvertisementTime) {
    PlayerSave save;
    auto ads = std::make_shared<GameSave::AdSave>();
    // Starts from a set time, so the empty option at the end proves that the command cleared it.
    // The save shares this record, which lets the test read the result through its own pointer.
    ads->SetNextEnergyAdAvailableTime(Platform::DateTime(2030, 1, 1));
    save.SetAdSave(ads);
    ResetAdEnergyRefillTimerCheatCommand().Execute(save);
    EXPECT_FALSE(ads->NextEnergyAdAvailableTime().HasValue());
}

// Balances read from the save, as the game's resource provider reads them.
class SaveBalances final : public PlayerResources::IPlayerResourceProvider {
public:
    explicit SaveBalances(std::shared_ptr<PlayerSave> save) : save_(std::move(save)) {}
    // Maps HC to gems, SC to coins and EN to energy; an unknown code gives 0.
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view code) const override {
        return code == "HC" ? GetGems() : code == "SC" ? GetCoins() : code == "EN" ? GetEnergy() : 0;
    }
    [[nodiscard]] int32_t GetCoins() const override { return General().Coins(); }
    [[nodiscard]] int32_t GetGems() const override { return General().Gems(); }
    [[nodiscard]] int32_t GetEnergy() const override { return General().Energy(); }
    // Maximum energy and experience are fixed at 0, as the save is not consulted for them here.
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }

private:
    // Looks the record up on every call, so a balance reflects the latest write. The general save
    // must be set before a balance is read, because the empty case would dereference null; the
    // fixture's SetUp sees to that. The reference stays valid as long as the save holds the
    // record.
    [[nodiscard]] const GameSave::GeneralSave& General() const {
        return *save_->GeneralSave().GetOrElse(nullptr);
    }
    std::shared_ptr<PlayerSave> save_;
};

// Gives the sliders a save with three different balances, so a control that reads the wrong
// resource shows the wrong number.
class ResourceSliderCheatsTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        general->SetGems(30);
        general->SetCoins(40);
        general->SetEnergy(50);
        save->SetGeneralSave(general);
    }

    std::shared_ptr<GameSave::GeneralSave> general = std::make_shared<GameSave::GeneralSave>();
    std::shared_ptr<PlayerSave> save = std::make_shared<PlayerSave>();
    // Takes the save declared just above, as does the balance provider below, so the save must
    // stay ahead of both.
    std::shared_ptr<Testing::MemorySaveController> saves =
        std::make_shared<Testing::MemorySaveController>(save);
    std::shared_ptr<SaveBalances> balances = std::make_shared<SaveBalances>(save);
};

TEST_F(ResourceSliderCheatsTest, EachRangeShowsItsBalanceAndStartsWithItsLimits) {
    // Constructing the controls is enough to write their initial maximum to PlayerPrefs, which the
    // loop checks without calling any setter.
    const ResourceSliderCheats::Energy energy(balances, saves);
    const ResourceSliderCheats::Gems gems(balances, saves);
    const ResourceSliderCheats::Gold gold(balances, saves);
    struct Expected {
        // Refers to a control owned by the test body, which outlives the loop.
        const DebugSystem::IRangeDebugControl& control;
        const char* name;
        float value;
        float maximum;
    };
    // Energy starts with a maximum of 100, gems and gold with 500.
    for (const Expected& e : {Expected{energy, "Energy", 50, 100}, Expected{gems, "Gems", 30, 500},
                              Expected{gold, "Gold", 40, 500}}) {
        EXPECT_EQ(e.control.Name(), e.name);
        EXPECT_EQ(e.control.Value(), e.value) << e.name;
        EXPECT_EQ(e.control.MinValue(), 0) << e.name;
        EXPECT_EQ(e.control.MaxValue(), e.maximum) << e.name;
        // For gems the key is Cheat_Gems_MaxValue and the stored number is 500.
        EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt(std::string("Cheat_") + e.name + "_MaxValue"),
                  e.maximum);
    }
}

TEST_F(ResourceSliderCheatsTest, SettingTheGemsToAFractionStoresTheWholeNumberBelowIt) {
    ResourceSliderCheats::Gems gems(balances, saves);
    // The fraction is cut off and not rounded: 499.9 becomes 499, where rounding would give 500.
    // One change asks for one save.
    gems.SetValue(499.9F);
    EXPECT_EQ(general->Gems(), 499);
    EXPECT_EQ(saves->saveRequests, 1);
}

TEST_F(ResourceSliderCheatsTest, AStoredMaximumIsKeptAndTheInitialOneIsNotWrittenAgain) {
    // Stored before the control is built, so the constructor finds an existing limit and must
    // leave it at 250 instead of putting its initial 100 there.
    Platform::Engine::PlayerPrefs::SetInt("Cheat_Energy_MaxValue", 250);
    const ResourceSliderCheats::Energy energy(balances, saves);
    EXPECT_EQ(energy.MinValue(), 0);
    EXPECT_EQ(energy.MaxValue(), 250);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt("Cheat_Energy_MaxValue"), 250);
}

TEST_F(ResourceSliderCheatsTest, LimitsAreStoredAsWholeNumbersAndHugeOnesStayInRange) {
    ResourceSliderCheats::Gold gold(balances, saves);
    // Cut to 250 before storing, in the same way as the gem balance.
    gold.SetMaxValue(250.7F);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt("Cheat_Gold_MaxValue"), 250);
    // Far below what 32 bits can hold. Converting such a float straight to an integer is undefined
    // in C++, so the limit has to be clamped first and ends at the smallest int32 value.
    gold.SetMinValue(-1e30F);
    EXPECT_EQ(Platform::Engine::PlayerPrefs::GetInt("Cheat_Gold_MinValue"),
              std::numeric_limits<int32_t>::min());
}

TEST_F(ResourceSliderCheatsTest, BeforeTheFirstSyncTheChangeIsRefusedAndTheBalanceStays) {
    ResourceSliderCheats::Gems gems(balances, saves);
    // The controller now turns changes down. The slider must go through it and accept the refusal,
    // leaving the gems at 30 instead of writing to the general save directly.
    saves->refuse = true;
    gems.SetValue(200);
    EXPECT_EQ(general->Gems(), 30);
    EXPECT_EQ(saves->refused, 1);
}

// Counts the calls and returns a task that is already complete, so nothing is left pending when
// the button's action returns.
class CountingRestarter final : public AccountManagement::IGameContextRestarter {
public:
    Platform::Async::Task<> Restart() override {
        ++restarts;
        return Platform::Async::Task<>::CompletedTask();
    }
    // The interface hands out a reference, so the event has to live in a member.
    Platform::Event<>& OnGameContextDisposed() override { return disposed_; }
    int restarts = 0;

private:
    Platform::Event<> disposed_;
};

TEST(GameContextRestartCheatTest, TheButtonRestartsTheGameContext) {
    const auto restarter = std::make_shared<CountingRestarter>();
    GameContextRestartCheat cheat(restarter);
    EXPECT_EQ(cheat.Name(), "Restart Game Context");
    cheat.ExecuteAction();
    EXPECT_EQ(restarter->restarts, 1);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Cheats
