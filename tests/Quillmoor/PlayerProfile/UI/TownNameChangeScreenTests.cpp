/*
 * Exercises the screen on which a player renames the town, from single keystrokes to the server's
 * answer. Text goes into the real input field, the real name rules judge it through the fake
 * profile controller, and the tests read back the reason rows, the button and the price. The usual
 * order is Open, Focus, Type, Deselect and Confirm. Deselect cannot be skipped before Confirm,
 * because the buttons are hidden while the field has the focus.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/KeyCode.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Color.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Platform/Ui/UiPath.h"
#include "ProfileScreenTestSupport.h"
#include "Quillmoor/PlayerProfile/Commands/SetTownNameCommand.h"
#include "Quillmoor/PlayerProfile/UI/DeclineReasonPresenter.h"
#include "Quillmoor/PlayerProfile/UI/DeclineReasonView.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIHandle.h"
#include "Quillmoor/PlayerProfile/UI/PlayerProfileTownNameChangeUIRoot.h"

namespace Tarnwick::Quillmoor::PlayerProfile::Testing {
namespace {

using Reason = PlayerProfileTypeDefitions::NameDeclineReasonType;
using Rows = std::vector<std::string>;

// The root carries "(Clone)" because it is an instance of a template. The closing slash lets tests
// append a child's path directly.
constexpr const char* Screen = "PlayerProfileTownNameChangeUIRoot(Clone)/Content/";

class TownNameChangeScreenTest : public ProfileScreenFixture {
protected:
    // This name hides the template of the base class, which is why the call below has to be
    // qualified.
    std::shared_ptr<PlayerProfileTownNameChangeUIHandle> Open() {
        return ProfileScreenFixture::Open<PlayerProfileTownNameChangeUIRoot>(
            std::make_shared<PlayerProfileTownNameChangeUIHandle>(profiles));
    }
    static PlayerProfileTownNameChangeUIRoot& Root() {
        // The root is looked up again at each call, so the helpers built on it follow whichever
        // screen is open now. Without an open screen there is nothing to dereference.
        return *Platform::Engine::Object::FindObjectOfType<PlayerProfileTownNameChangeUIRoot>();
    }
    static Platform::Ui::InputField& Field() { return *Root().NameInputField; }
    static bool ChangeEnabled() { return Root().ChangeNameButton->Interactable(); }
    static bool ButtonsShown() { return Root().ButtonContainer->ActiveSelf(); }
    // The rows shown, top first.
    static Rows ShownRows() {
        // The names are taken from the view's children, so a row counts as shown for as long as
        // its object exists, even while it fades.
        Rows rows;
        const auto& view = Root().DeclineReasonView->GetTransform();
        for (int index = 0; index < view.ChildCount(); ++index) {
            rows.push_back(view.GetChild(index)->GetGameObject().Name());
        }
        return rows;
    }
    // A failed ASSERT in a helper leaves the helper only; the test itself runs on.
    void Focus() { ASSERT_TRUE(ClickPath(std::string(Screen) + "NameInputField")); }
    // One keystroke per frame, as the player types.
    void Type(const std::string& text) {
        // The text is split into single bytes, so it has to be plain ASCII.
        for (const char c : text) {
            Platform::Engine::Input::InjectText(std::string(1, c));
            RunFrame();
        }
    }
    // Return ends the editing, which runs the check on leaving the field and brings the buttons
    // back.
    void Deselect() { PressKey(Platform::Engine::KeyCode::Return); }
    void Confirm() { ASSERT_TRUE(ClickPath(std::string(Screen) + "ButtonContainer/ChangeNameButton")); }
    // The cast cuts off a partial frame, and the added one makes up for it, so at least the given
    // time passes.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds * 1000 / kFrameMs) + 1); }

    std::shared_ptr<FakeProfileController> profiles = std::make_shared<FakeProfileController>();
};

TEST_F(TownNameChangeScreenTest, EachKeystrokeIsCheckedAndTheButtonFollowsTheRules) {
    // The current name goes into the save that the aggregate reads; without it the check for an
    // unchanged name would have nothing to compare with.
    profiles->saves->ModifySave(SetTownNameCommand("Elmwood"));
    Open();
    EXPECT_FALSE(ChangeEnabled()) << "nothing typed yet";
    EXPECT_EQ(Field().GetText(), "") << "the screen puts no name in the field";
    Focus();
    EXPECT_FALSE(ButtonsShown()) << "the buttons make room while typing";
    const struct {
        const char* keys;
        const char* text;
        Rows rows;
        bool enabled;
    } steps[] = {
        {"a", "a", {"Reason_TooShort"}, false},
        {"b", "ab", {"Reason_TooShort"}, false},
        {"c", "abc", {"Reason_TooShort"}, false},
        {"d", "abcd", {}, true},
    };
    // The steps build on each other in one field: "a", "ab" and "abc" are too short, and the
    // fourth letter makes "abcd" acceptable.
    for (const auto& step : steps) {
        Type(step.keys);
        EXPECT_EQ(Field().GetText(), step.text);
        EXPECT_EQ(ShownRows(), step.rows) << step.text;
        EXPECT_EQ(ChangeEnabled(), step.enabled) << step.text;
    }
    // Setting the whole text at once runs the same check as typing does.
    Field().SetText("Elmwood");
    EXPECT_EQ(ShownRows(), Rows{"Reason_SameAsCurrent"});
    EXPECT_FALSE(ChangeEnabled());
    Deselect();
    EXPECT_TRUE(ButtonsShown());
}

TEST_F(TownNameChangeScreenTest, ABlockedKeystrokeIsUndoneWithARowThatRemovesItself) {
    Open();
    Focus();
    // The first three letters leave the row for a short name. The space is then taken back, so the
    // text is still three long and the new row joins the old one on top.
    Type("abc ");
    EXPECT_EQ(Field().GetText(), "abc");
    EXPECT_EQ(ShownRows(), (Rows{"Reason_SpecialCharacters", "Reason_TooShort"})) << "newest first";
    EXPECT_FALSE(ChangeEnabled());

    // The "d" brings the name to four characters and would allow the button; the "!" is undone and
    // blocks it again although the text left behind is valid.
    Type("d!");
    EXPECT_EQ(Field().GetText(), "abcd") << "the name is never trimmed, only the keystroke undone";
    EXPECT_FALSE(ChangeEnabled()) << "the undone keystroke leaves the button off";
    Deselect();
    EXPECT_TRUE(ChangeEnabled()) << "the check on leaving the field turns it on again";

    // Pop-in and fade together are a row's whole life, and the extra 0.1 s is a margin for the
    // last frame.
    RunSeconds(DeclineReasonPresenter::PopInSeconds + DeclineReasonPresenter::FadeSeconds + 0.1F);
    EXPECT_EQ(ShownRows(), Rows{}) << "both fading rows are gone after 1.5 s";
}

TEST_F(TownNameChangeScreenTest, ClearingTheFieldRemovesTheSteadyRowsButLetsAFadingOneFinish) {
    Open();
    Focus();
    // The "#" is undone, so the field holds "ab" and two backspaces empty it.
    Type("ab#");
    ASSERT_EQ(ShownRows(), (Rows{"Reason_SpecialCharacters", "Reason_TooShort"}));
    PressKey(Platform::Engine::KeyCode::Backspace);
    PressKey(Platform::Engine::KeyCode::Backspace);
    EXPECT_EQ(Field().GetText(), "");
    // An empty field is not reported as too short, but it does not enable the button either.
    EXPECT_EQ(ShownRows(), Rows{"Reason_SpecialCharacters"});
    EXPECT_FALSE(ChangeEnabled());
}

TEST_F(TownNameChangeScreenTest, ThePriceShowsFreeOrInGems) {
    const struct {
        int cost;
        bool free;
        const char* digits;
    } cases[] = {{0, true, "0"}, {50, false, "50"}};
    for (const auto& c : cases) {
        // The cost is set before opening, so the screen shows this round's price. Even a free
        // change carries the digits "0".
        profiles->cost = c.cost;
        const auto handle = Open();
        EXPECT_EQ(Platform::Ui::UiPath::Find(std::string(Screen) + "ButtonContainer/Cost/Free")->ActiveSelf(),
                  c.free);
        EXPECT_EQ(Platform::Ui::UiPath::Find(std::string(Screen) + "ButtonContainer/Cost/Paid")->ActiveSelf(),
                  !c.free);
        EXPECT_EQ(Root().NameChangeCostText->GetText(), c.digits);
        PressBack();
        // The old screen has to be gone before the next round looks up its root.
        RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    }
}

TEST_F(TownNameChangeScreenTest, TooFewGemsShakeTheButtonOnceWithTheCostInRed) {
    profiles->cost = 50;
    // A refusal that names no reason is what the screen treats as too few gems.
    profiles->answer = {false, {Reason::None}};
    Open();
    Focus();
    Type("Harbour");
    Deselect();
    const auto& button = Root().ChangeNameButton->GetTransform();
    // The resting position is taken before the first tap, because the shake moves the button away
    // from it.
    const float restX = button.LocalPosition().x;
    Confirm();
    RunFrame();
    EXPECT_EQ(Root().NameChangeCostText->GetColor(), Platform::Ui::Color(1, 0, 0, 1));
    EXPECT_TRUE(ButtonsShown());
    EXPECT_TRUE(ChangeEnabled()) << "the player may try again";
    Confirm();  // during the shake: no second one
    // The button swings to and fro and may be near its resting place in a given frame, so the
    // largest distance over six frames is kept.
    float widest = 0;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrame();
        widest = std::max(widest, std::abs(button.LocalPosition().x - restX));
    }
    EXPECT_GT(widest, 1.0F) << "the button moves sideways";
    EXPECT_LE(widest, PlayerProfileTownNameChangeUIRoot::ShakeStrength);
    // The first shake has ended here; one started by the second tap would still run.
    RunSeconds(0.15F);
    EXPECT_EQ(Root().NameChangeCostText->GetColor(), Platform::Ui::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(button.LocalPosition().x, restX);
    // The running shake blocks a second shake but not a second request, so both taps are counted.
    EXPECT_EQ(profiles->requests.size(), 2U);
}

TEST_F(TownNameChangeScreenTest, ARefusalShowsTheServersReasonAndTurnsTheButtonOff) {
    profiles->answer = {false, {Reason::Profanity}};
    const auto handle = Open();
    Focus();
    // This name passes the local rules, as the button could not be confirmed otherwise; the row
    // below comes from the server's answer.
    Type("Rudeton");
    Deselect();
    Confirm();
    RunFrames(2);
    EXPECT_EQ(profiles->requests, std::vector<std::string>{"Rudeton"});
    EXPECT_EQ(ShownRows(), Rows{"Reason_Profanity"});
    EXPECT_FALSE(ChangeEnabled());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(Root().LoadingIndicator->ActiveSelf());
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted());
}

TEST_F(TownNameChangeScreenTest, AnAcceptedNameClosesTheScreen) {
    const auto handle = Open();
    Focus();
    // The underscore and the digit show that neither counts as a special character.
    Type("Harbour_7");
    Deselect();
    Confirm();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
    // Completion alone would also be true of a cancelled or failed screen.
    EXPECT_TRUE(handle->OnComplete().IsCompletedSuccessfully());
    EXPECT_EQ(profiles->requests, std::vector<std::string>{"Harbour_7"});
}

TEST_F(TownNameChangeScreenTest, CloseOrBackLeaveWithoutSendingButTheBackgroundDoesNot) {
    const auto handle = Open();
    Focus();
    Type("Harbour");
    Deselect();
    TapBackground();
    // A few frames give a close that was wrongly started the time to become visible.
    RunFrames(3);
    EXPECT_FALSE(handle->OnExitIdle().IsCompleted()) << "the background does not close this screen";
    ASSERT_TRUE(ClickPath(std::string(Screen) + "CloseButton"));
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });

    // The second round uses the same controller, so the final check for no requests covers both
    // ways out.
    const auto again = Open();
    PressBack();
    RunUntil([&] { return again->OnComplete().IsCompleted(); });
    EXPECT_TRUE(profiles->requests.empty());
}

TEST_F(TownNameChangeScreenTest, AFailedRequestShowsTheErrorRowAndTheButtonsAgain) {
    // The request's task now fails, which is a different path from an answer that refuses the
    // name.
    profiles->failure = "no connection";
    const auto handle = Open();
    Focus();
    Type("Harbour");
    Deselect();
    Confirm();
    RunFrames(2);
    EXPECT_FALSE(Root().LoadingIndicator->ActiveSelf());
    EXPECT_TRUE(ButtonsShown());
    EXPECT_FALSE(ChangeEnabled());
    EXPECT_EQ(ShownRows(), Rows{"Reason_Error"});
    // Entries of any log type are counted by their text, so a failure reported twice at different
    // levels would show as 2.
    int logged = 0;
    for (const auto& entry : Logs().Entries()) {
        logged += entry.message.find("no connection") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(logged, 1) << "the failure is logged once";
    // After the error the screen must still react to the back button.
    PressBack();
    RunUntil([&] { return handle->OnComplete().IsCompleted(); });
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::PlayerProfile::Testing
