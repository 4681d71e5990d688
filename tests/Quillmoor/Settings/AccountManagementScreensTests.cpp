/*
 * Opens the account screens one at a time and leaves them in the ways a player can: by a named
 * button, a tap on the backdrop or the back button. Leave turns the name of such a way into an
 * action, and ResultOf waits for the screen to end and reads the answer from its handle. The
 * confirmation and warning screens answer through a result, the menu reports to a listener and
 * stays open, and the delete information merely ends. Most tests loop over the ways out and show a
 * new screen for each.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Vector2.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementDeleteAccountUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveConfirmationUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementResetSaveWarningUIRoot.h"
#include "Quillmoor/Settings/UI/AccountManagementUIHandle.h"
#include "Quillmoor/Settings/UI/AccountManagementUIRoot.h"
#include "Support/ScreenFixture.h"

namespace Tarnwick::Quillmoor::Settings::UI {
namespace {

// Scene paths of the opened copies, hence the "(Clone)" in the names. They end in a slash so that
// a child's name can be appended: Menu plus "ResetButton" gives
// "AccountManagementUIRoot(Clone)/Content/ResetButton".
constexpr const char* Menu = "AccountManagementUIRoot(Clone)/Content/";
constexpr const char* Warning = "AccountManagementResetSaveWarningUIRoot(Clone)/Content/";
constexpr const char* Confirmation = "AccountManagementResetSaveConfirmationUIRoot(Clone)/Content/";
constexpr const char* Delete = "AccountManagementDeleteAccountUIRoot(Clone)/Content/";

// Counts the two menu actions separately, so a button wired to the wrong one would show.
class CountingListener final : public AccountManagementUIHandle::ICallbacks {
public:
    void OnResetConfirm() override { ++resets; }
    void OnDeleteAccount() override { ++deletes; }
    int resets = 0;
    int deletes = 0;
};

class AccountScreensTest : public Quillmoor::Testing::ScreenFixture {
protected:
    // The templates go in after the base set-up, and all four are registered for each test, so any
    // of the screens can be shown.
    void SetUp() override {
        ScreenFixture::SetUp();
        AccountManagementUIRoot::RegisterTemplate();
        AccountManagementResetSaveWarningUIRoot::RegisterTemplate();
        AccountManagementResetSaveConfirmationUIRoot::RegisterTemplate();
        AccountManagementDeleteAccountUIRoot::RegisterTemplate();
    }

    // Calls the handler of the back button controller directly, with no input event in between.
    void PressBack() { backButton->HandleAndroidBackButtonPressed(); }
    // A tap on the dimmed backdrop beside the panel.
    void TapBackground() { Tap(Platform::Engine::Vector2(30, 30)); }

    // Found by path on each call, since each Show brings a new object. The confirmation screen
    // must be open, or there is nothing to dereference.
    static Platform::Ui::Button& ConfirmOk() {
        return *Platform::Engine::GameObject::Find(std::string(Confirmation) + "OkButton")
                    ->GetComponent<Platform::Ui::Button>();
    }
    static Platform::Ui::InputField& ConfirmField() {
        return *Platform::Engine::GameObject::Find(std::string(Confirmation) + "InputField")
                    ->GetComponent<Platform::Ui::InputField>();
    }

    // The ways out of a screen that the player may take, by name.
    std::function<void()> Leave(const std::string& screen, const std::string& way) {
        // "background" and "back" are reserved words here; any other name is taken as that of a
        // button below the given screen path. The action is returned and not yet run, so the
        // caller adds a second pair of parentheses.
        if (way == "background") {
            return [this] { TapBackground(); };
        }
        if (way == "back") {
            return [this] { PressBack(); };
        }
        // The path is captured by value because the action outlives this call. A failed
        // ASSERT_TRUE leaves just the lambda, so the calling test goes on and the path in the
        // message tells which button was missing.
        return [this, path = screen + way] { ASSERT_TRUE(ClickPath(path)) << path; };
    }
    // Waits for the screen to finish before looking at the result. The reader runs only if the
    // result task succeeded, so a cancelled or unfinished result gives false, just like an answer
    // of no. Callers must name THandle, because it cannot be deduced from a lambda passed as a
    // std::function.
    template <class THandle>
    bool ResultOf(const std::shared_ptr<THandle>& handle, const std::function<bool(const THandle&)>& read) {
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        return handle->OnResult().IsCompletedSuccessfully() && read(*handle);
    }
};

TEST_F(AccountScreensTest, TheConfirmButtonWorksOnlyWhileTheFieldHoldsExactlyTheWord) {
    Show<AccountManagementResetSaveConfirmationUIRoot>(
        std::make_shared<AccountManagementResetSaveConfirmationUIHandle>());
    // The button must start out disabled, before any text change has had a chance to set it.
    EXPECT_FALSE(ConfirmOk().Interactable()) << "nothing typed yet";
    // The cases run in order on the same field. Neither case nor surrounding blanks are forgiven,
    // and the last "DELET" follows the accepted "DELETE" to show that the button is switched off
    // again once the word is broken.
    const struct {
        const char* text;
        bool enabled;
    } cases[] = {
        {"delete", false}, {"DELETE ", false}, {" DELETE", false}, {"DELET", false},
        {"Delete", false}, {"DELETED", false}, {"DELETE", true},   {"DELET", false},
    };
    for (const auto& c : cases) {
        ConfirmField().SetText(c.text);
        EXPECT_EQ(ConfirmOk().Interactable(), c.enabled) << "'" << c.text << "'";
    }
}

TEST_F(AccountScreensTest, OnlyTheConfirmButtonResetsEveryOtherWayOutAnswersNo) {
    // Each pass opens a new screen, because the previous one has been left and its handle is used
    // up.
    for (const std::string way : {"OkButton", "CloseButton", "CancelButton", "background", "back"}) {
        const auto handle = Show<AccountManagementResetSaveConfirmationUIRoot>(
            std::make_shared<AccountManagementResetSaveConfirmationUIHandle>());
        // The right word is typed for all ways out, not just for the button. The confirm button is
        // therefore enabled throughout, and the way of leaving alone decides the answer.
        ConfirmField().SetText("DELETE");
        Leave(Confirmation, way)();
        // Both sides are booleans: the answer must be true for "OkButton" and false for the other
        // four.
        EXPECT_EQ(ResultOf<AccountManagementResetSaveConfirmationUIHandle>(
                      handle, [](const auto& h) { return h.OnResult().Result().ResetSave; }),
                  way == "OkButton")
            << way;
    }
}

TEST_F(AccountScreensTest, TheWarningGoesOnOnlyForOk) {
    for (const std::string way : {"OkButton", "CancelButton", "CloseButton", "background", "back"}) {
        const auto handle = Show<AccountManagementResetSaveWarningUIRoot>(
            std::make_shared<AccountManagementResetSaveWarningUIHandle>());
        Leave(Warning, way)();
        // The same comparison as for the confirmation, here on whether to proceed, so closing or
        // going back never counts as consent.
        EXPECT_EQ(ResultOf<AccountManagementResetSaveWarningUIHandle>(
                      handle, [](const auto& h) { return h.OnResult().Result().Proceed; }),
                  way == "OkButton")
            << way;
    }
}

TEST_F(AccountScreensTest, ResetAndDeleteCallTheListenerAndKeepTheMenuOpen) {
    const auto listener = std::make_shared<CountingListener>();
    const auto handle = Show<AccountManagementUIRoot>(std::make_shared<AccountManagementUIHandle>(listener));
    ASSERT_TRUE(ClickPath(std::string(Menu) + "ResetButton"));
    ASSERT_TRUE(ClickPath(std::string(Menu) + "DeleteAccountButton"));
    // Thirty frames give a menu that wrongly closes on a click time to do so before its handle is
    // checked.
    RunFrames(30);
    EXPECT_EQ(listener->resets, 1);
    EXPECT_EQ(listener->deletes, 1);
    // The idle phase is still pending, which means the menu has not begun to leave.
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
}

TEST_F(AccountScreensTest, TheMenuAndTheDeleteInformationEndEveryOtherWay) {
    const auto listener = std::make_shared<CountingListener>();
    // One listener serves all four passes, so a single check after the loop covers them together.
    for (const std::string way : {"CloseButton", "ResetCancelButton", "background", "back"}) {
        const auto handle =
            Show<AccountManagementUIRoot>(std::make_shared<AccountManagementUIHandle>(listener));
        Leave(Menu, way)();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        // Leaving is a normal end for the menu, not a cancellation, whichever way the player
        // takes.
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << way;
    }
    // The sum of two counters that never go down is 0 only if neither action was called on any of
    // the ways out.
    EXPECT_EQ(listener->resets + listener->deletes, 0);
    // On the delete information "OkButton" is one more way to close: the handle completes as it
    // does for the others, and no answer is read from it.
    for (const std::string way : {"OkButton", "CloseButton", "background", "back"}) {
        const auto handle = Show<AccountManagementDeleteAccountUIRoot>(
            std::make_shared<AccountManagementDeleteAccountUIHandle>());
        Leave(Delete, way)();
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
        EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully()) << way;
    }
}

TEST_F(AccountScreensTest, AMenuWhoseListenerIsGoneIgnoresItsButtons) {
    auto listener = std::make_shared<CountingListener>();
    const auto handle = Show<AccountManagementUIRoot>(std::make_shared<AccountManagementUIHandle>(listener));
    // Drops the test's own reference to the listener while the menu is still open, so the click
    // below meets a menu whose listener is gone.
    listener.reset();
    ASSERT_TRUE(ClickPath(std::string(Menu) + "ResetButton"));
    RunFrames(5);
    // The click itself succeeds but has no effect on the menu, which stays open.
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Settings::UI
