/*
 * Checks when running out of energy queues the invite advertisement, and how the time of the last
 * queueing is kept in the player preferences. The fixture runs the real installer in a container
 * with a settable player level, a save in memory and a fake clock. A test arranges level, unlocked
 * tiers and stored time, fires the energy signal and then counts the queue. Queued entries pile up
 * within a test, so counts are either running totals or differences.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/InviteFriendsSave.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAdvertisementPopupInstaller.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettings.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/IncentivizedInvitesSettingsAggregate.h"
#include "Quillmoor/Gameplay/IncentivizedInvites/InvitesAdvertisementPopupHandler.h"
#include "Quillmoor/Gameplay/TriedToConsumeEnergyWhenOutOfEnergy.h"
#include "Quillmoor/PlayerLevel/IPlayerLevelAggregate.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "Support/EngineFixture.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites {
namespace {

using Platform::DateTime;
using Platform::Engine::PlayerPrefs;

// `level` is read at each call, so a test can change it between two signals without rebuilding the
// container.
class FixedLevel final : public PlayerLevel::IPlayerLevelAggregate {
public:
    int32_t level = 8;
    [[nodiscard]] int32_t PlayerLevel() const override { return level; }
    [[nodiscard]] int32_t PlayerExperience() const override { return 0; }
};

// The advertisement's installer in a game context with tiers (3, +10), (5, +20), unlock level 8 and a day's
// cooldown, a popup layer that only queues, and a clock that stands still.
class InvitesAdvertisementHandlerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The clock is replaced before the container exists, so nothing created from it can read
        // the real time.
        Platform::DeviceClock::Set(clock);
        auto* layer = Platform::Engine::GameObject::Create("PopupLayer");
        // Deactivated before the controller is added, so queued popups stay in the queue for
        // Queued to count.
        layer->SetActive(false);
        popups = &layer->AddComponent<UI::UIController>();
        auto settings = std::make_shared<IncentivizedInvitesSettings>();
        settings->UnlockLevel = 8;
        settings->PopupCooldownSeconds = 86400;
        settings->Rewards = {{3, 10}, {5, 20}};
        container = Platform::Di::Container::Create();
        container->Install<Platform::Di::SignalBusInstaller>();
        container->Bind<GameSave::IGameSaveController>().FromInstance(save);
        container->Bind<IncentivizedInvitesSettings>().FromInstance(settings);
        container->Bind<IncentivizedInvitesAggregate>().AsSingle();
        container->Bind<IncentivizedInvitesSettingsAggregate>().AsSingle();
        container->Bind<PlayerLevel::IPlayerLevelAggregate>().FromInstance(level);
        container->Bind<UI::UIController>().FromInstance(Platform::Di::NonOwning(popups));
        // RunOutOfEnergy fires this signal, so the bus has to know it.
        container->DeclareSignal<TriedToConsumeEnergyWhenOutOfEnergy>();
        container->Install<IncentivizedInvitesAdvertisementPopupInstaller>();
        // Comes after the last binding, so that whatever is created here can find what it depends
        // on.
        container->ResolveRoots();
        bus = container->Resolve<Platform::Di::SignalBus>();
        handler = container->Resolve<InvitesAdvertisementPopupHandler>();
    }
    void TearDown() override {
        // The container goes while the fake clock is still in place. The reset then gives the
        // shared device clock back, so that later tests do not inherit a stopped one.
        container.reset();
        Platform::DeviceClock::Reset();
        EngineFixture::TearDown();
    }

    // `pending` rewards unlocked, none claimed.
    void Unlock(int pending) {
        // Starts from an empty section each time, so rewards from an earlier case do not carry
        // over. Unlock(1) leaves tier (5, +20) locked and Unlock(2) leaves none; more than two
        // would run past the table.
        auto invites = std::make_shared<GameSave::InviteFriendsSave>();
        const std::vector<std::pair<int, int>> tiers{{3, 10}, {5, 20}};
        for (int i = 0; i < pending; ++i) {
            const auto& [users, energy] = tiers[static_cast<std::size_t>(i)];
            invites->PendingRewards().push_back(
                std::make_shared<IncentivizedInvitesRewardModel>(users, energy));
        }
        save->Document().SetInviteFriendsSave(invites);
    }
    // The tests look at the queue straight after this without running a frame, so the decision has
    // to be made while the signal is being fired.
    void RunOutOfEnergy() { bus->Fire(TriedToConsumeEnergyWhenOutOfEnergy{}); }
    // Counts only the advertisement, so other queued popups would not disturb the result.
    [[nodiscard]] int Queued() const {
        int count = 0;
        for (const auto& entry : popups->QueuedPopups()) {
            count += entry.PopupName == "InvitesAdvertisementPopup" ? 1 : 0;
        }
        return count;
    }
    // The preference holds the ISO text inside quotation marks. Tests use this both to plant a
    // time and to compare what the handler wrote.
    [[nodiscard]] static std::string Stored(DateTime utc) { return "\"" + utc.ToIsoString() + "\""; }

    // Moves only when a test advances it, so stored times can be compared for equality.
    std::shared_ptr<Platform::FakeDeviceClock> clock = std::make_shared<Platform::FakeDeviceClock>(
        DateTime(2026, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc));
    std::shared_ptr<Testing::MemorySaveController> save = std::make_shared<Testing::MemorySaveController>();
    std::shared_ptr<FixedLevel> level = std::make_shared<FixedLevel>();
    UI::UIController* popups = nullptr;
    std::shared_ptr<Platform::Di::Container> container;
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<InvitesAdvertisementPopupHandler> handler;
};

TEST_F(InvitesAdvertisementHandlerTest, QueuesOnlyWhenLevelTiersAndCooldownAllow) {
    // Taken once, because the clock does not move in this test.
    const DateTime now = clock->UtcNow();
    struct Case {
        std::string name;
        int level;
        int unlocked;
        std::string stored;  // the preference before; empty: none
        int queued;
    };
    // With a cooldown of 86400 seconds, which is 24 hours, a showing 23 hours ago still blocks and
    // one 25 hours ago does not. Level 8 itself is enough, 7 is not. One unlocked tier of two
    // still leaves something to advertise, while two leave nothing.
    const std::vector<Case> cases = {
        {"never shown at level 8", 8, 0, "", 1},
        {"below the unlock level", 7, 0, "", 0},
        {"one tier still locked", 9, 1, "", 1},
        {"every tier unlocked", 20, 2, "", 0},
        {"shown 23 hours ago", 8, 0, Stored(now.AddHours(-23)), 0},
        {"shown 25 hours ago", 8, 0, Stored(now.AddHours(-25)), 1},
        // The device clock was set back: on cooldown until that time plus a day.
        {"shown in an hour", 8, 0, Stored(now.AddHours(1)), 0},
        {"an empty text", 8, 0, "\"\"", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Earlier cases leave their entries in the queue, so only the difference belongs to this
        // case.
        const int before = Queued();
        level->level = c.level;
        Unlock(c.unlocked);
        // Each case must set or delete the preference: a case that queued has stored the current
        // time, which would put the next one on cooldown.
        if (c.stored.empty()) {
            PlayerPrefs::DeleteKey(InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey);
        } else {
            PlayerPrefs::SetString(InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey, c.stored);
        }
        RunOutOfEnergy();
        EXPECT_EQ(Queued() - before, c.queued);
        // Queueing must also store the current time. Cases that queue nothing are not checked for
        // what the preference holds.
        if (c.queued > 0) {
            EXPECT_EQ(PlayerPrefs::GetString(InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey),
                      Stored(now));
        }
    }
}

// Signals come at 0, 23 and 24 hours. The second is refused and the third accepted, so the
// cooldown ends at exactly 24 hours, and a refused attempt does not start it again.
TEST_F(InvitesAdvertisementHandlerTest, TheCooldownRunsFromTheQueueing) {
    RunOutOfEnergy();
    clock->Advance(Platform::TimeSpan::FromHours(23));
    RunOutOfEnergy();
    EXPECT_EQ(Queued(), 1);
    clock->Advance(Platform::TimeSpan::FromHours(1));
    RunOutOfEnergy();
    EXPECT_EQ(Queued(), 2);
}

TEST_F(InvitesAdvertisementHandlerTest, AStoredTimeThatDoesNotReadCountsAsNeverShownAndIsWrittenAnew) {
    PlayerPrefs::SetString(InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey, "yesterday-ish");
    // Text that cannot be parsed reads as no time at all instead of failing.
    EXPECT_FALSE(handler->LastTimePopupDisplayed().HasValue());
    RunOutOfEnergy();
    EXPECT_EQ(Queued(), 1);
    // At least one and not exactly one, because the preference may be read more than once and each
    // reading may warn.
    EXPECT_GE(Logs().Count(Platform::Engine::LogType::Warning, "does not read"), 1);
    const auto stored = handler->LastTimePopupDisplayed();
    ASSERT_TRUE(stored.HasValue());
    EXPECT_EQ(stored.GetOrElse({}), clock->UtcNow());
    // The time written by the first queueing is readable and no time has passed, so this signal
    // falls within the cooldown and the count stays at 1.
    RunOutOfEnergy();
    EXPECT_EQ(Queued(), 1);
}

TEST_F(InvitesAdvertisementHandlerTest, StoringNoTimeDeletesThePreference) {
    handler->SetLastTimePopupDisplayed(clock->UtcNow());
    // Proves that the key was there, so that its absence below is the work of the second call.
    ASSERT_TRUE(PlayerPrefs::HasKey(InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey));
    // An empty option means "never shown" and removes the key instead of storing a blank value.
    handler->SetLastTimePopupDisplayed({});
    EXPECT_FALSE(PlayerPrefs::HasKey(InvitesAdvertisementPopupHandler::LastTimePopupDisplayedKey));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Gameplay::IncentivizedInvites
