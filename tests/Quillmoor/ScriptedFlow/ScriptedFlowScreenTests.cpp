/*
 * Plays small Yarn scripts on the real flow screen and checks what the player would see: the line
 * text, the position of the box, and the screen's appearance and removal. The fixture's Start
 * registers a script and runs frames until its first line waits, and Advance finishes a line and
 * taps on to the next. Between those calls the tests read the live screen object. The screen is
 * gone soon after its flow ends, so what is to be read from it must be read before that.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/LogType.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Ui/RectTransform.h"
#include "Quillmoor/ScriptedFlow/IScriptedFlowVariablesProvider.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowHighlightRenderer.h"
#include "Quillmoor/ScriptedFlow/ScriptedFlowTestSupport.h"

namespace Tarnwick::Quillmoor::ScriptedFlow {
namespace {

using Platform::Engine::LogType;

// Supplies the one boolean that the branching script tests.
class GiftingEnabled final : public IScriptedFlowVariablesProvider {
public:
    explicit GiftingEnabled(bool enabled) : enabled_(enabled) {}
    [[nodiscard]] std::vector<Variable> ProvideVariables() override {
        return {{"$isTeamsGiftingEnabled", std::any(enabled_)}};
    }

private:
    bool enabled_;
};

class ScriptedFlowScreenTest : public Testing::ScriptedFlowFixture {};

TEST_F(ScriptedFlowScreenTest, TheScreenShowsEachLineAndEndsTheFlowWithItsNode) {
    Start("title: Start\n---\nTilda: First words.\nTilda: Second words.\n===\n");
    // The fixture helpers used below dereference the screen, so a missing one must stop the test
    // here.
    ASSERT_NE(Screen(), nullptr);
    EXPECT_TRUE(controller->IsRunningFlow());
    EXPECT_TRUE(Screen()->DialogArea.Get()->GetGameObject().ActiveSelf());
    EXPECT_EQ(LineText(), "First words.");
    const auto* renderer = Platform::Engine::Object::FindObjectOfType<ScriptedFlowHighlightRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->GetTransform().Parent(), nullptr) << "the renderer stands outside the screen";

    // Raises the press through the fake input, so it travels through the real back button
    // controller. The two frames give a wrongly accepted press time to end the flow.
    input->pressed.Invoke();
    RunFrames(2);
    EXPECT_FALSE(flow.IsCompleted()) << "the back button is ignored";

    Advance();
    EXPECT_EQ(LineText(), "Second words.");
    Advance();
    // The number of frames the closing takes is not fixed here, so the test polls up to the
    // helper's limit.
    ASSERT_TRUE(RunUntil([this] { return flow.IsCompleted(); }));
    EXPECT_TRUE(flow.IsCompletedSuccessfully());
    EXPECT_FALSE(controller->IsRunningFlow());
    // The flow's task can finish before the screen object is destroyed, hence two more frames
    // before the lookups expect null.
    RunFrames(2);
    EXPECT_EQ(Screen(), nullptr);
    EXPECT_EQ(Platform::Engine::Object::FindObjectOfType<ScriptedFlowHighlightRenderer>(), nullptr)
        << "the renderer goes with the screen";
}

TEST_F(ScriptedFlowScreenTest, ATapDuringTheRevealOnlyCompletesTheLine) {
    Start("title: Start\n---\nTilda: A rather long line that takes a while to show.\nTilda: Next.\n===\n");
    auto* fader = Screen()->TextFader.Get();
    ASSERT_TRUE(fader->IsRunning());

    // Taps directly instead of calling Advance, because Advance cancels a running reveal itself
    // and would hide what this test is about.
    Screen()->OnDefaultTap();
    RunFrames(2);
    EXPECT_FALSE(fader->IsRunning());
    EXPECT_EQ(LineText(), "A rather long line that takes a while to show.");
    // The reveal is over now, so the same tap has the other effect and moves to the next line.
    Screen()->OnDefaultTap();
    RunFrames(2);
    EXPECT_EQ(LineText(), "Next.");
}

TEST_F(ScriptedFlowScreenTest, TheScriptBranchesOnAProvidedBool) {
    const std::string script =
        "title: Start\n---\n<<if $isTeamsGiftingEnabled>>\nTilda: Gifting on.\n<<else>>\nTilda: Gifting "
        "off.\n<<endif>>\n===\n";
    // The provider has to be registered before Start, because the script reads the variable on its
    // way to the first line.
    controller->RegisterVariablesProvider(std::make_shared<GiftingEnabled>(true));
    Start(script);
    EXPECT_EQ(LineText(), "Gifting on.");
}

TEST_F(ScriptedFlowScreenTest, SetPositionMovesTheBoxToItsMarker) {
    struct Case {
        std::string arguments;
        std::string expected;
        int warnings;
    };
    // An unknown word such as "middle" ends at the top without a warning, while an empty argument
    // leaves the box at the bottom with one. Of "center bottom" the first word is used and the
    // surplus is warned about.
    for (const Case& c : {Case{"top", "top", 0}, Case{"center", "center", 0}, Case{"middle", "top", 0},
                          Case{"", "bottom", 1}, Case{"center bottom", "center", 1}}) {
        SCOPED_TRACE(c.arguments);
        // Clearing the log per case makes the count below the warnings of this case alone.
        Logs().Clear();
        Start("title: Start\n---\n<<setposition " + c.arguments + ">>\nTilda: Here.\n===\n");
        // Twenty frames let the box finish its move before its position is read.
        RunFrames(20);
        EXPECT_EQ(Screen()->DialogPosition(), c.expected);
        EXPECT_EQ(Logs().Count(LogType::Warning), c.warnings);
        Advance();
        // The flow has to end before the next pass, since a new flow would wait behind one that is
        // still shown.
        RunUntil([this] { return flow.IsCompleted(); });
        RunFrames(2);
    }
    // The log was last cleared at the start of the final case, so this finds the warning for
    // "center bottom", with its two words joined by " ,".
    EXPECT_EQ(Logs().Count(LogType::Warning,
                           "More parameters provided than expected. Expected 1 but provided 2: "
                           "center ,bottom"),
              1);
}

TEST_F(ScriptedFlowScreenTest, SetPositionWithoutAnArgumentWarnsWithTheCountZeroAndKeepsTheBox) {
    Start("title: Start\n---\n<<setposition>>\nTilda: Here.\n===\n");
    const auto before = Screen()->DialogArea.Get()->LocalPosition();
    RunFrames(20);
    // The message ends right after the colon and space, because there are no arguments to list.
    EXPECT_EQ(
        Logs().Count(LogType::Warning, "Less parameters provided than expected. Expected 1 but provided 0: "),
        1);
    EXPECT_EQ(Screen()->DialogArea.Get()->LocalPosition().y, before.y);
}

TEST_F(ScriptedFlowScreenTest, TheBoxOvershootsOnItsWayToTheTop) {
    Start("title: Start\n---\n<<setposition top>>\nTilda: Here.\n===\n");
    const float target = Screen()->DialogAreaLocationTop.Get()->LocalPosition().y;
    // A start value far below any real position, so the first sample replaces it.
    float highest = -1e9F;
    for (int frame = 0; frame < 20; ++frame) {
        highest = std::max(highest, Screen()->DialogArea.Get()->LocalPosition().y);
        RunFrame();
    }
    // The margin of 1 keeps a rounding difference at the target from passing as an overshoot.
    EXPECT_GT(highest, target + 1);
    // After the twenty frames of the loop the box must have come back from the overshoot and rest
    // on the marker.
    EXPECT_FLOAT_EQ(Screen()->DialogArea.Get()->LocalPosition().y, target);
}

}  // namespace
}  // namespace Tarnwick::Quillmoor::ScriptedFlow
