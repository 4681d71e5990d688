/*
 * Runs the script commands that highlight interface elements, point a hand at them or let one of
 * them continue the dialogue. A test puts elements with identifiers on the canvas, and Run starts
 * a script made of the commands and two dialogue lines. The first line keeps the screen open while
 * the test looks at highlights, hands and the input overlay; the second shows whether the dialogue
 * has moved on. Highlights are painted into a texture smaller or larger than the screen, so the
 * expected rectangles are scaled by the ratio of the two sizes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/Button.h"
#include "Platform/Ui/Image.h"
#include "Platform/Ui/RectTransform.h"
#include "Platform/Ui/SoftMask.h"
#include "Platform/Ui/Texture.h"
#include "Platform/Ui/UiFactory.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowElementIdentifier.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowHighlightRenderer.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowInputOverlay.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowTapIndicator.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowTestSupport.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {
namespace {

using Platform::Engine::LogType;
using Platform::Engine::Vector2;

class ScriptedFlowCommandsTest : public Testing::ScriptedFlowFixture {
protected:
    // A button on the game's canvas named for scripts; `position` from the canvas centre.
    Platform::Ui::Button& Element(const std::string& name, const std::string& identifier, Vector2 position) {
        auto& button = Platform::Ui::UiFactory::CreateButton(Root(), name, name, Vector2(200, 100));
        button.GetRectTransform()->SetAnchoredPosition(position);
        button.GetGameObject().AddComponent<ScriptedFlowElementIdentifier>().Identifier = identifier;
        // Laid out before the script starts, so the commands and the expected rectangles work from
        // the same final position.
        LayOut();
        return button;
    }
    // One line after the commands, so the screen stays while the test looks.
    void Run(const std::string& commands) {
        // The commands are placed straight before the first line of dialogue, so the text passed
        // in has to end with a line break.
        Start("title: Start\n---\n" + commands + "Tilda: Look here.\nTilda: Done.\n===\n");
        ASSERT_NE(Screen(), nullptr);
    }
    // Taps through both lines until the flow has ended.
    void Finish() {
        // One advance for each of the two lines that Run adds.
        Advance();
        Advance();
        ASSERT_TRUE(RunUntil([this] { return flow.IsCompleted(); }));
        RunFrames(2);
    }
    static ScriptedFlowHighlightRenderer& Highlights() { return *Screen()->HighlightRenderer(); }
    static const Platform::Ui::RenderTexture& Texture() { return *Highlights().HighlightRenderTexture(); }
};

TEST_F(ScriptedFlowCommandsTest, TheHighlightTextureTakesTheScreensShape) {
    using Size = std::pair<int, int>;
    // The longer side is 1024 and the other follows the screen's proportions: 1080 * 1024 / 1920 =
    // 576. A square screen gets 1024 on both sides.
    EXPECT_EQ(ScriptedFlowHighlightRenderer::TextureSize(1920, 1080), (Size{1024, 576}));
    EXPECT_EQ(ScriptedFlowHighlightRenderer::TextureSize(1080, 1920), (Size{576, 1024}));
    EXPECT_EQ(ScriptedFlowHighlightRenderer::TextureSize(1000, 1000), (Size{1024, 1024}));
}

TEST_F(ScriptedFlowCommandsTest, AHighlightIsPaintedAtTheScaledScreenRectangleAndCutFromTheDim) {
    auto& target = Element("Target", "Target", Vector2(0, 0));
    // The command takes one identifier. The extra one brings a warning, and Target is highlighted
    // all the same.
    Run("<<sethighlight Target Other>>\n");

    EXPECT_EQ(
        Logs().Count(LogType::Warning,
                     "More parameters provided than expected. Expected 1 but provided 2: Target ,Other"),
        1);
    const auto screen = ScreenRect(*target.GetRectTransform());
    // Texture pixels per screen pixel. A 1080 by 1920 screen with a 576 by 1024 texture would give
    // about 0.533 in both directions.
    const float scaleX =
        static_cast<float>(Texture().Width()) / static_cast<float>(Platform::Engine::Screen::Width());
    const float scaleY =
        static_cast<float>(Texture().Height()) / static_cast<float>(Platform::Engine::Screen::Height());
    const auto rects = Highlights().HighlightRects();
    ASSERT_EQ(rects.size(), 1U);
    EXPECT_NEAR(rects[0].x, screen.x * scaleX, 0.01F);
    EXPECT_NEAR(rects[0].y, screen.y * scaleY, 0.01F);
    EXPECT_NEAR(rects[0].width, screen.width * scaleX, 0.01F);
    EXPECT_NEAR(rects[0].height, screen.height * scaleY, 0.01F);

    const auto center = screen.Center();
    const int cx = static_cast<int>(center.x * scaleX);
    const int cy = static_cast<int>(center.y * scaleY);
    EXPECT_EQ(Texture().AlphaAt(cx, cy), 1.0F);
    // The probe lies one full height from the centre, which is half a height past the edge of the
    // highlight, so it must be clear.
    EXPECT_EQ(Texture().AlphaAt(cx, cy + static_cast<int>(screen.height * scaleY)), 0.0F);
    // Compares addresses: the mask has to use this very texture, not one with the same content.
    EXPECT_EQ(Screen()->softMask.Get()->AlphaMask().get(), &Texture());
}

TEST_F(ScriptedFlowCommandsTest, RemoveHighlightsClearsTheTexture) {
    Element("Target", "Target", Vector2(0, 300));
    Run("<<sethighlight Target>>\n<<removehighlights>>\n");
    // The list of rectangles and the painted pixels are checked separately, since an emptied list
    // alone would not prove that the texture was wiped.
    EXPECT_TRUE(Highlights().HighlightRects().empty());
    for (uint8_t alpha : Texture().AlphaPlane()) {
        ASSERT_EQ(alpha, 0);
    }
}

TEST_F(ScriptedFlowCommandsTest, ElementsAreFoundByTheirTrimmedIdentifierExactlyAndTheFirstAnswers) {
    struct Case {
        std::string identifier;
        int highlights;
        int warnings;
    };
    // The spaces and the tab belong to the element's identifier; the script names it without them.
    Element("Padded", "  Padded\t", Vector2(-300, 0));
    // Upper and lower case count, so "padded" finds nothing. A miss brings two warnings, one about
    // the identifier and one about the transform, and no highlight.
    for (const Case& c : {Case{"Padded", 1, 0}, Case{"padded", 0, 2}, Case{"Missing", 0, 2}}) {
        SCOPED_TRACE(c.identifier);
        // Cleared for each case, so the counts below belong to the current identifier.
        Logs().Clear();
        Run("<<sethighlight " + c.identifier + ">>\n");
        EXPECT_EQ(static_cast<int>(Highlights().HighlightRects().size()), c.highlights);
        EXPECT_EQ(Logs().Count(LogType::Warning), c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(
                Logs().Count(LogType::Warning,
                             "No matching scripted flow identifier behaviour found for " + c.identifier),
                1);
            EXPECT_EQ(
                Logs().Count(LogType::Warning, "Did not find a transform with identifier " + c.identifier),
                1);
        }
        // Ends this flow before the next case starts its own.
        Finish();
    }
}

TEST_F(ScriptedFlowCommandsTest, TheTwinFoundFirstIsTheOneHighlighted) {
    // The twins stand 1000 units apart in height, so the y of the single rectangle tells which of
    // them was taken.
    auto& first = Element("First", "Twin", Vector2(0, 500));
    Element("Second", "Twin", Vector2(0, -500));
    Run("<<sethighlight Twin>>\n");
    const auto rects = Highlights().HighlightRects();
    ASSERT_EQ(rects.size(), 1U);
    const float scaleY =
        static_cast<float>(Texture().Height()) / static_cast<float>(Platform::Engine::Screen::Height());
    EXPECT_NEAR(rects[0].y, ScreenRect(*first.GetRectTransform()).y * scaleY, 0.01F);
}

TEST_F(ScriptedFlowCommandsTest, TheHandStandsOnTheElementAndTurnsForTopRight) {
    auto& target = Element("Target", "Target", Vector2(200, 300));
    // Three commands for one target leave three hands, since a new hand does not replace the one
    // before. The last uses "left" to show that a direction other than topright does not turn the
    // hand.
    Run("<<settapindicator Target>>\n<<settapindicator Target topright>>\n<<settapindicator Target left>>\n");

    const auto hands = Screen()->TapIndicators();
    ASSERT_EQ(hands.size(), 3U);
    const auto& container = *Screen()->ScriptedFlowTapIndicatorContainer.Get();
    // The hands' positions are local to their container, so the element's centre on the screen is
    // converted into that space before the comparison.
    const auto expected = container.InverseTransformPoint(Platform::Engine::Vector3(
        ScreenCenter(*target.GetRectTransform()).x, ScreenCenter(*target.GetRectTransform()).y, 0));
    EXPECT_NEAR(hands[0]->GetTransform().LocalPosition().x, expected.x, 0.5F);
    EXPECT_NEAR(hands[0]->GetTransform().LocalPosition().y, expected.y, 0.5F);
    EXPECT_EQ(hands[0]->GetTransform().LocalRotationZ(), 0.0F);
    EXPECT_EQ(hands[1]->GetTransform().LocalRotationZ(), 90.0F);
    EXPECT_EQ(hands[2]->GetTransform().LocalRotationZ(), 0.0F);
}

TEST_F(ScriptedFlowCommandsTest, RemoveTapIndicatorsDestroysEveryHand) {
    Element("Target", "Target", Vector2(0, 0));
    Run("<<settapindicator Target>>\n<<settapindicator Target>>\n<<removetapindicators>>\n");
    // Gives the removed hands a frame to leave the container before its children are counted.
    RunFrame();
    EXPECT_TRUE(Screen()->TapIndicators().empty());
    EXPECT_EQ(Screen()->ScriptedFlowTapIndicatorContainer.Get()->GetTransform().ChildCount(), 0);
}

TEST_F(ScriptedFlowCommandsTest, TheHandPressesTheSpotOneEightSecondsAfterItIsMade) {
    Element("Target", "Target", Vector2(0, 0));
    Run("<<settapindicator Target>>\n");
    // The hand image moves within its indicator, whose origin is the spot to press. Its distance
    // from the origin is therefore its distance from the target, about 141 units at the start.
    auto& hand = Screen()->TapIndicators().front()->HandImage.Get()->GetTransform();
    EXPECT_EQ(hand.LocalPosition().x, 100.0F);
    EXPECT_EQ(hand.LocalPosition().y, -100.0F);

    // The press is deepest at 1.8 s: frames of 16 ms, give or take the frame the loop starts in.
    int deepestFrame = 0;
    // Larger than any distance in the loop, so the first frame already replaces it.
    float nearest = 1e9F;
    float scaleThere = 0;
    // 125 frames of 16 ms cover 2000 ms, enough to pass the press at 1800 ms. The loop keeps the
    // frame in which the hand was nearest and its scale at that moment.
    for (int frame = 1; frame <= 125; ++frame) {
        RunFrame();
        if (hand.LocalPosition().Magnitude() < nearest) {
            nearest = hand.LocalPosition().Magnitude();
            deepestFrame = frame;
            scaleThere = hand.LocalScale().x;
        }
    }
    // With a tolerance of 33 ms, frames 111 to 114 are accepted, which is 1776 to 1824 ms.
    EXPECT_NEAR(deepestFrame * 16, 1800, 33);
    EXPECT_LT(nearest, 2.5F);
    EXPECT_NEAR(scaleThere, 0.9F, 0.01F);
    // Brings the total to 142 frames, or 2272 ms, by which time the hand is back at its starting
    // offset and at full size.
    RunFrames(17);
    // The release and the way back; then it waits far out.
    EXPECT_NEAR(hand.LocalPosition().x, 100.0F, 0.5F);
    EXPECT_NEAR(hand.LocalScale().x, 1.0F, 0.01F);
}

TEST_F(ScriptedFlowCommandsTest, WhileTheContinueButtonIsAwaitedOnlyItAdvancesTheDialogueOnce) {
    auto& target = Element("Target", "Target", Vector2(0, 300));
    int clicks = 0;
    // Counts the button's own clicks, which shows whether a tap reached it or was caught by the
    // overlay.
    target.OnClick().AddListener([&] { ++clicks; });
    Run("<<setcontinuebuttononce Target>>\n");
    EXPECT_EQ(LineText(), "Look here.");
    RunFrames(30);
    auto* tapButton = Screen()->ScriptedFlowInputOverlay.Get()->DefaultTapButton.Get();
    // The overlay's own tap button is switched off while the script waits for the target, so a tap
    // elsewhere cannot advance the dialogue.
    EXPECT_FALSE(tapButton->Interactable());

    Tap(Vector2(100, 100));
    RunFrames(2);
    EXPECT_EQ(LineText(), "Look here.") << "a tap outside the button does nothing";

    // One tap does two things here: the button receives its click, and the dialogue moves to the
    // next line.
    Tap(ScreenCenter(*target.GetRectTransform()));
    RunFrames(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(LineText(), "Done.");
    EXPECT_TRUE(tapButton->Interactable());

    // The same spot again, now after the single use is spent: the overlay takes the tap and the
    // click count stays at 1.
    Tap(ScreenCenter(*target.GetRectTransform()));
    RunFrames(2);
    EXPECT_EQ(clicks, 1) << "the overlay catches taps again";
    // The result is ignored on purpose; the five frames just give the flow a chance to end, which
    // it must not do before the Advance below.
    RunUntil([this] { return flow.IsCompleted(); }, 5);
    EXPECT_FALSE(flow.IsCompleted());
    Advance();
    EXPECT_TRUE(RunUntil([this] { return flow.IsCompleted(); }));
}

TEST_F(ScriptedFlowCommandsTest, AContinueButtonThatIsNoButtonIsRefused) {
    // A plain rectangle with an identifier but no button, so the lookup succeeds and the search
    // for a button on it fails.
    auto& plain = Platform::Ui::UiFactory::CreateRect(Root(), "Plain", Vector2(100, 100));
    plain.GetGameObject().AddComponent<ScriptedFlowElementIdentifier>().Identifier = "Plain";
    Run("<<setcontinuebuttononce Plain>>\n");
    EXPECT_EQ(Logs().Count(LogType::Warning, "Did not find a button with identifier Plain"), 1);
    // A refused command opens no gap in the overlay, and the dialogue still advances as usual.
    EXPECT_TRUE(Screen()->ScriptedFlowInputOverlay.Get()->ClickThroughRects().empty());
    Advance();
    EXPECT_EQ(LineText(), "Done.");
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::ScriptedFlow
