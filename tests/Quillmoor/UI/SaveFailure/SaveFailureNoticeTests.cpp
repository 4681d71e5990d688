/*
 * Makes storage writes fail or succeed through a fake writer and checks how the player is told: a
 * blocking notice, a lasting marker and log lines. The fixture connects the notice controller to
 * the UI root, and the tests act through writes, clicks and the back key. A failing period starts
 * with a failed write and ends with a successful one, and the notice opens by itself once per
 * period. Changes become visible only as frames run, so the tests wait on conditions or run frames
 * before they check. A separate test reads the localization table for the texts.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StorageHealth.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureMarker.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureNoticeController.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUIRoot.h"
#include "Quillmoor/UI/SaveFailure/SaveFailureUITemplate.h"
#include "Quillmoor/UI/UIRootTestSupport.h"
#include "Support/FakeStorageWriter.h"

namespace Tarnwick::Quillmoor::UI {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::StorageFailure;
using Platform::Engine::StorageHealth;
using Platform::Testing::FakeStorageWriter;

constexpr std::string_view kNotice = "SaveFailureUIRoot(Clone)";
// Repeats the root name in kNotice, so the two constants have to change together.
constexpr std::string_view kOk = "SaveFailureUIRoot(Clone)/Content/OkButton";

class SaveFailureNoticeTest : public Tarnwick::UI::Testing::UIRootFixture {
protected:
    void SetUp() override {
        UIRootFixture::SetUp();
        // The template is registered first, because the controller needs it to create a notice.
        // Initialize comes last, once the marker and the controller exist.
        SaveFailureUITemplate::Register();
        marker = &SaveFailureMarker::Build(Root(), 200);
        notices = std::make_shared<SaveFailureNoticeController>(
            controller, std::make_shared<Platform::Async::CancellationToken>(cts.Token()));
        notices->Initialize();
        RunFrames(2);
    }
    void TearDown() override {
        // The controller is disposed and released before the base fixture takes down the UI it
        // works on.
        notices->Dispose();
        notices.reset();
        UIRootFixture::TearDown();
    }

    // Looks at the object tree, whereas IsNoticeOpen gives the controller's own view. The two can
    // differ for some frames during an animation, so tests choose the one they mean.
    [[nodiscard]] static bool NoticeShown() {
        const auto* notice = Platform::Engine::GameObject::Find(std::string(kNotice));
        return notice != nullptr && notice->ActiveInHierarchy();
    }
    // Compares the term key and not the translated text, so the result does not depend on the
    // current language. A missing object or component gives an empty string, which fails the
    // comparison without a crash.
    [[nodiscard]] static std::string ReasonTerm() {
        const auto* reason = Platform::Engine::GameObject::Find(std::string(kNotice) + "/Content/ReasonText");
        const auto* localize = reason ? reason->GetComponent<Platform::Localization::Localize>() : nullptr;
        return localize ? localize->Term() : std::string();
    }
    void SettleNotice() {
        // Waits for both views to agree, as the controller may count the notice as open before its
        // object is active.
        RunUntil([&] { return notices->IsNoticeOpen() && NoticeShown(); });
        RunFrames(40);  // past its show animation
    }

    // Fails from the start: a first Write with no failure set already leads to the storage-full
    // notice.
    FakeStorageWriter prefs{"prefs.db"};
    SaveFailureMarker* marker = nullptr;
    std::shared_ptr<SaveFailureNoticeController> notices;
};

TEST_F(SaveFailureNoticeTest, TheNoticeShowsOncePerFailingPeriodAndGoesWithTheMarkerWhenSavingWorksAgain) {
    prefs.Write();
    SettleNotice();
    EXPECT_TRUE(controller->HasAnyBlockingUI());
    EXPECT_EQ(ReasonTerm(), SaveFailureUITemplate::StorageFullTerm);
    EXPECT_TRUE(marker->IsShown());

    // OK closes the notice but does not end the failing period, so the marker has to stay.
    ASSERT_TRUE(ClickPath(kOk));
    RunUntil([&] { return !notices->IsNoticeOpen(); });
    // More failed writes, and the retries, in the same period: no second notice.
    for (int i = 0; i < 5; ++i) {
        prefs.Write();
        RunFrames(10);
    }
    // Five seconds expressed in frames, so that timed retries also get their chance to open a
    // second notice.
    RunFrames(static_cast<int>(5000 / kFrameMs));
    EXPECT_FALSE(notices->IsNoticeOpen());
    EXPECT_TRUE(marker->IsShown());

    prefs.failure = StorageFailure::None;
    // A successful write ends the period.
    prefs.Write();
    RunFrames(2);
    EXPECT_FALSE(marker->IsShown());
    // The first write, the five after it and the retries together log a single error.
    EXPECT_EQ(Logs().Count(LogType::Error), 1);
    EXPECT_EQ(Logs().Count(LogType::Error, "Progress cannot be saved"), 1);
    EXPECT_EQ(Logs().Count(LogType::Log, "Progress is saved again"), 1);

    // A new period tells the player again; saving that works again closes the notice itself.
    prefs.failure = StorageFailure::NotWritable;
    prefs.Write();
    SettleNotice();
    EXPECT_EQ(ReasonTerm(), SaveFailureUITemplate::FolderNotWritableTerm);
    prefs.failure = StorageFailure::None;
    prefs.Write();
    RunUntil([&] { return !NoticeShown(); });
    EXPECT_FALSE(notices->IsNoticeOpen());
    EXPECT_FALSE(controller->HasAnyBlockingUI());
    // Log counts add up over the whole test: one error from each of the two periods.
    EXPECT_EQ(Logs().Count(LogType::Error, "Progress cannot be saved"), 2);
}

TEST_F(SaveFailureNoticeTest, ATapOnTheMarkerBringsTheNoticeBack) {
    prefs.Write();
    SettleNotice();
    ASSERT_TRUE(ClickPath(kOk));
    RunUntil([&] { return !NoticeShown(); });

    ASSERT_TRUE(ClickPath("SaveFailureMarker/Badge"));
    SettleNotice();
    // Back must close a notice reopened from the marker, just as OK closed the first one.
    PressBack();
    RunUntil([&] { return !NoticeShown(); });
    EXPECT_FALSE(notices->IsNoticeOpen());
}

TEST_F(SaveFailureNoticeTest, NothingShowsWhileSavingWorks) {
    prefs.failure = StorageFailure::None;
    prefs.Write();
    RunFrames(30);
    EXPECT_FALSE(NoticeShown());
    EXPECT_FALSE(marker->IsShown());
    // Presses the button directly, because a hidden badge cannot be tapped. Even then no notice
    // may open.
    marker->Badge()->Press();
    RunFrames(30);
    EXPECT_FALSE(NoticeShown());
}

// A screen without a text shows its term key to the player.
TEST(SaveFailureTermsTest, TheNoticeAndTheMarkerHaveTextsInEveryShippedLanguage) {
    const char* source = std::getenv("QUILL_SOURCE_DIR");
    // Without the environment variable the path is relative to the working directory.
    std::ifstream file(std::filesystem::path(source != nullptr ? source : ".") / "content" /
                       "localization.csv");
    Platform::Localization::LanguageSource table;
    const std::string csv{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(table.ImportCsv(csv));
    std::set<std::string> codes;
    for (const auto& language : table.Languages()) {
        // The languages come from the table itself, so an added language is checked without
        // touching this test.
        codes.insert(language.code);
    }
    // Keeps the loop below from passing on an empty or incomplete set of languages.
    EXPECT_TRUE(codes.contains("en") && codes.contains("de"));
    for (const std::string_view term :
         {SaveFailureUITemplate::TitleTerm, SaveFailureUITemplate::MessageTerm,
          SaveFailureUITemplate::StorageFullTerm, SaveFailureUITemplate::FolderNotWritableTerm,
          SaveFailureUITemplate::OkTerm, SaveFailureMarker::LabelTerm}) {
        for (const auto& code : codes) {
            const auto text = table.GetTranslation(std::string(term), code);
            EXPECT_TRUE(text.has_value() && !text->empty()) << term << " " << code;
        }
    }
    // One exact text shows that a term leads to its own row and that the umlaut survives the
    // import.
    EXPECT_EQ(table.GetTranslation(std::string(SaveFailureUITemplate::StorageFullTerm), "de"),
              "Der Speicher des Geräts ist voll");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI
