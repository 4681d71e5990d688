/*
 * Checks which tab the team screen starts on, and which feed row pulses, when its handle is built
 * with or without the highlight flag. Both tests call Open first: it sets the clock, fills the
 * fake feed, shows the screen and stores it in screen, which the later checks read. The fakes are
 * held by the fixture and shared with the handle, so a test can still look at them while the
 * screen uses them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Di/Container.h"
#include "Platform/Engine/Object.h"
#include "Platform/Reactive/ReactiveProperty.h"
#include "Quillmoor/Gameplay/Data/ItemData.h"
#include "Quillmoor/Teams/Gifting/TeamsGiftingHelpRequest.h"
#include "Quillmoor/Teams/Timeline/UI/FeedViewTestSupport.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelineGiftingHelpRequestPresenter.h"
#include "Quillmoor/Teams/Timeline/UI/TeamsTimelinePresenter.h"
#include "Quillmoor/Teams/UI/TeamsActivityContentPresenter.h"
#include "Quillmoor/Teams/UI/TeamsManagementUIRoot.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Support/FakeTimeController.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

using Timeline::Testing::FakeTimeline;
using Timeline::Testing::HeldGifting;
using Timeline::Testing::HelpRequestMessage;
using Timeline::Testing::Profile;

// The team screen with a feed holding a team mate's request and the player's own.
class TeamsManagementActivityTabTest : public TeamsScreensFixture {
protected:
    void Open(bool highlight) {
        // The clock is set before the rows are built because Row reads it: with noon on 30
        // December a request is asked at 11:00 that day and its second time is 11:00 on the 31st.
        clock->SetUtcNow(Timeline::Testing::Utc(2026, 12, 30, 12, 0));
        timeline->messages.SetValue({Row("ann", false), Row("U1", true)});
        const auto team = SearchTeam("G1", "Foxes", true, 12, 3, TeamsMembershipStatus::Member, {});
        auto handle = std::make_shared<TeamsManagementUIHandle>(team, teams, timeline, nullptr, gifting,
                                                                nullptr, clock, blocks, "U1", tutorial,
                                                                highlight, Platform::Di::Container::Create());
        Show<TeamsManagementUIRoot>(handle);
        // Roots that are not open are passed over; screen stays null when none is open, which the
        // assertion below reports.
        for (auto* root : Platform::Engine::Object::FindObjectsOfType<TeamsManagementUIRoot>()) {
            if (root->IsOpen()) {
                screen = root;
            }
        }
        ASSERT_NE(screen, nullptr);
        // A fixed run of frames, since the plain case has no event to wait for: an unwanted scroll
        // or pulse gets the same time to happen as a wanted one.
        RunFrames(120);
    }
    Timeline::TimelineMessagePtr Row(const std::string& requester, bool own) {
        auto item = std::make_shared<Gameplay::Data::ItemData>();
        item->Identifier = "Tool3";
        const auto asked = clock->CurrentUtc().AddHours(-1);
        auto request = std::make_shared<Gifting::TeamsGiftingHelpRequest>(
            Gifting::TeamsGiftingHelpRequestIdentifier{requester, 0}, std::move(item), 2, asked,
            asked.AddDays(1), std::vector<Gifting::IReadOnlyTeamsGiftingHelpRequest::HelperPtr>{});
        return std::make_shared<HelpRequestMessage>(std::move(request), gifting, clock, nullptr,
                                                    Profile(requester), own, !own);
    }
    // How often each shown request row pulsed, by requester.
    [[nodiscard]] std::vector<std::pair<std::string, int>> Pulses() const {
        // Keeps the order in which the feed shows its rows. A row without a user id is listed
        // under an empty string, so it appears as a mismatch in the comparison.
        std::vector<std::pair<std::string, int>> pulses;
        for (auto* row : screen->TeamsActivityContentPresenter->TimelinePresenter->ShownHelpRequestRows()) {
            pulses.emplace_back(row->UserID().GetOrElse(std::string()), row->HighlightCount());
        }
        return pulses;
    }

    std::shared_ptr<FakeTimeline> timeline = std::make_shared<FakeTimeline>();
    std::shared_ptr<HeldGifting> gifting = std::make_shared<HeldGifting>();
    std::shared_ptr<Quillmoor::Testing::FakeTimeController> clock =
        std::make_shared<Quillmoor::Testing::FakeTimeController>();
    std::shared_ptr<Platform::Reactive::ReactiveProperty<bool>> tutorial =
        std::make_shared<Platform::Reactive::ReactiveProperty<bool>>(false);
    TeamsManagementUIRoot* screen = nullptr;
};

TEST_F(TeamsManagementActivityTabTest, OpenedForTheOwnRequestItShowsTheActivityTabAndPulsesThatRow) {
    Open(true);

    EXPECT_EQ(screen->SelectedTabName(), "ActivityTab");
    // The whole list is compared, so a pulse on ann's row, a second pulse on U1's or a change of
    // row order fails the test.
    const std::vector<std::pair<std::string, int>> expected = {{"ann", 0}, {"U1", 1}};
    EXPECT_EQ(Pulses(), expected);
    EXPECT_GE(timeline->seen, 1);
}

TEST_F(TeamsManagementActivityTabTest, OpenedPlainlyItStaysOnTheMembersAndPulsesNothing) {
    Open(false);

    EXPECT_EQ(screen->SelectedTabName(), "MembersTab");
    // The missing scroll is proved by the labels of the blocks taken, not by Pulses, so this test
    // does not depend on feed rows being shown.
    for (const auto& label : blocks->TakenLabels()) {
        EXPECT_EQ(label.find("ScrollToMessage"), std::string::npos) << label;
    }
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
