/*
 * Checks how consent to the privacy notice is stored and judged, with the accepted version kept as
 * a number in PlayerPrefs. Prompting shows the notice, and accepting it writes the current
 * version, reports the action and ends the task. Cancelling leaves the preferences untouched. The
 * stored value is shared static state, so the tests depend on starting without a value left by an
 * earlier one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Async/CancellationTokenSource.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Ui/UiPath.h"
#include "PrivacyTestSupport.h"
#include "Quillmoor/Privacy/GDPRController.h"
#include "Quillmoor/Privacy/GDPRUIRoot.h"
#include "Quillmoor/UI/Core/UIAnalyticsController.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Privacy {
namespace {

using Platform::Engine::PlayerPrefs;

constexpr const char* kAccept = "GDPRUIRoot(Clone)/Content/AcceptGDPRButton";

class GDPRControllerTest : public Quillmoor::Testing::ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        GDPRUIRoot::RegisterTemplate();
        // The controller gets the base fixture's screen controller and an analytics wrapper whose
        // events land in recorded, where Actions reads them.
        gdpr = std::make_shared<GDPRController>(controller, uiAnalytics);
    }
    [[nodiscard]] std::vector<std::string> Actions() const { return Testing::UIActions(*recorded); }
    [[nodiscard]] static bool NoticeShown() { return Platform::Ui::UiPath::Find(kAccept) != nullptr; }

    std::shared_ptr<Quillmoor::Testing::RecordingAnalytics> recorded =
        std::make_shared<Quillmoor::Testing::RecordingAnalytics>();
    std::shared_ptr<UI::UIAnalyticsController> uiAnalytics =
        std::make_shared<UI::UIAnalyticsController>(recorded);
    std::shared_ptr<GDPRController> gdpr;
};

TEST_F(GDPRControllerTest, AFreshInstallHasNoConsent) {
    // -1 stands for no stored version.
    EXPECT_EQ(GDPRController::StoredVersion(), -1);
    EXPECT_FALSE(gdpr->IsGDPRCompliant());
}

TEST_F(GDPRControllerTest, OnlyTheCurrentVersionStoredAsAWholeNumberCounts) {
    // The match is exact, not a minimum: 1 is too old and 3 is refused as well. The stored type
    // counts too, so 2 kept as text or as a float is no consent.
    const struct {
        const char* name;
        void (*store)();
        bool compliant;
    } cases[] = {
        {"2", [] { PlayerPrefs::SetInt(GDPRController::GDPR_PREFS_KEY, 2); }, true},
        {"1", [] { PlayerPrefs::SetInt(GDPRController::GDPR_PREFS_KEY, 1); }, false},
        {"3", [] { PlayerPrefs::SetInt(GDPRController::GDPR_PREFS_KEY, 3); }, false},
        {"text 2", [] { PlayerPrefs::SetString(GDPRController::GDPR_PREFS_KEY, "2"); }, false},
        {"float 2", [] { PlayerPrefs::SetFloat(GDPRController::GDPR_PREFS_KEY, 2.0F); }, false},
    };
    for (const auto& c : cases) {
        // Clears the previous row, so that neither its value nor its type can affect the next one.
        PlayerPrefs::DeleteKey(GDPRController::GDPR_PREFS_KEY);
        c.store();
        EXPECT_EQ(gdpr->IsGDPRCompliant(), c.compliant) << c.name;
    }
}

TEST_F(GDPRControllerTest, TheNoticeStaysUpThroughTheBackButtonAndAcceptStoresTheVersion) {
    // Starting from the outdated version 1 makes both results visible: the back button leaves 1 in
    // place, and accepting raises it to 2.
    PlayerPrefs::SetInt(GDPRController::GDPR_PREFS_KEY, 1);
    const auto prompt = gdpr->PromptUserToAcceptGDPR(cts.Token());
    RunUntil([] { return NoticeShown(); });
    EXPECT_EQ(Actions(), (std::vector<std::string>{"privacy_notice open"}));

    backKey->pressed.Invoke();
    RunFrames(30);
    EXPECT_TRUE(NoticeShown());
    EXPECT_EQ(GDPRController::StoredVersion(), 1);

    // Stops the test if the button is missing, since the prompt would otherwise stay pending
    // through the wait below.
    ASSERT_TRUE(ClickPath(kAccept));
    RunUntil([&] { return prompt.IsCompleted(); });
    EXPECT_TRUE(prompt.IsCompletedSuccessfully());
    EXPECT_EQ(GDPRController::StoredVersion(), 2);
    EXPECT_TRUE(gdpr->IsGDPRCompliant());
    EXPECT_EQ(Actions(), (std::vector<std::string>{"privacy_notice open", "privacy_notice accept"}));
    EXPECT_FALSE(NoticeShown());
}

TEST_F(GDPRControllerTest, CancellingWhileTheNoticeShowsStoresNothing) {
    Platform::Async::CancellationTokenSource start;
    const auto prompt = gdpr->PromptUserToAcceptGDPR(start.Token());
    RunUntil([] { return NoticeShown(); });

    start.Cancel();
    RunUntil([&] { return prompt.IsCompleted(); });

    EXPECT_TRUE(prompt.IsCanceled());
    // Asks for the key itself, which shows that nothing at all was written, whatever StoredVersion
    // would return.
    EXPECT_FALSE(PlayerPrefs::HasKey(GDPRController::GDPR_PREFS_KEY));
    EXPECT_EQ(Actions(), (std::vector<std::string>{"privacy_notice open"}));
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Privacy
