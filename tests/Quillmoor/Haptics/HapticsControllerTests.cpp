/*
 * Drives the haptics controller against two libraries: a fake that logs its calls as text, and the
 * real desktop library that keeps and writes out what it played. The stored switch in the player
 * preferences is the state that links one controller to the next, so the tests set it, restart,
 * and read it back. Focus changes enter through an event the fixture owns, which also shows
 * whether the controller's handler is still attached. A table test covers the mapping from haptic
 * type to library preset, on which the play tests rely.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Core/Event.h"
#include "Platform/Engine/Files.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Services/Haptics/HapticsLibrary.h"
#include "Platform/Services/Haptics/IHapticsLibrary.h"
#include "Quillmoor/Haptics/HapticTypeExtensions.h"
#include "Quillmoor/Haptics/HapticsController.h"
#include "Quillmoor/PlayerLoop/IFocusChangedEngineEventMediator.h"
#include "Support/EngineFixture.h"

namespace Tarnwick::Quillmoor::Haptics {
namespace {

using Platform::Services::Haptics::HapticPreset;
using Platform::Services::Haptics::HapticPresetName;

// Every call as a line ("Initialize", "Enabled 1", "Fallback MediumImpact", "Play LightImpact", "Focus 0",
// "Stop"); the switch is kept as the library would.
class FakeHapticsLibrary final : public Platform::Services::Haptics::IHapticsLibrary {
public:
    void Initialize() override { calls.emplace_back("Initialize"); }
    [[nodiscard]] bool HapticsEnabled() const override { return enabled; }
    // Stores the value as well as logging it, so a later HapticsEnabled answers with the last
    // switch written.
    void SetHapticsEnabled(bool value) override {
        enabled = value;
        calls.push_back(std::string("Enabled ") + (value ? "1" : "0"));
    }
    [[nodiscard]] HapticPreset FallbackPreset() const override { return fallback; }
    void SetFallbackPreset(HapticPreset preset) override {
        fallback = preset;
        calls.push_back("Fallback " + std::string(HapticPresetName(preset)));
    }
    void OnApplicationFocus(bool hasFocus) override {
        calls.push_back(std::string("Focus ") + (hasFocus ? "1" : "0"));
    }
    // Logs the call whatever the switch says. Whether a disabled library stays silent is therefore
    // tested with the desktop library, not with this fake.
    void PlayPreset(HapticPreset preset) override {
        calls.push_back("Play " + std::string(HapticPresetName(preset)));
    }
    void Stop() override { calls.emplace_back("Stop"); }
    [[nodiscard]] bool IsVersionSupported() const override { return supported; }

    std::vector<std::string> calls;
    bool enabled = false;
    bool supported = true;
    HapticPreset fallback = HapticPreset::None;
};

// Hands out its own event, so a test can raise a focus change with Invoke and count the attached
// handlers with Count.
class FocusEvents final : public PlayerLoop::IFocusChangedEngineEventMediator {
public:
    [[nodiscard]] Platform::Event<bool>& OnFocusChanged() override { return event; }
    Platform::Event<bool> event;
};

class HapticsControllerTest : public Platform::Testing::EngineFixture {
protected:
    // Uses the library passed in, or the fixture's fake when none is given. The controller comes
    // back already initialised, so the library's start-up calls have been made before the test's
    // next line.
    std::shared_ptr<HapticsController> MakeController(
        std::shared_ptr<Platform::Services::Haptics::IHapticsLibrary> over = nullptr) {
        auto controller = std::make_shared<HapticsController>(over ? over : library, focus);
        controller->Initialize();
        return controller;
    }
    [[nodiscard]] static int StoredSwitch() {
        // The default of -1 tells a switch that was never written from one stored as 0.
        return Platform::Engine::PlayerPrefs::GetInt(HapticsController::HAPTICS_ENABLED_PREFS_KEY, -1);
    }

    std::shared_ptr<FakeHapticsLibrary> library = std::make_shared<FakeHapticsLibrary>();
    std::shared_ptr<FocusEvents> focus = std::make_shared<FocusEvents>();
};

TEST_F(HapticsControllerTest, AFreshInstallStartsOffWritesTheSwitchBackAndFallsBackToMediumImpact) {
    const auto controller = MakeController();

    // Order matters here: the library is initialised before it receives the switch and the
    // fallback preset. With nothing stored, the switch is sent as off and also saved as 0.
    EXPECT_EQ(library->calls, (std::vector<std::string>{"Initialize", "Enabled 0", "Fallback MediumImpact"}));
    EXPECT_FALSE(controller->IsHapticsEnabled());
    EXPECT_EQ(StoredSwitch(), 0);
    EXPECT_EQ(focus->event.Count(), 1U);
}

TEST_F(HapticsControllerTest, EachGameContextReappliesTheStoredSwitch) {
    MakeController()->SetIsHapticsEnabled(true);
    EXPECT_EQ(StoredSwitch(), 1);
    RestartApplication();

    // A second fake starts with an empty log and its switch off, so an enabled state can only have
    // come from the stored preference.
    auto afterRestart = std::make_shared<FakeHapticsLibrary>();
    const auto controller = MakeController(afterRestart);

    EXPECT_TRUE(controller->IsHapticsEnabled());
    // Entry 0 is "Initialize", so the switch is entry 1.
    EXPECT_EQ(afterRestart->calls[1], "Enabled 1");
}

TEST_F(HapticsControllerTest, AStoredValueOtherThanOneIsOff) {
    Platform::Engine::PlayerPrefs::SetInt(HapticsController::HAPTICS_ENABLED_PREFS_KEY, 7);

    EXPECT_FALSE(MakeController()->IsHapticsEnabled());
    // The 7 is not just read as off, it is replaced: the store holds 0 once the controller has
    // started.
    EXPECT_EQ(StoredSwitch(), 0);
}

TEST_F(HapticsControllerTest, FocusChangesReachTheLibraryUntilDisposalStopsAndRemovesTheHandler) {
    const auto controller = MakeController();
    // Drops the start-up calls, so the comparison below covers focus changes and disposal alone.
    library->calls.clear();
    focus->event.Invoke(false);
    focus->event.Invoke(true);

    controller->Dispose();
    // Raised after disposal. A handler still attached would add a second "Focus 0" after "Stop".
    focus->event.Invoke(false);

    EXPECT_EQ(library->calls, (std::vector<std::string>{"Focus 0", "Focus 1", "Stop"}));
    EXPECT_EQ(focus->event.Count(), 0U);
}

TEST_F(HapticsControllerTest, SupportIsTheLibrarysPlatformCheck) {
    library->supported = false;
    EXPECT_FALSE(MakeController()->IsHapticsSupported());
}

TEST(HapticTypeExtensionsTest, EachTypeGivesThePresetOfItsNumberAndAnyOtherGivesNone) {
    // The table brackets the valid range: 0 and 8 are its ends, -1 and 9 the first numbers
    // outside. Numbers further out, such as 100, also give None instead of being clamped to the
    // nearest preset.
    const struct {
        int number;
        HapticPreset preset;
    } cases[] = {
        {-1, HapticPreset::None},       {0, HapticPreset::Selection},    {3, HapticPreset::Failure},
        {4, HapticPreset::LightImpact}, {5, HapticPreset::MediumImpact}, {8, HapticPreset::SoftImpact},
        {9, HapticPreset::None},        {-2, HapticPreset::None},        {100, HapticPreset::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HapticTypeExtensions::ToPresetType(static_cast<HapticType>(c.number)), c.preset)
            << c.number;
    }
}

// The desktop's library under the controller, as the game runs it.
class DesktopHapticsTest : public HapticsControllerTest {
protected:
    std::shared_ptr<Platform::Services::Haptics::HapticsLibrary> desktop =
        std::make_shared<Platform::Services::Haptics::HapticsLibrary>();
};

TEST_F(DesktopHapticsTest, NothingPlaysUntilThePlayerSwitchesHapticsOn) {
    const auto controller = MakeController(desktop);
    // Nothing is stored yet, so the controller started with haptics off and this play leaves no
    // trace.
    controller->Play(HapticType::LightImpact);
    EXPECT_TRUE(desktop->Played().empty());

    controller->SetIsHapticsEnabled(true);
    controller->Play(HapticType::LightImpact);
    // None and the number 9 both map to the None preset, which must not be recorded even while
    // haptics are on. Of the six plays in this test, the two impacts remain.
    controller->Play(HapticType::None);
    controller->Play(static_cast<HapticType>(9));
    controller->Play(HapticType::SoftImpact);
    controller->SetIsHapticsEnabled(false);
    controller->Play(HapticType::Success);

    EXPECT_EQ(desktop->Played(),
              (std::deque<HapticPreset>{HapticPreset::LightImpact, HapticPreset::SoftImpact}));
}

TEST_F(DesktopHapticsTest, KeepsTheLastHundredPresetsAndRecordsThemInTheDataFolder) {
    const auto controller = MakeController(desktop);
    controller->SetIsHapticsEnabled(true);
    // One Selection and then 100 MediumImpact make 101 plays. With room for 100, the Selection is
    // the one dropped, so the front of the queue is a MediumImpact.
    controller->Play(HapticType::Selection);
    for (int i = 0; i < 100; ++i) {
        controller->Play(HapticType::MediumImpact);
    }

    EXPECT_EQ(desktop->Played().size(), 100U);
    EXPECT_EQ(desktop->Played().front(), HapticPreset::MediumImpact);
    const auto record =
        Platform::Engine::Files::ReadPersistent(Platform::Services::Haptics::HapticsLibrary::RecordFile);
    // Stops the test here when the record can't be read, since the text checks below would say
    // nothing about its content.
    ASSERT_TRUE(record.ok) << "haptics.json";
    EXPECT_NE(record.text.find("\"fallback\": \"MediumImpact\""), std::string::npos) << record.text;
    // The file equals the library's current dump, so the last play has already been written out.
    EXPECT_EQ(record.text, desktop->DumpJson());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Haptics
