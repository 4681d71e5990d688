#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Object.h"
#include "Platform/Ui/Button.h"
#include "Quillmoor/Teams/Standins/TeamsFlowController.h"
#include "Quillmoor/Teams/UI/TeamsScreensTestSupport.h"
#include "Quillmoor/Teams/UI/TeamsSearchAndCreateUIRoot.h"

namespace Tarnwick::Quillmoor::Teams::Testing {
namespace {

class TeamsFlowStandinTest : public TeamsScreensFixture {
protected:
    void SetUp() override {
        TeamsScreensFixture::SetUp();
        flow = std::make_shared<TeamsFlowController>(teams, teams, teams, rules, nullptr, controller, blocks);
    }
    [[nodiscard]] static TeamsSearchAndCreateUIRoot* OpenScreen() {
        for (auto* root : Platform::Engine::Object::FindObjectsOfType<TeamsSearchAndCreateUIRoot>()) {
            if (root->IsOpen() && root->UIHandle()->OnEnterIdle().IsCompleted()) {
                return root;
            }
        }
        return nullptr;
    }

    // The current team is asked for under the "ShowTeamsUI" block each time.
    [[nodiscard]] int Refreshes() const {
        const auto& labels = blocks->TakenLabels();
        return static_cast<int>(std::count_if(labels.begin(), labels.end(), [](const std::string& label) {
            return label.ends_with("): ShowTeamsUI");
        }));
    }

    std::shared_ptr<TeamsFlowController> flow;
};

TEST_F(TeamsFlowStandinTest, OutsideATeamOrWithARequestTheSearchAndCreateScreenShows) {
    for (const bool candidate : {false, true}) {
        teams->current = candidate ? ITeamsController::TeamOption(SearchTeam(
                                         "G1", "Foxes", false, 1, 1, TeamsMembershipStatus::Candidate))
                                   : ITeamsController::TeamOption();
        auto shown = flow->ShowTeamsUI(false, cts.Token());
        RunUntil([] { return OpenScreen() != nullptr; });
        ASSERT_NE(OpenScreen(), nullptr);
        OpenScreen()->CloseButton->Press();
        RunUntil([&] { return shown.IsCompleted(); });
        EXPECT_TRUE(shown.IsCompletedSuccessfully());
        EXPECT_EQ(Refreshes(), candidate ? 2 : 1);
        RunFrames(10);
    }
}

TEST_F(TeamsFlowStandinTest, AMemberGetsNothingYet) {
    teams->current =
        ITeamsController::TeamOption(SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member));
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunFrames(5);
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_EQ(OpenScreen(), nullptr);
}

TEST_F(TeamsFlowStandinTest, BecomingAMemberShowsTheTeamsAgain) {
    auto shown = flow->ShowTeamsUI(false, cts.Token());
    RunUntil([] { return OpenScreen() != nullptr; });
    auto team = SearchTeam("G1", "Foxes", true, 1, 2, TeamsMembershipStatus::Member);
    teams->current = ITeamsController::TeamOption(team);
    teams->stateUpdated.Invoke(teams->current, TeamsMembershipStatus::Member);
    RunUntil([&] { return shown.IsCompleted(); });
    EXPECT_TRUE(shown.IsCompletedSuccessfully());
    // The flow asked again and, for the member, showed nothing.
    EXPECT_EQ(Refreshes(), 2);
    EXPECT_EQ(OpenScreen(), nullptr);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::Teams::Testing
