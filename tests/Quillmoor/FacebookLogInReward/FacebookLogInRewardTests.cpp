/*
 * Drives a FacebookLogInRewardController through its entry points: the step after a log-in, the
 * claim at start-up and the idle reminder. The fakes hold what it reacts to, namely the log-in
 * flag, the player level, the clock and an in-memory save, and record what it does.
 * LogInRewardTest builds the controller with a default configuration, and Make replaces it when a
 * test needs another. RunToScreen and IdleShowsReminder each run one step to its end and reduce it
 * to a word or a bool, which the tests compare along with the saved gifts, flag and reminder
 * count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Facebook/IFacebookController.h"
#include "Quillmoor/Facebook/IFacebookPostLoginHandler.h"
#include "Quillmoor/Facebook/UI/FacebookConnectSuccessUIRoot.h"
#include "Quillmoor/FacebookLogInReward/Config/FacebookLogInRewardConfig.h"
#include "Quillmoor/FacebookLogInReward/FacebookLogInRewardController.h"
#include "Quillmoor/GameSave/FacebookSave.h"
#include "Quillmoor/GameSave/GiftBoxSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/TutorialSave.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Items/ItemSettingsAggregate.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::FacebookLogInReward {
namespace {

using Platform::TimeSpan;

// The log-in as the reward sees it: whether the player is in, and each connect flow it was asked for.
class FakeFacebook final : public Facebook::IFacebookController {
public:
    [[nodiscard]] bool IsLoggedIn() const override { return loggedIn; }
    Platform::Async::Task<> ShowLogInFlow(Platform::Async::CancellationToken) override {
        // Counts the request and leaves `loggedIn` alone, as when the player closes the connect
        // screen; a test that wants a log-in sets the flag itself.
        ++flows;
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> LogOut(Platform::Async::CancellationToken) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<std::vector<std::string>> GetFriendIDs(
        Platform::Async::CancellationToken) override {
        return Platform::Async::Task<std::vector<std::string>>::FromResult({});
    }
    Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>> GetFriendPicture(
        std::string, Platform::Async::CancellationToken) override {
        return Platform::Async::Task<Tarnwick::Common::Option<Platform::Ui::SpritePtr>>::FromResult({});
    }
    void RegisterPostLoginHandler(std::shared_ptr<Facebook::IFacebookPostLoginHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterPostLoginHandler(
        const std::shared_ptr<Facebook::IFacebookPostLoginHandler>& handler) override {
        std::erase(handlers, handler);
    }

    bool loggedIn = false;
    int flows = 0;
    std::vector<std::shared_ptr<Facebook::IFacebookPostLoginHandler>> handlers;
};

class FakeFlow final : public ApplicationFlow::IApplicationFlowController {
public:
    void RegisterIdleHandler(std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler> handler) override {
        handlers.push_back(std::move(handler));
    }
    void UnRegisterIdleHandler(
        const std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>& handler) override {
        std::erase(handlers, handler);
    }
    std::vector<std::shared_ptr<ApplicationFlow::IApplicationFlowIdleHandler>> handlers;
};

class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
    // Equal to Config's default start level, so the level does not hold a reminder back unless a
    // test lowers it.
    int32_t level = 5;
};

bool Shown(const std::string& path) {
    const auto* object = Platform::Ui::UiPath::Find(path);
    return object != nullptr && object->ActiveInHierarchy();
}

std::shared_ptr<Gameplay::Data::ItemData> Item(const std::string& type, int32_t level) {
    auto item = std::make_shared<Gameplay::Data::ItemData>();
    // The identifier is type and level joined: Item("Chest", 1) gives "Chest1", the id that Config
    // names as the reward by default.
    item->Identifier = type + std::to_string(level);
    item->SetType(type);
    item->SetLevel(level);
    return item;
}

// With the defaults a reminder needs level 5, more than three days since the last one, and fewer
// than two shown so far.
FacebookLogInRewardController::ConfigOption Config(std::string rewardId = "Chest1", int startLevel = 5,
                                                   int cooldownDays = 3, int maxCount = 2) {
    auto config = std::make_shared<Config::FacebookLogInRewardConfig>();
    config->SetRewardItemIdentifier(std::move(rewardId));
    config->SetLogInReminderStartLevel(startLevel);
    config->SetLogInReminderCooldownDays(cooldownDays);
    config->SetLogInReminderMaxCount(maxCount);
    return FacebookLogInRewardController::ConfigOption(
        std::shared_ptr<const Config::IFacebookLogInRewardConfig>(config));
}

class LogInRewardTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Facebook::UI::FacebookConnectSuccessUIRoot::RegisterTemplate();
        time->SetUtcNow(Platform::DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
        Make(Config());
    }
    void TearDown() override {
        reward->Dispose();
        ScreenFixture::TearDown();
    }

    void Make(FacebookLogInRewardController::ConfigOption config) {
        // The fakes outlive the controller, and their lists hold shared pointers to it. Without
        // this Dispose the old controller would stay registered beside the new one and be kept
        // alive by them.
        if (reward) {
            reward->Dispose();
        }
        reward = std::make_shared<FacebookLogInRewardController>(
            facebook, save, controller,
            std::make_shared<const FacebookLogInRewardController::ConfigOption>(config), items, *container,
            time, level, flow);
        reward->Initialize();
    }

    // Runs the step to its screen and says which state the screen shows; "none" when no screen came.
    std::string RunToScreen(const Platform::Async::Task<>& step) {
        // Two ways out: the step ends by itself, or the continue button appears and the step is
        // now waiting for the player. Watching for the step alone would be in vain in the second
        // case, since nobody has clicked yet.
        RunUntil([&] { return step.IsCompleted() || Platform::Ui::UiPath::Find(kContinue) != nullptr; });
        if (step.IsCompleted()) {
            return "none";
        }
        // Both states are read before the click, because the screen may be gone once the step goes
        // on. The extra frames let it come up fully first.
        RunFrames(30);
        const bool rewardShown = Shown(std::string(kContent) + "/RewardState");
        const bool reloadShown = Shown(std::string(kContent) + "/ReloadState");
        ClickPath(kContinue);
        RunUntil([&] { return step.IsCompleted(); });
        step.Result();
        // Just one of the two states may be active; a screen with both or with none gets a text
        // that matches no expectation, so the comparison fails.
        return rewardShown && !reloadShown ? "reward"
                                           : (reloadShown && !rewardShown ? "reload" : "both or neither");
    }

    void CompleteTutorial() {
        auto tutorial = std::make_shared<GameSave::TutorialSave>();
        tutorial->SetIsCompleted(true);
        save->Document().SetTutorialSave(tutorial);
    }
    [[nodiscard]] std::vector<std::string> Gifts() const {
        // The save's getter is walked as a range, so a missing gift box sub-save gives an empty
        // list instead of a null access. Social works the same way and returns null.
        std::vector<std::string> ids;
        for (const auto& box : save->save->GiftBoxSave()) {
            ids = box->ItemIDs();
        }
        return ids;
    }
    [[nodiscard]] std::shared_ptr<GameSave::FacebookSave> Social() const {
        std::shared_ptr<GameSave::FacebookSave> found;
        for (const auto& sub : save->save->FacebookSave()) {
            found = sub;
        }
        return found;
    }
    // One idle moment: whether the reminder asked for the connect flow.
    bool IdleShowsReminder() {
        // The difference is taken because `flows` keeps growing over a test; the number alone
        // would not tell this idle moment from earlier ones.
        const int before = facebook->flows;
        const auto step = reward->Handle({});
        RunUntil([&] { return step.IsCompleted(); });
        step.Result();
        return facebook->flows > before;
    }

    static constexpr const char* kContent = "FacebookConnectSuccessUIRoot(Clone)/Content";
    static constexpr const char* kContinue = "FacebookConnectSuccessUIRoot(Clone)/Content/ContinueButton";

    std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> save =
        std::make_shared<Quillmoor::Testing::MemorySaveController>();
    std::shared_ptr<Items::ItemSettingsAggregate> items = std::make_shared<Items::ItemSettingsAggregate>(
        std::vector<std::shared_ptr<Gameplay::Data::ItemData>>{Item("Chest", 1), Item("Money", 1)});
    std::shared_ptr<Platform::Di::Container> container = Platform::Di::Container::Create();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> time =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    std::shared_ptr<FakeFlow> flow = std::make_shared<FakeFlow>();
    std::shared_ptr<FacebookLogInRewardController> reward;
};

TEST_F(LogInRewardTest, ItIsAPostLoginAndIdleStepUntilDisposed) {
    ASSERT_EQ(facebook->handlers.size(), 1u);
    EXPECT_EQ(facebook->handlers[0].get(), reward.get());
    ASSERT_EQ(flow->handlers.size(), 1u);
    reward->Dispose();
    EXPECT_TRUE(facebook->handlers.empty());
    EXPECT_TRUE(flow->handlers.empty());
    // Registers it again, so that TearDown disposes a running controller as it does in the other
    // tests.
    reward->Initialize();
}

TEST_F(LogInRewardTest, TheFirstLogInGivesTheItemOnceAndLaterOnesOnlySayHello) {
    // An empty gift box, so that the list read afterwards is exactly what the claim put in. There
    // is no tutorial sub-save: this step, unlike the start-up claim, does not ask for one.
    save->Document().SetGiftBoxSave(std::make_shared<GameSave::GiftBoxSave>());
    facebook->loggedIn = true;
    const int commandsBefore = save->commands;
    EXPECT_EQ(RunToScreen(reward->OnPostLoginFlow({})), "reward");
    // The gift and the given flag have to reach the save together. In two commands, a stop between
    // them could leave a gift without its flag, and the next log-in would give it again.
    EXPECT_EQ(save->commands, commandsBefore + 1) << "one composite command";
    EXPECT_EQ(Gifts(), (std::vector<std::string>{"Chest1"}));
    ASSERT_TRUE(Social());
    EXPECT_TRUE(Social()->HasGivenLogInReward());

    EXPECT_EQ(RunToScreen(reward->OnPostLoginFlow({})), "reload");
    EXPECT_EQ(Gifts(), (std::vector<std::string>{"Chest1"}));

    facebook->loggedIn = false;
    EXPECT_EQ(RunToScreen(reward->OnPostLoginFlow({})), "none");
}

TEST_F(LogInRewardTest, ARewardIdThatIsBlankOrUnknownGivesAndShowsNothing) {
    facebook->loggedIn = true;
    for (const char* id : {"", "   ", "Chest9"}) {
        SCOPED_TRACE(id);
        Make(Config(id));
        EXPECT_EQ(RunToScreen(reward->OnPostLoginFlow({})), "none");
        EXPECT_FALSE(reward->HasGivenLogInReward()) << "tried again at the next log-in";
        EXPECT_TRUE(Gifts().empty());
    }
    Make(FacebookLogInRewardController::ConfigOption());
    EXPECT_EQ(RunToScreen(reward->OnPostLoginFlow({})), "none");
    EXPECT_FALSE(IdleShowsReminder()) << "no config, no reminders";
}

TEST_F(LogInRewardTest, TheStartUpClaimsOnlyForALoggedInPlayerPastTheTutorial) {
    EXPECT_EQ(RunToScreen(reward->TryClaimRewardDuringStartup({})), "none") << "not logged in";
    // From here each call meets one condition more than the one before it, and the message names
    // what still holds the claim back.
    facebook->loggedIn = true;
    EXPECT_EQ(RunToScreen(reward->TryClaimRewardDuringStartup({})), "none") << "no tutorial sub-save";
    save->Document().SetTutorialSave(std::make_shared<GameSave::TutorialSave>());
    EXPECT_EQ(RunToScreen(reward->TryClaimRewardDuringStartup({})), "none") << "tutorial not completed";
    CompleteTutorial();
    EXPECT_EQ(RunToScreen(reward->TryClaimRewardDuringStartup({})), "reward");
    // Unlike the post-login step, a repeated start-up claim shows no greeting: the player has not
    // just logged in.
    EXPECT_EQ(RunToScreen(reward->TryClaimRewardDuringStartup({})), "none") << "given already";
}

TEST_F(LogInRewardTest, WithoutABoardTheGiftIsStillGivenAndNoVisualIsRefreshed) {
    // The container has no board: the claim skips the refresh instead of failing.
    facebook->loggedIn = true;
    EXPECT_EQ(RunToScreen(reward->OnPostLoginFlow({})), "reward");
    EXPECT_TRUE(reward->HasGivenLogInReward());
}

TEST_F(LogInRewardTest, RemindersStartAtTheLevelWaitOutTheCooldownAndStopAtTheMaximum) {
    // One below the start level of 5. A refused moment must leave the save untouched, or it would
    // count toward the maximum.
    level->level = 4;
    EXPECT_FALSE(IdleShowsReminder());
    EXPECT_FALSE(Social()) << "nothing recorded";
    level->level = 5;
    const Platform::DateTime shownAt = time->CurrentUtc();
    EXPECT_TRUE(IdleShowsReminder());
    ASSERT_TRUE(Social());
    EXPECT_EQ(Social()->LogInReminderShownCount(), 1) << "the first showing makes the sub-save";

    // The cooldown is three days and must be exceeded, so exactly three days gives no reminder and
    // one tick more does; that showing raises the count to 2. The last row lies three days and
    // almost two seconds after it, which would be long enough, so it is the maximum of 2 alone
    // that holds the reminder back.
    const struct {
        const char* when;
        TimeSpan after;
        bool shows;
    } moments[] = {
        {"a day later", TimeSpan::FromDays(1), false},
        {"exactly three days later", TimeSpan::FromDays(3), false},
        {"a moment after", TimeSpan::FromDays(3) + TimeSpan::FromTicks(1), true},
        {"three more days and a moment: the maximum is reached",
         TimeSpan::FromDays(6) + TimeSpan::FromSeconds(2), false},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.when);
        time->SetUtcNow(shownAt + moment.after);
        EXPECT_EQ(IdleShowsReminder(), moment.shows);
    }
    EXPECT_EQ(Social()->LogInReminderShownCount(), 2) << "a closed reminder counts";
}

TEST_F(LogInRewardTest, NoReminderForAPlayerWhoIsLoggedInOrRewarded) {
    // Level, cooldown and count would all allow a reminder here, so the log-in alone stops it.
    // Below, the player is out again and the saved flag is what stops it instead.
    facebook->loggedIn = true;
    EXPECT_FALSE(IdleShowsReminder());
    facebook->loggedIn = false;
    auto social = std::make_shared<GameSave::FacebookSave>();
    social->SetHasGivenLogInReward(true);
    save->Document().SetFacebookSave(social);
    EXPECT_FALSE(IdleShowsReminder());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::FacebookLogInReward
