/*
 * Opens the settings screen, works it through taps and the back button, and checks what it shows
 * and which callbacks it raises. MakeHandle prepares the handle the screen reads, ShowSettings
 * opens it and waits for the version lines, and Root and Shown look into the open scene. One
 * RecordingCallbacks is shared by the handles a test makes, so its list runs on across the screens
 * shown in that test. A test that opens the screen several times ends each one and waits for the
 * handle's OnComplete before opening the next.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/BuildPipeline/BuildInfo.h"
#include "Platform/Assets/AssetCatalog.h"
#include "Platform/Assets/AssetInfo.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Settings/UI/SettingsUIHandle.h"
#include "Quillmoor/Settings/UI/SettingsUIRoot.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"
#include "SettingsTestSupport.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Settings::Testing {
namespace {

using Tarnwick::BuildPipeline::Engine::Runtime::BuildInfo;
using Tarnwick::BuildPipeline::Engine::Runtime::IBuildInfo;
using UI::SettingsUIHandle;
using UI::SettingsUIRoot;

// Scene path of the open screen. The trailing slash lets a child name be appended, so
// "CloseButton" is looked up as SettingsUIRoot(Clone)/Content/CloseButton.
constexpr const char* Screen = "SettingsUIRoot(Clone)/Content/";

// Every callback as a line; the social-network link waits until the test answers it.
class RecordingCallbacks final : public SettingsUIHandle::ICallbacks {
public:
    void OnLanguageButton() override { calls.emplace_back("Language"); }
    void OnSupportButton() override { calls.emplace_back("Support"); }
    // The address is part of the line, so a button that passes the other button's address fails
    // the comparison.
    void OnPrivacyButton(const std::string& privacyUrl) override { calls.push_back("Privacy " + privacyUrl); }
    void OnToSButton(const std::string& tosUrl) override { calls.push_back("ToS " + tosUrl); }
    void OnDataButton() override { calls.emplace_back("Data"); }
    Platform::Async::Task<bool> OnFacebookToggle(bool value,
                                                 Platform::Async::CancellationToken /*ct*/) override {
        calls.push_back(std::string("Facebook ") + (value ? "1" : "0"));
        // A fresh source for each request, because a completion source takes one result only.
        // Without this the second tap of a test would get the task already answered for the first.
        link = {};
        return link.GetTask();
    }
    void OnSFXToggle(bool value) override { calls.push_back(std::string("SFX ") + (value ? "1" : "0")); }
    void OnMusicToggle(bool value) override { calls.push_back(std::string("Music ") + (value ? "1" : "0")); }
    void OnHapticsToggle(bool value) override {
        calls.push_back(std::string("Haptics ") + (value ? "1" : "0"));
    }

    std::vector<std::string> calls;
    // Answers the latest request only; once another tap has replaced the source, the earlier task
    // can no longer be completed from here.
    Platform::Async::TaskCompletionSource<bool> link;
};

// Build data in which only the revision varies. A null revision is left unset instead of being
// stored as empty text, so the screen meets a build that has none.
std::shared_ptr<const IBuildInfo> Build(const char* revision) {
    auto info = std::make_shared<BuildInfo>();
    info->SetVersion(std::string("1.4.0"));
    info->SetBuildNumber(std::string("812"));
    info->SetBuildType(std::string("Debug"));
    // Making a std::string from a null pointer is undefined, so the check has to come before the
    // conversion.
    if (revision != nullptr) {
        info->SetRevision(std::string(revision));
    }
    return info;
}

class SettingsScreenTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        SettingsUIRoot::RegisterTemplate();
        // The clipboard is reached through static calls and is not part of the fixture, so its
        // backend is set again for each test.
        Platform::Engine::Clipboard::SetBackend(nullptr);
    }

    // Music differs from the other two switches, so a screen that ignores the handle or mixes
    // music up with another switch is noticed. Nothing is shown yet, which lets a test change
    // single fields before it calls ShowSettings.
    std::shared_ptr<SettingsUIHandle> MakeHandle(std::shared_ptr<const IBuildInfo> info = Build("a1b2c3")) {
        auto handle = std::make_shared<SettingsUIHandle>();
        handle->IsSFXOn = true;
        handle->IsMusicOn = false;
        handle->IsHapticsSupported = true;
        handle->IsHapticsOn = true;
        handle->PlayerId = "quill-7Q2X";
        // Already completed, so the screen need not wait for build data. A null `info` still gives
        // a completed task, only with a null result.
        handle->BuildInfoTask = Platform::Async::Task<std::shared_ptr<const IBuildInfo>>::FromResult(info);
        handle->Callbacks = callbacks;
        handle->ContentDeliveryController = std::make_shared<NoContentDelivery>();
        handle->ConfigurationController = std::make_shared<FixedConfiguration>("cfg-hash");
        return handle;
    }
    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }
    // A tap on the dimmed backdrop beside the panel.
    void TapBackground() { Tap(Platform::Engine::Vector2(30, 30)); }
    // Waits for the version lines because they are filled by a task; text read earlier could still
    // be the template's. The handle is returned so that the caller can wait for its OnComplete
    // later.
    std::shared_ptr<SettingsUIHandle> ShowSettings(std::shared_ptr<SettingsUIHandle> handle) {
        Show<SettingsUIRoot>(handle);
        RunUntil([] { return Root().VersionLines().IsCompleted(); });
        return handle;
    }

    // Searches the scene on each call instead of keeping a pointer, so it follows the screen when
    // one is closed and another opened. Call it only while a screen is open, since the result is
    // dereferenced unchecked.
    static SettingsUIRoot& Root() { return *Platform::Engine::Object::FindObjectOfType<SettingsUIRoot>(); }
    // False for a missing object as well as for one that is inactive itself or under an inactive
    // parent. A name checked as hidden is therefore worth checking as visible in another case, as
    // is done with FacebookConnectedLabel.
    static bool Shown(const char* name) {
        const auto* object = Platform::Engine::GameObject::Find(std::string(Screen) + name);
        return object != nullptr && object->ActiveInHierarchy();
    }
    // A failed ASSERT leaves this function only: the calling test runs on, and the message names
    // the node that could not be tapped.
    void TapNode(const char* name) { ASSERT_TRUE(ClickPath(std::string(Screen) + name)) << name; }

    // GoogleTest makes a new fixture object for each test, so the list starts empty every time.
    std::shared_ptr<RecordingCallbacks> callbacks = std::make_shared<RecordingCallbacks>();
};

TEST_F(SettingsScreenTest, TheSwitchesShowTheHandleWithoutRaisingAnything) {
    ShowSettings(MakeHandle());
    // MakeHandle sets nothing about the social link, so this is the handle's default.
    EXPECT_FALSE(Root().FacebookToggle->IsOn());
    EXPECT_TRUE(Root().SFXToggle->IsOn());
    EXPECT_FALSE(Root().MusicToggle->IsOn());
    EXPECT_TRUE(Root().HapticsToggle->IsOn());
    EXPECT_TRUE(Shown("FacebookNotConnectedLabel"));
    EXPECT_FALSE(Shown("FacebookConnectedLabel"));
    EXPECT_TRUE(Shown("HapticsSettingsContainer/HapticsToggle"));
    EXPECT_EQ(Root().PlayerIdText->GetText(), "quill-7Q2X");
    // The starting values must reach the switches without running their change handlers; otherwise
    // opening the screen would report changes the player never made.
    EXPECT_TRUE(callbacks->calls.empty());
}

TEST_F(SettingsScreenTest, ADeviceWithoutHapticsHidesTheirRow) {
    auto handle = MakeHandle();
    // Only the support flag changes while IsHapticsOn stays true, which tells hiding the row apart
    // from switching the value off.
    handle->IsHapticsSupported = false;
    ShowSettings(handle);
    EXPECT_FALSE(Shown("HapticsSettingsContainer"));
    EXPECT_TRUE(Root().HapticsToggle->IsOn()) << "the stored value is still shown underneath";
}

TEST_F(SettingsScreenTest, EachTapGoesStraightToItsCallback) {
    ShowSettings(MakeHandle());
    for (const char* name :
         {"SFXToggle", "MusicToggle", "HapticsSettingsContainer/HapticsToggle", "LanguageButton",
          "SupportButton", "PrivacyButton", "ToSButton", "DataMenuButton"}) {
        TapNode(name);
    }
    // The lines follow the order of the taps, and each switch reports its new value: sound and
    // haptics start on and give 0, music starts off and gives 1.
    EXPECT_EQ(callbacks->calls,
              (std::vector<std::string>{"SFX 0", "Music 1", "Haptics 0", "Language", "Support",
                                        "Privacy " + Root().PrivacyUrl, "ToS " + Root().TOSUrl, "Data"}));
    // The expected lines are built from the screen's own addresses, so these two checks are what
    // rules out empty or identical ones.
    EXPECT_FALSE(Root().PrivacyUrl.empty());
    EXPECT_NE(Root().PrivacyUrl, Root().TOSUrl);
}

TEST_F(SettingsScreenTest, TappingThePlayerIdCopiesExactlyTheId) {
    ShowSettings(MakeHandle());
    TapNode("PlayerIdText");
    EXPECT_EQ(Platform::Engine::Clipboard::GetText(), "quill-7Q2X");
    EXPECT_EQ(Root().PlayerIdText->GetText(), "quill-7Q2X") << "read-only: the tap changes nothing";
}

// The answer, not the tap, decides what the switch ends up showing. The first tap asks for a link
// and is answered false, so the switch returns to off; the second is answered true, so it stays on
// and the labels change over.
TEST_F(SettingsScreenTest, TheSocialSwitchEndsShowingTheStateTheLinkEndedIn) {
    ShowSettings(MakeHandle());
    TapNode("FacebookToggle");
    EXPECT_EQ(callbacks->calls, std::vector<std::string>{"Facebook 1"});
    callbacks->link.TrySetResult(false);
    RunFrames(2);
    EXPECT_FALSE(Root().FacebookToggle->IsOn()) << "the log-in did not happen";
    EXPECT_TRUE(Shown("FacebookNotConnectedLabel"));

    TapNode("FacebookToggle");
    callbacks->link.TrySetResult(true);
    RunFrames(2);
    EXPECT_TRUE(Root().FacebookToggle->IsOn());
    EXPECT_TRUE(Shown("FacebookConnectedLabel"));
    EXPECT_FALSE(Shown("FacebookNotConnectedLabel"));
    // Two taps, two lines. If putting the switch back to off had run its handler, a "Facebook 0"
    // would be in the list as well.
    EXPECT_EQ(callbacks->calls.size(), 2U) << "setting the switch back raised nothing";
}

TEST_F(SettingsScreenTest, TheVersionLinesTakeTheBuildAndTheConfigurationHash) {
    // The revision text is two lines, each with its own newline: the revision, then the
    // configuration hash. Without a revision the first line stays empty but keeps its newline, so
    // the hash does not move up. Without build information both lines are empty, even though the
    // handle still offers "cfg-hash".
    const struct {
        const char* name;
        std::shared_ptr<const IBuildInfo> info;
        const char* revisionLines;
    } cases[] = {
        {"with a revision", Build("a1b2c3"), "a1b2c3\ncfg-hash\n"},
        {"without one", Build(nullptr), "\ncfg-hash\n"},
        {"no build information", nullptr, "\n\n"},
    };
    for (const auto& c : cases) {
        const auto handle = ShowSettings(MakeHandle(c.info));
        EXPECT_EQ(Root().VersionRevisionText->GetText(), c.revisionLines) << c.name;
        const auto* parameters = Root()
                                     .VersionText->GetGameObject()
                                     .GetComponent<Platform::Localization::LocalizationParamsManager>();
        if (c.info == nullptr) {
            EXPECT_EQ(parameters, nullptr) << c.name;
        } else {
            // The values are read through this pointer next, so a missing component must end the
            // test here.
            ASSERT_NE(parameters, nullptr) << c.name;
            auto* values = const_cast<Platform::Localization::LocalizationParamsManager*>(parameters);
            EXPECT_EQ(values->GetParameterValue("VERSION_NUMBER"), "1.4.0") << c.name;
            EXPECT_EQ(values->GetParameterValue("BUILD_NUMBER"), "812") << c.name;
            EXPECT_EQ(values->GetParameterValue("BUILD_TYPE"), "Debug") << c.name;
        }
        PressBack();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

// Delivers the settings test asset in the variant "violet".
class VioletContentDelivery final : public ContentDelivery::IContentDeliveryController {
public:
    Platform::Async::Task<> Initialize(Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    Platform::Async::Task<> FetchContent(std::shared_ptr<ProgressAggregate> /*progress*/,
                                         Platform::Async::CancellationToken /*ct*/) override {
        return Platform::Async::Task<>::CompletedTask();
    }
    [[nodiscard]] bool AssetAvailable(const std::string& uniqueContentId) const override {
        // The colour override is offered under this one key; other content is answered as absent.
        return uniqueContentId == UI::ContentDeliverySettingsTest::Key;
    }
    [[nodiscard]] Tarnwick::Common::Option<ContentDelivery::ContentDefinition> GetVariantContentDefinition(
        const std::string& uniqueContentId) const override {
        // Names "violet" for whatever id is asked, so AssetAvailable is the only filter. The name
        // matches the variant the test registers the asset with.
        return ContentDelivery::ContentDefinition(uniqueContentId, "violet");
    }
};

TEST_F(SettingsScreenTest, DeliveredContentColoursTheRevisionLinesUntilTheScreenGoes) {
    const std::string key(UI::ContentDeliverySettingsTest::Key);
    const Platform::Ui::Color violet(0.5F, 0.2F, 0.8F, 1);
    // Registered before both rounds, so the first one also shows that a registered asset alone
    // does not colour the text: the delivery controller has to offer it. The colour is captured by
    // value, which keeps the factory usable after the test's locals are gone.
    Platform::Assets::AssetCatalog::RegisterAsset<UI::ContentDeliverySettingsTest>(
        key,
        [violet] {
            auto asset = std::make_shared<UI::ContentDeliverySettingsTest>();
            asset->VersionNumberColorOverride = violet;
            return asset;
        },
        Platform::Assets::AssetInfo{{"violet"}});

    auto handle = MakeHandle();
    ShowSettings(handle);
    const Platform::Ui::Color templateColour = Root().VersionRevisionText->GetColor();
    EXPECT_NE(templateColour, violet) << "nothing delivered: the template's colour";
    PressBack();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });

    handle = MakeHandle();
    handle->ContentDeliveryController = std::make_shared<VioletContentDelivery>();
    ShowSettings(handle);
    // ShowSettings has waited for the version lines, not for this asset, so the colour needs a
    // wait of its own.
    RunUntil([] { return Platform::Assets::AssetCatalog::IsLoaded(UI::ContentDeliverySettingsTest::Key); });
    EXPECT_EQ(Root().VersionRevisionText->GetColor(), violet);
    PressBack();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    // A completed handle does not say that the screen object is gone, so the test waits for that
    // too before it counts references.
    RunUntil([&] { return Platform::Engine::Object::FindObjectOfType<SettingsUIRoot>() == nullptr; });
    EXPECT_EQ(Platform::Assets::AssetCatalog::ReferenceCount(key), 0) << "the screen gave the asset back";
}

TEST_F(SettingsScreenTest, CloseTheBackgroundAndBackEndTheScreen) {
    // Held as std::string so that == compares the text; with plain character pointers it would
    // compare addresses.
    for (const std::string way : {"close", "background", "back"}) {
        const auto handle = ShowSettings(MakeHandle());
        if (way == "close") {
            TapNode("CloseButton");
        } else if (way == "background") {
            TapBackground();
        } else {
            PressBack();
        }
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        // A completed task may also have failed or been cancelled, so success is checked apart
        // from the wait.
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << way;
    }
    // Covers all three rounds, as the list is shared: closing is told through OnComplete and
    // raises no callback.
    EXPECT_TRUE(callbacks->calls.empty());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Settings::Testing
