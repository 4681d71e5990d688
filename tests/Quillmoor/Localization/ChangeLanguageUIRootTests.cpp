/*
 * Opens the language screen and works it through clicks, taps and the back button, then checks the
 * code its handle returns. Marking a language only moves the checkmark; the choice counts once it
 * is confirmed, and any other way out gives back the language the screen opened with. The last
 * test puts the real localization controller behind the screen and follows the choice through to
 * the live texts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LocalizationTestSupport.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Localization/LocalizationController.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIHandle.h"
#include "Quillmoor/Localization/UI/ChangeLanguageUIRoot.h"
#include "Quillmoor/Localization/UI/LanguageSelectionButtonPresenter.h"

namespace Tarnwick::Quillmoor::Localization::Testing {
namespace {

// Ends in a slash so that child names can be appended directly to form the path for ClickPath.
constexpr const char* Screen = "ChangeLanguageUIRoot(Clone)/Content/";

class ChangeLanguageUIRootTest : public LocalizationFixture {
protected:
    // Returns only when the screen has finished entering, so that the clicks that follow reach a
    // screen that is ready. Without a list it offers English at index 0 and German at index 1.
    std::shared_ptr<ChangeLanguageUIHandle> Show(std::string current,
                                                 std::vector<ChangeLanguageUIHandle::Language> languages = {
                                                     {"en", "English"}, {"de", "Deutsch"}}) {
        auto handle = controller->ShowUI<ChangeLanguageUIRoot>(
            std::make_shared<ChangeLanguageUIHandle>(std::move(languages), std::move(current)), cts.Token(),
            {}, true);
        RunUntil([&] { return handle->OnEnterIdle().IsCompleted(); });
        return handle;
    }

    // The result of the search is dereferenced directly, so a screen must be open.
    static ChangeLanguageUIRoot& ScreenRoot() {
        return *Platform::Engine::Object::FindObjectOfType<ChangeLanguageUIRoot>();
    }
    // One value per button in list order: {false, true} means that German is marked in the default
    // list.
    static std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (const auto& button : ScreenRoot().SelectionButtons()) {
            marks.push_back(button->Checkmark->ActiveSelf());
        }
        return marks;
    }
    void Mark(const std::string& code) {
        // A failed assertion leaves only this helper; the calling test is marked as failed but
        // runs on.
        ASSERT_TRUE(ClickPath(std::string(Screen) + "LanguageSelectionButtonsParent/Language_" + code));
    }

    std::string Result(const std::shared_ptr<ChangeLanguageUIHandle>& handle) {
        const auto result = handle->OnResult();
        RunUntil([&] { return result.IsCompleted(); });
        return result.IsCompletedSuccessfully() ? result.Result().SelectedLanguageCode : "<none>";
    }
};

TEST_F(ChangeLanguageUIRootTest, EachLanguageIsAButtonWithItsNameAndFlagAndOnlyTheCurrentOneIsMarked) {
    Show("en", {{"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}});
    const auto& buttons = ScreenRoot().SelectionButtons();
    ASSERT_EQ(buttons.size(), 3U);
    // A template left in the parent would make this four.
    EXPECT_EQ(ScreenRoot().LanguageSelectionButtonsParent->ChildCount(), 3)
        << "nothing of the template is left in the list";
    EXPECT_EQ(buttons[1]->GetGameObject().Name(), "Language_de");
    EXPECT_EQ(buttons[1]->LanguageName->GetText(), "Deutsch");
    EXPECT_EQ(buttons[1]->LanguageIcon->GetSprite()->Key(), "Flags/de");
    EXPECT_FLOAT_EQ(buttons[2]->LanguageIcon->Alpha(), 0.0F) << "a language without a flag shows none";
    EXPECT_EQ(buttons[2]->LanguageName->GetText(), "Français");
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));
}

TEST_F(ChangeLanguageUIRootTest, LeavingWithoutConfirmingReturnsTheLanguageItOpenedWith) {
    const struct {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"close button", [this] { ASSERT_TRUE(ClickPath(std::string(Screen) + "CloseButton")); }},
        {"background", [this] { TapBackground(); }},
        {"back button", [this] { PressBack(); }},
    };
    for (const auto& c : cases) {
        const auto handle = Show("en");
        // German is marked first so that the "en" below proves the mark was discarded.
        Mark("de");
        EXPECT_EQ(Marks(), (std::vector<bool>{false, true})) << c.name;
        c.leave();
        EXPECT_EQ(Result(handle), "en") << c.name;
        // The old screen must be closed before the next case opens its own, because ScreenRoot
        // looks a screen up by type alone.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

TEST_F(ChangeLanguageUIRootTest, ConfirmReturnsTheMarkedLanguageOrTheCurrentOneWhenNoneWasMarked) {
    auto handle = Show("en");
    ASSERT_TRUE(ClickPath(std::string(Screen) + "ConfirmButton"));
    EXPECT_EQ(Result(handle), "en");
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });

    handle = Show("en");
    // Goes back and forth to show that the last mark decides, not the first one or the number of
    // presses.
    Mark("de");
    Mark("en");
    Mark("de");
    ASSERT_TRUE(ClickPath(std::string(Screen) + "ConfirmButton"));
    EXPECT_EQ(Result(handle), "de");
}

TEST_F(ChangeLanguageUIRootTest, ACurrentLanguageOutsideTheListIsMarkedNowhereAndConfirmedUnchanged) {
    // The default list has no "fr", so no button can stand for the current language; its code must
    // still come back as it was given.
    const auto handle = Show("fr");
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false}));
    ASSERT_TRUE(ClickPath(std::string(Screen) + "ConfirmButton"));
    EXPECT_EQ(Result(handle), "fr");
}

TEST_F(ChangeLanguageUIRootTest, ADisabledButtonRaisesNothing) {
    Show("en");
    auto& german = *ScreenRoot().SelectionButtons()[1];
    int raised = 0;
    const auto subscription = german.Selected().Subscribe([&](const std::string&) { ++raised; });
    german.SetEnabled(false);
    german.GetButton()->Press();
    german.SetEnabled(true);
    german.GetButton()->Press();
    // Of the two presses only the second counts. The one made while disabled is lost, not
    // delivered when the button is enabled again.
    EXPECT_EQ(raised, 1);
}

TEST_F(ChangeLanguageUIRootTest, ConfirmingGermanSwitchesTheGameAndItsLiveTextsAtOnce) {
    LocalizationController localization(controller, std::make_shared<FakeCSVProvider>());
    // The greeting has no text to compare until the import is done.
    RunUntil([&] { return localization.TableImport().IsCompleted(); });
    ASSERT_EQ(GreetingText(), "Hello");

    const auto choice = localization.ShowLanguagePopup(true, cts.Token());
    // The controller opens the screen and keeps the handle, so the test cannot wait on OnEnterIdle
    // as Show does. It looks for the root object and then runs 30 frames to let the screen settle.
    RunUntil([&] { return Platform::Engine::Object::FindObjectOfType<ChangeLanguageUIRoot>() != nullptr; });
    RunFrames(30);
    Mark("de");
    ASSERT_TRUE(ClickPath(std::string(Screen) + "ConfirmButton"));
    RunUntil([&] { return Platform::Localization::LocalizationManager::CurrentLanguageCode() == "de"; });
    // Checked as soon as the language code changes, before waiting for the popup's task to end.
    EXPECT_EQ(GreetingText(), "Hallo");
    RunUntil([&] { return choice.IsCompleted(); });
    EXPECT_TRUE(choice.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Localization::Testing
