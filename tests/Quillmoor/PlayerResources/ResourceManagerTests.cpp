/*
 * Runs a ResourceManager component frame by frame and checks what it leaves in an in-memory save:
 * energy, coins, gems, experience and balances kept by id. The fixture wires the controllers over
 * one shared save and two clocks: regeneration follows the device clock, while the time controller
 * supplies a missing tick and the time for unlimited energy. A test prepares the save and the
 * clocks before it calls Manager(), because the set-up stores a tick when the save has none. It
 * then moves time or calls the manager, often counting save requests and commands so that an
 * unwanted write shows up too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/DeviceClock.h"
#include "Platform/Core/FakeDeviceClock.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Quillmoor/CreatorMaterial/ICreatorMaterialController.h"
#include "Quillmoor/Gameplay/TriedToConsumeEnergyWhenOutOfEnergy.h"
#include "Quillmoor/PlayerResources/EnergyController.h"
#include "Quillmoor/PlayerResources/PlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/ResourceManager.h"
#include "Quillmoor/PlayerResources/UnlimitedEnergyEffectAggregate.h"
#include "Quillmoor/UI/Core/UIController.h"
#include "ResourceTestSupport.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::PlayerResources {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Engine::LogType;
using Tests::MemorySaveController;

TimeSpan Minutes(double value) {
    return TimeSpan::FromMinutes(value);
}
TimeSpan Seconds(double value) {
    return TimeSpan::FromSeconds(value);
}

// A scene resource manager over a real save document, a device clock that moves only when told and a
// server-corrected clock that may differ from it.
class ResourceManagerTest : public Platform::Testing::EngineFixture {
protected:
    // The device clock is replaced before a manager exists, and the signal is declared before the
    // container resolves its roots and hands out the bus. Each test starts at 10 energy of 40,
    // which leaves room to gain 30 units before the cap matters.
    void SetUp() override {
        EngineFixture::SetUp();
        popupQueue = UI::UIController::Factory().Create();
        Platform::DeviceClock::Set(device);
        General().SetEnergy(10);
        General().SetMaxEnergy(40);
        context->Install<Platform::Di::SignalBusInstaller>();
        context->DeclareSignal<Gameplay::TriedToConsumeEnergyWhenOutOfEnergy>();
        context->ResolveRoots();
        bus = context->Resolve<Platform::Di::SignalBus>();
        // The handler captures this, so the subscription is kept in a member of the same fixture
        // as the counter it raises.
        outOfEnergy_ =
            bus->Subscribe<Gameplay::TriedToConsumeEnergyWhenOutOfEnergy>([this] { ++outOfEnergySignals; });
    }
    // The manager is destroyed first, while the clock and the engine it runs on are still in
    // place. The device clock is static state shared by the process, so it has to be put back
    // before another test starts. A test that never called Manager() has nothing to destroy here.
    void TearDown() override {
        if (manager_ != nullptr) {
            Platform::Engine::Object::DestroyImmediate(&manager_->GetGameObject());
        }
        Platform::DeviceClock::Reset();
        EngineFixture::TearDown();
    }

    GameSave::GeneralSave& General() { return saves->General(); }
    [[nodiscard]] DateTime DeviceNow() const { return device->UtcNow(); }
    // An absent tick reads as the minimum time, so a comparison with a real time fails plainly
    // instead of needing a separate check for presence.
    [[nodiscard]] DateTime SavedTick() {
        return General().LastEnergyTickTime().GetOrElse(DateTime::MinValue());
    }
    [[nodiscard]] int32_t Energy() { return General().Energy(); }
    [[nodiscard]] std::vector<std::string> QueuedPopups() const {
        std::vector<std::string> names;
        for (const auto& entry : popupQueue->QueuedPopups()) {
            names.push_back(entry.PopupName);
        }
        return names;
    }

    // Builds the component on the first call and returns the same one afterwards. Anything the
    // set-up should find in the save or on the clocks must therefore be written before the first
    // call.
    ResourceManager& Manager() {
        if (manager_ == nullptr) {
            manager_ = &Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
            // No creator-material controller is passed, so ids such as CUR_Wood are paid into the
            // balances by the manager itself.
            manager_->Setup(saves, nullptr, provider, time, nullptr, energy, bus, unlimited, popupQueue);
        }
        return *manager_;
    }

    // Frames without the device clock moving; then a jump and one frame.
    void After(TimeSpan span) {
        // The whole span arrives as one jump before a single frame, so the gain has to come from
        // elapsed time and not from a count of frames.
        device->Advance(span);
        RunFrame();
    }

    std::shared_ptr<Platform::FakeDeviceClock> device =
        std::make_shared<Platform::FakeDeviceClock>(DateTime(2025, 3, 1, 12, 0, 0, 0, DateTimeKind::Utc));
    // Members are initialised in the order they are declared, and the provider and both energy
    // objects below are built from saves and time. Moving either of these two below its users
    // would hand them a null pointer.
    std::shared_ptr<MemorySaveController> saves = std::make_shared<MemorySaveController>();
    std::shared_ptr<Testing::FakeTimeController> time = std::make_shared<Testing::FakeTimeController>();
    std::shared_ptr<PlayerResourceProvider> provider = std::make_shared<PlayerResourceProvider>(saves);
    std::shared_ptr<EnergyController> energy = std::make_shared<EnergyController>(provider, saves, time);
    std::shared_ptr<UnlimitedEnergyEffectAggregate> unlimited =
        std::make_shared<UnlimitedEnergyEffectAggregate>(saves, time);
    std::shared_ptr<Platform::Di::Container> context = Platform::Di::Container::Create();
    std::shared_ptr<Platform::Di::SignalBus> bus;
    std::shared_ptr<UI::UIController> popupQueue;
    int outOfEnergySignals = 0;

private:
    ResourceManager* manager_ = nullptr;
    Platform::Subscription outOfEnergy_;
};

// One unit takes two minutes. Nine minutes hold four whole units, so 10 becomes 14, and the tick
// moves to now instead of to the eighth minute. The next unit therefore needs two full minutes
// from this frame, not one.
TEST_F(ResourceManagerTest, RegeneratesWholeUnitsAndDropsThePartOfAUnitLeftOver) {
    General().SetLastEnergyTickTime(DeviceNow() - Minutes(9));
    Manager();
    // Taken after the set-up, so that only the write made by the frame is counted.
    const int writesBefore = saves->saveRequests;

    RunFrame();
    EXPECT_EQ(Energy(), 14);
    EXPECT_EQ(saves->saveRequests - writesBefore, 1) << "one energy command with a write";
    EXPECT_EQ(SavedTick(), DeviceNow()) << "the ninth minute is lost";

    // One second short of a unit gives nothing, and the frame run here must not move the tick, or
    // the last second would not complete the unit.
    After(Minutes(1) + Seconds(59));
    EXPECT_EQ(Energy(), 14);
    After(Seconds(1));
    EXPECT_EQ(Energy(), 15);
}

// Sixty minutes would be worth 30 units, but 38 can only rise by 2. While energy is full the tick
// is carried along with the clock, so time spent at the maximum is not saved up and paid out after
// the next spend.
TEST_F(ResourceManagerTest, StopsAtTheMaximumAndCountsAgainFromTheLastFullFrame) {
    General().SetEnergy(38);
    General().SetLastEnergyTickTime(DeviceNow() - Minutes(60));
    Manager();
    RunFrame();
    EXPECT_EQ(Energy(), 40);

    const int writes = saves->saveRequests;
    for (int frame = 0; frame < 5; ++frame) {
        After(Minutes(1));
        EXPECT_EQ(SavedTick(), DeviceNow()) << "while full the tick follows the clock";
    }
    EXPECT_EQ(saves->saveRequests, writes) << "following the clock asks for no write";

    // The spend leaves 35 and does not restart the count, which runs from the last frame seen at
    // full energy. At 1:59 there is still no gain, and exactly two minutes after that frame the
    // value is 36.
    const DateTime lastFull = DeviceNow();
    ASSERT_TRUE(Manager().AddEnergy(-5, "boardaction"));
    After(Minutes(1) + Seconds(59));
    EXPECT_EQ(Energy(), 35);
    device->SetUtcNow(lastFull + Minutes(2));
    RunFrame();
    EXPECT_EQ(Energy(), 36);
}

// The increment lifts the limit from 40 to 60, so 40 no longer counts as full and four minutes add
// two units. It is registered before the manager's first frame, which would otherwise see full
// energy.
TEST_F(ResourceManagerTest, AMaximumIncrementLetsFullEnergyRegenerateFurther) {
    General().SetEnergy(40);
    General().SetLastEnergyTickTime(DeviceNow());
    const auto increment = energy->RegisterMaxEnergyIncrement(20);
    Manager();
    After(Minutes(4));
    EXPECT_EQ(Energy(), 42);
}

// The tick lies ten minutes ahead, as after a device clock was set back. Nine minutes later it is
// still one minute away and energy stays at 10. Three more minutes put the clock two minutes past
// it, which is worth one unit.
TEST_F(ResourceManagerTest, ADeviceClockBeforeTheTickAddsNothing) {
    General().SetLastEnergyTickTime(DeviceNow() + Minutes(10));
    Manager();
    RunFrames(3);
    After(Minutes(9));
    EXPECT_EQ(Energy(), 10);
    After(Minutes(3));
    EXPECT_EQ(Energy(), 11) << "counting starts once the clock passes the tick";
}

// The server time is 90 seconds behind the device's 12:00:00, so the check can tell which clock
// was used. No frame runs, which shows that the tick is stored during the set-up.
TEST_F(ResourceManagerTest, WithoutASavedTickTheServerCorrectedNowIsStored) {
    const DateTime serverNow(2025, 3, 1, 11, 58, 30, 0, DateTimeKind::Utc);
    time->SetUtcNow(serverNow);
    auto& manager = Manager();
    EXPECT_EQ(SavedTick(), serverNow);
    EXPECT_EQ(manager.LastEnergyCharge(), serverNow);
}

// The tick is changed in the save object itself, so the save and the manager's getter agree at
// once, while no save request is made for it.
TEST_F(ResourceManagerTest, SetLastEnergyTickChangesTheLiveSaveWithoutAWrite) {
    auto& manager = Manager();
    const int writes = saves->saveRequests;
    const DateTime tick(2025, 2, 1, 0, 0, 0, 0, DateTimeKind::Utc);
    manager.SetLastEnergyTick(tick);
    EXPECT_EQ(SavedTick(), tick);
    EXPECT_EQ(manager.LastEnergyCharge(), tick);
    EXPECT_EQ(saves->saveRequests, writes);
}

// A spend is all or nothing: with 2 energy a cost of 4 takes nothing and issues no command. The
// refusal is announced in two ways, by a queued popup and by one signal on the bus.
TEST_F(ResourceManagerTest, ASpendBeyondTheEnergyIsRefusedAndAsksForTheOutOfEnergyPopup) {
    General().SetEnergy(2);
    auto& manager = Manager();
    const int commands = saves->commands;

    EXPECT_FALSE(manager.AddEnergy(-4, "boardaction"));
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(saves->commands, commands);
    EXPECT_EQ(QueuedPopups(), std::vector<std::string>{"OutOfEnergyPopup"});
    EXPECT_EQ(outOfEnergySignals, 1);
}

TEST_F(ResourceManagerTest, UnderUnlimitedEnergyASpendSucceedsForFree) {
    General().SetEnergy(2);
    // The end time is set from the time controller, the same clock the unlimited-energy aggregate
    // was built with, and not from the device clock.
    General().SetUnlimitedEnergyEndTime(time->CurrentUtc() + Minutes(30));
    auto& manager = Manager();
    const int commands = saves->commands;

    EXPECT_TRUE(manager.AddEnergy(-4, "boardaction"));
    EXPECT_EQ(Energy(), 2);
    EXPECT_EQ(saves->commands, commands);
    EXPECT_TRUE(QueuedPopups().empty());
    EXPECT_EQ(outOfEnergySignals, 0);
}

// Zero energy counts as a success and still asks for a save, unlike zero coins, which are refused
// without a write.
TEST_F(ResourceManagerTest, AZeroEnergyGainIsStillWritten) {
    auto& manager = Manager();
    const int writes = saves->saveRequests;
    EXPECT_TRUE(manager.AddEnergy(0, "recharge"));
    EXPECT_EQ(saves->saveRequests - writes, 1);
}

// Asking for 25 gems with 10 in hand logs the 15 missing and changes nothing. Spending exactly the
// balance is allowed, so 7 coins can go down to 0. Only the two accepted calls ask for a save.
TEST_F(ResourceManagerTest, CoinsAndGemsRefuseSpendsBeyondTheBalanceAndZero) {
    General().SetCoins(7);
    General().SetGems(10);
    auto& manager = Manager();
    const int writes = saves->saveRequests;

    EXPECT_FALSE(manager.AddGems(-25));
    EXPECT_EQ(General().Gems(), 10);
    EXPECT_EQ(Logs().Count(LogType::Log, "HC (15 missing)"), 1);
    EXPECT_FALSE(manager.AddMoney(0));
    EXPECT_EQ(saves->saveRequests, writes);

    EXPECT_TRUE(manager.AddMoney(-7));
    EXPECT_TRUE(manager.AddGems(5));
    EXPECT_EQ(General().Coins(), 0);
    EXPECT_EQ(General().Gems(), 15);
    EXPECT_EQ(saves->saveRequests - writes, 2);
}

// Ids for the main resources have several spellings and are matched in upper and lower case; the
// remaining ids are used as keys of the balances. Coins end at 1 + 5 + 30 = 36, energy at 10 + 2 =
// 12 and Shells at 10 - 4 = 6, so a negative amount spends.
TEST_F(ResourceManagerTest, AddResourcesPaysEachKindOfId) {
    General().SetCoins(1);
    Tests::BalancesOf(*saves).SetResources("Shells", 10);
    auto& manager = Manager();

    struct Payment {
        const char* id;
        int32_t amount;
    };
    for (const Payment payment :
         {Payment{"GOLD", 5}, Payment{"hc", 3}, Payment{"experience", 4}, Payment{"EN", 2},
          Payment{"money", 30}, Payment{"Shells", -4}, Payment{"CUR_Wood", 3}}) {
        auto task = manager.AddResources(payment.id, payment.amount);
        // Each payment has to finish inside the call, because no frame is run before the balances
        // are read.
        ASSERT_TRUE(task.IsCompleted()) << payment.id;
        task.Result();
    }

    EXPECT_EQ(General().Coins(), 36) << "gold and money are both coins";
    EXPECT_EQ(General().Gems(), 3);
    EXPECT_EQ(General().Experience(), 4);
    EXPECT_EQ(Energy(), 12);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("money"), 0) << "no stray key for the coins";
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("Shells"), 6);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("CUR_Wood"), 3);
}

using Platform::Engine::Vector3;

// Records the gains handed on; it stores nothing itself.
class RecordingCreatorMaterials final : public CreatorMaterial::ICreatorMaterialController {
public:
    struct Gain {
        std::string id;
        int32_t amount;
        std::string reason;
        Tarnwick::Common::Option<Vector3> from;
        std::string sourceItemId;
    };
    Platform::Async::Task<> OnCreatorCurrencyGained(
        std::string id, int32_t amount, std::string reason, Platform::Async::CancellationToken /*ct*/,
        Tarnwick::Common::Option<Vector3> from, Tarnwick::Common::Option<std::string> sourceItemId) override {
        // An absent source item is recorded as an empty string, so a test can compare plain text.
        gains.push_back({id, amount, reason, from, sourceItemId.GetOrElse("")});
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> ShowCreatorMaterialGainedFlow(
        std::string /*id*/, int32_t /*amount*/, Platform::Async::CancellationToken /*ct*/,
        Tarnwick::Common::Option<Vector3> /*from*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    std::vector<Gain> gains;
};

TEST_F(ResourceManagerTest, CreatorMaterialsGoToTheirControllerWithTheirSource) {
    auto creatorMaterials = std::make_shared<RecordingCreatorMaterials>();
    auto& manager = Platform::Engine::GameObject::Create("Resources")->AddComponent<ResourceManager>();
    // The manager is set up by hand because Manager() passes no creator-material controller, and
    // this is the argument that changes where CUR_ amounts go.
    manager.Setup(saves, nullptr, provider, time, nullptr, energy, bus, unlimited, popupQueue, nullptr,
                  nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, creatorMaterials);
    const int commands = saves->commands;

    // The two positions differ on purpose: x is 1 for the effect and 4 for the creator-material
    // source, so a mix-up of the arguments would show in the recorded gain.
    manager.AddResources("CUR_Wood", 3, Vector3(1, 2, 0), "collect", true, Vector3(4, 5, 0), "Wood1")
        .Result();
    manager.AddResources("CUR_Wood", 0).Result();
    manager.AddResources("Shells", 2).Result();

    ASSERT_EQ(creatorMaterials->gains.size(), 1U) << "nothing is not handed on";
    const auto& gain = creatorMaterials->gains[0];
    EXPECT_EQ(gain.id, "CUR_Wood");
    EXPECT_EQ(gain.amount, 3);
    EXPECT_EQ(gain.reason, "collect");
    EXPECT_EQ(gain.from.GetOrElse({}).x, 4) << "the creator-material source, not the effect position";
    EXPECT_EQ(gain.sourceItemId, "Wood1");
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("CUR_Wood"), 0)
        << "the controller stores it, not the manager";
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("Shells"), 2) << "other resources are still paid here";
    // The single command belongs to Shells. The CUR_Wood gain is left to the controller, which
    // here only records it, and the amount of zero reaches neither.
    EXPECT_EQ(saves->commands - commands, 1);
}

// With 1 energy a cost of 5 is refused, and the id must not then fall through to the balances as
// if it were an ordinary key. Amounts of zero issue no command for either kind of id.
TEST_F(ResourceManagerTest, AddResourcesOfNothingAndRefusedSpendsChangeNothing) {
    General().SetEnergy(1);
    auto& manager = Manager();
    const int commands = saves->commands;

    manager.AddResources("CUR_Wood", 0).Result();
    manager.AddResources("Shells", 0).Result();
    manager.AddResources("energy", -5).Result();

    EXPECT_EQ(saves->commands, commands);
    EXPECT_EQ(Tests::BalancesOf(*saves).GetResource("energy"), 0)
        << "a refused spend never reaches the dictionary";
    EXPECT_EQ(Energy(), 1);
}

// Zero units in the middle are left out, so 86461 seconds read as one day, one minute and one
// second. Once hours are shown the seconds go and a trailing space stays. Minutes are still shown
// at two hours but are dropped at three, unless the flag asks for them: 14700 seconds give "4h "
// or "4h 5m ".
TEST(ResourceManagerTimeTextTest, SecondsToStringShowsTheLargestUnits) {
    struct Case {
        int32_t seconds;
        bool overrideMinSquish;
        const char* expected;
    };
    for (const Case& c :
         {Case{0, false, "0s"}, Case{59, false, "59s"}, Case{60, false, "1m 0s"}, Case{61, false, "1m 1s"},
          Case{125, false, "2m 5s"}, Case{3600, false, "1h "}, Case{3661, false, "1h 1m "},
          Case{2 * 3600 + 60, false, "2h 1m "}, Case{3 * 3600 + 120, false, "3h "},
          Case{3 * 3600 + 120, true, "3h 2m "}, Case{14700, false, "4h "}, Case{14700, true, "4h 5m "},
          Case{86400 + 61, false, "1d 1m 1s"}, Case{172805, false, "2d 5s"}}) {
        EXPECT_EQ(ResourceManager::SecondsToString(c.seconds, c.overrideMinSquish), c.expected)
            << c.seconds << (c.overrideMinSquish ? " with minutes" : "");
    }
}

// The match is exact: a value built from 1 is already a real time, however close it is to the
// minimum.
TEST(ResourceManagerTimeTextTest, OnlyTheMinimumDateTimeIsNull) {
    EXPECT_TRUE(ResourceManager::IsDateTimeNull(DateTime::MinValue()));
    EXPECT_FALSE(ResourceManager::IsDateTimeNull(DateTime(1, DateTimeKind::Utc)));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerResources
