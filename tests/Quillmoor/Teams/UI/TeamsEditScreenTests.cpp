/*
 * Drives the leader's edit screen, and the information popup that leads to it, on the fake
 * controller. Open builds the team, its handle and the screen, and the tests change the form and
 * press edit, close or back. The handle's completion tells that the screen is finished, and the
 * fake's list of edits tells whether anything was sent. A test needs both, since closing completes
 * the handle too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/InputField.h"
#include "Platform/Ui/Text.h"
#include "Quillmoor/Teams/UI/TeamTypePickerPresenter.h"
#include "Quillmoor/Teams/UI/TeamsEditTeamInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsInformationFormPresenter.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

// The leader's edit screen on the fake controller, for the team "Foxes" (closed, level 15, Chatty).
class TeamsEditScreenTest : public TeamsScreensFixture {
protected:
    void Open() {
        // Builds a new team and handle on each call, because a completed handle can't serve a
        // second opening within one test.
        team = SearchTeam("G1", "Foxes", false, 15, 3, TeamsMembershipStatus::Leader, {chatty});
        handle = std::make_shared<TeamsEditTeamInformationUIHandle>(
            teams, Tarnwick::Common::Option<TeamPtr>(team), rules);
        Show<TeamsEditTeamInformationUIRoot>(handle);
        screen = Platform::Engine::Object::FindObjectOfType<TeamsEditTeamInformationUIRoot>();
        form = screen->TeamsInformationFormPresenter.Get();
    }
    void Type(const std::string& name) { form->NameInputField->SetText(name); }
    [[nodiscard]] bool EditOn() const { return screen->EditButton->Interactable(); }
    // True after a successful edit and equally after close or back, so it says nothing about
    // whether the team was saved.
    [[nodiscard]] bool Closed() const { return handle->OnComplete().IsCompleted(); }

    TeamPtr team;
    std::shared_ptr<TeamsEditTeamInformationUIHandle> handle;
    // Owned by the shown screen; Open replaces both pointers.
    TeamsEditTeamInformationUIRoot* screen = nullptr;
    TeamsInformationFormPresenter* form = nullptr;
};

TEST_F(TeamsEditScreenTest, OpensWithTheTeamAsItIs) {
    Open();
    const TeamsInformation information = form->GetTeamsInformation();
    EXPECT_EQ(information.Name(), "Foxes");
    EXPECT_FALSE(information.IsOpen());
    EXPECT_EQ(information.MinLevel(), 15);
    EXPECT_EQ(information.LogoID(), "Fox");
    EXPECT_EQ(information.Tags(), (TeamsTagList{chatty}));
    // The price is filled in even while the cost is hidden, as the next check shows.
    EXPECT_EQ(screen->EditPriceText->GetText(), "50");
    EXPECT_FALSE(screen->IsCostShown());
}

TEST_F(TeamsEditScreenTest, TheGemCostShowsOnlyForANewName) {
    Open();
    // Outer spaces are ignored but case is not: "  Foxes " is still the team's name and free,
    // while "foxes" is a new name and costs gems.
    const struct {
        const char* typed;
        bool costShown;
    } names[] = {{"Wolves", true}, {"Foxes", false}, {"  Foxes ", false}, {"foxes", true}};
    // The rows share one screen, so the cost must also disappear again when the old name returns
    // after "Wolves".
    for (const auto& name : names) {
        Type(name.typed);
        EXPECT_EQ(screen->IsCostShown(), name.costShown) << name.typed;
    }
}

TEST_F(TeamsEditScreenTest, TooFewGemsStopARenameButNotOtherChanges) {
    teams->enoughGems = false;
    Open();
    Type("Wolves");
    EXPECT_FALSE(EditOn());
    // Trimmed, this is the current name, so no gems are needed and the button comes back on.
    Type(" Foxes ");
    EXPECT_TRUE(EditOn());
    Type("Foxes");
    form->TeamTypePickerPresenter->Toggle->SetIsOn(true);
    form->IncreaseLevelButton->Press();
    EXPECT_TRUE(EditOn());
    screen->EditButton->Press();
    RunUntil([&] { return Closed(); });
    // The record holds the id and the name, so this shows that an edit without a rename was sent,
    // not which type or level went with it.
    EXPECT_EQ(teams->edits, (std::vector<std::string>{"G1 Foxes"}));
}

TEST_F(TeamsEditScreenTest, ARefusedEditStaysWithTheMessageAndTheNextPressRetries) {
    // One entry refuses one edit; the second press finds no error left and succeeds.
    teams->editErrors = {Tarnwick::Common::Option<TeamsEditError>(TeamsEditError("Teams/Error/NameTaken"))};
    Open();
    Type("Wolves");
    screen->EditButton->Press();
    RunFrames(3);
    EXPECT_FALSE(Closed());
    EXPECT_EQ(screen->ShownErrorTerm(), "Teams/Error/NameTaken");
    // Pressed again without retyping: the refusal must leave both the name and the button usable.
    screen->EditButton->Press();
    RunUntil([&] { return Closed(); });
    // The refused attempt is recorded too, hence two equal entries.
    EXPECT_EQ(teams->edits, (std::vector<std::string>{"G1 Wolves", "G1 Wolves"}));
}

TEST_F(TeamsEditScreenTest, ARuleBreakingNameShowsItsMessageAfterAPause) {
    Open();
    Type("Wolf$");
    EXPECT_FALSE(EditOn());
    Wait(900);
    EXPECT_EQ(screen->ShownErrorTerm(), "");
    // 900 + 200 = 1100 ms after typing, past the one-second pause.
    Wait(200);
    EXPECT_EQ(screen->ShownErrorTerm(), "Teams/Name/Characters");
    // A valid name clears the message at once, with no waiting.
    Type("Wolves");
    EXPECT_EQ(screen->ShownErrorTerm(), "");
}

TEST_F(TeamsEditScreenTest, CloseAndBackSaveNothing) {
    for (const bool back : {false, true}) {
        Open();
        Type("Wolves");
        if (back) {
            backKey->pressed.Invoke();
        } else {
            screen->CloseButton->Press();
        }
        RunUntil([&] { return Closed(); });
        // Lets the closed screen go before the second round opens another and finds it by type.
        RunFrames(10);
    }
    EXPECT_TRUE(teams->edits.empty());
}

TEST_F(TeamsEditScreenTest, OnlyTheLeaderSeesThePopupsEditButton) {
    const struct {
        TeamsMembershipStatus status;
        bool shown;
    } cases[] = {{TeamsMembershipStatus::Leader, true},
                 {TeamsMembershipStatus::Member, false},
                 {TeamsMembershipStatus::Candidate, false},
                 {TeamsMembershipStatus::None, false}};
    for (const auto& viewer : cases) {
        auto popupHandle = std::make_shared<TeamsInformationUIHandle>(
            SearchTeam("G1", "Foxes", true, 1, 3, viewer.status), teams, 12);
        Show<TeamsInformationUIRoot>(popupHandle);
        auto* popup = Platform::Engine::Object::FindObjectOfType<TeamsInformationUIRoot>();
        // ActiveSelf reads the button object's own flag, so a hidden parent would not be taken for
        // a hidden button.
        EXPECT_EQ(popup->EditButton->GetGameObject().ActiveSelf(), viewer.shown);
        if (viewer.shown) {
            popup->EditButton->Press();
            // The count runs over the whole loop and stays 1 because the leader's row alone
            // presses the button.
            EXPECT_EQ(teams->editScreens, 1);
            // The popup stays beneath.
            EXPECT_FALSE(popupHandle->OnResult().IsCompleted());
        }
        // The popup doesn't complete by itself here, so cancelling ends it before the next
        // viewer's popup is looked up by type.
        cts.Cancel();
        RunFrames(10);
        cts = Platform::Async::CancellationTokenSource();
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
