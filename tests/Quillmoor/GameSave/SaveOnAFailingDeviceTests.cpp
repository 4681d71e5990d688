/*
 * Plays on while writes to the preferences file fail, then heals the device and checks that the
 * last state reaches the file in a single write. The fixture places a fault-injecting file layer
 * in the preferences folder, and the test switches it between failing and healed. StorageHealth is
 * reached through static calls, so its state is reset on both sides of the test to keep a failure
 * from carrying over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GameSaveControllerFixture.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Engine/StorageHealth.h"
#include "Quillmoor/GameSave/BoardSave.h"
#include "Quillmoor/GameSave/Commands/Board/UnlockAreaCommand.h"
#include "Quillmoor/GameSave/Commands/General/AddCoinsCommand.h"
#include "Quillmoor/GameSave/Commands/General/SetEnergyCommand.h"
#include "Quillmoor/GameSave/Commands/Task/StartTaskCommand.h"
#include "Quillmoor/GameSave/TaskSave.h"
#include "SaveTestSupport.h"
#include "Support/FaultInjectingVfs.h"

namespace Tarnwick::Quillmoor::GameSave::Tests {
namespace {

using Platform::Engine::StorageFailure;
using Platform::Engine::StorageHealth;
namespace Commands = General::Commands;

// The save controller on preferences whose device can be filled up under it.
class SaveOnAFailingDeviceTest : public GameSaveControllerFixture {
protected:
    // The faulty layer is in place before the base fixture sets up, and TearDown goes in reverse,
    // so it outlives everything the base fixture tears down.
    void SetUp() override {
        StorageHealth::Reset();
        vfs_ = std::make_unique<Platform::Testing::FaultInjectingVfs>(folder_.Path());
        GameSaveControllerFixture::SetUp();
    }
    void TearDown() override {
        GameSaveControllerFixture::TearDown();
        vfs_.reset();
        StorageHealth::Reset();
    }

    // Only the difference between two readings is of use: the test takes one before healing and
    // expects it to grow by one.
    [[nodiscard]] uint32_t FileWrites() const {
        return Platform::Testing::FaultInjectingVfs::ChangeCounter(folder_.Path() / "prefs.db");
    }

    std::unique_ptr<Platform::Testing::FaultInjectingVfs> vfs_;
};

TEST_F(SaveOnAFailingDeviceTest, PlayWhileTheDeviceIsFullIsWrittenOnceItHasRoomAndComesBackAfterARestart) {
    StartRunningGame();
    // Set after the game has started, so the start itself runs on a working device. With 0 not
    // even the first later write succeeds.
    vfs_->FailWritesAfter(0);
    // A few minutes of play: balances, the board and the tasks all change, each followed by a save.
    for (int round = 0; round < 6; ++round) {
        Controller().ModifySave(Commands::AddCoinsCommand(5));
        Controller().ModifySave(Commands::SetEnergyCommand(80 - round));
        host_.RunFor(6000);
    }
    Controller().ModifySave(Commands::GiftBox::UnlockAreaCommand(2));
    Controller().ModifySave(Commands::Task::StartTaskCommand("Task_Cafe_1"));
    host_.RunFor(6000);
    ASSERT_GE(Writes().size(), 6u);
    EXPECT_EQ(StorageHealth::Failure(), StorageFailure::Full);
    // Copied before the device heals, as the state that must come back after the restart.
    const std::string last = Writes().back().json;
    const uint32_t before = FileWrites();

    vfs_->Heal();
    StorageHealth::RetryNow();  // as the pause, the focus loss, the quit or the next retry does
    EXPECT_FALSE(StorageHealth::IsFailing());
    // The many saves that failed must end in one write of the newest state, not in one write for
    // each of them.
    EXPECT_EQ(FileWrites(), before + 1) << "not written once";

    // The running store is closed first, so the value below comes from the file through a newly
    // opened store.
    Platform::Engine::PlayerPrefs::Close();
    const Platform::Engine::PlayerPrefsStore restarted(folder_.Path() / "prefs.db");
    const std::string stored =
        restarted.GetString(Serialization::PlayerSaveDeviceStorageController::PlayerSaveKey, "");
    // A plain comparison in EXPECT_TRUE keeps two whole documents out of the failure output.
    EXPECT_TRUE(stored == last) << "the device holds another state than the one the player last had";
    const auto save = ReadSave(stored);
    // Six rounds of 5 coins give 30, and the last round, with round at 5, sets the energy to 80 -
    // 5 = 75.
    EXPECT_EQ(save->GeneralSave().GetOrElse(nullptr)->Coins(), 30);
    EXPECT_EQ(save->GeneralSave().GetOrElse(nullptr)->Energy(), 75);
    EXPECT_EQ(save->BoardSave().GetOrElse(nullptr)->AreasOpened(), 2);
    const auto tasks = save->TaskSave().GetOrElse(nullptr)->Tasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks.at(0)->TaskID(), "Task_Cafe_1");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::GameSave::Tests
