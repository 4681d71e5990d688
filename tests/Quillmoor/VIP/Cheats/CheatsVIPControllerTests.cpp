/*
 * Exercises the cheat wrapper around the VIP controller: a forced state that outranks the wrapped
 * controller's switch, and commands that shorten or clear the running pass. The fake controller,
 * the save controller and the wrapper work on one shared player document and one fake clock, so a
 * command given to the wrapper can be followed in the save, in the observable values and in the
 * clock-based check. The last test binds the parts in a container and shows that the installer
 * puts the wrapper in front of the original controller.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/Core/DateTime.h"
#include "Platform/Core/TimeSpan.h"
#include "Platform/Di/Container.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/GameSave/IGameSaveController.h"
#include "Quillmoor/GameSave/PlayerSave.h"
#include "Quillmoor/GameSave/VIPSave.h"
#include "Quillmoor/Time/ITimeController.h"
#include "Quillmoor/VIP/Cheats/CheatsVIPController.h"
#include "Quillmoor/VIP/Cheats/ClearVIPSaveCommand.h"
#include "Quillmoor/VIP/Cheats/VIPCheatsInstaller.h"
#include "Quillmoor/VIP/Save/VIPConfig.h"
#include "Quillmoor/VIP/VIPSaveExtensions.h"
#include "Quillmoor/VIP/VIPTestSupport.h"
#include "Support/EngineFixture.h"
#include "Support/FakeTimeController.h"
#include "Support/MemorySaveController.h"

namespace Tarnwick::Quillmoor::VIP {
namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Platform::TimeSpan;
using Platform::Engine::PlayerPrefs;

// A fixed UTC moment keeps the expiry arithmetic exact and independent of the machine's clock.
const DateTime Now(2026, 12, 10, 12, 0, 0, 0, DateTimeKind::Utc);

// Member order matters here: the document and the clock are declared before the fakes whose
// initialisers use them, and the wrapper comes last, so it is destroyed before the things it works
// on.
class CheatsVIPControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        clock->SetUtcNow(Now);
        auto settings = std::make_shared<VIPConfig>();
        settings->SetDurationInSeconds(7 * 24 * 3600);
        // The wrapped controller and the wrapper's own option share this one config object, which
        // lets a test recognise the configured terms by pointer.
        configured = std::shared_ptr<const IVIPConfig>(settings);
        wrapped->table = configured;
        cheats = std::make_unique<CheatsVIPController>(
            wrapped, saves, clock, std::make_shared<IVIPController::ConfigOption>(configured));
    }

    std::shared_ptr<GameSave::PlayerSave> document = std::make_shared<GameSave::PlayerSave>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Testing::FakeVIPController> wrapped =
        std::make_shared<Testing::FakeVIPController>(document, clock);
    std::shared_ptr<Quillmoor::Testing::MemorySaveController> saves =
        std::make_shared<Quillmoor::Testing::MemorySaveController>(document);
    IVIPController::ConfigOption configured;
    std::unique_ptr<CheatsVIPController> cheats;
};

TEST_F(CheatsVIPControllerTest, TheForcedStateOverridesTheFeatureSwitchAndThePurchase) {
    struct Case {
        int stored;
        bool wrappedEnabled;
        bool enabled;
    };
    // A stored 2 forces the feature off and 1 forces it on, whatever the wrapped switch says. With
    // 0, and with the unknown numbers 7 and -1, the wrapped switch decides: {7, true} reads on and
    // {7, false} reads off.
    const std::vector<Case> cases = {
        {2, true, false}, {1, false, true},  {0, true, true},    {0, false, false},
        {7, true, true},  {7, false, false}, {-1, false, false},
    };
    wrapped->purchaseAllowed = false;  // the wrapper's purchase follows its own switch, not this
    for (const auto& c : cases) {
        // The number is written straight into the preferences and the same wrapper is asked again,
        // so the forced state has to be read from there on each query and not cached.
        PlayerPrefs::SetInt(CheatsVIPController::FORCED_VIP_STATE, c.stored);
        wrapped->enabled = c.wrappedEnabled;
        EXPECT_EQ(cheats->IsFeatureEnabled(), c.enabled) << c.stored << " " << c.wrappedEnabled;
        EXPECT_EQ(cheats->IsPurchaseAllowed(), c.enabled) << c.stored << " " << c.wrappedEnabled;
    }
    EXPECT_EQ(cheats->ForcedVIPState(), ForcedVIPState::None);  // -1 is no state
}

TEST_F(CheatsVIPControllerTest, TheForcedStateIsKeptInThePreferencesAcrossARestart) {
    cheats->SetForcedVIPState(ForcedVIPState::Off);
    // The key and the number are spelled out because they are the stored form: renaming the key or
    // renumbering the states would lose a choice made earlier.
    EXPECT_EQ(PlayerPrefs::GetInt("Cheat_VIPForcedState"), 2);
    // The preferences are written out before the restart, so that the state read afterwards can
    // come from storage.
    PlayerPrefs::Save();
    RestartApplication();
    EXPECT_EQ(cheats->ForcedVIPState(), ForcedVIPState::Off);
    EXPECT_FALSE(cheats->IsFeatureEnabled());
}

TEST_F(CheatsVIPControllerTest, EndingInOneMinuteKeepsThePassForAMinuteAndShowsTheNewExpiry) {
    wrapped->Saved(TimeSpan::FromDays(1), TimeSpan::FromDays(7));
    std::vector<bool> told;
    // Subscribing reports the current value at once. That is the first of the two values expected
    // below; the command causes the second.
    auto watch = wrapped->active.Subscribe([&told](bool value) { told.push_back(value); });
    cheats->EndInOneMinute();

    const DateTime end = Now + TimeSpan::FromMinutes(1);
    EXPECT_EQ(cheats->VIPPassExpiryTime().Value(), Tarnwick::Common::Option<DateTime>(end));
    EXPECT_TRUE(cheats->IsVIPPassActive().Value());
    EXPECT_EQ(told, (std::vector<bool>{true, true}));  // told again though unchanged
    // After 59 seconds the pass still runs, and one second later the clock stands exactly on the
    // expiry, which already counts as ended.
    clock->Advance(TimeSpan::FromSeconds(59));
    EXPECT_TRUE(VIPSaveExtensions::IsVIPPassActive(cheats->VIPSave(), *clock));
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_FALSE(VIPSaveExtensions::IsVIPPassActive(cheats->VIPSave(), *clock));
}

TEST_F(CheatsVIPControllerTest, ClearingTheSaveEndsThePassAndFallsBackToTheConfiguredTerms) {
    auto running = std::make_shared<VIPConfig>();
    // One hour instead of the configured seven days, so the running terms and the configured terms
    // are different objects with different values.
    running->SetDurationInSeconds(3600);
    wrapped->Saved(TimeSpan::FromMinutes(5), TimeSpan::FromDays(7));
    wrapped->activeConfig.SetValue(std::shared_ptr<const IVIPConfig>(running));
    cheats->ClearVIPSave();

    // The save keeps an empty record in place of the pass.
    const auto record = document->VIPSave().GetOrElse(nullptr);
    ASSERT_NE(record, nullptr);
    EXPECT_FALSE(record->ExpiryTime().HasValue());
    EXPECT_FALSE(record->StartTime().HasValue());
    EXPECT_FALSE(cheats->IsVIPPassActive().Value());
    EXPECT_FALSE(cheats->VIPPassExpiryTime().Value().HasValue());
    // Pointers are compared: the wrapper must hand back the configured object itself, not a copy
    // with the same values.
    EXPECT_EQ(cheats->ActiveConfig().Value().GetOrElse(nullptr), configured.GetOrElse(nullptr));
    // The whole clearing asks for a single save.
    EXPECT_EQ(saves->saveRequests, 1);
}

TEST_F(CheatsVIPControllerTest, WithTheCheatsBuiltEveryReaderOfTheVIPControllerGetsTheWrapper) {
    const auto container = Platform::Di::Container::Create();
    // The original controller is bound before the installer runs, since the installer has to have
    // something to wrap. Save, clock and config are bound because the wrapper is built from them.
    container->Bind<IVIPController>().FromInstance(std::shared_ptr<IVIPController>(wrapped));
    container->Bind<GameSave::IGameSaveController>().FromInstance(saves);
    container->Bind<Tarnwick::Time::ITimeController>().FromInstance(clock);
    container->Bind<IVIPController::ConfigOption>().FromInstance(
        std::make_shared<IVIPController::ConfigOption>(configured));
    container->Install<VIPCheatsInstaller>();

    const auto reader = container->Resolve<IVIPController>();
    const auto cheatsController = container->Resolve<ICheatsVIPController>();
    ASSERT_NE(std::dynamic_pointer_cast<CheatsVIPController>(reader), nullptr);
    // Both interfaces must lead to one object; with two wrappers, a state forced through one
    // interface would depend on the other noticing it.
    EXPECT_EQ(std::shared_ptr<IVIPController>(cheatsController), reader);
    cheatsController->SetForcedVIPState(ForcedVIPState::Off);
    EXPECT_FALSE(reader->IsFeatureEnabled());
    // The forced state acts in the wrapper only, and the controller behind it still answers from
    // its own switch.
    EXPECT_TRUE(wrapped->IsFeatureEnabled());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VIP
