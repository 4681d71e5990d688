/*
 * Drives the create tab inside the full search-and-create screen. Open shows the screen and keeps
 * pointers to its create content and form; the tests then type, press and step as a player would
 * and read the result from the form, the labels or the fake's record. The create button follows
 * the name at once, while a name rule's message waits for a second without typing, so the tests
 * count milliseconds with Wait.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Localization/LocalizationParamsManager.h"
#include "Platform/Localization/Localize.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsCreateContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

// The create tab of the search-and-create screen on the fake controller and name rules (letters only,
// three at least).
class TeamsCreateTabTest : public TeamsScreensFixture {
protected:
    void Open() {
        // The same fake fills three of the handle's parameters, so a test sets up answers and
        // reads results in one place.
        handle = std::make_shared<TeamsSearchAndCreateUIHandle>(teams, teams, rules, teams, nullptr);
        Show<TeamsSearchAndCreateUIRoot>(handle);
        // Found by type, so a screen from an earlier Open must be gone before this runs again.
        auto* screen = Platform::Engine::Object::FindObjectOfType<TeamsSearchAndCreateUIRoot>();
        create = screen->CreateContentPresenter.Get();
        form = create->TeamsInformationFormPresenter.Get();
    }
    void Type(const std::string& name) { form->NameInputField->SetText(name); }
    [[nodiscard]] bool CreateOn() const { return create->CreateTeamButton->Interactable(); }
    [[nodiscard]] std::string TagsParameter(const char* name) const {
        // Gives an empty string both when the label has no parameters component and when the
        // parameter is unset, so a missing value fails a comparison instead of crashing the test.
        auto* parameters = form->TagsLabel->GetGameObject()
                               .GetComponent<Platform::Localization::LocalizationParamsManager>();
        return parameters != nullptr ? parameters->GetParameterValue(name).value_or("") : "";
    }

    std::shared_ptr<TeamsSearchAndCreateUIHandle> handle;
    // Not owned: both pointers belong to the screen of the latest Open and are valid only while it
    // lives.
    TeamsCreateContentPresenter* create = nullptr;
    TeamsInformationFormPresenter* form = nullptr;
};

TEST_F(TeamsCreateTabTest, AFreshFormOffersTheDefaults) {
    Open();
    const TeamsInformation information = form->GetTeamsInformation();
    EXPECT_EQ(information.Name(), "");
    EXPECT_EQ(information.LogoID(), "Fox");
    EXPECT_TRUE(information.IsOpen());
    EXPECT_TRUE(information.Tags().empty());
    EXPECT_EQ(information.MinLevel(), 12);
    EXPECT_EQ(form->LevelLimitText->GetText(), "12");
    EXPECT_EQ(TagsParameter("AMOUNT"), "0");
    EXPECT_EQ(TagsParameter("MAX_AMOUNT"), "3");
    EXPECT_FALSE(CreateOn());
    EXPECT_EQ(create->CreatePriceText->GetText(), "100");
    EXPECT_EQ(create->ShownErrorTerm(), "");
}

TEST_F(TeamsCreateTabTest, ARuleBreakingNameShowsItsMessageOnlyAfterAPause) {
    Open();
    Type("Fox$");
    // Checked before any waiting: the pause delays the message, not the button.
    EXPECT_FALSE(CreateOn());
    Wait(900);
    EXPECT_EQ(create->ShownErrorTerm(), "");
    Type("Fox$$");
    Wait(900);
    // The second key started the second over.
    EXPECT_EQ(create->ShownErrorTerm(), "");
    // 900 + 200 = 1100 ms since the second key, just past the second.
    Wait(200);
    EXPECT_EQ(create->ShownErrorTerm(), "Teams/Name/Characters");
}

TEST_F(TeamsCreateTabTest, ANameFixedWithinTheSecondShowsNothing) {
    Open();
    Type("Fox$");
    Wait(500);
    Type("Foxes");
    EXPECT_TRUE(CreateOn());
    // Runs to 2000 ms after the bad name, so a message still pending from it would have shown by
    // now.
    Wait(1500);
    EXPECT_EQ(create->ShownErrorTerm(), "");
}

TEST_F(TeamsCreateTabTest, ClearingTheNameTurnsCreateOffWithoutAMessage) {
    Open();
    Type("Foxes");
    EXPECT_TRUE(CreateOn());
    // An empty name can't be created either, but it counts as not yet filled in, so even after the
    // pause no message appears.
    Type("");
    EXPECT_FALSE(CreateOn());
    Wait(1500);
    EXPECT_EQ(create->ShownErrorTerm(), "");
}

TEST_F(TeamsCreateTabTest, TheLevelStepperStopsAtBothEnds) {
    Open();
    EXPECT_FALSE(form->DecreaseLevelButton->Interactable());
    EXPECT_TRUE(form->IncreaseLevelButton->Interactable());
    // The levels step from 12 to 15 to 20, so two presses reach the top and the other two must
    // change nothing.
    for (int press = 0; press < 4; ++press) {
        form->IncreaseLevelButton->Press();
    }
    EXPECT_EQ(form->GetTeamsInformation().MinLevel(), 20);
    EXPECT_FALSE(form->IncreaseLevelButton->Interactable());
    form->DecreaseLevelButton->Press();
    EXPECT_EQ(form->LevelLimitText->GetText(), "15");
    // Neither 7 nor -1 selects a level; the form stays at the 15 reached just before.
    form->SetSelectedLevelLimit(7);
    form->SetSelectedLevelLimit(-1);
    EXPECT_EQ(form->GetTeamsInformation().MinLevel(), 15);
}

TEST_F(TeamsCreateTabTest, TheFormSendsWhatThePlayerChose) {
    teams->pickedLogo = Tarnwick::Common::Option<std::string>(std::string("Owl"));
    Open();
    Type("Foxes");
    form->EditLogoButton->Press();
    // Gives the logo picker's answer, set at the top of the test, frames to reach the form.
    RunFrames(2);
    form->TeamTypePickerPresenter->Toggle->SetIsOn(false);
    form->IncreaseLevelButton->Press();
    form->TeamsTagsSelectionPresenter->ChipOf(friendly)->Button->Press();
    EXPECT_EQ(TagsParameter("AMOUNT"), "1");
    create->CreateTeamButton->Press();
    RunFrames(2);
    // Comparing the whole list also proves that one press sent one request.
    ASSERT_EQ(teams->created, (std::vector<std::string>{"Foxes"}));
    const TeamsInformation information = form->GetTeamsInformation();
    EXPECT_EQ(information.LogoID(), "Owl");
    EXPECT_FALSE(information.IsOpen());
    EXPECT_EQ(information.MinLevel(), 15);
    EXPECT_EQ(information.Tags(), (TeamsTagList{friendly}));
}

TEST_F(TeamsCreateTabTest, ARefusedCreateShowsTheMappedMessageAtOnce) {
    const struct {
        const char* term;
        const char* shown;
    } cases[] = {
        {"Teams/Error/NameTaken", "Teams/Error/NameTaken"},
        // A term the texts lack reads as the general failure.
        {"Teams/Error/NoSuchText", "Popups/ConnectUnsuccessful/Title"},
    };
    for (const auto& refusal : cases) {
        SCOPED_TRACE(refusal.term);
        teams->createError = Tarnwick::Common::Option<TeamsCreateError>(TeamsCreateError(refusal.term));
        Open();
        Type("Foxes");
        create->CreateTeamButton->Press();
        // Two frames are far short of the second that a name rule's message waits for, so a
        // refusal must take a path without the pause.
        RunFrames(2);
        EXPECT_EQ(create->ShownErrorTerm(), refusal.shown);
        // A refusal leaves the form filled in, so the player can correct the name without starting
        // over.
        EXPECT_EQ(form->GetTeamsInformation().Name(), "Foxes");
        // Ends this round before Open looks for a screen by type again. A cancelled source stays
        // cancelled, so the next round needs a new one.
        cts.Cancel();
        RunFrames(10);
        cts = Platform::Async::CancellationTokenSource();
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
