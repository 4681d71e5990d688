/*
 * Drives the settings controller with recording fakes and checks what it hands to the settings
 * screen and what it does when that screen calls back. Opened asks for the popup and returns the
 * handle from the recorded request, and the toggles and buttons are called directly on the
 * controller. Sound signals and audio calls go into one shared log, so their order can be
 * compared. Switch states are kept in PlayerPrefs, which the tests fill beforehand or read
 * afterwards. The social link and the data menu stay pending until a test ends them through the
 * fakes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Di/Container.h"
#include "Platform/Di/SignalBus.h"
#include "Platform/Di/SignalBusInstaller.h"
#include "Platform/Engine/ApplicationEvents.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Quillmoor/BuildPipeline/BuildInfoProvider.h"
#include "Quillmoor/BuildPipeline/BuildInfoSerializer.h"
#include "Quillmoor/Gameplay/Signals/PlaySoundSignal.h"
#include "Quillmoor/Settings/SettingsController.h"
#include "Quillmoor/Settings/UI/SettingsUIHandle.h"
#include "Quillmoor/UI/Core/IUIRootController.h"
#include "SettingsTestSupport.h"
#include "Support/EngineFixture.h"
#include "Support/FakeOnlinePlayController.h"
#include "Support/RecordingHaptics.h"

namespace Tarnwick::Quillmoor::Settings::Testing {
namespace {

using Platform::Engine::PlayerPrefs;
using Quillmoor::Testing::RecordingHaptics;
using Signal = Gameplay::Signals::PlaySoundSignal;

// Keeps the whole request, not just the handle, so that the root type, the blocking flag and the
// template can be checked too.
class RecordingUIRoots final : public Tarnwick::UI::IUIRootController {
public:
    [[nodiscard]] bool HasAnyBlockingUI() const override { return false; }
    void Show(ShowUIRequest request) override { shown.push_back(std::move(request)); }
    std::vector<ShowUIRequest> shown;
};

class SettingsControllerTest : public Platform::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The signal bus lives in a small container of its own. The signal has to be declared on
        // it before anything subscribes.
        bus_ = Platform::Di::Container::Create();
        bus_->Install<Platform::Di::SignalBusInstaller>();
        bus_->DeclareSignal<Signal>();
        signalBus = bus_->Resolve<Platform::Di::SignalBus>();
        // Music starts are written to the same list that the audio fake writes to, which makes
        // "started, then unmuted" visible as an order of entries.
        sounds_ = signalBus->Subscribe<Signal>([this](const Signal& signal) {
            log.push_back(signal.SoundType == Gameplay::SoundDefinitions::SoundType::BackgroundMusic
                              ? "PlayMusic"
                              : "PlayOther");
        });
        // Listens to the engine's event for opened addresses, so the privacy and terms buttons can
        // be checked by what they ask to open.
        urls_ = Platform::Engine::ApplicationEvents::UrlOpened().Subscribe(
            [this](const std::string& url) { opened.push_back(url); });
    }
    // Both callbacks write to members of this fixture, so they are disconnected before anything
    // else is taken down.
    void TearDown() override {
        sounds_.Dispose();
        urls_.Dispose();
        controller_.reset();
        EngineFixture::TearDown();
    }

    // Built on first use, so a test can still set up its fakes and stored values beforehand. Later
    // calls return the same object, which is what lets the linking flag carry over from one call
    // to the next.
    SettingsController& Controller() {
        if (!controller_) {
            controller_ = std::make_shared<SettingsController>(
                screens,
                std::make_shared<BuildPipeline::Runtime::BuildInfoProvider>(
                    std::make_shared<BuildPipeline::Runtime::BuildInfoSerializer>()),
                localization, facebook, onlinePlay, std::make_shared<NoContentDelivery>(),
                std::make_shared<Platform::Async::CancellationToken>(lifetime.Token()), signalBus, haptics,
                helpshift, audio, accounts, std::make_shared<FixedConfiguration>("cfg-hash"));
        }
        return *controller_;
    }
    // Takes the most recent request, so it also works after several openings. The result is null
    // if the handle is of another type, which the first test checks for.
    std::shared_ptr<UI::SettingsUIHandle> Opened() {
        Controller().ShowSettingsPopup();
        return std::dynamic_pointer_cast<UI::SettingsUIHandle>(screens->shown.back().handle);
    }

    std::vector<std::string> log;
    std::vector<std::string> opened;
    std::shared_ptr<RecordingUIRoots> screens = std::make_shared<RecordingUIRoots>();
    std::shared_ptr<RecordingLocalization> localization = std::make_shared<RecordingLocalization>();
    std::shared_ptr<FakeFacebook> facebook = std::make_shared<FakeFacebook>();
    std::shared_ptr<Quillmoor::Testing::FakeOnlinePlayController> onlinePlay =
        std::make_shared<Quillmoor::Testing::FakeOnlinePlayController>();
    std::shared_ptr<RecordingHaptics> haptics = std::make_shared<RecordingHaptics>();
    std::shared_ptr<CountingHelpshift> helpshift = std::make_shared<CountingHelpshift>();
    // Is given the log at construction, so the log has to be declared above it.
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>(log);
    std::shared_ptr<FakeAccountManagement> accounts = std::make_shared<FakeAccountManagement>();
    // Empty until SetUp has resolved it from the bus container, so the controller must not be
    // built earlier than that.
    std::shared_ptr<Platform::Di::SignalBus> signalBus;
    Platform::Async::CancellationTokenSource lifetime;

private:
    std::shared_ptr<Platform::Di::Container> bus_;
    Platform::Subscription sounds_;
    Platform::Subscription urls_;
    std::shared_ptr<SettingsController> controller_;
};

TEST_F(SettingsControllerTest, AFreshInstallOpensWithSoundAndMusicOnAndHapticsOffAsABlockingScreen) {
    const auto handle = Opened();
    ASSERT_NE(handle, nullptr);
    const auto& request = screens->shown.back();
    EXPECT_EQ(request.rootTypeName, "SettingsUIRoot");
    EXPECT_TRUE(request.isBlocking);
    EXPECT_FALSE(request.templateName.HasValue());
    EXPECT_TRUE(handle->IsSFXOn);
    EXPECT_TRUE(handle->IsMusicOn);
    EXPECT_FALSE(handle->IsHapticsOn);
    EXPECT_TRUE(handle->IsHapticsSupported);
    EXPECT_FALSE(handle->IsFacebookConnected);
    EXPECT_EQ(handle->PlayerId, "") << "no session, no id";
    EXPECT_TRUE(handle->BuildInfoTask.IsValid());
    // Both sides are pointers to the callback interface. The cast makes the comparison use the
    // address of that base part of the controller, which need not equal the address of the whole
    // object.
    EXPECT_EQ(handle->Callbacks.lock().get(), static_cast<UI::SettingsUIHandle::ICallbacks*>(&Controller()));
    EXPECT_NE(handle->ContentDeliveryController, nullptr);
    EXPECT_EQ(handle->ConfigurationController->ResolvedConfigHash(), "cfg-hash");
    EXPECT_TRUE(log.empty()) << "opening changes nothing";
}

TEST_F(SettingsControllerTest, TheHandleReadsTheStoredSwitchesAndTheSessionsName) {
    // The stored values say "muted" while the handle says "on", so they are reversed: sfx_muted 1
    // gives IsSFXOn false, and soundmute 0 gives IsMusicOn true.
    PlayerPrefs::SetInt("sfx_muted", 1);
    PlayerPrefs::SetInt("soundmute", 0);
    haptics->enabled = true;
    haptics->supported = false;
    facebook->loggedIn = true;
    onlinePlay->playerUsername = std::string("quill-7Q2X");
    const auto handle = Opened();
    EXPECT_FALSE(handle->IsSFXOn);
    EXPECT_TRUE(handle->IsMusicOn);
    EXPECT_TRUE(handle->IsHapticsOn) << "read even where the device has none";
    EXPECT_FALSE(handle->IsHapticsSupported);
    EXPECT_TRUE(handle->IsFacebookConnected);
    EXPECT_EQ(handle->PlayerId, "quill-7Q2X");
}

TEST_F(SettingsControllerTest, TheSoundSwitchesMuteAndStoreAtOnce) {
    // The value is the switch position and the stored number is its opposite: turning the effects
    // off (false) logs "MuteSFX 1" and stores 1. Turning the music on while it is silent starts it
    // first and then unmutes it; if it is already playing, it is not started again.
    const struct {
        const char* name;
        bool sfx;  // else music
        bool value;
        bool musicPlaying;
        std::vector<std::string> calls;
        const char* key;
        int stored;
    } cases[] = {
        {"sfx off", true, false, false, {"MuteSFX 1"}, "sfx_muted", 1},
        {"sfx on", true, true, false, {"MuteSFX 0"}, "sfx_muted", 0},
        {"music on while silent", false, true, false, {"PlayMusic", "MuteMusic 0"}, "soundmute", 0},
        {"music on while playing", false, true, true, {"MuteMusic 0"}, "soundmute", 0},
        {"music off", false, false, true, {"MuteMusic 1"}, "soundmute", 1},
    };
    for (const auto& c : cases) {
        log.clear();
        // Wiping the stored values in each pass means that a key found afterwards was written by
        // this very call and not by an earlier case.
        PlayerPrefs::DeleteAll();
        audio->musicPlaying = c.musicPlaying;
        if (c.sfx) {
            Controller().OnSFXToggle(c.value);
        } else {
            Controller().OnMusicToggle(c.value);
        }
        EXPECT_EQ(log, c.calls) << c.name;
        EXPECT_TRUE(PlayerPrefs::HasKey(c.key)) << c.name;
        // The fallback of -1 differs from both stored values, so a missing key cannot be mistaken
        // for a 0.
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), c.stored) << c.name;
    }
}

TEST_F(SettingsControllerTest, HapticsOnPlaysOneLightImpactAndOffPlaysNothing) {
    Controller().OnHapticsToggle(true);
    // Exactly one impact, as a sample of what was just switched on.
    EXPECT_EQ(haptics->played, std::vector<Haptics::HapticType>{Haptics::HapticType::LightImpact});
    EXPECT_TRUE(haptics->enabled);
    Controller().OnHapticsToggle(false);
    EXPECT_EQ(haptics->played.size(), 1U);
    // Both changes are written through, including the one to off, which plays nothing.
    EXPECT_EQ(haptics->enabledWrites, (std::vector<bool>{true, false}));
}

TEST_F(SettingsControllerTest, TheButtonsOpenLanguageSupportAddressesAndTheDataMenuWithoutWaiting) {
    Controller().OnLanguageButton();
    EXPECT_EQ(localization->popups, std::vector<bool>{true}) << "disabled languages are left out";
    Controller().OnSupportButton();
    EXPECT_EQ(helpshift->shown, 1);
    Controller().OnPrivacyButton("https://example.org/privacy");
    Controller().OnToSButton("https://example.org/terms");
    // Comparing the whole list also fixes the order and shows that each button opened just one
    // address.
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/privacy", "https://example.org/terms"}));
    Controller().OnDataButton();
    EXPECT_EQ(accounts->menus, 1) << "started, and the call returned while the menu is open";
    // Ends the menu that is still open, so that its task does not stay pending after the test.
    accounts->closed.TrySetResult();
}

TEST_F(SettingsControllerTest, ASocialLinkRunsOnceAtATimeAndAlwaysAnswersTheRealState) {
    // The log-in stays pending until the fake is told to finish, which leaves room for a second
    // change in between.
    const auto first = Controller().OnFacebookToggle(true, lifetime.Token());
    EXPECT_TRUE(Controller().IsFacebookLinkingInProcess());
    const auto second = Controller().OnFacebookToggle(false, lifetime.Token());
    ASSERT_TRUE(second.IsCompletedSuccessfully()) << "a second change starts nothing";
    // False is the state at this moment, not an echo of the request: the log-in has not finished,
    // so the player is not connected yet. The counters below show that the second change started
    // neither a log-in nor a log-out.
    EXPECT_FALSE(second.Result());
    EXPECT_EQ(facebook->logIns, 1);
    EXPECT_EQ(facebook->logOuts, 0);

    facebook->Finish(true);
    // No frame is run after Finish, so the task completes within that call.
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());
    EXPECT_FALSE(Controller().IsFacebookLinkingInProcess());

    // The flag is down again, so this change is accepted, unlike the one made while the link was
    // running.
    const auto logOut = Controller().OnFacebookToggle(false, lifetime.Token());
    facebook->Finish(false);
    ASSERT_TRUE(logOut.IsCompletedSuccessfully());
    // False means "not connected", which is the wished outcome of a log-out and not a failure.
    EXPECT_FALSE(logOut.Result());
    EXPECT_EQ(facebook->logOuts, 1);
}

TEST_F(SettingsControllerTest, AFailingLogInClearsTheFlagAndAnswersNotConnected) {
    const auto link = Controller().OnFacebookToggle(true, lifetime.Token());
    facebook->Fail();
    // The error does not reach the caller: the task ends normally with false, and the exception
    // shows up once in the log.
    ASSERT_TRUE(link.IsCompletedSuccessfully());
    EXPECT_FALSE(link.Result()) << "the switch snaps back";
    EXPECT_FALSE(Controller().IsFacebookLinkingInProcess());
    EXPECT_EQ(Logs().Count(Platform::Engine::LogType::Exception, "network refused"), 1);

    // Had the failure left the flag up, this call would be turned away as in the test above and
    // the log-in count would stay at 1.
    const auto again = Controller().OnFacebookToggle(true, lifetime.Token());
    EXPECT_EQ(facebook->logIns, 2) << "the next tap links again";
    facebook->Finish(true);
    EXPECT_TRUE(again.Result());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Settings::Testing
