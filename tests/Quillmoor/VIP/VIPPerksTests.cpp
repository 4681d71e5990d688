/*
 * Checks what a VIP pass gives the player: daily gems, a higher energy maximum and extra backpack
 * slots, and also the filter that shows or hides the pass's shop section. The fixture builds one
 * controller for each perk on a shared VIP double, and the tests call Initialize themselves once
 * save, settings and flags are in place. Starting, extending or ending a run on that double, or
 * moving the clock, then drives the controllers. Payments are read from a recorded list, while the
 * collect screen that follows a gem payment is played through at simulated idle points.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/LogCapture.h"
#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Ui/UiPath.h"
#include "Quillmoor/ApplicationFlow/IApplicationFlowController.h"
#include "Quillmoor/Audio/IAudioController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VIPDailyGemsSave.h"
#include "Quillmoor/Haptics/IHapticsController.h"
#include "Quillmoor/PlayerResources/IPlayerResourceProvider.h"
#include "Quillmoor/PlayerResources/PendingResourceVisualizationsController.h"
#include "Quillmoor/Shop/IShopSectionCategoryFilter.h"
#include "Quillmoor/Shop/ShopSection.h"
#include "Quillmoor/Shop/ShopSectionConfig.h"
#include "Quillmoor/Transaction/TransactionEventFactory.h"
#include "Quillmoor/VIP/BackpackSlots/VIPBackpackSlotsController.h"
#include "Quillmoor/VIP/MaxEnergyIncrease/VIPMaxEnergyIncreaseController.h"
#include "Quillmoor/VIP/UI/VIPCollectUIRoot.h"
#include "Quillmoor/VIP/VIPDailyGemsController.h"
#include "Quillmoor/VIP/VIPShopSectionCategoryFilter.h"
#include "Support/MemorySaveController.h"
#include "Support/ScreenFixture.h"
#include "VIPTestSupport.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Platform::DateTime;
using Platform::TimeSpan;
using Testing::FakeBackpack;
using Testing::FakeEnergy;
using Testing::FakeResources;
using Testing::FakeVIPController;

// The clock begins here, and the expected claim times are written as offsets from it.
const DateTime Start(2026, 12, 10, 9, 0, 0, 0, Platform::DateTimeKind::Utc);
// The path leads right down to the button, so finding it tells that the collect screen exists and
// the same string serves as the target of the click.
constexpr const char* Collect = "VIPCollectUIRoot.prefab(Clone)/Content/CollectButton";

// Negative hours are allowed and used: they put a run's start into the future or move the clock
// back.
TimeSpan Hours(int64_t hours) {
    return TimeSpan::FromTicks(hours * TimeSpan::TicksPerHour);
}

// Stores handlers without calling them; the idle step is run directly through gems->Handle.
class Flow final : public ApplicationFlow::IApplicationFlowController {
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

// Reads the gem count live from the resource double, so a payment is visible here at once with no
// second balance to keep in step. Codes other than "HC" read as 0.
class Balances final : public PlayerResources::IPlayerResourceProvider {
public:
    explicit Balances(std::shared_ptr<FakeResources> resources) : resources_(std::move(resources)) {}
    [[nodiscard]] int32_t GetResourcesByCode(std::string_view code) const override {
        return code == "HC" ? resources_->gems : 0;
    }
    [[nodiscard]] int32_t GetCoins() const override { return 0; }
    [[nodiscard]] int32_t GetGems() const override { return resources_->gems; }
    [[nodiscard]] int32_t GetEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetMaxEnergy() const override { return 0; }
    [[nodiscard]] int32_t GetExperience() const override { return 0; }

private:
    std::shared_ptr<FakeResources> resources_;
};

// Fills the gems controller's constructor argument; haptics are reported as unsupported and each
// call is ignored.
class Haptics final : public Quillmoor::Haptics::IHapticsController {
public:
    void Play(Quillmoor::Haptics::HapticType) override {}
    [[nodiscard]] bool IsHapticsSupported() const override { return false; }
    [[nodiscard]] bool IsHapticsEnabled() const override { return false; }
    void SetIsHapticsEnabled(bool) override {}
    void Stop() override {}
};

class Audio final : public Quillmoor::Audio::IAudioController {
public:
    void PlaySound(Gameplay::SoundDefinitions::SoundType, float) override {}
    void MuteSFX(bool) override {}
    [[nodiscard]] bool IsBackgroundMusicPlaying() const override { return false; }
    void MuteMusic(bool) override {}
};

// A week of one-day slots, seven in all, at 20 gems each. The interval is a parameter because one
// test needs zero and negative values. Each call returns a new object, so changing one table does
// not touch another.
std::shared_ptr<VIPConfig> Table(int64_t gemsIntervalSeconds = 86400) {
    auto config = std::make_shared<VIPConfig>();
    config->SetIsFeatureEnabled(true);
    config->SetUnlockLevel(7);
    config->SetDurationInSeconds(7 * 86400);
    config->SetGemsIntervalInSeconds(gemsIntervalSeconds);
    config->SetGemsRewardAmount(20);
    config->SetMaxEnergyIncrement(50);
    config->SetExtraBackpackSlotsAmount(4);
    config->SetAdIntervalInSeconds(86400);
    return config;
}

class VIPPerksTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // Builds the controllers but does not initialise them, since they react to the state they find
    // at start-up.
    void SetUp() override {
        ScreenFixture::SetUp();
        VIPCollectUIRoot::RegisterTemplate();
        clock->SetUtcNow(Start);
        // Links the two doubles so that an "EN" payment raises the same energy value that the max
        // energy controller looks at.
        resources->energy = energy;
        gems = std::make_shared<VIPDailyGemsController>(
            flow, pending, resources, clock, std::make_shared<Transaction::TransactionEventFactory>(),
            controller, saves, std::make_shared<Balances>(resources), std::make_shared<Haptics>(),
            std::make_shared<Audio>(), vip);
        maxEnergy = std::make_shared<VIPMaxEnergyIncreaseController>(
            vip, energy, resources, std::make_shared<Transaction::TransactionEventFactory>());
        slots = std::make_shared<VIPBackpackSlotsController>(vip, backpack);
    }
    // Disposes the controllers the fields hold at that moment, which may be replacements made by a
    // test and never initialised, so Dispose has to work on those as well.
    void TearDown() override {
        for (const auto& perk : std::vector<std::shared_ptr<Platform::IDisposable>>{gems, maxEnergy, slots}) {
            perk->Dispose();
        }
        ScreenFixture::TearDown();
    }
    // Gains keeps payments in the order they were made and the first test expects gems before
    // energy, so keep this order in step with that list.
    void Initialize() {
        gems->Initialize();
        maxEnergy->Initialize();
        slots->Initialize();
    }
    // Flattens each payment to "code amount reason", for example "HC 20 VIP Daily Gems", so that a
    // failed comparison prints readable text.
    [[nodiscard]] std::vector<std::string> Gains() const {
        std::vector<std::string> gains;
        for (const auto& gain : resources->gains) {
            gains.push_back(gain.code + " " + std::to_string(gain.amount) + " " + gain.reason);
        }
        return gains;
    }
    // One idle point: the step runs; each collect screen it shows is answered with a tap.
    void Idle() {
        auto step = gems->Handle(cts.Token());
        // Remembers the button already tapped. The closing screen can stay active for some frames,
        // and without this check it would be tapped and counted again; a new screen has a
        // different object and is answered.
        const Platform::Engine::GameObject* answered = nullptr;
        // The limit of 600 turns ends the loop if the step never finishes, so the test fails at
        // the assertion below instead of hanging.
        for (int frames = 0; !step.IsCompleted() && frames < 600; ++frames) {
            auto* screen = Platform::Ui::UiPath::Find(Collect);
            if (screen != nullptr && screen != answered && screen->ActiveInHierarchy()) {
                RunFrames(40);
                ClickPath(Collect);
                answered = screen;
                ++collectScreens;
            }
            RunFrame();
        }
        // A fatal assertion returns from this helper alone; the calling test carries on with its
        // next line.
        ASSERT_TRUE(step.IsCompleted());
    }
    // Any missing link in the chain gives a default DateTime, so "never claimed" and "no save"
    // look the same here.
    [[nodiscard]] DateTime LastClaimed() const {
        const auto save = vip->VIPSave().GetOrElse(nullptr);
        const auto daily = save ? save->DailyGemsSave().GetOrElse(nullptr) : nullptr;
        return daily ? daily->LastClaimed().GetOrElse(DateTime()) : DateTime();
    }

    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    // Shared by the save controller and the VIP double, so it has to be declared before both, as
    // does the clock.
    std::shared_ptr<GameSave::PlayerSave> document = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>(document);
    std::shared_ptr<FakeVIPController> vip = std::make_shared<FakeVIPController>(document, clock);
    std::shared_ptr<FakeEnergy> energy = std::make_shared<FakeEnergy>();
    std::shared_ptr<FakeBackpack> backpack = std::make_shared<FakeBackpack>();
    std::shared_ptr<FakeResources> resources = std::make_shared<FakeResources>();
    std::shared_ptr<PlayerResources::PendingResourceVisualizationsController> pending =
        std::make_shared<PlayerResources::PendingResourceVisualizationsController>();
    std::shared_ptr<Flow> flow = std::make_shared<Flow>();
    std::shared_ptr<VIPDailyGemsController> gems;
    std::shared_ptr<VIPMaxEnergyIncreaseController> maxEnergy;
    std::shared_ptr<VIPBackpackSlotsController> slots;
    // Raised by Idle alone; screens answered by hand in a test are not counted.
    int collectScreens = 0;
};

// The maximum goes from 100 to 150 through the increment of 50. Energy is then filled up: with 10
// in hand the grant is 150 - 10 = 140. The gems are credited at once, but the same 20 stay pending
// until the collect screen is answered.
TEST_F(VIPPerksTest, ANewRunRaisesAndFillsEnergyAddsSlotsAndPaysGemsShownAtTheNextIdle) {
    Initialize();
    // Three controllers were initialised and one handler is registered: the gems perk alone takes
    // part in the idle step.
    ASSERT_EQ(flow->handlers.size(), 1u);

    vip->NewRun();

    EXPECT_EQ(energy->GetMaxEnergy(), 150);
    EXPECT_EQ(energy->GetEnergy(), 150);
    EXPECT_EQ(backpack->vip, 4);
    EXPECT_EQ(Gains(), (std::vector<std::string>{"HC 20 VIP Daily Gems", "EN 140 VIP Max Energy"}));
    EXPECT_EQ(LastClaimed(), Start);
    EXPECT_EQ(pending->GetPendingResourceAmount("HC"), 20) << "kept off the header until collected";
    EXPECT_EQ(gems->PendingDailyGems(), 20);

    auto step = gems->Handle(cts.Token());
    RunUntil([] { return Platform::Ui::UiPath::Find(Collect) != nullptr; });
    RunFrames(30);
    EXPECT_FALSE(step.IsCompleted()) << "the collect screen waits for its button";
    // Showing the screen must not release the amount; that happens after the tap.
    EXPECT_EQ(pending->GetPendingResourceAmount("HC"), 20);
    ClickPath(Collect);
    RunUntil([&] { return step.IsCompleted(); }, 400);
    EXPECT_EQ(pending->GetPendingResourceAmount("HC"), 0);
    EXPECT_EQ(gems->PendingDailyGems(), 0);
    EXPECT_EQ(resources->gems, 120);

    vip->Extend();
    // Two entries are the gems and the energy from the start of the run. The registration counts
    // stay at 1 too, so extending does not add the increments a second time.
    EXPECT_EQ(resources->gains.size(), 2u) << "an extension pays and refills nothing";
    EXPECT_EQ(energy->registrations, 1);
    EXPECT_EQ(backpack->registrations, 1);
}

// The grant is the gap up to the raised maximum of 150. At 150 the gap is 0 and at 180 it would be
// -30; in neither case may an entry appear, and energy above the maximum is not cut down.
TEST_F(VIPPerksTest, ANewRunWithEnergyAtOrAboveTheRaisedMaximumGrantsNoEnergy) {
    for (const int32_t before : {150, 180}) {
        energy->energy = before;
        resources->gains.clear();
        Initialize();
        vip->NewRun();
        EXPECT_EQ(Gains(), std::vector<std::string>{"HC 20 VIP Daily Gems"}) << before;
        EXPECT_EQ(energy->GetEnergy(), before);
        // Ends the run and disposes the controllers so that the next value meets a fresh set;
        // otherwise the old ones would still be listening when NewRun is called again.
        vip->End();
        maxEnergy->Dispose();
        slots->Dispose();
        gems->Dispose();
        maxEnergy = std::make_shared<VIPMaxEnergyIncreaseController>(
            vip, energy, resources, std::make_shared<Transaction::TransactionEventFactory>());
        slots = std::make_shared<VIPBackpackSlotsController>(vip, backpack);
        gems = std::make_shared<VIPDailyGemsController>(
            flow, pending, resources, clock, std::make_shared<Transaction::TransactionEventFactory>(),
            controller, saves, std::make_shared<Balances>(resources), std::make_shared<Haptics>(),
            std::make_shared<Audio>(), vip);
        // Clears the first round's claim time. The clock has not moved, so that claim would lie at
        // the very moment at which the second round starts.
        document->SetVIPSave({});
    }
}

// Slots are counted from the start of the run in steps of 24 h: 30, 31 and 47 h fall in slot 1, 60
// and 70 h in slot 2. The first visit to a slot pays and later ones return false. With slot 0 that
// makes three payments, 100 + 3 * 20 = 160.
TEST_F(VIPPerksTest, EachOneDaySlotPaysOnceAndSlotsPassedWithoutAClaimAreLost) {
    vip->table = Table();
    Initialize();
    vip->NewRun();
    ASSERT_EQ(resources->gems, 120) << "the first slot pays at once";

    struct Step {
        int64_t hoursFromStart;
        bool pays;
    };
    // Back after 30 h (slot 1), again in that slot, after 60 h (slot 2; slot 1's rest is gone).
    for (const Step& step :
         {Step{30, true}, Step{31, false}, Step{47, false}, Step{60, true}, Step{70, false}}) {
        clock->SetUtcNow(Start + Hours(step.hoursFromStart));
        EXPECT_EQ(gems->TryClaimDailyGems(), step.pays) << step.hoursFromStart << " h";
    }
    EXPECT_EQ(resources->gems, 100 + 3 * 20);
    // The stored value is the time of the claim itself, 60 h, and not the beginning of its slot at
    // 48 h.
    EXPECT_EQ(LastClaimed(), Start + Hours(60));
}

TEST_F(VIPPerksTest, TwoIdlePointsInOneSlotPayOnce) {
    vip->table = Table();
    // The run began 30 h ago, so the present lies in slot 1, which covers 24 to 48 h.
    vip->Saved(Hours(30), Hours(7 * 24));
    auto daily = std::make_shared<VIPDailyGemsSave>();
    // Places the last claim at the very start of the run, in slot 0, which leaves slot 1 due.
    daily->SetLastClaimed(Start - Hours(30));
    vip->Vip()->SetDailyGemsSave(daily);
    Initialize();  // the start-up's activation claims slot 1
    ASSERT_EQ(resources->gains.size(), 1u);
    EXPECT_EQ(Platform::Ui::UiPath::Find(Collect), nullptr) << "the screen comes at the idle point";

    Idle();
    // Two hours later the run is 32 h old and still in slot 1, so the second idle point has
    // nothing to pay or show.
    clock->Advance(Hours(2));
    Idle();

    EXPECT_EQ(resources->gains.size(), 1u);
    EXPECT_EQ(pending->GetPendingResourceAmount("HC"), 0);
    EXPECT_EQ(collectScreens, 1);
}

// Covers times and settings for which no slot number makes sense; each must give false and leave
// the list of payments empty.
TEST_F(VIPPerksTest, NothingIsDueBeforeTheStartOrWithAnIntervalOfZeroOrLess) {
    vip->table = Table();
    vip->Saved(Hours(-5), Hours(7 * 24));  // a clock moved back
    // Marks the pass as running, so that the refusal comes from the time and not from an inactive
    // pass.
    vip->active.SetValue(true);
    Initialize();
    EXPECT_FALSE(gems->TryClaimDailyGems());
    // The clock is now 25 h before the start instead of 5 h. Both distances matter: dividing -5 h
    // by 24 h and dropping the fraction gives slot 0, which looks like a valid slot, while -25 h
    // gives -1.
    clock->Advance(Hours(-20));
    EXPECT_FALSE(gems->TryClaimDailyGems());
    EXPECT_TRUE(resources->gains.empty());

    for (const int64_t interval : {0, -3600}) {
        vip->table = Table(interval);
        // The running pass has its own settings, so changing the table alone would leave the old
        // interval in effect.
        vip->activeConfig.SetValue(vip->table);
        // The run started at Start + 5 h, so 43 h have passed and the interval is the one thing
        // left that can prevent a payment.
        clock->SetUtcNow(Start + Hours(48));
        const CommonTests::LogCapture logs;
        EXPECT_FALSE(gems->TryClaimDailyGems());
        EXPECT_FALSE(gems->TryClaimDailyGems());
        // Two attempts may log one warning at most, so a bad setting does not fill the log on each
        // try.
        EXPECT_LE(logs.Messages(Platform::Engine::LogType::Warning).size(), 1u) << interval;
    }
    EXPECT_TRUE(resources->gains.empty());
}

// Ending the run must remove the increments by itself, without waiting for an idle point. The
// clock is moved to the full seven days first, so the time and the state agree.
TEST_F(VIPPerksTest, AtTheEndTheIncrementsDropAtOnceAndNoMoreGemsCome) {
    vip->table = Table();
    Initialize();
    vip->NewRun();
    ASSERT_EQ(energy->increments, 50);

    clock->Advance(Hours(7 * 24));
    vip->End();

    EXPECT_EQ(energy->increments, 0);
    EXPECT_EQ(backpack->vip, 0);
    // Taken after End, so the comparison isolates what the idle step adds and does not depend on
    // how much the run paid before.
    const size_t paid = resources->gains.size();
    Idle();
    EXPECT_EQ(resources->gains.size(), paid) << "the idle step pays only while a pass runs";
}

// Gems look at the unlock flag at each idle point, whereas the two increments are registered at
// start-up or when the pass changes. Setting the flag sends no such change, so energy and slots
// stay at 0 until the controllers are started again.
TEST_F(VIPPerksTest, UnlockingDuringAPassStartsGemsAtTheNextIdleButTheIncrementsWaitForTheNextChange) {
    vip->table = Table();
    vip->unlocked = false;
    // The run is 2 h old and so still in slot 0, which is why unlocking yields a single payment.
    vip->Saved(Hours(2), Hours(7 * 24));
    Initialize();
    Idle();
    EXPECT_EQ(collectScreens, 0) << "locked: the idle step shows nothing";
    EXPECT_EQ(energy->increments, 0);
    EXPECT_EQ(backpack->vip, 0);

    vip->unlocked = true;
    Idle();
    EXPECT_EQ(collectScreens, 1);
    EXPECT_EQ(Gains(), (std::vector<std::string>{"HC 20 VIP Daily Gems"})) << "one slot, one payment";
    EXPECT_EQ(energy->increments, 0);
    EXPECT_EQ(backpack->vip, 0);

    // The next start registers them from the saved settings.
    maxEnergy->Dispose();
    slots->Dispose();
    // New objects play the part of the next launch; the run and its settings are still there in
    // the VIP double.
    maxEnergy = std::make_shared<VIPMaxEnergyIncreaseController>(
        vip, energy, resources, std::make_shared<Transaction::TransactionEventFactory>());
    slots = std::make_shared<VIPBackpackSlotsController>(vip, backpack);
    maxEnergy->Initialize();
    slots->Initialize();
    EXPECT_EQ(energy->increments, 50);
    EXPECT_EQ(backpack->vip, 4);
}

// Plays the wrapped filter. Its refusal of "Hidden" lets the test see whether the inner answer is
// respected.
class ShowEverything final : public Shop::IShopSectionCategoryFilter {
public:
    [[nodiscard]] bool ShouldSectionBeDisplayed(const Shop::ShopSection& section) const override {
        return section.Id() != "Hidden";
    }
};

// The pass section needs both flags. "Gems" shows with both off, so the condition is limited to
// the pass section, and "Hidden" stays hidden with both on, so the outer filter can narrow the
// inner result but not widen it.
TEST(VIPShopSectionCategoryFilterTest, ThePassSectionShowsOnlyWhileTheFeatureIsOnAndUnlocked) {
    const auto clock = std::make_shared<Quillmoor::Testing::FakeTimeController>();
    const auto vip = std::make_shared<FakeVIPController>(std::make_shared<GameSave::PlayerSave>(), clock);
    // Built once, before the loop changes the flags, so the filter has to read them at each call
    // and may not keep the values it saw on construction.
    const VIPShopSectionCategoryFilter filter(std::make_shared<ShowEverything>(), vip);
    struct Case {
        const char* section;
        bool enabled;
        bool unlocked;
        bool shown;
    };
    for (const Case& c : {Case{"VIP Pass", true, true, true}, Case{"VIP Pass", true, false, false},
                          Case{"VIP Pass", false, true, false}, Case{"Gems", false, false, true},
                          Case{"Hidden", true, true, false}}) {
        vip->enabled = c.enabled;
        vip->unlocked = c.unlocked;
        auto config = std::make_shared<Shop::ShopSectionConfig>();
        config->SetIdentifier(c.section);
        const Shop::ShopSection section(config, Start);
        EXPECT_EQ(filter.ShouldSectionBeDisplayed(section), c.shown)
            << c.section << " " << c.enabled << " " << c.unlocked;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
