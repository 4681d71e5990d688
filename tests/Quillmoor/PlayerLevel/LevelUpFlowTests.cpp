/*
 * Runs the level-up flow from saved experience to closed screens. A test sets level and
 * experience, starts a flush, polls frame by frame until the screen appears, then closes it by tap
 * or back key and waits for the flush to complete. Timing matters throughout: input during the
 * show animation is ignored, so tests let the show pass before they close a screen. The flush
 * results, signals, haptics and task checks are then compared with what the level table implies.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelScreenTestSupport.h"
#include "Platform/Di/BindingBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Gameplay/Tasks/TaskManager.h"
#include "Quillmoor/Items/SimpleItemPresenter.h"
#include "Quillmoor/PlayerLevel/PlayerLevelFlowController.h"

namespace Tarnwick::Quillmoor::PlayerLevel::Testing {
namespace {

// The 1 s show timeline at 16 ms a frame, with a little room.
constexpr int ShowFrames = 70;

// A component, so it has to be added to a game object; it only counts how often the flow asks for
// a check.
class CountingTaskManager final : public Gameplay::Tasks::TaskManager {
public:
    void CheckAllTasks() override { ++checks; }
    int checks = 0;
};

class LevelUpFlowTest : public LevelScreenFixture {
protected:
    // The flow takes the level and screen controllers, which are null until the base SetUp has
    // made them.
    void SetUp() override {
        LevelScreenFixture::SetUp();
        flow = std::make_shared<PlayerLevelFlowController>(levels, uiRoots, audio, items, table, haptics,
                                                           shipments);
    }

    [[nodiscard]] LevelUpUIRoot* Screen() const { return Shown<LevelUpUIRoot>(); }
    // The new level comes first and the old one second. It reads through Screen(), so a screen
    // must be up.
    [[nodiscard]] std::pair<std::string, std::string> Levels() const {
        return {Screen()->LevelText->GetText(), Screen()->OldLevelText->GetText()};
    }
    // Waits for the screen to be up and past its show, then taps it closed.
    void CloseByTap() {
        RunUntil([this] { return Screen() != nullptr; });
        // A tap during the show has no effect, so the wait has to cover all of it.
        RunFrames(ShowFrames);
        Tap({540, 960});
        RunFrames(2);
    }

    std::shared_ptr<PlayerLevelFlowController> flow;
};

TEST_F(LevelUpFlowTest, ExperienceForTwoLevelsShowsTwoScreensOneAfterTheOther) {
    // 30 experience pays 10 for level 2 and 20 for level 3, leaving 0. Level 4 costs 30, so the
    // flush ends after two screens.
    SetLevel(1, 30);
    const auto flush = flow->FlushLevelUpPopups(cts.Token());
    RunUntil([this] { return Screen() != nullptr; });

    EXPECT_EQ(Levels(), std::make_pair(std::string("2"), std::string("1")));
    EXPECT_EQ(signalled, std::vector<int32_t>{2}) << "the second level waits for the first screen";
    EXPECT_EQ(saves->General().Level(), 2);
    EXPECT_EQ(audio->sounds, std::vector<Gameplay::SoundDefinitions::SoundType>{
                                 Gameplay::SoundDefinitions::SoundType::LevelUp});

    CloseByTap();
    // The text is checked as well as the pointer, because the first screen may still be found just
    // after the tap.
    RunUntil([this] { return Screen() != nullptr && Screen()->LevelText->GetText() == "3"; });
    EXPECT_EQ(Levels(), std::make_pair(std::string("3"), std::string("2")));
    EXPECT_EQ(signalled, (std::vector<int32_t>{2, 3}));
    EXPECT_FALSE(flush.IsCompleted());

    CloseByTap();
    RunUntil([&flush] { return flush.IsCompleted(); });
    EXPECT_TRUE(flush.IsCompletedSuccessfully());
    EXPECT_EQ(saves->General().Experience(), 0);
}

TEST_F(LevelUpFlowTest, ExperienceBelowTheRequirementShowsNothing) {
    // One short of the 10 that level 2 costs. The flush has nothing to wait for and is complete
    // before any frame runs.
    SetLevel(1, 9);
    const auto flush = flow->FlushLevelUpPopups(cts.Token());
    EXPECT_TRUE(flush.IsCompletedSuccessfully());
    RunFrames(3);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_TRUE(signalled.empty());
}

TEST_F(LevelUpFlowTest, ASecondRequestJoinsTheRunningFlush) {
    SetLevel(1, 10);
    const auto first = flow->FlushLevelUpPopups(cts.Token());
    RunUntil([this] { return Screen() != nullptr; });
    // Made while the first flush waits on its screen. A single screen now, and a single signal at
    // the end, show that no second loop was started.
    const auto second = flow->FlushLevelUpPopups({});
    RunFrames(5);
    EXPECT_EQ(Platform::Engine::Object::FindObjectsOfType<LevelUpUIRoot>().size(), 1U);

    CloseByTap();
    RunUntil([&] { return first.IsCompleted() && second.IsCompleted(); });
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_EQ(signalled, std::vector<int32_t>{2});
}

TEST_F(LevelUpFlowTest, AFlushThatEndedBadlyIsNotJoinedByTheNextRequest) {
    SetLevel(1, 10);
    // A separate source, so that cancelling this flush leaves the fixture's token usable for the
    // next one.
    Platform::Async::CancellationTokenSource first;
    const auto cancelled = flow->FlushLevelUpPopups(first.Token());
    RunUntil([this] { return Screen() != nullptr; });
    first.Cancel();
    RunUntil([&] { return cancelled.IsCompleted() && Screen() == nullptr; });
    ASSERT_FALSE(cancelled.IsCompletedSuccessfully());

    // The cancelled flush had already raised the level to 2 and spent the 10 experience. Setting
    // 20 meets the cost of level 3, which is why the next screen reads 3.
    saves->General().SetExperience(20);
    const auto next = flow->FlushLevelUpPopups(cts.Token());
    RunUntil([this] { return Screen() != nullptr; });
    EXPECT_EQ(Screen()->LevelText->GetText(), "3") << "a new loop runs";
    CloseByTap();
    RunUntil([&next] { return next.IsCompleted(); });
    EXPECT_TRUE(next.IsCompletedSuccessfully());
}

TEST_F(LevelUpFlowTest, OnlyAReleaseAfterTheShowClosesTheScreen) {
    SetLevel(1, 10);
    const auto flush = flow->FlushLevelUpPopups(cts.Token());
    RunUntil([this] { return Screen() != nullptr; });
    RunFrames(10);
    Tap({540, 960});
    // With the 10 frames before the tap this makes 70, so the next tap falls after the show.
    RunFrames(ShowFrames - 10);
    EXPECT_NE(Screen(), nullptr) << "a tap during the show does nothing";
    EXPECT_TRUE(haptics->played.empty());

    Tap({540, 960});
    RunUntil([&flush] { return flush.IsCompleted(); });
    EXPECT_EQ(haptics->played, std::vector<Haptics::HapticType>{Haptics::HapticType::LightImpact});
}

TEST_F(LevelUpFlowTest, TheBackKeyClosesLikeATapAndTheFirstShipmentLevelChecksTheTasks) {
    auto& tasks = Platform::Engine::GameObject::Create("Tasks")->AddComponent<CountingTaskManager>();
    // Replaces the flow from SetUp with one that knows the task manager. The pointer is non-owning
    // because the component belongs to its game object.
    flow = std::make_shared<PlayerLevelFlowController>(
        levels, uiRoots, audio, items, table, haptics, shipments, Platform::Di::Lazy<Board::IItemManager>{},
        Platform::Di::Lazy<VisualProgression::ITaskPopup>{},
        Platform::Di::NonOwning<Gameplay::Tasks::ITaskManager>(&tasks));
    // Each round goes from level 1 to 2. With unlock levels 3 and 5 nothing matches and no check
    // is made; with 2 and 5 the first one matches and exactly one is made.
    for (const int32_t unlock : {3, 2}) {
        SCOPED_TRACE(unlock);
        SetLevel(1, 10);
        shipments->levels = {unlock, 5};
        haptics->played.clear();
        // The counter keeps its value between rounds, so the test compares the difference.
        const int checks = tasks.checks;
        const auto flush = flow->FlushLevelUpPopups(cts.Token());
        RunUntil([this] { return Screen() != nullptr; });
        RunFrames(ShowFrames);
        PressKey(Platform::Engine::KeyCode::Escape);
        RunUntil([&flush] { return flush.IsCompleted(); });
        EXPECT_EQ(haptics->played, std::vector<Haptics::HapticType>{Haptics::HapticType::LightImpact});
        EXPECT_EQ(tasks.checks - checks, unlock == 2 ? 1 : 0) << "only at the first track's level";
        RunFrames(3);
    }
}

TEST_F(LevelUpFlowTest, TheTrayShowsOneIconPerRewardOfTheNewLevel) {
    struct Case {
        int32_t experience;
        int32_t level;
        std::vector<std::string> shown;
    };
    // Each case holds exactly the cost of one level, so one screen appears: level 2 has one
    // reward, level 3 has two and level 4 has none.
    for (const Case& c : {Case{10, 1, {"Tool2"}}, Case{20, 2, {"Chest1", "Money2"}}, Case{30, 3, {}}}) {
        SCOPED_TRACE(c.level + 1);
        SetLevel(c.level, c.experience);
        const auto flush = flow->FlushLevelUpPopups(cts.Token());
        RunUntil([this] { return Screen() != nullptr; });
        std::vector<std::string> shown;
        auto& tray = Screen()->RewardsTray->GetTransform();
        for (int index = 0; index < tray.ChildCount(); ++index) {
            auto* icon = tray.GetChild(index)->GetGameObject().GetComponent<SimpleItemPresenter>();
            ASSERT_NE(icon, nullptr);
            // An icon without a sprite adds an empty string, so it still counts towards the size
            // compared below.
            shown.push_back(icon->Icon->GetSprite() ? icon->Icon->GetSprite()->Key() : "");
        }
        EXPECT_EQ(shown.size(), c.shown.size());
        CloseByTap();
        RunUntil([&flush] { return flush.IsCompleted(); });
        // Gives the closed screen time to go away, so that the next round waits for a new one.
        RunFrames(3);
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerLevel::Testing
