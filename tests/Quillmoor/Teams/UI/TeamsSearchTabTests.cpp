/*
 * Drives the search tab of a shown screen and checks what reaches the fake controller and what the
 * list displays. A test fills `teams` first, because opening the screen already sends a
 * recommended search; it then calls Open and Search and reads the result through Rows. The fake
 * writes each request it receives into `teams->searches` as text, so a search that was held back
 * shows up as a missing entry. The penalty counter and the lock on the search button are the other
 * side of the same check, since both react to repeated searches.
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
#include "Quillmoor/Teams/UI/TeamsAvailableActionSceneObjectGroup.h"
#include "Quillmoor/Teams/UI/TeamsInformationUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsSearchContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsSearchResultItemPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagPresenter.h"
#include "Quillmoor/Teams/UI/TeamsTagsSelectionPresenter.h"
#include "Quillmoor/UI/Common/Layout/SliderToggle.h"
#include "Quillmoor/UI/Common/Tabs/Tab.h"
#include "Quillmoor/UI/Common/Tabs/TabsGroup.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Completion = TeamsSearchAndCreateUIResult::CompletionType;

// The search tab of the search-and-create screen on the fake controller.
class TeamsSearchTabTest : public TeamsScreensFixture {
protected:
    void Open() {
        // One fake fills three of the handle's arguments, so everything the screen asks of them
        // ends up in the same object the tests read.
        handle = std::make_shared<TeamsSearchAndCreateUIHandle>(teams, teams, rules, teams, nullptr);
        Show<TeamsSearchAndCreateUIRoot>(handle);
        screen = Platform::Engine::Object::FindObjectOfType<TeamsSearchAndCreateUIRoot>();
        search = screen->SearchContentPresenter.Get();
    }
    void Search(const std::string& term) {
        search->SearchInputField->SetText(term);
        search->SearchInputField->SetTextWithoutNotify(term);
        // The presenter is called directly instead of pressing the button, so a lock left by an
        // earlier repeat does not decide whether the call is made.
        search->TriggerSearchWithCurrentSettings(term);
        RunFrames(2);
    }
    // Gives one entry per shown row, as the team's name and the number of the action it offers:
    // "Foxes:1" for an open team, "Owls:2" for a closed one.
    [[nodiscard]] std::vector<std::string> Rows() const {
        std::vector<std::string> names;
        for (const auto* row : search->ShownRows()) {
            names.push_back(row->Team()->Name() + ":" +
                            std::to_string(static_cast<int>(row->AvailableActionSceneObjectGroup->Shown())));
        }
        return names;
    }
    // Seconds the search button stays locked from now, in whole frames' time.
    double LockedSeconds() {
        int frames = 0;
        // The limit of 1000 frames ends the loop if the button never unlocks, so the test fails on
        // the measured time and does not hang.
        while (!search->SearchButton->Interactable() && frames < 1000) {
            RunFrame();
            ++frames;
        }
        return frames * kFrameMs / 1000.0;
    }

    std::shared_ptr<TeamsSearchAndCreateUIHandle> handle;
    TeamsSearchAndCreateUIRoot* screen = nullptr;
    TeamsSearchContentPresenter* search = nullptr;
};

TEST_F(TeamsSearchTabTest, OpeningLoadsTheRecommendedTeamsOnce) {
    teams->recommended = {SearchTeam("G1", "Foxes"), SearchTeam("G2", "Owls", false)};
    Open();
    // The extra frames leave room for a second request, which would then appear in the log.
    RunFrames(5);
    EXPECT_EQ(teams->searches, (std::vector<std::string>{"recommended 0"}));
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Foxes:1", "Owls:2"}));
}

TEST_F(TeamsSearchTabTest, RepeatingASearchSendsNothingAndLocksTheButtonLongerEachTime) {
    teams->found = {SearchTeam("G1", "Foxes")};
    Open();
    Search("fox");
    // The two entries are the recommended search of the opening and "fox"; the repeats below must
    // not add a third.
    ASSERT_EQ(teams->searches.size(), 2U);
    EXPECT_TRUE(search->SearchButton->Interactable());
    std::vector<int> locks;
    for (int repeat = 0; repeat < 5; ++repeat) {
        Search("fox");
        // Adding 0.5 before the cast rounds to the nearest second. Search has already used up two
        // frames of the lock, so the measured time falls a little short: 2.9 becomes 3.4 and is
        // stored as 3.
        locks.push_back(static_cast<int>(LockedSeconds() + 0.5));
    }
    // Each repeat adds a second to the lock until it stays at four.
    EXPECT_EQ(locks, (std::vector<int>{1, 2, 3, 4, 4}));
    EXPECT_EQ(teams->searches.size(), 2U);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Foxes:1"}));
}

TEST_F(TeamsSearchTabTest, WhatCountsAsANewSearch) {
    teams->found = {SearchTeam("G1", "Foxes")};
    Open();
    auto& tags = *search->AdvancedSearchTagsSelectionPresenter;
    Search("fox");
    // The trailing space makes this a different term, so it is sent and costs no penalty.
    Search("fox ");
    EXPECT_EQ(search->SearchButtonPenaltyCounter(), 0);
    tags.Setup({casual, friendly}, 3);
    Search("fox ");
    // The same two tags in another order count as the same filter, so the next search is a repeat
    // and raises the counter to 1.
    tags.Setup({friendly, casual}, 3);
    Search("fox ");
    EXPECT_EQ(search->SearchButtonPenaltyCounter(), 1);
    // Changing a filter makes the same term new again, which also puts the counter back to 0.
    search->AdvancedSearchIncludeClosedTeamsToggle->SetIsOn(true);
    Search("fox ");
    EXPECT_EQ(search->SearchButtonPenaltyCounter(), 0);
    // Six searches were started, counting the one of the opening, and five were sent; the one with
    // reordered tags is absent.
    EXPECT_EQ(
        teams->searches,
        (std::vector<std::string>{
            "recommended 0", "search 'fox' closed=0 full=0 tags=0", "search 'fox ' closed=0 full=0 tags=0",
            "search 'fox ' closed=0 full=0 tags=5", "search 'fox ' closed=1 full=0 tags=5"}));
}

TEST_F(TeamsSearchTabTest, AnEmptyTermSearchesByTermOnlyWithAFilter) {
    Open();
    // A term of blanks with no filter set falls back to the recommended teams.
    Search("   ");
    // The offset did not move: the same recommended page again is a repeat.
    EXPECT_EQ(search->SearchButtonPenaltyCounter(), 1);
    // A new offset makes the recommended request differ from the last one, so it is sent again.
    teams->offset = 10;
    Search("");
    search->AdvancedSearchIncludeFullTeamsToggle->SetIsOn(true);
    Search("");
    EXPECT_EQ(teams->searches, (std::vector<std::string>{"recommended 0", "recommended 10",
                                                         "search '' closed=0 full=1 tags=0"}));
    // Switching kinds is never a repeat.
    search->AdvancedSearchIncludeFullTeamsToggle->SetIsOn(false);
    // "recommended 10" was sent before, but the search by term came in between, and only the
    // latest search counts for a repeat.
    Search("");
    EXPECT_EQ(teams->searches.back(), "recommended 10");
}

TEST_F(TeamsSearchTabTest, ASupersededSearchFillsNothing) {
    // Answers now wait for ReleaseSearch: the first release below goes to the search of the
    // opening, the second to "fox".
    teams->holdSearches = true;
    Open();
    Search("fox");
    ASSERT_TRUE(search->IsSearchInFlight());
    // The recommended search of the opening was cancelled by the newer one: its answer, even if it came,
    // is dropped; the newer one fills the list and, once done, leaves no search in flight.
    teams->ReleaseSearch({SearchTeam("G9", "Stale")});
    RunFrames(2);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(search->IsSearchInFlight());
    teams->ReleaseSearch({SearchTeam("G1", "Foxes")});
    RunFrames(2);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Foxes:1"}));
    EXPECT_FALSE(search->IsSearchInFlight());
}

TEST_F(TeamsSearchTabTest, RowsAreReusedAndHideSurplusChips) {
    teams->recommended = {
        SearchTeam("G1", "Foxes", true, 1, 3, TeamsMembershipStatus::None, {casual, chatty})};
    Open();
    RunFrames(2);
    auto* first = search->ShownRows().front();
    EXPECT_EQ(first->ShownChips().size(), 2U);
    teams->found = {SearchTeam("G2", "Owls", true, 1, 3, TeamsMembershipStatus::None, {helpful})};
    Search("owl");
    ASSERT_EQ(search->ShownRows().size(), 1U);
    // Comparing pointers shows that the row object itself was kept and refilled with the new team.
    EXPECT_EQ(search->ShownRows().front(), first);
    EXPECT_EQ(first->ShownChips().size(), 1U);
    EXPECT_EQ(first->ShownChips().front()->TagConfig(), helpful);
}

TEST_F(TeamsSearchTabTest, JoiningFromARowsPopupSwitchesThatRowOnly) {
    // Joining an open team takes effect at once and ends the screen by itself. A closed team only
    // receives a request, so the screen stays until it is closed by hand.
    const struct {
        bool isOpen;
        TeamsAvailableActionStatus after;
        Completion ended;
    } cases[] = {
        {true, TeamsAvailableActionStatus::Leave, Completion::TeamStateChanged},
        {false, TeamsAvailableActionStatus::CancelRequest, Completion::Closed},
    };
    for (const auto& join : cases) {
        SCOPED_TRACE(join.isOpen ? "open" : "closed");
        teams->recommended = {SearchTeam("G1", "Foxes", join.isOpen), SearchTeam("G2", "Owls")};
        Open();
        RunFrames(2);
        auto rows = search->ShownRows();
        ASSERT_EQ(rows.size(), 2U);
        (join.isOpen ? rows[0]->JoinButton : rows[0]->RequestButton)->Press();
        auto* popup = Platform::Engine::Object::FindObjectOfType<TeamsInformationUIRoot>();
        // The popup is looked up again on each pass because it may not exist right after the
        // press; its buttons are used only once it is open and has finished entering.
        RunUntil([&] {
            popup = Platform::Engine::Object::FindObjectOfType<TeamsInformationUIRoot>();
            return popup != nullptr && popup->IsOpen() && popup->UIHandle()->OnEnterIdle().IsCompleted();
        });
        ASSERT_NE(popup, nullptr);
        (join.isOpen ? popup->JoinButton : popup->RequestJoinButton)->Press();
        RunFrames(3);
        EXPECT_EQ(rows[0]->AvailableActionSceneObjectGroup->Shown(), join.after);
        EXPECT_EQ(rows[1]->AvailableActionSceneObjectGroup->Shown(), TeamsAvailableActionStatus::Join);
        if (join.ended == Completion::Closed) {
            // A mere request must leave the result pending, so the close button is what completes
            // it.
            EXPECT_FALSE(handle->OnResult().IsCompleted());
            screen->CloseButton->Press();
        }
        RunUntil([&] { return handle->OnResult().IsCompleted(); });
        EXPECT_EQ(handle->OnResult().Result().Completion(), join.ended);
        // Open finds the screen by type, so the finished one gets some frames to go before the
        // next case shows its own.
        RunFrames(20);
        // Resets the current team so that the second case does not start with the outcome of the
        // first.
        teams->current = {};
    }
}

TEST_F(TeamsSearchTabTest, BackClosesAndTheCreateTabTriesItsTutorial) {
    Open();
    EXPECT_EQ(teams->createTutorials, 0);
    // Index 1 is the create tab and 0 the search tab; the count rises on entering the create tab,
    // not on opening the screen or going back.
    screen->Tabs->Tabs[1]->Button->Press();
    RunFrames(2);
    EXPECT_EQ(teams->createTutorials, 1);
    screen->Tabs->Tabs[0]->Button->Press();
    RunFrames(2);
    EXPECT_EQ(teams->createTutorials, 1);
    backKey->pressed.Invoke();
    RunUntil([&] { return handle->OnResult().IsCompleted(); });
    EXPECT_EQ(handle->OnResult().Result().Completion(), Completion::Closed);
}

TEST_F(TeamsSearchTabTest, TheSearchTutorialShowsItsExampleRows) {
    Open();
    EXPECT_FALSE(search->FakeTeamPresentersForTutorial.front()->GetGameObject().ActiveSelf());
    handle->NotifySearchTutorialBegin();
    EXPECT_TRUE(search->FakeTeamPresentersForTutorial.front()->GetGameObject().ActiveSelf());
    handle->NotifySearchTutorialEnd();
    EXPECT_FALSE(search->FakeTeamPresentersForTutorial.back()->GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
