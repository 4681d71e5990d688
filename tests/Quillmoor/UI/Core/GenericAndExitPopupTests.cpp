/*
 * Covers two popups: a generic one presented directly with a payload, and the exit popup shown by
 * name through the UI controller. The generic tests follow the task that Present returns, which
 * ends normally or cancelled depending on the way out. The exit tests follow the recorded
 * analytics events and whether the popup is still up. Both watch the back-button handlers, since a
 * popup holds one while shown and must give it up on closing. The exit popup animates, so its
 * tests run frames around opening and closing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Async/OperationCanceledException.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/LanguageSource.h"
#include "Platform/Localization/LocalizationManager.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/Text.h"
#include "PopupTestSupport.h"
#include "Quillmoor/UI/Core/AndroidBackButton/ExitPopupPresentable.h"
#include "Quillmoor/UI/Core/GenericPopupPresenter.h"
#include "Quillmoor/UI/Core/PopupTemplates.h"

namespace Tarnwick::Quillmoor::UI::Testing {
namespace {

using Platform::Engine::GameObject;

// Long enough for the exit popup's 0.25 s timelines at 16 ms a frame.
constexpr int AnimationFrames = 20;

class GenericPopupTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // The popup is created without a parent, so click paths start at its own name. It is
        // switched off once built, and Present is what activates it.
        GameObject* root = GameObject::Create("GenericPopup");
        PopupTemplates::BuildGenericPopup(*root);
        root->SetActive(false);
        popup = root->GetComponent<GenericPopupPresenter>();
    }
    GenericPopupPresenter* popup = nullptr;
};

TEST_F(GenericPopupTest, ConfirmAndBackEndNormallyCloseAndBackgroundEndCancelledAndAllHideThePopup) {
    struct Case {
        const char* answer;
        std::function<void()> act;
        bool cancelled;
    };
    // All four answers use the same popup in turn, so a handler or state left over from one round
    // would upset the next. The flag tells whether the task ends cancelled: confirm and back count
    // as an answer, close and background as a dismissal.
    const std::vector<Case> cases{
        {"confirm", [this] { ClickPath("GenericPopup/Content/ConfirmButton"); }, false},
        {"back", [this] { PressBack(); }, false},
        {"close", [this] { ClickPath("GenericPopup/Content/CloseButton"); }, true},
        {"background",
         [this] {
             // The tap goes by position, to a spot near the corner that belongs to the background
             // and not to Content.
             Tap({20, 20});
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto shown = popup->Present(GenericPopupPresenter::Payload("Title", "Text", "OK"));
        LayOut();
        ASSERT_TRUE(popup->GetGameObject().ActiveSelf());
        // Exactly one handler means that this presentation registered its own and that earlier
        // rounds left none behind.
        ASSERT_EQ(backButtons->HandlerCount(), 1U);

        c.act();
        RunFrame();

        ASSERT_TRUE(shown.IsCompleted());
        EXPECT_EQ(shown.IsCanceled(), c.cancelled);
        EXPECT_FALSE(popup->GetGameObject().ActiveSelf());
        EXPECT_EQ(backButtons->HandlerCount(), 0U);
    }
}

TEST_F(GenericPopupTest, ThePayloadFillsTheTextsAndAThreeTextPayloadHasAGreyHeader) {
    // With no colour argument the header falls back to mid grey, 0.5 in each channel and fully
    // opaque.
    const GenericPopupPresenter::Payload grey("Well done", "You found a chest.", "Collect");
    EXPECT_EQ(grey.HeaderColor, Platform::Ui::Color(0.5F, 0.5F, 0.5F, 1.0F));

    const auto shown = popup->Present(
        GenericPopupPresenter::Payload("Oops", "No energy left.", "Refill", Platform::Ui::Color(1, 0, 0, 1)));

    EXPECT_EQ(popup->Title->GetText(), "Oops");
    EXPECT_EQ(popup->Content->GetText(), "No energy left.");
    EXPECT_EQ(popup->ConfirmButtonText->GetText(), "Refill");
    EXPECT_EQ(popup->HeaderBackgroundGraphic->GetColor(), Platform::Ui::Color(1, 0, 0, 1));
}

TEST_F(GenericPopupTest, ALaterPresentationIsNotEndedByTheButtonsOfAnEarlierOne) {
    const auto first = popup->Present(GenericPopupPresenter::Payload("One", "", "OK"));
    // Back ends the first presentation, and the second starts with no frame in between, the
    // tightest case for leftovers of the first.
    PressBack();
    const auto second = popup->Present(GenericPopupPresenter::Payload("Two", "", "OK"));
    LayOut();

    ClickPath("GenericPopup/Content/ConfirmButton");

    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    // One listener remains after two presentations. If each added its own without removing the
    // last, there would be two here.
    EXPECT_EQ(popup->ConfirmButton->OnClick().ListenerCount(), 1U);
}

class ExitPopupTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        PopupTemplates::BuildExitPopup(AddPopup("ExitPopup"));
    }
    void Open() {
        // ShowPopup only starts the opening. The frames let its animation finish, because the
        // popup ignores input until then.
        ui->ShowPopup("ExitPopup");
        RunFrames(AnimationFrames);
    }
    bool Up() { return ui->IsPopupActive("ExitPopup"); }
    void Click(const std::string& button) { ClickPath("Canvas/Popups/ExitPopup/Content/" + button); }
};

TEST_F(ExitPopupTest, PlayAndCloseSendContinueThenCloseAndEachShowingSendsOneOpen) {
    for (const char* button : {"PlayButton", "CloseButton"}) {
        SCOPED_TRACE(button);
        // Both rounds share one recorder, so it is emptied to let the exact list below hold this
        // showing's events alone.
        analytics->events.clear();
        Open();
        // A second open event in the list below would show that this call had started another
        // presentation.
        ui->ShowPopup("ExitPopup");  // again while it is up: the running presentation
        ASSERT_TRUE(Up());

        Click(button);
        RunFrames(AnimationFrames);

        EXPECT_FALSE(Up());
        EXPECT_EQ(analytics->events,
                  (std::vector<std::string>{"UI/exit_popup/open", "UI/exit_popup/continue"}));
        EXPECT_EQ(backButtons->HandlerCount(), 0U);
    }
}

TEST_F(ExitPopupTest, ABackgroundTapOrTheBackButtonClosesItWithoutAnEvent) {
    for (const bool back : {false, true}) {
        SCOPED_TRACE(back ? "back" : "background");
        analytics->events.clear();
        Open();

        if (back) {
            PressBack();
        } else {
            Tap({20, 20});
        }
        RunFrames(AnimationFrames);

        EXPECT_FALSE(Up());
        EXPECT_EQ(analytics->events, std::vector<std::string>{"UI/exit_popup/open"});
    }
}

TEST_F(ExitPopupTest, ExitSendsItsEventAndQuitsAtOnce) {
    Open();

    Click("ExitButton");

    // No frame runs after the click: the event and the quit request must both happen inside it,
    // without waiting for a closing animation.
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"UI/exit_popup/open", "UI/exit_popup/exit"}));
    EXPECT_TRUE(Platform::Engine::Application::IsQuitting());
}

TEST_F(ExitPopupTest, TapsAndTheBackButtonDuringTheOpeningDoNothing) {
    ui->ShowPopup("ExitPopup");
    // 2 frames are 32 ms, early in the 0.25 s opening.
    RunFrames(2);
    LayOut();

    Click("PlayButton");
    PressBack();
    RunFrames(AnimationFrames);

    // Neither input may be kept and carried out once the opening ends, so the popup must still be
    // up after it.
    EXPECT_TRUE(Up());
    EXPECT_EQ(analytics->events, std::vector<std::string>{"UI/exit_popup/open"});
    // The same button works now, which shows that the earlier click was ignored for its timing.
    Click("PlayButton");
    RunFrames(AnimationFrames);
    EXPECT_FALSE(Up());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::UI::Testing
