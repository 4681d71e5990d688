/*
 * Checks how VisualProgressionViewer sets the alpha of a picture's pieces from the completed tasks
 * of a chain. One picture is built under the fixture's root and goes through four calls in turn,
 * so each step starts from the alphas the last one left. The order of the calls therefore matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/Gameplay/Tasks/TaskTestSupport.h"
#include "Quillmoor/VisualProgression/VisualProgressionViewer.h"
#include "Support/UiFixture.h"

namespace Tarnwick::Quillmoor::VisualProgression {
namespace {

using Platform::Engine::GameObject;

class VisualProgressionViewerTest : public Platform::Testing::UiFixture {
protected:
    GameObject& Piece(GameObject& parent, const std::string& name) {
        auto* piece = GameObject::Create(name, &parent.GetTransform());
        piece->AddComponent<Platform::Ui::RectTransform>();
        // Half alpha differs from both values the viewer is expected to write, 0 and 1, so a piece
        // still at 0.5 was never touched.
        piece->AddComponent<Platform::Ui::Image>().SetColor(Platform::Ui::Color(1, 1, 1, 0.5F));
        return *piece;
    }
    // The piece must carry an Image, as those from Piece do; the pointer is used unchecked.
    static float Alpha(const GameObject& piece) {
        return piece.GetComponent<Platform::Ui::Image>()->GetColor().a;
    }
};

// A picture of chain "A": P1 holds P2, P3 is switched off (and so is its own P3a), P4 last. Depth first
// and skipping the inactive branch, P1 is level 1, P2 level 2, P4 level 3.
TEST_F(VisualProgressionViewerTest, PiecesStandForLevelsInDepthFirstOrderOfTheActiveOnes) {
    // Levels 1 and 3 have a completed task and level 2 has none, which gives the alphas 1, 0, 1
    // below.
    Gameplay::Tasks::Testing::TaskWorld world(
        R"([{"Type": "A", "Level": 1}, {"Type": "A", "Level": 2}, {"Type": "A", "Level": 3}])",
        R"({"Tasks": [{"TaskID": "A1", "CompletionTimes": 1}, {"TaskID": "A3", "CompletionTimes": 1}]})");
    auto& picture = Piece(*GameObject::Create("Picture", &Root()), "A");
    auto& p1 = Piece(picture, "P1");
    auto& p2 = Piece(p1, "P2");
    auto& p3 = Piece(picture, "P3");
    auto& p3a = Piece(p3, "P3a");
    p3.SetActive(false);
    auto& p4 = Piece(picture, "P4");

    VisualProgressionViewer::MatchVisualsToState(*world.controller, "A", picture, -1);
    EXPECT_EQ(Alpha(picture), 0.5F);
    EXPECT_EQ((std::vector<float>{Alpha(p1), Alpha(p2), Alpha(p4)}), (std::vector<float>{1, 0, 1}));
    EXPECT_EQ(Alpha(p3), 0.5F);
    EXPECT_EQ(Alpha(p3a), 0.5F);

    // P2 was left at 0, so reaching 1 comes from the last argument, not from a completed task.
    VisualProgressionViewer::MatchVisualsToState(*world.controller, "A", picture, 2);
    EXPECT_EQ(Alpha(p2), 1.0F);

    // P1 and P4 must fall from 1 back to 0.
    VisualProgressionViewer::MatchVisualsToState(*world.controller, "", picture, -1);
    EXPECT_EQ((std::vector<float>{Alpha(p1), Alpha(p2), Alpha(p4)}), (std::vector<float>{0, 0, 0}));

    VisualProgressionViewer::RevealAll(picture);
    EXPECT_EQ((std::vector<float>{Alpha(p1), Alpha(p2), Alpha(p4)}), (std::vector<float>{1, 1, 1}));
    EXPECT_EQ(Alpha(picture), 0.5F);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::VisualProgression
